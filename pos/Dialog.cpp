// The receipt question: asks for the sale to be written with a receipt on the chosen printer or
// without one, or goes back to the basket.
#include "Dialog.h"

#include "Fonts.h"
#include "Guarded.h"
#include "Printers.h"
#include "SettingsKey.h"
#include "TurkishText.h"

#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainterPath>
#include <QPushButton>
#include <QRegion>
#include <QScreen>
#include <QVBoxLayout>
#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace dukkano {
namespace {

// The settings key under which the last receipt printer is kept, read on creation and written by
// yaziciyiHatirla.
const QString ayarAnahtari = u"Software\\NUREV\\Dukkano1_5"_s;
const QString fisYazicisi = u"FisYazicisi"_s;

// A printer list that is filled afresh each time it opens.
class PrinterList : public QComboBox {
public:
    // `dropDown` runs before every popup, so the dialog can refill the list and pick its entry
    // first.
    PrinterList(QWidget* parent, std::function<void()> dropDown)
        : QComboBox(parent), m_dropDown(std::move(dropDown)) {}

    void showPopup() override
    {
        // Runs before the base class shows the popup, so printers added since the last opening
        // already appear in it.
        m_dropDown();
        QComboBox::showPopup();
    }

private:
    std::function<void()> m_dropDown;
};

// A rounded rectangle from (2, 2) to (width - 2, height - 2) with 50 x 50 corner ellipses.
QRegion roundedRegion(QSize size)
{
    QPainterPath path;
    // The rectangle is inset 2 pixels on each side: for a 140 x 56 button it runs from (2, 2) over
    // 136 x 52 pixels, with corner radii of 25.
    path.addRoundedRect(QRectF(2, 2, size.width() - 4, size.height() - 4), 25, 25);
    // The path is flattened to a polygon because a widget mask takes a region, not a curved path.
    return QRegion(path.toFillPolygon().toPolygon());
}

// Printer names may carry English or Turkish letters: "PRINTER" is "printer", "FİŞ" is "fiş".
bool sameIgnoringCase(const QString& a, const QString& b)
{
    // The plain case-insensitive compare is tried first; the Turkish lowering covers letters such
    // as "İ" and "ı" that it does not pair.
    return a.compare(b, Qt::CaseInsensitive) == 0 || turkishLower(a) == turkishLower(b);
}

} // namespace

TFormDialog::TFormDialog(QWidget* owner)
    : QWidget(owner, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(u"FormDialog"_s);
    setWindowTitle(u"Dukkano"_s);
    buildControls();
    FormCreate();
}

void TFormDialog::buildControls()
{
    QPalette dark = palette();
    // The frameless window's ground is the highlight colour darkened, showing as a border around
    // the light panel.
    dark.setColor(QPalette::Window, palette().color(QPalette::Highlight).darker(170));
    setPalette(dark);
    setAutoFillBackground(true);

    panel = new QFrame(this);
    panel->setObjectName(u"panel"_s);
    panel->setStyleSheet(u"QFrame#panel { background-color: #f4f6f8; border-radius: 24px; }"_s);

    odemeTuruLabel = new QLabel(u"Müşteri Adı :"_s, panel);
    toplamTutarLabel = new QLabel(u"Toplam Tutar :"_s, panel);
    indirimLabel = new QLabel(u"İndirim :"_s, panel);
    for (QLabel* label : {odemeTuruLabel, toplamTutarLabel, indirimLabel})
        label->setFont(boldFont(font(), 12));
    yaziciLabel = new QLabel(u"Yazıcı :"_s, panel);
    yazicilar = new PrinterList(panel, [this] { yazicilarDropDown(); });
    yazicilar->setObjectName(u"yazicilar"_s);
    // Wide enough for 28 characters, so long printer names are not cut off when the list is
    // closed.
    yazicilar->setMinimumContentsLength(28);
    soruLabel = new QLabel(u"Yazdırmak ister misiniz?"_s, panel);
    soruLabel->setFont(boldFont(font(), 14));
    soruLabel->setAlignment(Qt::AlignCenter);

    evetButton = newButton(u"EVET"_s, u"#2e7d32"_s);
    hayirButton = newButton(u"HAYIR"_s, u"#1565c0"_s);
    kapatButton = newButton(u"KAPAT"_s, u"#616161"_s);
    // Each click runs through `guarded`, the program's handler guard.
    connect(evetButton, &QPushButton::clicked, this, guarded(this, &TFormDialog::evetClick));
    connect(hayirButton, &QPushButton::clicked, this, guarded(this, &TFormDialog::hayirClick));
    connect(kapatButton, &QPushButton::clicked, this, guarded(this, &TFormDialog::kapatClick));

    auto* totals = new QHBoxLayout;
    totals->addWidget(toplamTutarLabel);
    totals->addStretch(1);
    totals->addWidget(indirimLabel);
    auto* printer = new QHBoxLayout;
    printer->addWidget(yaziciLabel);
    printer->addWidget(yazicilar, 1);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(12);
    for (QPushButton* button : {evetButton, hayirButton, kapatButton})
        buttons->addWidget(button);

    auto* inside = new QVBoxLayout(panel);
    inside->setContentsMargins(32, 28, 32, 28);
    inside->setSpacing(14);
    inside->addWidget(odemeTuruLabel);
    inside->addLayout(totals);
    inside->addLayout(printer);
    inside->addWidget(soruLabel);
    inside->addLayout(buttons);

    auto* whole = new QVBoxLayout(this);
    whole->setContentsMargins(14, 14, 14, 14);
    whole->addWidget(panel);
    setMinimumWidth(560);

    // Each of these gets its rounded mask from eventFilter whenever it is resized.
    for (QWidget* rounded : {static_cast<QWidget*>(panel), static_cast<QWidget*>(evetButton),
                             static_cast<QWidget*>(hayirButton), static_cast<QWidget*>(kapatButton)})
        rounded->installEventFilter(this);
}

