// The sales-by-product window: the product list, the two modes, and the day list and totals of
// one grouped query.
#include "UrunlereGoreS.h"

#include "Clock.h"
#include "Fields.h"
#include "Guarded.h"
#include "IncelemeAraclari.h"
#include "KeyedChoices.h"
#include "SatisOzeti.h"
#include "SecimListeleri.h"
#include "Veritabani.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace dukkano {
namespace {

// Top edge of the product list; placeControls gives the list 620 - 50 - 20 = 550 pixels of height.
constexpr int listTop = 50;
// The window height placeControls lays everything out for and resizes to.
constexpr int designHeight = 620;
// Gap kept under the list, the table and the close button, both at layout time and in resizeEvent.
constexpr int bottomMargin = 20;

} // namespace

// The list is given the combo's model, so a list row and a combo index always name the same entry;
// the clicked handler and listeyiIzle both rely on this.
TformUrunlereGoreS::TformUrunlereGoreS(Veritabani& db, QWidget* parent) : WorkWindow(parent), m_db(db)
{
    setObjectName(u"formUrunlereGoreS"_s);
    setWindowTitle(u"Ürünlere Göre Satışlar"_s);
    buildControls();
    placeControls();
    // Rows of urunAdi after this: row 0 is the empty entry, later rows carry a product key each.
    fillKeyedChoices(urunAdi, urunSecimListesi(m_db.baglanti));
    urunListesi->setModel(urunAdi->model());
    urunListesi->setRowHidden(0, true);  // the empty entry stands for no product
    // Signals are already connected, so setCurrentIndex below runs urunAdiChange again; this call
    // covers a list with only the empty entry.
    listeyiIzle();
    // Preselect the first real product when one exists; with none, the text stays empty and Göster
    // does nothing.
    if (urunAdi->count() > 1)
        urunAdi->setCurrentIndex(1);
    // Default period: the last 30 days up to today, used only once "Zaman Aralığı" is chosen.
    tarih1->setDate(Clock::today().addDays(-30));
    tarih2->setDate(Clock::today());
    sonuclariSifirla();
    setFocusProxy(urunAdi);
}

// ---- building the window

void TformUrunlereGoreS::buildControls()
{
    urunAdiLabel = new QLabel(u"Ürün Adı :"_s, this);
    urunAdi = new QComboBox(this);
    urunAdi->setObjectName(u"urunAdi"_s);
    // Editable with NoInsert: typed text never becomes a new entry, so the text can match no entry
    // at all.
    urunAdi->setEditable(true);
    urunAdi->setInsertPolicy(QComboBox::NoInsert);
    urunListesi = new QListView(this);
    urunListesi->setObjectName(u"urunListesi"_s);
    urunListesi->setEditTriggers(QAbstractItemView::NoEditTriggers);
    urunListesi->setUniformItemSizes(true);

    tumKayitlar = new QRadioButton(u"Tüm Kayıtlar"_s, this);
    tumKayitlar->setObjectName(u"tumKayitlar"_s);
    // All records is the starting mode, matching the empty Donem used in BtnGosterSClick.
    tumKayitlar->setChecked(true);
    zamanAraligi = new QRadioButton(u"Zaman Aralığı"_s, this);
    zamanAraligi->setObjectName(u"zamanAraligi"_s);
    baslangicLabel = new QLabel(u"Başlangıç"_s, this);
    bitisLabel = new QLabel(u"Bitiş"_s, this);
    tarih1 = tarihSecici(u"tarih1"_s, this);
    tarih2 = tarihSecici(u"tarih2"_s, this);
    BtnGosterS = new QPushButton(u"Göster"_s, this);
    BtnGosterS->setObjectName(u"BtnGosterS"_s);

    // One row and two columns indexed by GunColumn; sonuclariSifirla and sonuclariGoster keep at
    // least one row.
    sg = new QTableWidget(1, 2, this);
    sg->setObjectName(u"sg"_s);
    sg->setHorizontalHeaderLabels({u"Tarih"_s, u"Birim Adedi"_s});
    sg->setSelectionBehavior(QAbstractItemView::SelectRows);
    sg->setEditTriggers(QAbstractItemView::NoEditTriggers);
    sg->verticalHeader()->hide();
    sg->setColumnWidth(Tarih, 120);
    sg->horizontalHeader()->setStretchLastSection(true);
    buildResults();
    Kapat = new QPushButton(u"Kapat"_s, this);
    Kapat->setObjectName(u"Kapat"_s);

    // Both signals reset the results, so a shown table always belongs to the current text.
    connect(urunAdi, &QComboBox::editTextChanged, this, guarded(this, &TformUrunlereGoreS::urunAdiChange));
    // Namesakes read alike: choosing the other one changes the entry, not the text.
    connect(urunAdi, &QComboBox::currentIndexChanged, this, guarded(this, &TformUrunlereGoreS::urunAdiChange));
    // Works because the list shares the combo's model; the hidden row 0 cannot be clicked.
    connect(urunListesi, &QListView::clicked, this,
            guarded([this](const QModelIndex& index) { urunAdi->setCurrentIndex(index.row()); }));
    connect(tumKayitlar, &QRadioButton::clicked, this, guarded(this, &TformUrunlereGoreS::tumKayitlarClick));
    connect(zamanAraligi, &QRadioButton::clicked, this, guarded(this, &TformUrunlereGoreS::zamanAraligiClick));
    connect(BtnGosterS, &QPushButton::clicked, this, guarded(this, &TformUrunlereGoreS::BtnGosterSClick));
    connect(Kapat, &QPushButton::clicked, this, guarded(this, &TformUrunlereGoreS::KapatClick));
}

