// The stock entry window: the barcode look-up that decides between a new product and a return,
// the return to stock, the save of a new product and the window's keys and colours.
#include "UrunKayit.h"

#include "Dialogs.h"
#include "Fonts.h"
#include "FormControls.h"
#include "Guarded.h"
#include "KeyFilters.h"
#include "SatisFiyatiHesabi.h"
#include "StokHareketi.h"
#include "TurkishText.h"
#include "Veritabani.h"
#include "WideScreen.h"
#include "WindowKeys.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace dukkano {
namespace {

const QString gecersizIade = u"Geçersiz Birim Miktarı Girişi. İşlem İptal Edildi."_s;

// The picture beside the form: a barcode.
QPixmap barcodePicture()
{
    // Draws onto a fixed 128 by 96 white picture; the bars come from the width table below, each
    // entry doubled.
    QPixmap picture(128, 96);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    // With no pen, each drawRect fills exactly w by 62 pixels and adds no outline pixel.
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    const int widths[] = {2, 1, 3, 1, 1, 2, 1, 3, 2, 1, 1, 2, 3, 1, 2, 1, 1, 3, 1, 2, 2, 1, 3, 1, 1, 2};
    int x = 10;
    // Even entries are bars and odd entries are gaps. The 26 widths, doubled, run from x 10 to x
    // 98, so they fit inside the 128-pixel picture.
    for (int i = 0; i < int(std::size(widths)); ++i) {
        const int w = widths[i] * 2;
        if (i % 2 == 0)
            painter.drawRect(x, 10, w, 62);
        x += w;
    }
    // The pen is restored here because drawText paints with the pen, and NoPen would leave the
    // digits invisible.
    painter.setPen(Qt::black);
    QFont digits = painter.font();
    digits.setPointSize(9);
    painter.setFont(digits);
    // The text goes in the 18-pixel strip starting at y 74, just under the bars, which end at y
    // 72.
    painter.drawText(QRect(0, 74, 128, 18), Qt::AlignCenter, u"8 690000 100001"_s);
    return picture;
}

} // namespace

// The controls must exist before placeControls sets their geometry. FormCreate runs last because
// the wide-screen shift moves controls that have already been placed.
TFormUrunKayit::TFormUrunKayit(Veritabani& db, QWidget* parent) : WorkWindow(parent), m_db(db)
{
    setObjectName(u"FormUrunKayit"_s);
    setWindowTitle(u"Stok Ekle ve İade"_s);
    buildControls();
    placeControls();
    FormCreate();
    // Whoever gives the window the focus gives it to the barcode, where the scanner types.
    setFocusProxy(seriNumarasi);
    seriNumarasi->setFocus();
}

// ---- building the window

