// The sale cancellation window: the customer choice, the sales and lines lists that follow it,
// and the two questions before a line or a whole sale is taken back.
#include "UrunSatisIptali.h"

#include "DataGrid.h"
#include "DatasetModel.h"
#include "Dialogs.h"
#include "FormControls.h"
#include "Guarded.h"
#include "KeyedChoices.h"
#include "SatisIadesi.h"
#include "SecimListeleri.h"
#include "Veritabani.h"
#include "WideScreen.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace dukkano {
namespace {

// The title of both yes/no questions.
const QString satisIptali = u"Satış İptali"_s;
// A filter that no row meets, used when there is no customer or no sale; both datasets open with
// it.
const QString hicSatisYok = u"[SatisNo]=-1"_s;

// Above the buttons, below the lists: the room the window keeps under the grids.
constexpr int gridTop = 90;
// With gridTop 90, bottomArea 70 and designHeight 640, the design grids are 480 pixels high and
// the buttons sit at 90 + 480 + 14 = 584.
constexpr int bottomArea = 70;
constexpr int designHeight = 640;

// The picture beside the customer choice: a receipt.
QPixmap receiptPicture()
{
    // A 56×64 picture: a white 36×54 receipt at (10,4), five grey text lines at y 14, 20, 26, 32
    // and 38, and a thick red stroke across it.
    return paintedPicture(56, 64, [](QPainter& painter) {
        painter.setPen(QPen(QColor(90, 90, 90), 1.5));
        painter.setBrush(Qt::white);
        painter.drawRect(QRectF(10, 4, 36, 54));
        painter.setPen(QPen(QColor(150, 150, 150), 1));
        for (int y = 14; y <= 40; y += 6)
            painter.drawLine(16, y, 40, y);
        painter.setPen(QPen(QColor(200, 30, 30), 3));
        painter.drawLine(14, 46, 42, 18);
    });
}

} // namespace

// Both datasets belong to this window and read the Satislar and SatilanUrunler tables; they are
// not the shared objects in m_db that FormClose has reread.
TformUrunSatisIptali::TformUrunSatisIptali(Veritabani& db, QWidget* parent)
    : WorkWindow(parent)
    , tableSatislar(db.baglanti, u"Satislar"_s)
    , tableSatilanUrunler(db.baglanti, u"SatilanUrunler"_s)
    , m_db(db)
{
    setObjectName(u"formUrunSatisIptali"_s);
    setWindowTitle(u"Stok Satış İptali"_s);
    // Both objects stay filtered for the window's whole life: unfiltered, their grids would list
    // every sale or every sold line of the shop.
    for (Dataset* d : {&tableSatislar, &tableSatilanUrunler}) {
        d->setFilter(hicSatisYok);
        d->setFiltered(true);
        // Opened only after the filter is on, so the first read already lists nothing.
        d->open();
    }
    buildControls();
    placeControls();
    // Connected after the datasets are open and the grids exist; the comboMusteriAdiChange call in
    // FormCreate then drives the first real listing through it.
    connect(&tableSatislar, &Dataset::afterScroll, this, guarded(this, &TformUrunSatisIptali::tableSatislarAfterScroll));
    FormCreate();
}

// ---- building the window

void TformUrunSatisIptali::buildControls()
{
    // A bold 11-point copy of the window's font, used for the three headings.
    QFont heading = font();
    heading.setPointSize(11);
    heading.setBold(true);
    const auto label = [&](const QString& text, const QString& name) {
        auto* l = new QLabel(text, this);
        l->setObjectName(name);
        l->setFont(heading);
        return l;
    };
    cariAdiLabel = label(u"Cari Adı :"_s, u"cariAdiLabel"_s);
    comboMusteriAdi = new QComboBox(this);
    comboMusteriAdi->setObjectName(u"comboMusteriAdi"_s);
    // Editable so that a name can be typed, with NoInsert so that typed text never becomes a new
    // entry.
    comboMusteriAdi->setEditable(true);
    comboMusteriAdi->setInsertPolicy(QComboBox::NoInsert);
    comboMusteriAdi->setMaxVisibleItems(20);
    kayitliFislerLabel = label(u"KAYITLI FİŞLER"_s, u"kayitliFislerLabel"_s);
    fisDetayLabel = label(u"FİŞ DETAY"_s, u"fisDetayLabel"_s);
    buildGrids();
    stokIadeButton = new QPushButton(u"Stok İade Al"_s, this);
    stokIadeButton->setObjectName(u"stokIadeButton"_s);
    fisIadeButton = new QPushButton(u"Fişi İade Al"_s, this);
    fisIadeButton->setObjectName(u"fisIadeButton"_s);
    Kapat = new QPushButton(u"Kapat"_s, this);
    Kapat->setObjectName(u"Kapat"_s);
    resim = new QLabel(this);
    resim->setObjectName(u"resim"_s);
    resim->setPixmap(receiptPicture());

    // Every edit of the text runs the choice again, so a partly typed name lists no sales until
    // the text names an entry.
    connect(comboMusteriAdi, &QComboBox::editTextChanged, this, guarded(this, &TformUrunSatisIptali::comboMusteriAdiChange));
    // Namesakes read alike: choosing the other one changes the entry, not the text.
    connect(comboMusteriAdi, &QComboBox::currentIndexChanged, this,
            guarded(this, &TformUrunSatisIptali::comboMusteriAdiChange));
    connect(stokIadeButton, &QPushButton::clicked, this, guarded(this, &TformUrunSatisIptali::stokIadeAlClick));
    connect(fisIadeButton, &QPushButton::clicked, this, guarded(this, &TformUrunSatisIptali::fisiIadeAlClick));
    connect(Kapat, &QPushButton::clicked, this, guarded(this, &TformUrunSatisIptali::KapatClick));
}