QPushButton* TFormDialog::newButton(const QString& caption, const QString& colour)
{
    // Parented to the panel, so the buttons are laid out inside it and share its lifetime.
    auto* button = new QPushButton(caption, panel);
    button->setFont(boldFont(font(), 13));
    button->setCursor(Qt::PointingHandCursor);
    button->setMinimumSize(140, 56);
    // The hover colour is the base colour lightened by 25 percent; the yellow border marks which
    // button Enter or Space will press.
    button->setStyleSheet(u"QPushButton { background-color: %1; color: white; border: none; border-radius: 25px; }"
                          "QPushButton:hover { background-color: %2; }"
                          "QPushButton:focus { border: 3px solid #ffd54f; }"_s
                              .arg(colour, QColor(colour).lighter(125).name()));
    return button;
}

// The panel and the buttons keep their rounded corners at any size.
bool TFormDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize) {
        auto* widget = static_cast<QWidget*>(watched);
        // A resize changes the shape, so the mask is rebuilt from the new size; returning false
        // lets the widget handle the resize as usual.
        widget->setMask(roundedRegion(widget->size()));
    }
    return false;
}

// Centred on the screen at the size its summary needs.
void TFormDialog::showEvent(QShowEvent* event)
{
    // adjustSize first, so the centring below uses the final size; moving by the rectangle's
    // centre puts the window's middle on the middle of the screen's free area.
    adjustSize();
    if (QScreen* shown = screen())
        move(shown->availableGeometry().center() - rect().center());
    QWidget::showEvent(event);
}

// ---- creation

void TFormDialog::FormCreate()
{
    // Read before the list is filled, so the remembered name can be matched against the fresh
    // printer names.
    const QString hatirlanan = SettingsKey(ayarAnahtari).value(fisYazicisi);
    yaziciListesiniDoldur();
    if (hatirlanan.isEmpty()) {
        // With nothing remembered the first printer is offered, or nothing when no printer is
        // installed.
        yazicilar->setCurrentIndex(yazicilar->count() > 0 ? 0 : -1);
        return;
    }
    // A remembered printer that is no longer listed leaves no entry chosen, so currentText is
    // empty.
    yazicilar->setCurrentIndex(-1);
    for (int i = 0; i < yazicilar->count(); ++i) {
        if (sameIgnoringCase(yazicilar->itemText(i), hatirlanan)) {
            yazicilar->setCurrentIndex(i);
            return;
        }
    }
}

void TFormDialog::yaziciListesiniDoldur()
{
    yazicilar->clear();
    yazicilar->addItems(report::printers().names());
}

void TFormDialog::yazicilarDropDown()
{
    yaziciListesiniDoldur();
    // Opening the list always selects the first printer again, so an entry picked earlier is not
    // kept across a drop-down.
    yazicilar->setCurrentIndex(yazicilar->count() > 0 ? 0 : -1);
}

// ---- the answers

void TFormDialog::evetClick()
{
    // With no entry chosen the name is empty, which the signal's receiver reads as the default
    // printer.
    emit fisliSatisIstendi(yazicilar->currentText());
}

void TFormDialog::hayirClick()
{
    emit fissizSatisIstendi();
}

void TFormDialog::kapatClick()
{
    soruyuKapat();
}

void TFormDialog::yaziciyiHatirla(const QString& yazici)
{
    SettingsKey(ayarAnahtari).setValue(fisYazicisi, yazici);
}

void TFormDialog::soruyuKapat()
{
    // Hidden, not closed or destroyed: the same dialog is shown again for the next sale.
    hide();
    emit kapandi();
}

} // namespace dukkano
