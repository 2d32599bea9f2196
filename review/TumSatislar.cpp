// The period window: the two modes and their filters, the lines that follow the selected sale,
// and the statistics of the listed sales read in SQL.
#include "TumSatislar.h"

#include "Clock.h"
#include "DataGrid.h"
#include "DatasetModel.h"
#include "FilterExpression.h"
#include "Guarded.h"
#include "IncelemeAraclari.h"
#include "SatisOzeti.h"
#include "Veritabani.h"
#include "WideScreen.h"

#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

using namespace Qt::Literals::StringLiterals;

namespace dukkano {
namespace {

// Design coordinates: the grids start 120 pixels down in a 620-pixel-high window, with 20 pixels
// left below them. That gives a design grid height of 620 − 120 − 20 = 480.
constexpr int gridTop = 120;
constexpr int designHeight = 620;
constexpr int bottomMargin = 20;

// These prefixes are shared by sonuclariSifirla, which clears the figures, and hesaplaClick, which
// fills them, so a cleared figure and a filled one start with the same text.
const QString satisSayisiMetni = u"Satış Sayısı : "_s;
const QString karMetni = u"Toplam Satış Karı : "_s;
const QString indirimMetni = u"Toplam İndirim : "_s;
const QString giderMetni = u"Masraf&Gider :"_s;

// Formats a day as dd.MM.yyyy and passes it through filterLiteral, ready to stand in a comparison
// on SatisTarihi.
QString gun(QDate day)
{
    return filterLiteral(day.toString(u"dd.MM.yyyy"_s));
}

// The decoration beside the figures: three bars of a chart.
QPixmap chartPicture()
{
    // A 64×56 transparent picture. The base line runs at y 50, and bar i starts at x 10 + 17·i
    // (10, 27, 44), is 12 pixels wide and rises 18, 30 and 42 pixels above the line.
    QPixmap picture(64, 56);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setPen(QPen(QColor(90, 90, 90), 1.5));
    painter.drawLine(6, 50, 60, 50);
    const QColor colours[] = {QColor(200, 60, 50), QColor(230, 160, 40), QColor(60, 140, 70)};
    const int heights[] = {18, 30, 42};
    for (int i = 0; i < 3; ++i)
        painter.fillRect(QRect(10 + i * 17, 50 - heights[i], 12, heights[i]), colours[i]);
    return picture;
}

} // namespace

// The sales object belongs to this window and reads the Satislar table. The lines grid uses the
// shared m_db.tableSatilanUrunler, which this window keeps filtered to the selected sale.
TformTumSatislar::TformTumSatislar(Veritabani& db, QWidget* parent)
    : WorkWindow(parent), tableSatislar(db.baglanti, u"Satislar"_s), m_db(db)
{
    setObjectName(u"formTumSatislar"_s);
    setWindowTitle(u"Stok Raporları"_s);
    // The listed sales are never edited here; the statistics come from SQL.
    tableSatislar.setReadOnly(true);
    // Connected before open(), so the opening's first scroll already runs the handler. The handler
    // touches only datasets, so it can run before the controls exist.
    connect(&tableSatislar, &Dataset::afterScroll, this, guarded(this, &TformTumSatislar::tableSatislarAfterScroll));
    tableSatislar.open();  // its after-scroll puts the shared lines on the first sale
    buildControls();
    placeControls();
    // The pickers start on the last 30 days, while the all-records mode starts checked and the
    // sales object has no filter set.
    tarih1->setDate(Clock::today().addDays(-30));
    tarih2->setDate(Clock::today());
    // Connected once the pickers hold their first dates: setting them is no change of the user's.
    for (QDateEdit* picker : {tarih1, tarih2})
        connect(picker, &QDateEdit::dateChanged, this, guarded(this, &TformTumSatislar::tarihChange));
    // Called after placeControls, so these fifteen controls are at their design places. The figure
    // labels are children of satisDetayi and are not listed here.
    shiftForWideScreen({satislarGrid, satirlarGrid, urunDetayButton, satisDetayi, hesapla, resim, Kapat, satislarLabel,
                        baslangicLabel, satirlarLabel, bitisLabel, tarih1, tarih2, tumKayitlar, zamanAraligi},
                       true);
}

// ---- building the window

void TformTumSatislar::buildControls()
{
    // Plain labels with no object name. The figure labels are made inside satisDetayi, so they are
    // placed relative to the group box.
    const auto label = [](const QString& text, QWidget* parent) { return new QLabel(text, parent); };
    tumKayitlar = new QRadioButton(u"Tüm Kayıtlar"_s, this);
    tumKayitlar->setObjectName(u"tumKayitlar"_s);
    // All records is the starting mode. No filter is set on the sales object until the period mode
    // is chosen.
    tumKayitlar->setChecked(true);
    zamanAraligi = new QRadioButton(u"Zaman Aralığı"_s, this);
    zamanAraligi->setObjectName(u"zamanAraligi"_s);
    baslangicLabel = label(u"Başlangıç"_s, this);
    bitisLabel = label(u"Bitiş"_s, this);
    tarih1 = tarihSecici(u"tarih1"_s, this);
    tarih2 = tarihSecici(u"tarih2"_s, this);
    hesapla = new QPushButton(u"İstatistikleri Hesapla"_s, this);
    hesapla->setObjectName(u"hesapla"_s);
    satislarLabel = label(u"Satışlar :"_s, this);
    satirlarLabel = label(u"Satışa Ait Stoklar :"_s, this);
    buildGrids();

    satisDetayi = new QGroupBox(u"Satış Detayı"_s, this);
    lSatisSayisi = label(satisSayisiMetni, satisDetayi);
    lToplamSatisTutari = label(u"Toplam Satış Tutarı : "_s, satisDetayi);
    lToplamSatisKari = label(u"Toplam Satış Kârı : "_s, satisDetayi);
    indirim = label(indirimMetni, satisDetayi);
    gider = label(giderMetni, satisDetayi);  // no buddy: the ampersand is shown as written
    urunDetayButton = new QPushButton(u"Ürüne Göre Detay"_s, this);
    urunDetayButton->setObjectName(u"urunDetayButton"_s);
    Kapat = new QPushButton(u"Kapat"_s, this);
    Kapat->setObjectName(u"Kapat"_s);
    resim = new QLabel(this);
    resim->setObjectName(u"resim"_s);
    resim->setPixmap(chartPicture());

    // Connected to clicked, not to toggled, so the handlers run on the user's click; each handler
    // checks that its button ended up checked.
    connect(tumKayitlar, &QRadioButton::clicked, this, guarded(this, &TformTumSatislar::tumKayitlarClick));
    connect(zamanAraligi, &QRadioButton::clicked, this, guarded(this, &TformTumSatislar::zamanAraligiClick));
    connect(hesapla, &QPushButton::clicked, this, guarded(this, &TformTumSatislar::hesaplaClick));
    connect(urunDetayButton, &QPushButton::clicked, this, guarded(this, &TformTumSatislar::urunDetayClick));
    connect(Kapat, &QPushButton::clicked, this, guarded(this, &TformTumSatislar::KapatClick));
}

void TformTumSatislar::buildGrids()
{
    // The column order matches SatisColumn (Fiş No 0, Cari No 1, date 2, total 3, Kazanc 4), and
    // the lines columns match SatirColumn in the same way, so the enums can index the widths set
    // below.
    dsSatislar = new DatasetModel(tableSatislar,
                                  {GridColumn(u"SatisNo"_s, u"Fiş No"_s), GridColumn(u"MusteriNo"_s, u"Cari No"_s),
                                   GridColumn(u"SatisTarihi"_s, u"Satış Tarihi"_s, Qt::AlignCenter),
                                   paraSutunu(u"ToplamTutar"_s, u"Toplam Tutar"_s),
                                   paraSutunu(u"Kazanc"_s, u"Yapılan İndirim"_s)},
                                  this);
    dsSatilanUrunler = new DatasetModel(m_db.tableSatilanUrunler,
                                        {GridColumn(u"UrunNo"_s, u"Stok No"_s), GridColumn(u"UrunAdi"_s, u"Stok Adı"_s),
                                         GridColumn(u"BirimAdedi"_s, u"Adet"_s),
                                         paraSutunu(u"UrunSatisTutari"_s, u"Stok Satış Tutarı"_s)},
                                        this);
    // The last column of each grid stretches, so YapilanIndirim and StokSatisTutari get no width
    // of their own.
    satislarGrid = readOnlyGrid(dsSatislar, u"satislarGrid"_s, this, LastColumn::Stretched);
    satirlarGrid = readOnlyGrid(dsSatilanUrunler, u"satirlarGrid"_s, this, LastColumn::Stretched);
    satislarGrid->setColumnWidth(FisNo, 70);
    satislarGrid->setColumnWidth(CariNo, 60);
    satislarGrid->setColumnWidth(SatisTarihi, 95);
    satislarGrid->setColumnWidth(ToplamTutar, 115);
    satirlarGrid->setColumnWidth(StokNo, 60);
    satirlarGrid->setColumnWidth(StokAdi, 150);
    satirlarGrid->setColumnWidth(Adet, 50);
}

// Fixed places for a screen 1152 pixels wide, as the wide-screen shift expects; the grids' height
// and the buttons under the figures follow the window's height.
void TformTumSatislar::placeControls()
{
    tumKayitlar->setGeometry(20, 14, 140, 24);
    zamanAraligi->setGeometry(20, 42, 140, 24);
    baslangicLabel->setGeometry(170, 14, 70, 24);
    tarih1->setGeometry(240, 14, 130, 26);
    bitisLabel->setGeometry(170, 46, 70, 24);
    tarih2->setGeometry(240, 46, 130, 26);
    hesapla->setGeometry(390, 14, 190, 58);
    // The titles sit 24 pixels above the top of the grids.
    satislarLabel->setGeometry(20, gridTop - 24, 300, 22);
    satirlarLabel->setGeometry(500, gridTop - 24, 300, 22);
    // This gives 480 pixels at the design height; resizeEvent then follows the window's real
    // height.
    const int gridHeight = designHeight - gridTop - bottomMargin;
    satislarGrid->setGeometry(20, gridTop, 465, gridHeight);
    satirlarGrid->setGeometry(500, gridTop, 380, gridHeight);

    // The figures box sits to the right of the lines grid, which ends at 500 + 380 = 880, with a
    // 15-pixel gap, and is level with the grids' top.
    satisDetayi->setGeometry(895, gridTop, 240, 200);
    int y = 30;
    // The figures are stacked 32 pixels apart starting at y 30 (30, 62, 94, 126, 158); the last
    // one ends at 182, inside the 200-pixel-high box.
    for (QLabel* figure : {lSatisSayisi, lToplamSatisTutari, lToplamSatisKari, indirim, gider}) {
        figure->setGeometry(12, y, 220, 24);
        y += 32;
    }
    resim->setGeometry(895, 20, 64, 56);
    // Placed under the figures box at 120 + 214 = 334, which is 14 pixels below the box's bottom
    // at 320.
    urunDetayButton->setGeometry(895, gridTop + 214, 240, 40);
    // Bottom right at y 620 − 20 − 36 = 564, so the button's bottom edge keeps the 20-pixel
    // margin.
    Kapat->setGeometry(1045, designHeight - bottomMargin - 36, 90, 36);
    // 1150×620 is the design size that all the positions above assume.
    resize(1150, designHeight);
}

void TformTumSatislar::resizeEvent(QResizeEvent* event)
{
    // The base class handles the event first. Then gridleriUzat gets both grids and the two lower
    // buttons, with the same bottom margin that placeControls used.
    WorkWindow::resizeEvent(event);
    gridleriUzat(satislarGrid, satirlarGrid, Kapat, urunDetayButton, bottomMargin);
}

// ---- the modes

void TformTumSatislar::sonuclariSifirla()
{
    // Each figure goes back to its bare prefix. This runs whenever the listing changes, because
    // figures still on show would describe the previous list.
    lSatisSayisi->setText(satisSayisiMetni);
    lToplamSatisTutari->setText(u"Toplam Satış Tutarı : "_s);
    lToplamSatisKari->setText(karMetni);
    indirim->setText(indirimMetni);
    gider->setText(giderMetni);
}

void TformTumSatislar::tumKayitlarClick()
{
    if (!tumKayitlar->isChecked())
        return;
    // With the filter off, the grid lists every sale. The dates keep their values but are disabled
    // until the period mode is chosen again.
    tableSatislar.setFiltered(false);
    tarih1->setEnabled(false);
    tarih2->setEnabled(false);
    sonuclariSifirla();
}

void TformTumSatislar::zamanAraligiClick()
{
    // Returns when the period mode is off, so date changes routed here through tarihChange leave
    // the filter alone in all-records mode.
    if (!zamanAraligi->isChecked())
        return;
    tarih1->setEnabled(true);
    tarih2->setEnabled(true);
    // Both ends are inclusive: with the pickers on days A and B the filter reads
    // ([SatisTarihi]>=A) and ([SatisTarihi]<=B), with each day formatted by gun. The filter is set
    // before setFiltered, so the listing goes straight from one filter to the next.
    tableSatislar.setFilter(u"([SatisTarihi]>="_s + gun(tarih1->date()) + u")"_s + u" and ([SatisTarihi]<="_s
                            + gun(tarih2->date()) + u")"_s);
    tableSatislar.setFiltered(true);
    sonuclariSifirla();
}

void TformTumSatislar::tarihChange()
{
    // In period mode this refilters on the new dates; in all-records mode it only clears the
    // figures, because zamanAraligiClick returns early.
    zamanAraligiClick();
    sonuclariSifirla();
}

// ---- the statistics

Donem TformTumSatislar::listelenenDonem() const
{
    // In all-records mode a default-built Donem is returned; otherwise the two picker dates.
    if (tumKayitlar->isChecked())
        return {};
    return {tarih1->date(), tarih2->date()};
}

// The dates are checked in both modes. The figures come from SQL over the listed sales, so the
// selection and the lines shown stay as they are.
void TformTumSatislar::hesaplaClick()
{
    // If the period is refused, the method stops here and the old figures stay on show.
    if (!donemKabulEdildi(tarih1, tarih2))
        return;
    // Profit comes from ozet.kar(); the other four figures come straight from the summary's
    // fields.
    const SatisOzeti ozet = satisOzeti(m_db.baglanti, listelenenDonem());
    lSatisSayisi->setText(satisSayisiMetni + QString::number(ozet.satisSayisi));
    lToplamSatisTutari->setText(u"Toplam Satış Tutarı:"_s + ozet.ciro.toCurrency());
    lToplamSatisKari->setText(karMetni + ozet.kar().toCurrency());
    indirim->setText(indirimMetni + ozet.indirim.toCurrency());
    gider->setText(giderMetni + ozet.masraf.toCurrency());
}

void TformTumSatislar::urunDetayClick()
{
    // The window does not open the product window itself; whoever is connected to the signal does
    // that.
    emit urunlereGoreIstendi();
}

void TformTumSatislar::tableSatislarAfterScroll()
{
    // Each move on the sales puts the shared lines on the current sale, or on none when a period
    // lists no sales.
    satirlariGoster(m_db.tableSatilanUrunler, tableSatislar);
}

void TformTumSatislar::KapatClick()
{
    close();
}

void TformTumSatislar::FormClose()
{
    // On closing, satirGridiyleKapat gets the lines grid, its model on the shared lines, and the
    // database together.
    satirGridiyleKapat(satirlarGrid, dsSatilanUrunler, m_db);
}

} // namespace dukkano