// Created in tab order: barcode, name, description, group number, group choice, producer
// number, producer choice, expiry date, stock quantity, calculator, prices, buttons.
void TFormUrunKayit::buildControls()
{
    const auto label = [this](const QString& text) { return new QLabel(text, this); };
    const auto edit = [this](const QString& name) { return newLineEdit(this, name); };

    baslik = label(u"Stok Ekle ve İade"_s);
    setBoldFont(baslik, 20);
    barkodResmi = label(QString());
    barkodResmi->setPixmap(barcodePicture());

    barkodLabel = label(u"BARKOD*"_s);
    setBoldFont(barkodLabel, 18);
    seriNumarasi = edit(u"seriNumarasi"_s);
    // The barcode field uses the same bold 18-point font as its label.
    seriNumarasi->setFont(barkodLabel->font());
    urunAdiLabel = label(u"Stok Adı* :"_s);
    urunAdi = edit(u"urunAdi"_s);
    aciklamaLabel = label(u"Ürün Açıklaması :"_s);
    UrunAciklamasi = edit(u"UrunAciklamasi"_s);
    // A hidden field that holds the number of the chosen group. Saving and the price calculator
    // read it; only ComboKategorilerChange writes it, and TemizleClick clears it.
    KategoriNo = edit(u"KategoriNo"_s);
    grupLabel = label(u"Grup* :"_s);
    ComboKategoriler = new QComboBox(this);
    ComboKategoriler->setObjectName(u"ComboKategoriler"_s);
    ComboKategoriler->setMaxVisibleItems(20);
    ureticiNoLabel = label(u"Üretici No :"_s);
    ureticiNo = edit(u"ureticiNo"_s);
    ComboUreticiler = new QComboBox(this);
    ComboUreticiler->setObjectName(u"ComboUreticiler"_s);
    sonKullanmaLabel = label(u"Son Kullanma Tarihi :"_s);
    sonKullanmaTarihi = edit(u"sonKullanmaTarihi"_s);
    miktarLabel = label(u"Stoktaki Miktarı* :"_s);
    stoktakiBirimMiktari = edit(u"stoktakiBirimMiktari"_s);
    installNumberEntryFilter(stoktakiBirimMiktari);
    buttonSatisFiyatiHesabi = new QPushButton(u"Alış - Satış Fiyatı"_s, this);
    alisFiyatiLabel = label(u"Birim Alış Fiyatı* :"_s);
    birimAlisFiyati = edit(u"birimAlisFiyati"_s);
    satisFiyatiLabel = label(u"Birim Satış Fiyatı* :"_s);
    birimSatisFiyati = edit(u"birimSatisFiyati"_s);
    kaydet = newButton(this, u"Kaydet"_s, u"kaydet"_s);
    Temizle = newButton(this, u"Temizle"_s, u"Temizle"_s);
    kapatButton = newButton(this, u"Kapat"_s, u"kapatButton"_s);
    buttonSatisFiyatiHesabi->setObjectName(u"buttonSatisFiyatiHesabi"_s);
    // Reached by the mouse: Tab and Enter go on from the quantity to the prices uninterrupted.
    buttonSatisFiyatiHesabi->setFocusPolicy(Qt::ClickFocus);

    // Kept on the window for the fields they stand for, never shown.
    for (QWidget* hidden : std::initializer_list<QWidget*>{aciklamaLabel, UrunAciklamasi, KategoriNo, ureticiNoLabel, ureticiNo,
                                                           ComboUreticiler, sonKullanmaLabel, sonKullanmaTarihi})
        hidden->hide();

    // textChanged rather than textEdited, so every change of the barcode text asks for a fresh
    // look-up, including one made by code.
    connect(seriNumarasi, &QLineEdit::textChanged, this, guarded(this, &TFormUrunKayit::seriNumarasiChange));
    // activated passes the chosen index, and ComboKategorilerChange maps that index to a record.
    connect(ComboKategoriler, &QComboBox::activated, this, guarded(this, &TFormUrunKayit::ComboKategorilerChange));
    connect(kaydet, &QPushButton::clicked, this, guarded(this, &TFormUrunKayit::kaydetClick));
    connect(Temizle, &QPushButton::clicked, this, guarded(this, &TFormUrunKayit::TemizleClick));
    connect(kapatButton, &QPushButton::clicked, this, guarded(this, &TFormUrunKayit::kapatClick));
    connect(buttonSatisFiyatiHesabi, &QPushButton::clicked, this, guarded(this, &TFormUrunKayit::buttonSatisFiyatiHesabiClick));
    // These fields are watched for FocusIn, so that moving into any of them with an unlooked-up
    // barcode runs the look-up first.
    const std::initializer_list<QWidget*> fields{urunAdi, UrunAciklamasi, KategoriNo, ComboKategoriler, ureticiNo,
                                                 ComboUreticiler, sonKullanmaTarihi, stoktakiBirimMiktari,
                                                 birimAlisFiyati, birimSatisFiyati};
    // The barcode field is watched only for its colour, which turns green on focus in and red on
    // focus out.
    seriNumarasi->installEventFilter(this);
    for (QWidget* field : fields)
        field->installEventFilter(this);
    // Enter in the barcode field runs the look-up. Enter in the other fields is left to
    // enterMovesOn.
    onEnter(seriNumarasi, [this] { seriNumarasiKeyDown(); });
    enterMovesOn(fields);
}

