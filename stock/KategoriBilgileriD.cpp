// The group list window: its own query on `Kategoriler`, the prefix search, the grid that
// edits and deletes in place, and the reopening of the shared `tableKategoriler` on close.
#include "KategoriBilgileriD.h"

#include "DataGrid.h"
#include "DatasetModel.h"
#include "FormControls.h"
#include "Guarded.h"
#include "NameSearch.h"
#include "Veritabani.h"
#include "WindowKeys.h"

#include <QFocusEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::Literals::StringLiterals;

namespace dukkano {
namespace {

const QString tumGruplar = u"select * from Kategoriler ORDER BY KategoriAdi"_s;

} // namespace

TformKategoriBilgileriD::TformKategoriBilgileriD(Veritabani& db, QWidget* parent)
    : WorkWindow(parent), dSetMusteriler(db.baglanti, tumGruplar), m_db(db)
{
    setObjectName(u"formKategoriBilgileriD"_s);
    setWindowTitle(u"GRUP Bilgileri"_s);
    buildControls();
    connect(&dSetMusteriler, &Dataset::afterScroll, this, &TformKategoriBilgileriD::dSetMusterilerAfterScroll);
    dSetMusteriler.open();
    // Whoever gives the window the focus gives it to the search field.
    setFocusProxy(musteriAdi);
}

void TformKategoriBilgileriD::buildControls()
{
    grupAdiLabel = new QLabel(u"Grup Adı :"_s, this);
    musteriAdi = newLineEdit(this, u"musteriAdi"_s);
    musteriAdi->setMinimumWidth(300);
    buildGrid();
    temizle = newButton(this, u"Temizle"_s, u"temizle"_s);
    kapat = newButton(this, u"Kapat"_s, u"kapat"_s);
    sil = newButton(this, u"Sil"_s, u"sil"_s);
    sil->setFocusPolicy(Qt::ClickFocus);  // skipped by Tab
    for (QPushButton* button : {temizle, kapat, sil})
        button->setMinimumWidth(90);
    layOutListWindow(this, grupAdiLabel, musteriAdi, gruplarGrid, sil, {temizle, kapat}, 560);

    connect(musteriAdi, &QLineEdit::textChanged, this, guarded(this, &TformKategoriBilgileriD::musteriAdiChange));
    selectAllOnEntry(musteriAdi);
    connect(temizle, &QPushButton::clicked, this, guarded(this, &TformKategoriBilgileriD::temizleClick));
    connect(kapat, &QPushButton::clicked, this, guarded(this, &TformKategoriBilgileriD::kapatClick));
}

void TformKategoriBilgileriD::buildGrid()
{
    GridColumn numara(u"KategoriNo"_s, u"Grup No"_s, Qt::AlignCenter);
    numara.readOnly = true;
    GridColumn ad(u"KategoriAdi"_s, u"Grup Adı"_s);
    GridColumn oran(u"KategoriKDVorani"_s, u"Grup KDV Oranı"_s, Qt::AlignCenter);
    oran.entry = GridEntry::Number;  // a rate like 18,5 is typed here
    dsMusteriler = new DatasetModel(dSetMusteriler, {numara, ad, oran}, this);
    gruplarGrid = new DataGrid(this);
    gruplarGrid->setObjectName(u"gruplarGrid"_s);
    gruplarGrid->setDatasetModel(dsMusteriler);
    gruplarGrid->setInsertAllowed(true);
    gruplarGrid->setColumnWidth(GrupNo, 80);
    gruplarGrid->setColumnWidth(GrupAdi, 300);
    gruplarGrid->setColumnWidth(KdvOrani, 120);
    gruplarGrid->horizontalHeader()->setStretchLastSection(true);
    connect(gruplarGrid, &DataGrid::deleteRequested, this, guarded(this, &TformKategoriBilgileriD::gruplarGridDeleteRequested));
}

// Only what the user types searches; the text set to follow the grid does not.
void TformKategoriBilgileriD::musteriAdiChange(const QString& text)
{
    if (!musteriAdi->hasFocus())
        return;
    dSetMusteriler.close();
    listByName(dSetMusteriler, tumGruplar, u"Kategoriler"_s, u"KategoriAdi"_s, text, u"KategoriAdi"_s);
    // Whoever gives the window the focus gives it to the search field.
    setFocusProxy(musteriAdi);
}

void TformKategoriBilgileriD::dSetMusterilerAfterScroll()
{
    if (!musteriAdi->hasFocus())
        musteriAdi->setText(dSetMusteriler.text(u"KategoriAdi"_s));
}

void TformKategoriBilgileriD::gruplarGridDeleteRequested()
{
    gruplarGrid->removeCurrentRow();
}

void TformKategoriBilgileriD::temizleClick()
{
    musteriAdi->setFocus();
    musteriAdi->clear();
}

void TformKategoriBilgileriD::kapatClick()
{
    close();
}

void TformKategoriBilgileriD::FormClose()
{
    gruplarGrid->finishOrDrop();
    m_db.kapanisAdimlari({&m_db.tableKategoriler});
}

} // namespace dukkano