void TformUrunSatisIptali::buildGrids()
{
    // Does the same as paraSutunu: the column is taken by value, marked as money and returned.
    const auto money = [](GridColumn column) {
        column.moneyDisplay = true;
        return column;
    };
    // The column order matches SatisColumn, and the lines columns match SatirColumn. Indirim and
    // StokSatisTutari come last and stretch, so no widths are set for them.
    dsSatislar = new DatasetModel(tableSatislar,
                                  {GridColumn(u"SatisNo"_s, u"Fiş No"_s), GridColumn(u"MusteriNo"_s, u"Cari No"_s),
                                   GridColumn(u"SatisTarihi"_s, u"Satış Tarihi"_s, Qt::AlignCenter),
                                   money(GridColumn(u"ToplamTutar"_s, u"Toplam Tutar"_s)),
                                   money(GridColumn(u"Kazanc"_s, u"İndirim"_s))},
                                  this);
    dsSatilanUrunler = new DatasetModel(tableSatilanUrunler,
                                        {GridColumn(u"UrunNo"_s, u"Stok No"_s), GridColumn(u"UrunAdi"_s, u"Stok Adı"_s),
                                         GridColumn(u"BirimAdedi"_s, u"Adet"_s),
                                         money(GridColumn(u"UrunSatisTutari"_s, u"Stok Satış Tutarı"_s))},
                                        this);
    fislerGrid = readOnlyGrid(dsSatislar, u"fislerGrid"_s, this, LastColumn::Stretched);
    fisDetayGrid = readOnlyGrid(dsSatilanUrunler, u"fisDetayGrid"_s, this, LastColumn::Stretched);
    fislerGrid->setColumnWidth(FisNo, 80);
    fislerGrid->setColumnWidth(CariNo, 70);
    fislerGrid->setColumnWidth(SatisTarihi, 110);
    fislerGrid->setColumnWidth(ToplamTutar, 140);
    fisDetayGrid->setColumnWidth(StokNo, 70);
    fisDetayGrid->setColumnWidth(StokAdi, 220);
    fisDetayGrid->setColumnWidth(Adet, 60);
}

// Fixed places for a screen 1152 pixels wide, as the wide-screen shift expects; the grids' height
// and the buttons under them follow the window's height.
void TformUrunSatisIptali::placeControls()
{
    cariAdiLabel->setGeometry(20, 22, 90, 28);
    comboMusteriAdi->setGeometry(110, 22, 380, 28);
    resim->setGeometry(510, 8, 56, 64);
    kayitliFislerLabel->setGeometry(20, gridTop - 26, 300, 22);
    fisDetayLabel->setGeometry(600, gridTop - 26, 300, 22);
    // 640 − 90 − 70 = 480 pixels at the design height.
    const int gridHeight = designHeight - gridTop - bottomArea;
    fislerGrid->setGeometry(20, gridTop, 560, gridHeight);
    fisDetayGrid->setGeometry(600, gridTop, 520, gridHeight);
    // The buttons sit 14 pixels below the grids at 90 + 480 + 14 = 584; being 36 pixels high, they
    // leave 20 pixels under them inside the 70-pixel bottomArea.
    const int y = gridTop + gridHeight + 14;
    stokIadeButton->setGeometry(600, y, 140, 36);
    fisIadeButton->setGeometry(750, y, 140, 36);
    Kapat->setGeometry(1030, y, 90, 36);
    resize(1140, designHeight);
}

void TformUrunSatisIptali::resizeEvent(QResizeEvent* event)
{
    WorkWindow::resizeEvent(event);
    // The grids end bottomArea above the window's bottom but never get shorter than 120 pixels. At
    // a height of 800 they get 800 − 90 − 70 = 640 and the buttons move to y 744; at a height of
    // 250 the room is 90, so 120 is used.
    const int gridHeight = std::max(120, height() - fislerGrid->y() - bottomArea);
    for (DataGrid* grid : {fislerGrid, fisDetayGrid})
        grid->resize(grid->width(), gridHeight);
    // The buttons keep their x and move only up or down.
    for (QPushButton* button : {stokIadeButton, fisIadeButton, Kapat})
        button->move(button->x(), fislerGrid->y() + gridHeight + 14);
}

// ---- creation and closing