// The layout as designed for a screen 1152 pixels wide; wider screens shift it (FormCreate).
void TFormUrunKayit::placeControls()
{
    const FormColumns columns{210, 150, 370};
    const int fieldX = columns.fieldX;
    baslik->setGeometry(40, 24, 600, 40);
    barkodResmi->setGeometry(48, 90, 128, 96);
    columns.place(barkodLabel, seriNumarasi, 90, 320, 42);
    columns.place(urunAdiLabel, urunAdi, 150, 320);
    columns.place(grupLabel, ComboKategoriler, 186, 320);
    columns.place(miktarLabel, stoktakiBirimMiktari, 222, 130);
    columns.place(alisFiyatiLabel, birimAlisFiyati, 258, 130);
    columns.place(satisFiyatiLabel, birimSatisFiyati, 294, 130);
    // The calculator button sits on the purchase-price row. The price field is 130 wide, so
    // starting at fieldX + 140 leaves a 10-pixel gap.
    buttonSatisFiyatiHesabi->setGeometry(fieldX + 140, 258, 180, FormColumns::rowHeight);
    // The three buttons share one row and are spaced 110 apart: 100 of width plus a 10-pixel gap.
    kaydet->setGeometry(fieldX, 348, 100, 32);
    Temizle->setGeometry(fieldX + 110, 348, 100, 32);
    kapatButton->setGeometry(fieldX + 220, 348, 100, 32);
}

// ---- creation and closing

void TFormUrunKayit::FormCreate()
{
    fillGroups();
    fillProducers();
    // No barcode has been looked up yet. The field starts empty, so nothing is pending either.
    barkodSorgulandi = false;
    shiftForWideScreen({baslik, barkodResmi, barkodLabel, seriNumarasi, urunAdiLabel, urunAdi, grupLabel, ComboKategoriler, miktarLabel,
                        stoktakiBirimMiktari, alisFiyatiLabel, birimAlisFiyati, satisFiyatiLabel, birimSatisFiyati, kaydet, Temizle,
                        kapatButton, buttonSatisFiyatiHesabi},
                       true);
    // The field starts red. The FocusIn that follows the constructor's setFocus turns it green.
    seriNumarasiColour(false);
}

// In the table's own order, unsorted: item i is record number i + 1 of `tableKategoriler`.
void TFormUrunKayit::fillGroups()
{
    Dataset& kategoriler = m_db.tableKategoriler;
    for (kategoriler.first(); !kategoriler.eof(); kategoriler.next())
        ComboKategoriler->addItem(kategoriler.text(u"KategoriAdi"_s));
    // No group is chosen at first. KategoriNo therefore stays empty, and saving refuses until the
    // user picks a group.
    ComboKategoriler->setCurrentIndex(-1);
}

void TFormUrunKayit::fillProducers()
{
    Dataset& ureticiler = m_db.tableUreticiler;
    // The producer list starts with one empty name, and that entry goes through the sort along
    // with the others.
    QStringList adlar{QString()};
    for (ureticiler.first(); !ureticiler.eof(); ureticiler.next())
        adlar << ureticiler.text(u"UreticiAdi"_s);
    std::stable_sort(adlar.begin(), adlar.end(), TurkishLess());
    ComboUreticiler->addItems(adlar);
    ComboUreticiler->setCurrentIndex(-1);
}

void TFormUrunKayit::FormClose()
{
    // fiyatHesabi is reset to null when the calculator emits closed, so this closes only a
    // calculator that is still open.
    if (fiyatHesabi)
        fiyatHesabi->close();
    m_db.kapanisAdimlari();
}

void TFormUrunKayit::kapatClick()
{
    close();
}

// ---- the barcode

bool TFormUrunKayit::barkodSorguBekliyor() const
{
    // A look-up is pending when the field has text that has not been looked up since it last
    // changed. An empty field is never pending.
    return !seriNumarasi->text().isEmpty() && !barkodSorgulandi;
}

void TFormUrunKayit::seriNumarasiKeyDown()
{
    // Enter on an empty barcode moves on to the name. Enter on a barcode already looked up does
    // nothing.
    if (seriNumarasi->text().isEmpty()) {
        urunAdi->setFocus();
        return;
    }
    if (!barkodSorgulandi)
        barkoduSorgula();
}

