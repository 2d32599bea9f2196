// The day summary: today's sales and their lines, and the day's figures read in SQL once.
#include "BugununSatislari.h"

#include "Clock.h"
#include "DataGrid.h"
#include "DatasetModel.h"
#include "FilterExpression.h"
#include "Fonts.h"
#include "Guarded.h"
#include "IncelemeAraclari.h"
#include "SatisOzeti.h"
#include "Veritabani.h"
#include "WideScreen.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace dukkano {
namespace {

// Top edge of both grids; their captions stand 24 pixels above it, at 60.
constexpr int gridTop = 84;
// The window's height at placement; with gridTop and bottomMargin it gives the grids 620 - 84 - 20
// = 516 pixels.
constexpr int designHeight = 620;
constexpr int bottomMargin = 20;

} // namespace

TformBugununSatislari::TformBugununSatislari(Veritabani& db, QWidget* parent)
    : WorkWindow(parent), tableSatislar(db.baglanti, u"Satislar"_s), m_db(db)
{
    setObjectName(u"formBugununSatislari"_s);
    setWindowTitle(u"Bugünün Satışları"_s);
    setCurrencyText(u"TL "_s);
    tableSatislar.setReadOnly(true);
    // Filtered before its grid lists it, and the lines before theirs: neither shows a whole table.
    tableSatislar.setFilter(u"[SatisTarihi]="_s + filterLiteral(Clock::today().toString(u"dd.MM.yyyy"_s)));
    tableSatislar.setFiltered(true);
    // Must be connected before open(): a connection made later would miss the first after-scroll
    // and leave the shared lines on whatever filter they had before.
    connect(&tableSatislar, &Dataset::afterScroll, this, guarded(this, &TformBugununSatislari::tableSatislarAfterScroll));
    tableSatislar.open();  // its after-scroll puts the shared lines on the first sale
    // Controls are built after open(), so the grids' models start on an object already filtered
    // and positioned; the figures come after the controls because they are written into their
    // labels.
    buildControls();
    placeControls();
    ozetiHesapla();
    // The group box moves as one widget, so its captions and values, being its children, go with
    // it and need not be listed.
    shiftForWideScreen({satislarGrid, satirlarGrid, gunlukDetay, Kapat, baslikLabel, satislarLabel, satirlarLabel},
                       false);
}

// ---- building the window

void TformBugununSatislari::buildControls()
{
    const auto label = [](const QString& text, QWidget* parent) { return new QLabel(text, parent); };
    baslikLabel = label(u"Bugünün Satışları"_s, this);
    setBoldFont(baslikLabel, 16);
    satislarLabel = label(u"Satışlar"_s, this);
    satirlarLabel = label(u"Satışa Ait Ürünler"_s, this);
    buildGrids();

    gunlukDetay = new QGroupBox(u"Günlük Detay"_s, this);
    ciroLabel = label(u"Günlük Toplam Ciro  :"_s, gunlukDetay);
    // A placeholder until ozetiHesapla() writes the figure; the same holds for the four values
    // below.
    toplam = label(u"0 00"_s, gunlukDetay);
    toplam->setObjectName(u"toplam"_s);
    toplam->setFont(boldFont(toplam->font(), 16));
    toplam->setAlignment(Qt::AlignCenter);
    // Without background filling a QLabel does not paint its palette's Window colour, so the red
    // would not show.
    toplam->setAutoFillBackground(true);
    QPalette red = toplam->palette();
    red.setColor(QPalette::Window, QColor(Qt::red));
    red.setColor(QPalette::WindowText, QColor(Qt::white));
    toplam->setPalette(red);
    satisSayisiLabel = label(u"Satış Sayısı :"_s, gunlukDetay);
    satisSayisi = label(u"0 00"_s, gunlukDetay);
    karLabel = label(u"Toplam Kâr :"_s, gunlukDetay);
    kar = label(u"0 00"_s, gunlukDetay);
    indirimLabel = label(u"Toplam İndirim :"_s, gunlukDetay);
    indirim = label(u"0 00"_s, gunlukDetay);
    // No buddy, so the ampersand is shown as written.
    masrafLabel = label(u"Masraf&Gider :"_s, gunlukDetay);
    masraf = label(u"0 00"_s, gunlukDetay);
    // These four are bold at their default size; only the turnover is enlarged to 16 points.
    for (QLabel* value : {satisSayisi, kar, indirim, masraf})
        value->setFont(boldFont(value->font()));

    Kapat = new QPushButton(u"Kapat"_s, this);
    Kapat->setObjectName(u"Kapat"_s);
    connect(Kapat, &QPushButton::clicked, this, guarded(this, &TformBugununSatislari::KapatClick));
}

