// The sale price calculator: exact figures from the typed texts, each shown with two decimals;
// the VAT rate read once as the window is made; the prices handed to the opener by its fields or
// by the product's key.
#include "SatisFiyatiHesabi.h"

#include "Dialogs.h"
#include "FiyatDegisikligi.h"
#include "FormControls.h"
#include "Fraction.h"
#include "Guarded.h"
#include "KeyFilters.h"
#include "Veritabani.h"
#include "WindowKeys.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace dukkano {
namespace {

const QString eksiFiyat = u"Fiyat eksi olamaz. Lütfen alış ve satış fiyatını düzeltiniz; fiyatlar uygulanmadı."_s;
const QString sayiDegil = u"Alış ve satış fiyatı birer tutar olmalıdır (Örn. 12,50); fiyatlar uygulanmadı."_s;

Money kdvOraniOf(Veritabani& db, qint64 kategoriNo)
{
    const auto grup = db.tableKategoriler.lookup(u"KategoriNo"_s, kategoriNo, {u"KategoriKDVorani"_s});
    return grup ? grup->value(u"KategoriKDVorani"_s).value<Money>() : Money();
}

std::optional<Fraction> number(const QLineEdit* field)
{
    return Fraction::parse(field->text());
}

Fraction percent(const Fraction& value)
{
    return value / Fraction(100);
}

bool isEnter(QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace

TformSatisFiyatiHesabi::TformSatisFiyatiHesabi(Veritabani& db, qint64 kategoriNo, QWidget* opener)
    : QWidget(opener, Qt::Window), kdvOrani(kdvOraniOf(db, kategoriNo)), m_db(db)
{
    setObjectName(u"formSatisFiyatiHesabi"_s);
    setWindowTitle(u"Alış - Satış Fiyatı Hesabı"_s);
    setAttribute(Qt::WA_DeleteOnClose);
    buildControls();
}

TformSatisFiyatiHesabi* TformSatisFiyatiHesabi::stokGirisiIcin(Veritabani& db, qint64 kategoriNo, QLineEdit* birimAlisFiyati,
                                                               QLineEdit* birimSatisFiyati, QWidget* opener)
{
    auto* window = new TformSatisFiyatiHesabi(db, kategoriNo, opener);
    window->m_birimAlisFiyati = birimAlisFiyati;
    window->m_birimSatisFiyati = birimSatisFiyati;
    window->showOver(opener);
    return window;
}

TformSatisFiyatiHesabi* TformSatisFiyatiHesabi::stokListesiIcin(Veritabani& db, qint64 kategoriNo, qint64 urunNo, QWidget* opener)
{
    auto* window = new TformSatisFiyatiHesabi(db, kategoriNo, opener);
    window->m_urunNo = urunNo;
    window->showOver(opener);
    return window;
}

// Created in the order the Tab key visits them, but for the margin, which comes last.
void TformSatisFiyatiHesabi::buildControls()
{
    const auto edit = [this](const QString& name, int maxLength) {
        QLineEdit* field = newLineEdit(this, name);
        field->setMaxLength(maxLength);
        field->setAlignment(Qt::AlignRight);
        // The figures the window works out may be negative; the user types no minus sign.
        installEntryRule(field, EntryRule::NumberKeepingSign);
        field->installEventFilter(this);
        return field;
    };
    indirimsizAFLabel = new QLabel(u"İndirimsiz Alış Fiyatı :"_s, this);
    indirimsizAF = edit(u"indirimsizAF"_s, 10);
    for (int i = 0; i < 5; ++i) {
        indirimLabels[i] = new QLabel(u"İ%1"_s.arg(i + 1), this);
        indirimler[i] = edit(u"i%1"_s.arg(i + 1), 6);
        indirimler[i]->setFixedWidth(48);
    }
    alisFiyatiLabel = new QLabel(u"Alış Fiyatı : "_s, this);
    alisFiyati = edit(u"alisFiyati"_s, 10);
    kdvDahil = new QCheckBox(u"Kdv Dahil "_s, this);
    kdvDahil->setObjectName(u"kdvDahil"_s);
    kdvsizAlisFiyatiLabel = new QLabel(u"KDV siz Alış Fiyatı :"_s, this);
    kdvsizAlisFiyati = new QLabel(u"0,00"_s, this);
    kdvsizAlisFiyati->setObjectName(u"kdvsizAlisFiyati"_s);
    kdvsizAlisFiyatiLabel->hide();
    kdvsizAlisFiyati->hide();
    satisFiyatiLabel = new QLabel(u"Satış Fiyatı :"_s, this);
    satisFiyati = edit(u"satisFiyati"_s, 10);
    kdvDahilNotu = new QLabel(u"(KDV Dahil)"_s, this);
    fiyatiUygula = newButton(this, u"Bu Fiyatları Uygula"_s, u"fiyatiUygula"_s);
    iptal = newButton(this, u"İptal"_s, u"iptal"_s);
    KarOraniLabel = new QLabel(u"Kar Oranı (%) :"_s, this);
    KarOrani = edit(u"KarOrani"_s, 10);
    KarOrani->setText(u"15"_s);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(16, 16, 16, 12);
    grid->setHorizontalSpacing(8);
    const auto right = Qt::AlignRight | Qt::AlignVCenter;
    grid->addWidget(indirimsizAFLabel, 0, 0, right);
    grid->addWidget(indirimsizAF, 0, 1);
    auto* discounts = new QHBoxLayout;
    discounts->setSpacing(3);
    for (int i = 0; i < 5; ++i) {
        if (i > 0)
            discounts->addSpacing(8);
        discounts->addWidget(indirimLabels[i]);
        discounts->addWidget(indirimler[i]);
    }
    discounts->addStretch(1);
    grid->addLayout(discounts, 1, 0, 1, 3);
    grid->addWidget(alisFiyatiLabel, 2, 0, right);
    grid->addWidget(alisFiyati, 2, 1);
    grid->addWidget(kdvDahil, 2, 2);
    grid->addWidget(kdvsizAlisFiyatiLabel, 3, 0, right);
    grid->addWidget(kdvsizAlisFiyati, 3, 1, right);
    grid->addWidget(KarOraniLabel, 4, 0, right);
    grid->addWidget(KarOrani, 4, 1);
    grid->addWidget(satisFiyatiLabel, 5, 0, right);
    grid->addWidget(satisFiyati, 5, 1);
    grid->addWidget(kdvDahilNotu, 5, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(fiyatiUygula);
    buttons->addWidget(iptal);
    grid->addLayout(buttons, 6, 0, 1, 3);
    grid->setRowMinimumHeight(3, kdvsizAlisFiyati->sizeHint().height());
    grid->setSizeConstraint(QLayout::SetFixedSize);

    QWidget* order[] = {indirimsizAF, indirimler[0], indirimler[1], indirimler[2], indirimler[3], indirimler[4],
                        alisFiyati, kdvDahil, satisFiyati, fiyatiUygula, iptal, KarOrani};
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);

    connect(indirimsizAF, &QLineEdit::textEdited, this, guarded(this, &TformSatisFiyatiHesabi::indirimsizAFChange));
    for (QLineEdit* indirim : indirimler)
        connect(indirim, &QLineEdit::textEdited, this, guarded(this, &TformSatisFiyatiHesabi::i1Change));
    // Edited by the user only: a figure the window writes itself sets nothing else off.
    connect(alisFiyati, &QLineEdit::textEdited, this, guarded(this, &TformSatisFiyatiHesabi::alisFiyatiChange));
    connect(KarOrani, &QLineEdit::textEdited, this, guarded(this, &TformSatisFiyatiHesabi::KarOraniChange));
    connect(satisFiyati, &QLineEdit::textEdited, this, guarded(this, &TformSatisFiyatiHesabi::satisFiyatiChange));
    connect(kdvDahil, &QCheckBox::clicked, this, guarded(this, &TformSatisFiyatiHesabi::kdvDahilClick));
    connect(fiyatiUygula, &QPushButton::clicked, this, guarded(this, &TformSatisFiyatiHesabi::fiyatiUygulaClick));
    connect(iptal, &QPushButton::clicked, this, guarded(this, &TformSatisFiyatiHesabi::iptalClick));
    setFocusProxy(indirimsizAF);
}

// A small window over the middle of its opener: in the main window's area beside it, or on its
// own when the opener stands alone. Esc closes the calculator alone.
void TformSatisFiyatiHesabi::showOver(QWidget* opener)
{
    QMdiArea* area = mdiAreaOf(opener);
    closeActiveChildOnEscape(this, area);
    if (area) {
        QMdiSubWindow* frame = area->addSubWindow(this, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
        frame->setAttribute(Qt::WA_DeleteOnClose);
        frame->show();
        frame->adjustSize();
        const QPoint centre = area->viewport()->mapFromGlobal(opener->mapToGlobal(opener->rect().center()));
        frame->move(centre - QPoint(frame->width() / 2, frame->height() / 2));
        area->setActiveSubWindow(frame);
    } else {
        show();
        move(opener->mapToGlobal(opener->rect().center()) - rect().center());
    }
    indirimsizAF->setFocus();
}

// ---- the figures

void TformSatisFiyatiHesabi::indirimsizAFChange()
{
    if (indirimsizAF->text().isEmpty())
        return;
    alisFiyatiniHesapla();
    satisFiyatiniHesapla();
}

void TformSatisFiyatiHesabi::i1Change()
{
    alisFiyatiniHesapla();
    satisFiyatiniHesapla();
}

// The discounts add up, each a percentage of the undiscounted list price. Discounts of exactly
// 100 % in all leave the list price as it is.
void TformSatisFiyatiHesabi::alisFiyatiniHesapla()
{
    if (indirimsizAF->text().isEmpty())
        return;
    Fraction toplamIndirim;
    bool indirimVar = false;
    for (const QLineEdit* indirim : indirimler) {
        if (indirim->text().isEmpty())
            continue;
        const auto oran = number(indirim);
        if (!oran)
            return;
        toplamIndirim = toplamIndirim + *oran;
        indirimVar = true;
    }
    if (!indirimVar) {
        alisFiyati->setText(indirimsizAF->text());
        return;
    }
    const auto liste = number(indirimsizAF);
    if (!liste)
        return;
    const Fraction indirimli = *liste - percent(toplamIndirim) * *liste;
    alisFiyati->setText(indirimli.isZero() ? indirimsizAF->text() : indirimli.toTwoDecimals());
}

// The purchase price with VAT: as typed when "Kdv Dahil" is ticked, else with the group's VAT
// added. None while the purchase price is no number.
std::optional<Fraction> TformSatisFiyatiHesabi::kdvliAlisFiyati() const
{
    const auto alis = number(alisFiyati);
    if (!alis || kdvDahil->isChecked())
        return alis;
    return *alis + percent(Fraction::of(kdvOrani)) * *alis;
}

// The margin is a percentage of the purchase price with VAT.
void TformSatisFiyatiHesabi::satisFiyatiniHesapla()
{
    if (alisFiyati->text().isEmpty()) {
        satisFiyati->clear();
        return;
    }
    const auto alis = kdvliAlisFiyati();
    const QString kar = KarOrani->text();
    const auto oran = kar.isEmpty() || kar == u"-"_s ? std::optional<Fraction>(Fraction()) : number(KarOrani);
    if (alis && oran)
        satisFiyati->setText((*alis + percent(*oran) * *alis).toTwoDecimals());
    kdvsizFiyatiGoster();
}

// Shown while "Kdv Dahil" is ticked; 0,00 while there is no purchase price to take VAT from.
void TformSatisFiyatiHesabi::kdvsizFiyatiGoster()
{
    if (!kdvDahil->isChecked())
        return;
    const auto alis = number(alisFiyati);
    const Fraction kdvsiz = alis ? *alis / (percent(Fraction::of(kdvOrani)) + Fraction(1)) : Fraction();
    kdvsizAlisFiyati->setText(kdvsiz.toTwoDecimals());
}

void TformSatisFiyatiHesabi::alisFiyatiChange()
{
    satisFiyatiniHesapla();
}

void TformSatisFiyatiHesabi::KarOraniChange()
{
    satisFiyatiniHesapla();
}

// The margin back from a typed sale price. Without a purchase price (empty, no number or 0)
// there is none to work out, and the margin stays as it is.
void TformSatisFiyatiHesabi::satisFiyatiChange()
{
    const auto satis = number(satisFiyati);
    const auto alis = kdvliAlisFiyati();
    if (!satis || !alis || alis->isZero())
        return;
    KarOrani->setText(((*satis - *alis) / *alis * Fraction(100)).toTwoDecimals());
}

void TformSatisFiyatiHesabi::kdvDahilClick()
{
    const bool dahil = kdvDahil->isChecked();
    kdvsizAlisFiyatiLabel->setVisible(dahil);
    kdvsizAlisFiyati->setVisible(dahil);
    kdvsizFiyatiGoster();
    if (!indirimsizAF->text().isEmpty())
        alisFiyatiniHesapla();
    satisFiyatiniHesapla();
}

// ---- applying and closing

void TformSatisFiyatiHesabi::fiyatiUygulaClick()
{
    const bool uygulandi = m_urunNo != 0 ? urunFiyatlariniUygula() : stokGirisineUygula();
    if (uygulandi)
        close();
}

// Texts into the entry window's fields: the purchase price with VAT in two decimals, the sale
// price as it stands. An empty field is handed over empty; the entry window asks for it.
bool TformSatisFiyatiHesabi::stokGirisineUygula()
{
    for (const QLineEdit* field : {alisFiyati, satisFiyati}) {
        if (field->text().isEmpty())
            continue;
        const auto fiyat = number(field);
        if (!fiyat || fiyat->isNegative()) {
            showMessage(fiyat ? eksiFiyat : sayiDegil);
            return false;
        }
    }
    QString alis = alisFiyati->text();
    if (!kdvDahil->isChecked() && !alis.isEmpty()) {
        const Fraction kdvli = *kdvliAlisFiyati();
        if (!kdvli.isZero())
            alis = kdvli.toTwoDecimals();
    }
    if (m_birimAlisFiyati)
        m_birimAlisFiyati->setText(alis);
    if (m_birimSatisFiyati)
        m_birimSatisFiyati->setText(satisFiyati->text());
    return true;
}

// Both prices stored at once on the product the list showed when the calculator opened: the
// purchase price with VAT and the sale price, each to the money unit, halves to even.
bool TformSatisFiyatiHesabi::urunFiyatlariniUygula()
{
    if (alisFiyati->text().isEmpty()) {
        showMessage(u"Lütfen Alış Fiyatını Girin."_s);
        alisFiyati->setFocus();
        return false;
    }
    if (satisFiyati->text().isEmpty()) {
        showMessage(u"Lütfen Satış Fiyatını Girin."_s);
        satisFiyati->setFocus();
        return false;
    }
    const auto alis = kdvliAlisFiyati();
    const auto satis = number(satisFiyati);
    if (!alis || !satis || alis->isNegative() || satis->isNegative()) {
        showMessage(alis && satis ? eksiFiyat : sayiDegil);
        return false;
    }
    if (!urunFiyatlariniYaz(m_db.baglanti, m_urunNo, alis->toMoney(), satis->toMoney())) {
        showMessage(u"Bu ürün artık kayıtlı değil; fiyatlar yazılmadı."_s);
        return false;
    }
    emit urunFiyatlariYazildi(m_urunNo);
    return true;
}

void TformSatisFiyatiHesabi::iptalClick()
{
    close();
}

void TformSatisFiyatiHesabi::closeEvent(QCloseEvent* event)
{
    event->accept();
    emit closed();
    // Closing the window alone would leave its empty frame in the main window.
    if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget()))
        frame->close();
}

// ---- focus and keys

// Without a list price the discounts mean nothing: the focus goes on to the purchase price, as
// it does when the user leaves one of the first four discounts empty. Enter goes on as Tab.
bool TformSatisFiyatiHesabi::eventFilter(QObject* watched, QEvent* event)
{
    return runGuarded(false, [&]() -> bool {
        auto* field = qobject_cast<QLineEdit*>(watched);
        if (!field)
            return false;
        if (isEnter(event)) {
            focusNextChild();
            return true;
        }
        const bool indirim = std::find(indirimler.begin(), indirimler.end(), field) != indirimler.end();
        if (!indirim)
            return false;
        if (event->type() == QEvent::FocusIn && field == indirimler[0] && indirimsizAF->text().isEmpty()) {
            alisFiyati->setFocus();
        } else if (event->type() == QEvent::FocusOut && field != indirimler[4] && field->text().isEmpty()) {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason == Qt::TabFocusReason || reason == Qt::MouseFocusReason)
                alisFiyati->setFocus();
        }
        return false;
    });
}

} // namespace dukkano