// A new barcode leads to the name field; a known one is a return to stock. True for a return.
bool TFormUrunKayit::barkoduSorgula()
{
    const QString barkod = seriNumarasi->text();
    const auto urun = m_db.tableUrunler.lookup(u"SeriNumarasi"_s, barkod, {u"UrunAdi"_s});
    // The flag is set before the focus moves. The FocusIn on the name field then finds nothing
    // pending, so the look-up does not run a second time.
    barkodSorgulandi = true;
    if (!urun) {
        urunAdi->setFocus();
        return false;
    }
    // A known barcode is taken as a return. Afterwards the form is cleared and the focus goes back
    // to the barcode for the next scan.
    iadeAl(barkod);
    TemizleClick();
    return true;
}

void TFormUrunKayit::iadeAl(const QString& barkod)
{
    // A cancelled dialog has no value and is read as an empty text.
    const auto cevap = dialogs().input(u"İade Al"_s, u"İade alınacak Birim Miktarını Giriniz :"_s, QString());
    const Quantity adet = parseQuantity(cevap.value_or(QString()));
    // When the quantity is refused, nothing is looked up and the stock is not touched.
    if (!adet.ok()) {
        showMessage(gecersizIade);
        return;
    }
    // Gone since the look-up: nothing to raise, and no row to add.
    const auto urun = m_db.tableUrunler.lookup(u"SeriNumarasi"_s, barkod, {u"UrunNo"_s, u"UrunAdi"_s});
    // The product is looked up again by barcode to get its UrunNo. A false result from
    // stokuDegistir is reported the same way as a product that is gone.
    if (!urun || !stokuDegistir(m_db.baglanti, urun->value(u"UrunNo"_s).toLongLong(), adet.value)) {
        showMessage(u"Bu Ürün Kayıtlı Değil."_s);
        return;
    }
    const QString urunAdiText = urun->value(u"UrunAdi"_s).toString();
    // The confirmation shows the product's name and the quantity as it was parsed. For example,
    // typing 3 gives "… Stoğa Ait 3 Adet İade Alındı."
    showMessage(urunAdiText + u" Stoğa Ait "_s + QString::number(adet.value) + u" Adet İade Alındı."_s);
}

void TFormUrunKayit::seriNumarasiChange()
{
    barkodSorgulandi = false;
}

void TFormUrunKayit::seriNumarasiEnter()
{
    seriNumarasiColour(true);
}

void TFormUrunKayit::seriNumarasiExit()
{
    seriNumarasiColour(false);
}

void TFormUrunKayit::seriNumarasiColour(bool focused)
{
    QPalette colours = seriNumarasi->palette();
    // Focused is dark green and unfocused is red; the text stays yellow in both states.
    colours.setColor(QPalette::Base, focused ? QColor(Qt::darkGreen) : QColor(Qt::red));
    colours.setColor(QPalette::Text, QColor(Qt::yellow));
    seriNumarasi->setPalette(colours);
}

// ---- the other fields

// The focus came into another field: a barcode typed but not looked up is looked up now.
void TFormUrunKayit::UrunAdiEnter()
{
    // This runs from the event filter whenever a field other than the barcode takes the focus.
    if (barkodSorguBekliyor())
        seriNumarasiKeyDown();
}

// By position: item i is record number i + 1 of `tableKategoriler`.
void TFormUrunKayit::ComboKategorilerChange(int index)
{
    // Index -1 means no group is chosen, and KategoriNo keeps its text.
    if (index < 0)
        return;
    Dataset& kategoriler = m_db.tableKategoriler;
    // Record numbers start at 1, so the third item (index 2) selects record 3. This moves the
    // shared group table's cursor.
    kategoriler.setRecNo(index + 1);
    KategoriNo->setText(QString::number(kategoriler.number(u"KategoriNo"_s)));
}

// The calculator takes the VAT rate of the group chosen now, and keeps it.
void TFormUrunKayit::buttonSatisFiyatiHesabiClick()
{
    // The calculator needs a group to work from.
    if (ComboKategoriler->currentIndex() < 0)
        return uyar(u"Lütfen Önce Ürün Kategorisini Seçin."_s, ComboKategoriler);
    // Only one calculator is open at a time; a second click brings the open one to the front.
    if (fiyatHesabi)
        return bringForward(fiyatHesabi);
    // KategoriNo is refreshed from the current choice before its number is read.
    ComboKategorilerChange(ComboKategoriler->currentIndex());
    fiyatHesabi = TformSatisFiyatiHesabi::stokGirisiIcin(m_db, KategoriNo->text().toLongLong(), birimAlisFiyati,
                                                        birimSatisFiyati, this);
    // Clearing the pointer lets the next click open a new calculator and keeps FormClose from
    // closing one that is already closed.
    connect(fiyatHesabi, &TformSatisFiyatiHesabi::closed, this, [this] { fiyatHesabi = nullptr; });
}