void TformUrunSatisIptali::FormCreate()
{
    // The list is filled first, then comboMusteriAdiChange is called directly so that both lists
    // match the entry shown, now that the after-scroll link is in place.
    fillKeyedChoices(comboMusteriAdi, musteriSecimListesi(m_db.baglanti));
    comboMusteriAdiChange();
    // The shift runs once the controls are at their design places and the lists hold their first
    // rows.
    shiftForWideScreen({fislerGrid, fisDetayGrid, stokIadeButton, fisIadeButton, resim, comboMusteriAdi, Kapat,
                        cariAdiLabel, kayitliFislerLabel, fisDetayLabel},
                       true);
}

// The empty entry stands for the cash sales; a typed text that is no entry for nobody.
std::optional<qint64> TformUrunSatisIptali::chosenCustomer() const
{
    if (comboMusteriAdi->currentText().isEmpty())
        return 0;
    return chosenKey(comboMusteriAdi);
}

void TformUrunSatisIptali::FormClose()
{
    // The returns wrote through statements of their own: the shared objects read afresh.
    m_db.kapanisAdimlari({&m_db.tableMusteriler, &m_db.tableSatilanUrunler, &m_db.tableUrunler, &m_db.tableSatislar});
}

void TformUrunSatisIptali::KapatClick()
{
    close();
}

// ---- choosing and following

// Straight from one filter to the next; switched off in between, a grid would list every row.
void TformUrunSatisIptali::switchFilter(Dataset& dataset, const QString& filter)
{
    // The filter text is set first and filtering is turned on second. While already filtered the
    // listing goes straight to the new filter, and on the first call filtering starts with the
    // right filter.
    dataset.setFilter(filter);
    dataset.setFiltered(true);
}

void TformUrunSatisIptali::comboMusteriAdiChange()
{
    const auto musteriNo = chosenCustomer();
    // Customer 0 (empty text) lists the cash sales; a known customer lists their own sales through
    // [MusteriNo]= and the key passed through filterLiteral; a text that matches no entry lists
    // none.
    switchFilter(tableSatislar, musteriNo ? u"[MusteriNo]="_s + filterLiteral(QString::number(*musteriNo)) : hicSatisYok);
    // The last listed sale becomes the current one, so its lines are shown first.
    tableSatislar.last();
}

void TformUrunSatisIptali::tableSatislarAfterScroll()
{
    // The same rule as satirlariGoster, but on this window's own lines object: the lines of the
    // current sale, or none when the customer has no sales.
    switchFilter(tableSatilanUrunler, tableSatislar.isEmpty()
                                          ? hicSatisYok
                                          : u"[SatisNo]="_s + filterLiteral(tableSatislar.text(u"SatisNo"_s)));
}

// ---- taking back

void TformUrunSatisIptali::stokIadeAlClick()
{
    // Both a sale and a line are needed; if either list is empty, the click does nothing.
    if (tableSatislar.isEmpty() || tableSatilanUrunler.isEmpty())
        return;
    // iadeEngeli gets the sale number and the line's UrunSatisNo. A non-empty result is a reason
    // why the line can't be taken back, and it is only shown.
    const QString engel = iadeEngeli(m_db.baglanti, tableSatislar.number(u"SatisNo"_s),
                                     tableSatilanUrunler.number(u"UrunSatisNo"_s));
    if (!engel.isEmpty()) {
        showMessage(engel);
        return;
    }
    QString soru = u"Seçili Stoğu Iade Almak İstediğinizden Emin misiniz ? "_s;
    // Cash sales (key 0), and a text with no key (read as 0), get the bare question. For a named
    // customer, the line's UrunSatisTutari is added as the sum to pay back.
    if (chosenCustomer().value_or(0) != 0)
        soru += u"Bu İşlem Karşılığında Müşteriye "_s + tableSatilanUrunler.money(u"UrunSatisTutari"_s).toEditText()
                + u" TL Ödemeniz Gerekiyor."_s;
    // Only a yes takes the line back, through satiriIadeEt on both objects.
    if (askYesNo(soru, satisIptali))
        satiriIadeEt(tableSatislar, tableSatilanUrunler);
}

void TformUrunSatisIptali::fisiIadeAlClick()
{
    // Taking back a whole sale needs only a selected sale, even when no lines are listed for it.
    if (tableSatislar.isEmpty())
        return;
    const qint64 satisNo = tableSatislar.number(u"SatisNo"_s);
    // The sale is checked as a whole here, with no line number.
    const QString engel = iadeEngeli(m_db.baglanti, satisNo);
    if (!engel.isEmpty()) {
        showMessage(engel);
        return;
    }
    QString soru = u"Seçili Satışı İptal Etmek İstediğinizden Emin misiniz ? "_s;
    // For a named customer, the sum comes from iptalTutari over the whole sale on the connection,
    // not from the lines grid.
    if (chosenCustomer().value_or(0) != 0)
        soru += u"Bu İşlem Karşılığında Müşteriye "_s + iptalTutari(m_db.baglanti, satisNo).toEditText()
                + u" TL Ödemeniz Gerekiyor."_s;
    // On a yes, the whole selected sale is cancelled through satisiIptalEt.
    if (askYesNo(soru, satisIptali))
        satisiIptalEt(tableSatislar);
}

} // namespace dukkano