void TformUrunlereGoreS::buildResults()
{
    satisDetayi = new QGroupBox(u"Ürüne Göre Satış Detayı"_s, this);
    // Creates a caption and a bold value label inside the group box and stores them through the
    // reference parameters into the member pointers.
    const auto pair = [this](const QString& caption, QLabel*& captionLabel, QLabel*& value, const QString& name) {
        captionLabel = new QLabel(caption, satisDetayi);
        value = new QLabel(satisDetayi);
        value->setObjectName(name);
        QFont bold = value->font();
        bold.setBold(true);
        value->setFont(bold);
    };
    pair(u"Adet başı kar oranı :"_s, karOraniLabel, karOrani, u"karOrani"_s);
    pair(u"Satış Fiyatı :"_s, satisFiyatiLabel, satisFiyati, u"satisFiyati"_s);
    pair(u"Alış Fiyatı :"_s, alisFiyatiLabel, alisFiyati, u"alisFiyati"_s);
    pair(u"Toplam Satış Adedi :"_s, toplamAdetLabel, toplamAdet, u"toplamAdet"_s);
    pair(u"Toplam Ciro :"_s, ciroLabel, ciro, u"ciro"_s);
    pair(u"Toplam Kar :"_s, karLabel, kar, u"kar"_s);
}

// Fixed places for a screen 1152 pixels wide; the lists' height and the close button follow the
// window's height.
void TformUrunlereGoreS::placeControls()
{
    urunAdiLabel->setGeometry(20, 18, 80, 26);
    urunAdi->setGeometry(100, 18, 380, 26);
    urunListesi->setGeometry(100, listTop, 380, designHeight - listTop - bottomMargin);
    tumKayitlar->setGeometry(500, 18, 140, 24);
    zamanAraligi->setGeometry(500, 46, 140, 24);
    baslangicLabel->setGeometry(650, 18, 70, 24);
    tarih1->setGeometry(720, 18, 130, 26);
    bitisLabel->setGeometry(650, 50, 70, 24);
    tarih2->setGeometry(720, 50, 130, 26);
    BtnGosterS->setGeometry(870, 18, 130, 58);
    sg->setGeometry(500, 90, 300, designHeight - 90 - bottomMargin);
    satisDetayi->setGeometry(820, 90, 310, 250);
    // Six rows at y = 30, 64, 98, 132, 166, 200; the last ends at 226, inside the box's 250
    // height.
    int y = 30;
    for (auto [caption, value] : {std::pair{karOraniLabel, karOrani}, std::pair{satisFiyatiLabel, satisFiyati},
                                  std::pair{alisFiyatiLabel, alisFiyati}, std::pair{toplamAdetLabel, toplamAdet},
                                  std::pair{ciroLabel, ciro}, std::pair{karLabel, kar}}) {
        caption->setGeometry(12, y, 150, 26);
        value->setGeometry(165, y, 135, 26);
        y += 34;
    }
    // At design height: 620 - 20 - 36 = 564.
    Kapat->setGeometry(1040, designHeight - bottomMargin - 36, 90, 36);
    resize(1150, designHeight);
}