// ---- saving and clearing

void TFormUrunKayit::uyar(const QString& message, QWidget* field)
{
    // The message comes first. The focus then goes to the field the user has to correct.
    showMessage(message);
    field->setFocus();
}

void TFormUrunKayit::kaydetClick()
{
    // Going straight to "Kaydet" from a new barcode skips the look-up that entering another
    // field runs; without it a known barcode would be registered a second time.
    if (barkodSorguBekliyor() && barkoduSorgula())
        return;
    // When a group number is already set, it is re-read from the combo's current position, so the
    // number saved matches the name shown.
    if (!KategoriNo->text().isEmpty())
        ComboKategorilerChange(ComboKategoriler->currentIndex());
    // At least three characters are needed, so "100" passes and "99" is refused. The text is
    // selected so it can be typed over.
    if (seriNumarasi->text().size() < 3) {
        uyar(u"Lütfen Geçerli Bir BARKOD No Giriniz. En az üç basamaklı olmalı, Örn. ( 100 )"_s, seriNumarasi);
        seriNumarasi->selectAll();
        return;
    }
    // Checks run in field order. Only the first missing field is reported and focused.
    if (urunAdi->text().isEmpty())
        return uyar(u"Lütfen Stok Adını Giriniz."_s, urunAdi);
    if (KategoriNo->text().isEmpty())
        return uyar(u"Lütfen Bir Kategori Seçiniz."_s, ComboKategoriler);
    if (stoktakiBirimMiktari->text().isEmpty())
        return uyar(u"Lütfen Stok Miktarını Giriniz."_s, stoktakiBirimMiktari);
    if (birimAlisFiyati->text().isEmpty())
        return uyar(u"Lütfen Alış Fiyatını Giriniz."_s, birimAlisFiyati);
    if (birimSatisFiyati->text().isEmpty())
        return uyar(u"Lütfen Satış Fiyatını Giriniz."_s, birimSatisFiyati);
    // The group number must still exist in the group table; this check runs only when a group name
    // is showing.
    if (!ComboKategoriler->currentText().isEmpty()
        && !m_db.tableKategoriler.lookup(u"KategoriNo"_s, KategoriNo->text(), {u"KategoriAdi"_s}))
        return uyar(u"Lütfen Geçerli Bir Kategori No Giriniz."_s, ComboKategoriler);
    // A null result means a message has already been shown and the focus moved. Nothing is written
    // in that case.
    const auto sayilar = sayilariOku();
    if (!sayilar)
        return;
    // The confirmation and the clearing happen only after the row has been written.
    yeniStokYaz(*sayilar);
    showMessage(u"Yeni Stok Kaydedildi."_s);
    TemizleClick();
}

// The quantity and the prices as numbers, each refused by name before anything is written.
std::optional<TFormUrunKayit::Sayilar> TFormUrunKayit::sayilariOku()
{
    // This returns std::nullopt, which converts to an empty Sayilar optional at each return.
    const auto refuse = [this](const QString& message, QLineEdit* field) {
        uyar(message, field);
        field->selectAll();
        return std::nullopt;
    };
    // Only two refusals are told apart here, each with its own message. The value is used when
    // neither applies.
    const Quantity miktar = parseQuantity(stoktakiBirimMiktari->text());
    if (miktar.refusal == QuantityRefusal::NotANumber)
        return refuse(u"Stoktaki Miktarı bir sayı olmalıdır (Örn. 12). Kayıt yapılmadı."_s, stoktakiBirimMiktari);
    if (miktar.refusal == QuantityRefusal::Fraction)
        return refuse(u"Stoktaki Miktarı tam sayı olmalıdır; stok adedi kesirli olamaz (Örn. 5). Kayıt yapılmadı."_s,
                      stoktakiBirimMiktari);
    // Prices are read as Money and are checked only after the quantity.
    const auto alis = Money::parse(birimAlisFiyati->text());
    if (!alis)
        return refuse(u"Birim Alış Fiyatı bir tutar olmalıdır (Örn. 12,50). Kayıt yapılmadı."_s, birimAlisFiyati);
    const auto satis = Money::parse(birimSatisFiyati->text());
    if (!satis)
        return refuse(u"Birim Satış Fiyatı bir tutar olmalıdır (Örn. 12,50). Kayıt yapılmadı."_s, birimSatisFiyati);
    return Sayilar{miktar.value, *alis, *satis};
}

