// The payments window: the account window's payments object filtered to one customer, shown
// read-only; Esc and "Kapat" close it.
#include "YapilmisOdemeler.h"

#include "DataGrid.h"
#include "DatasetModel.h"
#include "FilterExpression.h"
#include "Fonts.h"
#include "FormControls.h"
#include "Guarded.h"
#include "WindowKeys.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPushButton>

using namespace Qt::Literals::StringLiterals;

namespace dukkano {
namespace {

// The picture beside the list: coins.
QPixmap odemeResmi()
{
    // Three overlapping coins, each 44×26, each shifted 8 right and 12 up from the one before: i =
    // 0 sits at (10, 34) and i = 2 at (26, 10), so all three end by x = 70 and y = 60, inside the
    // 72×72 picture.
    return paintedPicture(72, 72, [](QPainter& painter) {
        painter.setPen(QPen(QColor(0x8d, 0x6e, 0x00), 2));
        painter.setBrush(QColor(0xf9, 0xa8, 0x25));
        for (int i = 0; i < 3; ++i)
            painter.drawEllipse(QRectF(10 + i * 8, 34 - i * 12, 44, 26));
    });
}

} // namespace

// The filter is set on the caller's dataset itself, not on a copy, so the account window's own
// payments object is filtered to this customer as well.
TformYapilmisOdemeler::TformYapilmisOdemeler(Dataset& tableOdemeler, qint64 musteriNo, const QString& adiSoyadi,
                                             QWidget* hesapPenceresi)
    : m_hesapPenceresi(hesapPenceresi)
{
    setObjectName(u"formYapilmisOdemeler"_s);
    setWindowTitle(u"Yapılmış Ödemeler"_s);
    // Qt deletes the widget once it is closed, and closeEvent closes its MDI frame along with it.
    setAttribute(Qt::WA_DeleteOnClose);

    // An empty account list has no customer; no payment has the key -1.
    tableOdemeler.setFiltered(false);
    // For musteriNo 42 the filter reads "[MusteriNo]=" followed by filterLiteral("42"), while 0
    // and any negative key become -1.
    tableOdemeler.setFilter(u"[MusteriNo]="_s + filterLiteral(QString::number(musteriNo > 0 ? musteriNo : -1)));
    tableOdemeler.setFiltered(true);

    cariAdiEtiketi = new QLabel(u"Cari Adı :"_s, this);
    cariAdi = new QLabel(adiSoyadi, this);
    cariAdi->setObjectName(u"cariAdi"_s);
    setBoldFont(cariAdi, 12);
    GridColumn tarih(u"OdemeTarihi"_s, u"Ödeme Tarihi"_s, Qt::AlignCenter);
    GridColumn miktar(u"OdemeMiktari"_s, u"Ödeme Miktarı"_s, Qt::AlignCenter);
    miktar.moneyDisplay = true;
    // The order of the column list must match the Sutun values used with setColumnWidth below: the
    // date is column 0 and the amount is column 1.
    dsOdemeler = new DatasetModel(tableOdemeler, {tarih, miktar}, this);
    odemeGrid = readOnlyGrid(dsOdemeler, u"odemeGrid"_s, this);
    odemeGrid->verticalHeader()->hide();
    odemeGrid->setColumnWidth(OdemeTarihi, 160);
    odemeGrid->setColumnWidth(OdemeMiktari, 180);
    odemeGrid->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    resim = new QLabel(this);
    resim->setPixmap(odemeResmi());
    kapat = newButton(this, u"Kapat"_s, u"kapat"_s);
    kapat->setMinimumWidth(90);

    auto* name = new QHBoxLayout;
    name->addWidget(resim);
    name->addWidget(cariAdiEtiketi);
    name->addWidget(cariAdi, 1);
    auto* whole = new QGridLayout(this);
    whole->setContentsMargins(30, 20, 30, 20);
    whole->addLayout(name, 0, 0, 1, 2);
    whole->addWidget(odemeGrid, 1, 0);
    whole->addWidget(kapat, 2, 0, Qt::AlignRight);
    // Column 0 keeps the grid at least 380 wide, and the empty column 1 takes all spare width; the
    // name row spans both columns.
    whole->setColumnMinimumWidth(0, 380);
    whole->setColumnStretch(1, 1);
    whole->setRowStretch(1, 1);

    connect(kapat, &QPushButton::clicked, this, guarded(this, &TformYapilmisOdemeler::kapatClick));
    closeActiveChildOnEscape(this);
    // Focus given to the window passes on to the grid.
    setFocusProxy(odemeGrid);
}

void TformYapilmisOdemeler::kapatClick()
{
    // With WA_DeleteOnClose, close() only schedules the deletion, so the QPointer can still be
    // read below. It is null once the account window is gone, and that window's frame is maximized
    // only when it sits in one.
    close();
    if (m_hesapPenceresi) {
        if (auto* frame = qobject_cast<QMdiSubWindow*>(m_hesapPenceresi->parentWidget()))
            frame->showMaximized();
    }
}

// Closing the window alone would leave its empty frame in the main window.
void TformYapilmisOdemeler::closeEvent(QCloseEvent* event)
{
    // Outside an MDI frame the cast gives null, and only this widget closes.
    event->accept();
    if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget()))
        frame->close();
}

} // namespace dukkano