void TformBugununSatislari::buildGrids()
{
    // The column order must match SatisColumn, whose values index setColumnWidth below.
    dsSatislar = new DatasetModel(tableSatislar,
                                  {GridColumn(u"SatisNo"_s, u"Fiş No"_s), GridColumn(u"MusteriNo"_s, u"Cari No"_s),
                                   paraSutunu(u"ToplamTutar"_s, u"Toplam Tutar"_s),
                                   paraSutunu(u"Kazanc"_s, u"İndirim"_s)},
                                  this);
    // Built on the shared sold lines; its columns follow SatirColumn in the same way.
    dsSatilanUrunler = new DatasetModel(m_db.tableSatilanUrunler,
                                        {GridColumn(u"UrunNo"_s, u"Stok No"_s), GridColumn(u"UrunAdi"_s, u"Stok Adı"_s),
                                         GridColumn(u"BirimAdedi"_s, u"Adet"_s),
                                         paraSutunu(u"UrunSatisTutari"_s, u"Satış Fiyatı"_s)},
                                        this);
    // With the last column stretched it takes what the others leave, so no width is set for
    // Indirim or SatisFiyati.
    satislarGrid = readOnlyGrid(dsSatislar, u"satislarGrid"_s, this, LastColumn::Stretched);
    satirlarGrid = readOnlyGrid(dsSatilanUrunler, u"satirlarGrid"_s, this, LastColumn::Stretched);
    satislarGrid->setColumnWidth(FisNo, 80);
    satislarGrid->setColumnWidth(CariNo, 70);
    satislarGrid->setColumnWidth(ToplamTutar, 130);
    satirlarGrid->setColumnWidth(StokNo, 70);
    satirlarGrid->setColumnWidth(StokAdi, 170);
    satirlarGrid->setColumnWidth(Adet, 50);
}

// Fixed places for a screen 1152 pixels wide, as the wide-screen shift expects; the grids' height
// and the close button follow the window's height.
void TformBugununSatislari::placeControls()
{
    baslikLabel->setGeometry(20, 10, 500, 40);
    satislarLabel->setGeometry(20, gridTop - 24, 300, 22);
    satirlarLabel->setGeometry(470, gridTop - 24, 300, 22);
    const int gridHeight = designHeight - gridTop - bottomMargin;
    satislarGrid->setGeometry(20, gridTop, 430, gridHeight);
    satirlarGrid->setGeometry(470, gridTop, 420, gridHeight);

    // Right of the lines grid, which ends at 470 + 420 = 890, with a 16-pixel gap; its right edge
    // is 906 + 230 = 1136.
    gunlukDetay->setGeometry(906, gridTop, 230, 300);
    ciroLabel->setGeometry(12, 26, 206, 22);
    toplam->setGeometry(12, 50, 206, 48);
    // Each caption and value pair takes 44 pixels: rows start at 116, 160, 204 and 248, and the
    // last value ends at 292, inside the box's 300.
    int y = 116;
    for (auto [caption, value] : {std::pair{satisSayisiLabel, satisSayisi}, std::pair{karLabel, kar},
                                  std::pair{indirimLabel, indirim}, std::pair{masrafLabel, masraf}}) {
        caption->setGeometry(12, y, 206, 20);
        value->setGeometry(12, y + 20, 206, 24);
        y += 44;
    }
    // Its right edge, 1046 + 90, lines up with the group box; its top is 620 - 20 - 36 = 564,
    // flush with the grids' foot.
    Kapat->setGeometry(1046, designHeight - bottomMargin - 36, 90, 36);
    resize(1150, designHeight);
}

void TformBugununSatislari::resizeEvent(QResizeEvent* event)
{
    WorkWindow::resizeEvent(event);
    // For a window 800 high the grids become 800 - 84 - 20 = 696 high and the button moves to 84 +
    // 696 - 36 = 744; passing gunlukDetay keeps the button at least 20 below the box. A resize
    // after FormClose() still works, as the lines grid pointer is null by then.
    gridleriUzat(satislarGrid, satirlarGrid, Kapat, gunlukDetay, bottomMargin);
}

// ---- figures, following and closing

// The same sales the grid lists, read in SQL: the shared objects stay as the grids need them.
void TformBugununSatislari::ozetiHesapla()
{
    // Both ends of the period are today, the same day the sales filter uses.
    const SatisOzeti ozet = satisOzeti(m_db.baglanti, Donem{Clock::today(), Clock::today()});
    toplam->setText(ozet.ciro.toCurrency());
    satisSayisi->setText(QString::number(ozet.satisSayisi));
    kar->setText(ozet.kar().toCurrency());
    indirim->setText(ozet.indirim.toCurrency());
    masraf->setText(ozet.masraf.toCurrency());
}

void TformBugununSatislari::tableSatislarAfterScroll()
{
    // Runs on every move in the sales list, including the one opening makes and an empty list.
    satirlariGoster(m_db.tableSatilanUrunler, tableSatislar);
}

void TformBugununSatislari::KapatClick()
{
    close();
}

void TformBugununSatislari::FormClose()
{
    // The pointers are nulled through the references, so later code here sees the lines grid and
    // its model as gone.
    satirGridiyleKapat(satirlarGrid, dsSatilanUrunler, m_db);
}

} // namespace dukkano