// One new row, its fields set in this order; a field refused by the data layer leaves no row.
void TFormUrunKayit::yeniStokYaz(const Sayilar& sayilar)
{
    Dataset& urunler = m_db.tableUrunler;
    RowGuard row(urunler);
    urunler.append();
    urunler.setValue(u"SeriNumarasi"_s, seriNumarasi->text());
    urunler.setValue(u"UrunAdi"_s, urunAdi->text());
    urunler.setValue(u"UrunAciklamasi"_s, UrunAciklamasi->text());
    urunler.setValue(u"KategoriNo"_s, KategoriNo->text());
    urunler.setValue(u"GrupAdi"_s, ComboKategoriler->currentText());
    // An empty producer is stored as producer 0.
    urunler.setValue(u"UreticiNo"_s, ureticiNo->text().isEmpty() ? u"0"_s : ureticiNo->text());
    urunler.setValue(u"SonKullanmaTarihi"_s, sonKullanmaTarihi->text());
    urunler.setValue(u"StoktakiBirimMiktari"_s, sayilar.miktar);
    urunler.setValue(u"BirimAlisFiyati"_s, sayilar.alisFiyati);
    urunler.setValue(u"BirimSatisFiyati"_s, sayilar.satisFiyati);
    // The second price starts out equal to the sale price.
    urunler.setValue(u"BarkodFiyat2"_s, sayilar.satisFiyati);
    row.post();
}

void TFormUrunKayit::TemizleClick()
{
    for (QLineEdit* field : {urunAdi, UrunAciklamasi, KategoriNo, ureticiNo, sonKullanmaTarihi,
                             stoktakiBirimMiktari, birimAlisFiyati, birimSatisFiyati})
        field->clear();
    ComboKategoriler->setCurrentIndex(-1);
    ComboUreticiler->setCurrentIndex(-1);
    // Clearing the barcode resets the look-up flag, and the explicit assignment resets it even
    // when the text was already empty and no textChanged fires.
    seriNumarasi->setFocus();
    seriNumarasi->clear();
    barkodSorgulandi = false;
}

// ---- keys and focus

bool TFormUrunKayit::eventFilter(QObject* watched, QEvent* event)
{
    return runGuarded(false, [&]() -> bool {
        // The filter is installed only on widgets, so this cast holds.
        auto* widget = static_cast<QWidget*>(watched);
        switch (event->type()) {
        case QEvent::FocusIn:
            // Each focus change cancels any press that was waiting to be swallowed.
            m_swallowPress = nullptr;
            if (watched == seriNumarasi) {
                seriNumarasiEnter();
            } else if (barkodSorguBekliyor()) {
                UrunAdiEnter();
                // A mouse click gives focus before its press is delivered. If the look-up took the
                // focus elsewhere (to the name field or back to the barcode), the press that
                // follows is eaten so that the click does not act on a field the user has already
                // left.
                const bool byMouse = static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason;
                m_swallowPress = byMouse && !widget->hasFocus() ? widget : nullptr;
            }
            // Focus events are never consumed; the field still receives them.
            return false;
        case QEvent::FocusOut:
            if (watched == seriNumarasi)
                seriNumarasiExit();
            return false;
        case QEvent::MouseButtonPress:
            // Only the single press on the remembered widget is swallowed, and the target is
            // cleared once it has been eaten.
            if (watched != m_swallowPress)
                return false;
            m_swallowPress = nullptr;
            return true;
        default:
            return false;
        }
    });
}

} // namespace dukkano
