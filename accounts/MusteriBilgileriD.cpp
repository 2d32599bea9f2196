// The customer list window: its own query on `Musteriler`, the prefix search, the grid that edits
// in place, deleting under the debt rule, and the reopening of `tableMusteriler` on close.
#include "MusteriBilgileriD.h"

#include "Controls.h"
#include "DataGrid.h"
#include "DatasetModel.h"
#include "FormControls.h"
#include "Guarded.h"
#include "MusteriSilme.h"
#include "NameSearch.h"
#include "Veritabani.h"
#include "WindowKeys.h"

#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

using namespace Qt::Literals::StringLiterals;

namespace dukkano {
namespace {

const QString tumMusteriler = u"select * from Musteriler  ORDER BY AdiSoyadi"_s;

// "Sil" shows only its picture: a red cross.
QIcon silResmi()
{
    return QIcon(paintedPicture(24, 24, [](QPainter& painter) {
        painter.setPen(QPen(QColor(0xc6, 0x28, 0x28), 4, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(5, 5, 19, 19);
        painter.drawLine(19, 5, 5, 19);
    }));
}

} // namespace

TformMusteriBilgileriD::TformMusteriBilgileriD(Veritabani& db, QWidget* parent)
    : WorkWindow(parent), dSetMusteriler(db.baglanti, tumMusteriler), m_db(db)
{
    setObjectName(u"formMusteriBilgileriD"_s);
    setWindowTitle(u"Cari Listesi"_s);
    buildControls();
    connect(&dSetMusteriler, &Dataset::afterScroll, this, guarded(this, &TformMusteriBilgileriD::dSetMusterilerAfterScroll));
    dSetMusteriler.open();
    // Whoever gives the window the focus gives it to the search field.
    setFocusProxy(musteriAdi);
}

void TformMusteriBilgileriD::buildControls()
{
    cariAdiEtiketi = new QLabel(u"Cari Adı :"_s, this);
    musteriAdi = newLineEdit(this, u"musteriAdi"_s);
    musteriAdi->setMinimumWidth(300);
    buildGrid();
    temizle = newButton(this, u"Yenile"_s, u"temizle"_s);
    sil = newButton(this, QString(), u"sil"_s);
    sil->setIcon(silResmi());
    sil->setToolTip(u"Sil"_s);
    sil->setDefault(true);
    kapat = newButton(this, u"Kapat"_s, u"kapat"_s);
    for (QPushButton* button : {temizle, sil, kapat})
        button->setMinimumWidth(90);
    layOutListWindow(this, cariAdiEtiketi, musteriAdi, musteriGrid, sil, {temizle, kapat}, 760);

    // Only what the user types searches; the name put there to follow the grid does not.
    connect(musteriAdi, &QLineEdit::textEdited, this, guarded(this, &TformMusteriBilgileriD::musteriAdiChange));
    // The window's default button: Enter in the search field deletes, with the rule's question.
    connect(musteriAdi, &QLineEdit::returnPressed, this, guarded(this, &TformMusteriBilgileriD::silClick));
    selectAllOnEntry(musteriAdi);
    connect(temizle, &QPushButton::clicked, this, guarded(this, &TformMusteriBilgileriD::temizleClick));
    connect(sil, &QPushButton::clicked, this, guarded(this, &TformMusteriBilgileriD::silClick));
    connect(kapat, &QPushButton::clicked, this, guarded(this, &TformMusteriBilgileriD::kapatClick));
}

void TformMusteriBilgileriD::buildGrid()
{
    GridColumn numara(u"MusteriNo"_s, u"Müşteri No"_s, Qt::AlignRight | Qt::AlignVCenter);
    numara.readOnly = true;
    dsMusteriler = new DatasetModel(dSetMusteriler,
                                    {numara, GridColumn(u"AdiSoyadi"_s, u"Adı Soyadı"_s),
                                     GridColumn(u"FaturaAdresi"_s, u"Adresi"_s),
                                     GridColumn(u"TelefonNumarasi"_s, u"Telefon Numarasi"_s),
                                     GridColumn(u"BabaAdi"_s, u"Baba Adı"_s),
                                     GridColumn(u"SirketAdi"_s, u"Şirket Adı"_s)},
                                    this);
    musteriGrid = new DataGrid(this);
    musteriGrid->setObjectName(u"musteriGrid"_s);
    musteriGrid->setDatasetModel(dsMusteriler);
    musteriGrid->setInsertAllowed(true);
    musteriGrid->verticalHeader()->hide();
    musteriGrid->setColumnHidden(BabaAdi, true);
    musteriGrid->setColumnHidden(SirketAdi, true);
    musteriGrid->setColumnWidth(MusteriNo, 80);
    musteriGrid->setColumnWidth(AdiSoyadi, 220);
    musteriGrid->setColumnWidth(FaturaAdresi, 300);
    musteriGrid->horizontalHeader()->setStretchLastSection(true);
    // Ctrl+Del deletes under the same rule and question as "Sil".
    connect(musteriGrid, &DataGrid::deleteRequested, this, guarded(this, &TformMusteriBilgileriD::silClick));
}

// The customers whose name begins with the text, in Turkish order and case; "%" and "_" stay
// wildcards. An empty text lists everyone, nameless rows too.
void TformMusteriBilgileriD::musteriAdiChange(const QString& text)
{
    // Reopening drops an unstored row, so the grid stores it first.
    if (!musteriGrid->finishEditing())
        return;
    listByName(dSetMusteriler, tumMusteriler, u"Musteriler"_s, u"AdiSoyadi"_s, text, u"AdiSoyadi"_s);
}

void TformMusteriBilgileriD::dSetMusterilerAfterScroll()
{
    if (!isFocusField(musteriAdi))
        musteriAdi->setText(dSetMusteriler.text(u"AdiSoyadi"_s));
}

void TformMusteriBilgileriD::temizleClick()
{
    musteriAdi->setFocus();
    musteriAdi->clear();
    musteriAdiChange(QString());
}

void TformMusteriBilgileriD::silClick()
{
    if (musteriGrid->finishEditing())
        musteriyiSil(dSetMusteriler);
    musteriAdi->setFocus();
}

void TformMusteriBilgileriD::kapatClick()
{
    close();
}

void TformMusteriBilgileriD::FormClose()
{
    m_db.filtreleriKapat();
    // A cell still being typed is stored; a row the file refuses was reported and is dropped.
    if (!musteriGrid->finishEditing())
        dSetMusteriler.cancel();
    // The sale window and the reports read the shared object, which sees our writes once reopened.
    m_db.tableMusteriler.reopen();
    m_db.tableMusteriler.setFiltered(false);
}

} // namespace dukkano