void TformUrunlereGoreS::resizeEvent(QResizeEvent* event)
{
    WorkWindow::resizeEvent(event);
    // The bottom never rises above 60 pixels under the detail box: box bottom is 90 + 250 - 1 =
    // 339, so windows under 419 pixels high keep a bottom of 399; at 620 it is 600, matching
    // placeControls.
    const int bottom = std::max(satisDetayi->geometry().bottom() + 60, height() - bottomMargin);
    urunListesi->resize(urunListesi->width(), bottom - urunListesi->y());
    sg->resize(sg->width(), bottom - sg->y());
    Kapat->move(Kapat->x(), bottom - 36);
}

// ---- the product and the modes

// The open list follows the edit line: the chosen entry, else the first that begins so.
void TformUrunlereGoreS::listeyiIzle()
{
    // If the entry at the current index no longer reads as the edit text (the user typed), search
    // by the text instead.
    int row = urunAdi->currentIndex();
    if (row <= 0 || urunAdi->itemText(row) != urunAdi->currentText())
        row = urunAdi->currentText().isEmpty() ? -1 : urunAdi->findText(urunAdi->currentText(), Qt::MatchStartsWith);
    // Covers both no match (-1) and the empty entry (0).
    if (row <= 0) {
        urunListesi->clearSelection();
        return;
    }
    const QModelIndex index = urunListesi->model()->index(row, 0);
    urunListesi->setCurrentIndex(index);
    urunListesi->scrollTo(index, QAbstractItemView::PositionAtTop);
}

void TformUrunlereGoreS::urunAdiChange()
{
    listeyiIzle();
    sonuclariSifirla();
}

// Clears the table to one blank row and sets each total to a single space.
void TformUrunlereGoreS::sonuclariSifirla()
{
    sg->clearContents();
    sg->setRowCount(1);
    BtnGosterS->setEnabled(true);
    for (QLabel* value : {toplamAdet, ciro, alisFiyati, satisFiyati, karOrani, kar})
        value->setText(u" "_s);
}

void TformUrunlereGoreS::tumKayitlarClick()
{
    // The guard returns unless this button ended up checked.
    if (!tumKayitlar->isChecked())
        return;
    // The pickers are disabled because this mode ignores their dates.
    tarih1->setEnabled(false);
    tarih2->setEnabled(false);
    sonuclariSifirla();
}

void TformUrunlereGoreS::zamanAraligiClick()
{
    if (!zamanAraligi->isChecked())
        return;
    tarih1->setEnabled(true);
    tarih2->setEnabled(true);
    sonuclariSifirla();
}

// ---- showing

// "Tüm Kayıtlar" counts every dated sale, whatever the pickers hold. A text that is no entry
// stands for no product: it finds no units.
void TformUrunlereGoreS::BtnGosterSClick()
{
    // A default Donem is the all-records case; only the period mode fills it from the pickers.
    Donem donem;
    if (zamanAraligi->isChecked()) {
        // A period the check refuses leaves the shown results as they were.
        if (!donemKabulEdildi(tarih1, tarih2))
            return;
        donem = {tarih1->date(), tarih2->date()};
    }
    if (urunAdi->currentText().isEmpty())
        return;
    // A text matching no entry yields key 0.
    sonuclariGoster(urunSatislari(m_db.baglanti, chosenKey(urunAdi).value_or(0), donem));
}

void TformUrunlereGoreS::sonuclariGoster(const UrunSatislari& satislar)
{
    sg->clearContents();
    // No days still leaves one empty row, like sonuclariSifirla.
    sg->setRowCount(std::max(1, int(satislar.gunler.size())));
    for (int row = 0; row < satislar.gunler.size(); ++row) {
        const UrunGunu& gun = satislar.gunler[row];
        sg->setItem(row, Tarih, new QTableWidgetItem(gun.gun.toString(u"dd.MM.yyyy"_s)));
        sg->setItem(row, BirimAdedi, new QTableWidgetItem(displayText(gun.adet)));
    }
    toplamAdet->setText(displayText(satislar.toplamAdet));
    ciro->setText(satislar.ciro().toCurrency());
    alisFiyati->setText(satislar.alisFiyati.toEditText());
    satisFiyati->setText(satislar.satisFiyati.toEditText());
    const auto oran = satislar.karOrani();
    // With no ratio a blank is shown; a ratio of 25 shows as "25%".
    karOrani->setText(oran ? QString::number(*oran) + u"%"_s : u" "_s);
    kar->setText(satislar.kar().toCurrency());
}

void TformUrunlereGoreS::KapatClick()
{
    close();
}

void TformUrunlereGoreS::FormClose()
{
    m_db.filtreleriKapat();
}

} // namespace dukkano
