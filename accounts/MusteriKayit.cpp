// The new-customer window: the three required fields checked in order, the save through the
// shared `tableMusteriler`, the cleared form ready for the next customer.
#include "MusteriKayit.h"

#include "Dialogs.h"
#include "Fonts.h"
#include "FormControls.h"
#include "Guarded.h"
#include "Veritabani.h"
#include "WideScreen.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

using namespace Qt::Literals::StringLiterals;

namespace dukkano {
namespace {

// The picture beside the form: a customer card.
QPixmap musteriResmi()
{
    // The picture is 96 by 96, the same size placeControls gives the resim label, so it fills that
    // label exactly.
    return paintedPicture(96, 96, [](QPainter& painter) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0x28, 0x35, 0x93));
        painter.drawRoundedRect(QRectF(4, 4, 88, 88), 12, 12);
        painter.setBrush(Qt::white);
        painter.drawEllipse(QRectF(33, 18, 30, 30));
        // Qt counts angles in sixteenths of a degree, so 0 to 180 * 16 is the upper half of the
        // circle centred at (48, 80): the shoulders, from y 52 down to 80, under the head.
        painter.drawChord(QRectF(20, 52, 56, 56), 0, 180 * 16);
    });
}

} // namespace

TformMusteriKayit::TformMusteriKayit(Veritabani& db, QWidget* parent) : WorkWindow(parent), m_db(db)
{
    setObjectName(u"formMusteriKayit"_s);
    setWindowTitle(u"Müşteri Kayit"_s);
    buildControls();
    placeControls();
    // Only the shown controls are passed here; the hidden father's name, company and second phone
    // rows are left where placeControls put them.
    shiftForWideScreen({adiSoyadi, faturaAdresi, resim, Kapat, kaydet, adiSoyadiEtiketi, baslik,
                        faturaAdresiEtiketi, telefonNoEtiketi, telefonNo, Temizle},
                       false);
    // Whoever gives the window the focus gives it to the name.
    setFocusProxy(adiSoyadi);
    adiSoyadi->setFocus();
}

// Created in tab order; the hidden fields are never reached.
void TformMusteriKayit::buildControls()
{
    const auto label = [this](const QString& text) { return new QLabel(text, this); };
    const auto edit = [this](const QString& name) { return newLineEdit(this, name); };
    baslik = label(u"Yeni Müşteri Ekle"_s);
    setBoldFont(baslik, 20);
    resim = label(QString());
    resim->setPixmap(musteriResmi());

    adiSoyadiEtiketi = label(u"Cari Adı :"_s);
    adiSoyadi = edit(u"adiSoyadi"_s);
    faturaAdresiEtiketi = label(u"Adres :"_s);
    faturaAdresi = edit(u"faturaAdresi"_s);
    telefonNoEtiketi = label(u"Telefon No :"_s);
    telefonNo = edit(u"telefonNo"_s);
    babaAdiEtiketi = label(u"Baba Adı :"_s);
    babaAdi = edit(u"babaAdi"_s);
    sirketAdiEtiketi = label(u"Şirket Adı :"_s);
    sirketAdi = edit(u"sirketAdi"_s);
    faxNoEtiketi = label(u"2. Tel. No"_s);
    faxNo = edit(u"faxNo"_s);
    // Hidden but still created and listed in m_alanlar, so every save writes their fields, and
    // since they are never reachable those fields are written empty.
    for (QWidget* hidden : std::initializer_list<QWidget*>{babaAdiEtiketi, babaAdi, sirketAdiEtiketi, sirketAdi,
                                                           faxNoEtiketi, faxNo})
        hidden->hide();
    // Each pair ties a Musteriler field name to the edit that fills it; appendFromEdits reads this
    // list in this order, and TemizleClick clears every edit in it.
    m_alanlar = {
        {u"AdiSoyadi"_s, adiSoyadi},
        {u"BabaAdi"_s, babaAdi},
        {u"SirketAdi"_s, sirketAdi},
        {u"FaturaAdresi"_s, faturaAdresi},
        {u"TelefonNumarasi"_s, telefonNo},
        {u"FaksNumarasi"_s, faxNo},
    };

    kaydet = newButton(this, u"Kaydet"_s, u"kaydet"_s);
    Temizle = newButton(this, u"Temizle"_s, u"Temizle"_s);
    Kapat = newButton(this, u"Kapat"_s, u"Kapat"_s);

    connect(kaydet, &QPushButton::clicked, this, guarded(this, &TformMusteriKayit::kaydetClick));
    connect(Temizle, &QPushButton::clicked, this, guarded(this, &TformMusteriKayit::TemizleClick));
    connect(Kapat, &QPushButton::clicked, this, guarded(this, &TformMusteriKayit::KapatClick));
    enterMovesOn({adiSoyadi, faturaAdresi, telefonNo});
}

// The layout as designed for a screen 1152 pixels wide; wider screens shift it.
void TformMusteriKayit::placeControls()
{
    const FormColumns columns{170, 110, 290};
    constexpr int fieldWidth = 360;
    baslik->setGeometry(40, 24, 600, 40);
    resim->setGeometry(48, 90, 96, 96);
    // Rows are 36 pixels apart from y 90: name 90, address 126, phone 162, then the hidden rows at
    // 198, 234 and 270.
    columns.place(adiSoyadiEtiketi, adiSoyadi, 90, fieldWidth);
    columns.place(faturaAdresiEtiketi, faturaAdresi, 126, fieldWidth);
    columns.place(telefonNoEtiketi, telefonNo, 162, fieldWidth);
    columns.place(babaAdiEtiketi, babaAdi, 198, fieldWidth);
    columns.place(sirketAdiEtiketi, sirketAdi, 234, fieldWidth);
    columns.place(faxNoEtiketi, faxNo, 270, fieldWidth);
    // The buttons at y 216 sit among the hidden rows, just below the phone row at 162. They start
    // at the fields' x and are 125 apart: 110 wide with a 15 pixel gap.
    kaydet->setGeometry(columns.fieldX, 216, 110, 32);
    Temizle->setGeometry(columns.fieldX + 125, 216, 110, 32);
    Kapat->setGeometry(columns.fieldX + 250, 216, 110, 32);
}

// Names may repeat: namesakes are told apart by their keys.
void TformMusteriKayit::kaydetClick()
{
    // Nothing is written unless all three pairs pass; each pair gives the message for its own
    // empty field.
    if (!requiredFieldsFilled({{adiSoyadi, u"Lütfen Müşteri Adını Giriniz."_s},
                               {faturaAdresi, u"Lütfen Fatura Adresini Giriniz."_s},
                               {telefonNo, u"Lütfen Telefon No yu Giriniz."_s}}))
        return;
    // The new customer is appended straight to the shared tableMusteriler, not to a query of this
    // window's own.
    appendFromEdits(m_db.tableMusteriler, m_alanlar);
    showMessage(u"Yeni Müşteri Kaydedildi."_s);
    // Clearing leaves the form empty, with the name focused, ready for the next customer.
    TemizleClick();
}

void TformMusteriKayit::TemizleClick()
{
    // The hidden edits are cleared as well, since they are in the same list.
    for (const FieldEdit& alan : m_alanlar)
        alan.edit->clear();
    adiSoyadi->setFocus();
}

void TformMusteriKayit::KapatClick()
{
    close();
}

void TformMusteriKayit::FormClose()
{
    // Unlike the list windows, this one reopens nothing on close; it only calls filtreleriKapat.
    m_db.filtreleriKapat();
}

} // namespace dukkano
