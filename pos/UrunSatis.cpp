// The sale window: builds the basket line by line from barcodes, product names and quick-sale
// buttons, keeps the running total by difference, and clears the basket when asked or closed.
#include "UrunSatis.h"

#include "Clock.h"
#include "DataGrid.h"
#include "Dialogs.h"
#include "Fonts.h"
#include "Guarded.h"
#include "KeyedChoices.h"
#include "KeyFilters.h"
#include "ProgramState.h"
#include "Screen.h"
#include "SecimListeleri.h"
#include "Veritabani.h"
#include "WideScreen.h"
#include "WindowKeys.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTabBar>
#include <QTabWidget>
#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace dukkano {
namespace {

// Shown both when a scanned barcode and when a chosen product name finds no product.
const QString notRegistered = u"Bu Ürün Kayıtlı Değil."_s;
// The four product fields that urunByBarcode asks the shared product table for in each barcode
// lookup.
const QStringList productFields = {u"UrunNo"_s, u"UrunAdi"_s, u"UrunAciklamasi"_s, u"BirimSatisFiyati"_s};

// Thirty-six buttons, tied to the barcodes 101 to 136 by hizliClick and captionQuickSaleButtons
// (100 + n for button n).
constexpr int quickSaleCount = 36;
// With four columns the 36 buttons make nine rows, which the page's minimum height in
// buildQuickSalePage is sized for.
constexpr int quickSaleColumns = 4;
constexpr int quickSaleHeight = 57;
// Each row starts 67 pixels below the previous one: a 57-pixel button plus a 10-pixel gap.
constexpr int quickSaleRowStep = quickSaleHeight + 10;
constexpr int quickSaleMargin = 8;
constexpr int quickSaleGap = 6;
// Cap on the page width in pixels, reached on wide screens; sizeQuickSalePage then narrows the
// buttons so that four still fit.
constexpr int quickSalePageLimit = 492;
// What the page's frame takes from its width, so that the fourth column stays whole.
constexpr int quickSaleFrame = 4;

// A quick-sale button: its caption (name, CR LF, price) wraps within the button.
class QuickSaleButton : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    // The style draws the button frame with its text removed, and the caption is then drawn here
    // with word wrap.
    void paintEvent(QPaintEvent*) override
    {
        QStylePainter painter(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        option.text.clear();
        painter.drawControl(QStyle::CE_PushButton, option);
        QString caption = text();
        // The stored captions separate name and price with CR LF; only LF is kept, so the drawn
        // text breaks into exactly one line per part.
        caption.replace(u"\r\n"_s, u"\n"_s);
        // Two pixels top and bottom and four at each side are kept clear of the frame.
        const QRect area = rect().adjusted(4, 2, -4, -2);
        const int flags = Qt::AlignCenter | Qt::TextWordWrap;
        // A long name gets a smaller font rather than losing its price line.
        QFont captionFont = font();
        // Shrinks in half-point steps until the wrapped caption fits the area's height, stopping
        // at 6 points even if it still overflows.
        while (captionFont.pointSizeF() > 6
               && QFontMetrics(captionFont).boundingRect(area, flags, caption).height() > area.height())
            captionFont.setPointSizeF(captionFont.pointSizeF() - 0.5);
        painter.setFont(captionFont);
        // Keeps the text colour of a disabled button from the palette, since the text is drawn by
        // hand and not by the style.
        painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
        painter.drawText(area, flags, caption);
    }
};

// Check for the quantity column: an empty result accepts the text, and any other result is the
// message shown.
QString checkQuantity(const QString& text)
{
    const Quantity quantity = parseQuantity(text);
    // Whole numbers 1 to 999999 only; "0" and "1000000" are both refused, as is any text
    // parseQuantity cannot read.
    if (!quantity.ok() || quantity.value < 1 || quantity.value > 999999)
        return u"Miktar 1 ile 999.999 arasında bir tam sayı olmalıdır."_s;
    return QString();
}

QString checkPrice(const QString& text)
{
    // An empty result means the price is accepted; a text Money::parse cannot read is refused like
    // one out of range.
    const auto value = Money::parse(text);
    // Zero is accepted and 10,000,000 lira is not, so the highest price is 9,999,999.99.
    if (!value || *value < Money() || *value >= Money::fromLira(10000000))
        return u"Fiyat 0 ile 9.999.999,99 arasında bir tutar olmalıdır (örneğin 12,50)."_s;
    return QString();
}

// Filters a shared object on the row a list's text stands for. A text that stands for no row
// shows none: no row has the key 0.
void filterOnKey(Dataset& table, const QString& keyField, std::optional<qint64> key)
{
    // The filter is switched off before the new text is set and on again after, so that the new
    // condition is the one in force.
    table.setFiltered(false);
    // With no key the condition becomes "[UrunNo]='0'", which empties the filtered view rather
    // than showing every row.
    table.setFilter(u"[%1]='%2'"_s.arg(keyField).arg(key.value_or(0)));
    table.setFiltered(true);
}

} // namespace

// A frameless window that stays on top of the others and is deleted when it closes.
TFormUrunSatis::TFormUrunSatis(Veritabani& db, QMdiArea* mainMdiArea, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
    , tableGeciciSatilanUrunler(db.baglanti, u"GeciciSatilanUrunler"_s)
    , tableAyarlar(db.baglanti, u"ayarlar"_s)
    , m_db(db)
    , m_mdiArea(mainMdiArea)
{
    setObjectName(u"FormUrunSatis"_s);
    setWindowTitle(u"Ürün Satışı - POS"_s);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowState(Qt::WindowMaximized);
    // The basket is emptied whenever this window is created, so a line lost in a power cut
    // costs nothing; a scan need not wait for the disk.
    tableGeciciSatilanUrunler.setDurable(false);
    tableGeciciSatilanUrunler.open();
    tableAyarlar.open();
    buildControls();
    // Every save of a basket line recomputes its amount and the running total before it is
    // written.
    connect(&tableGeciciSatilanUrunler, &Dataset::beforePost, this,
            &TFormUrunSatis::tableGeciciSatilanUrunlerBeforePost);
    // Saving and removing lines are what change whether the basket is empty, so the grid's enabled
    // state follows them.
    connect(&tableGeciciSatilanUrunler, &Dataset::afterPost, this, &TFormUrunSatis::gridiEtkinlestir);
    connect(&tableGeciciSatilanUrunler, &Dataset::rowRemoved, this, &TFormUrunSatis::gridiEtkinlestir);
    // Watched for focus colour, for re-filtering on entry and for key screening; see eventFilter.
    for (QWidget* watched : std::initializer_list<QWidget*>{seriNumarasi, urunAdi, indirim})
        watched->installEventFilter(this);
    // Escape closes the active child window of the main area.
    closeActiveChildOnEscape(this, m_mdiArea);
    onEnter(seriNumarasi, [this] { seriNumarasiKeyDown(); });
    onEnter(urunAdi, [this] { urunAdiKeyDown(); });
    onEnter(comboMusteriAdi, [this] { comboMusteriAdiKeyDown(); });
    // Runs last, since it captions, sizes and fills controls that buildControls has to create
    // first.
    FormCreate();
    // The counter starts where the scanner types.
    seriNumarasi->setFocus();
}

// ---- building the window

QFont TFormUrunSatis::largeFont(int pointSize) const
{
    return boldFont(font(), pointSize);
}

// Controls are created in the order the Tab key visits them: a widget's place in the focus chain
// is where it was created (setTabOrder mixes up the chain around editable combo boxes).
void TFormUrunSatis::buildControls()
{
    satisiGerceklestir = new QPushButton(u"TAMAMLA"_s, this);
    satisiGerceklestir->setToolTip(u"Satışı Gerçekleştir"_s);
    satisiGerceklestir->setFont(largeFont(18));
    satisiGerceklestir->setMinimumHeight(60);
    ButtonSil = new QPushButton(u"Tümünü Temizle"_s, this);
    // Stays checked and hidden; sepetiTemizle checks it again each time the basket is emptied.
    cbnakitOdeme = new QCheckBox(u"Nakit Ödeme"_s, this);
    cbnakitOdeme->setChecked(true);
    cbnakitOdeme->hide();

    musteriAdiLabel = new QLabel(u"Müşteri Adı:"_s, this);
    comboMusteriAdi = newNameList(u"comboMusteriAdi"_s);
    connect(comboMusteriAdi, &QComboBox::editTextChanged, this, guarded(this, &TFormUrunSatis::comboMusteriAdiChange));

    buildBasketGrid();

    barkodLabel = new QLabel(u"BARKOD"_s, this);
    barkodLabel->setFont(largeFont(18));
    seriNumarasi = new QLineEdit(this);
    seriNumarasi->setObjectName(u"seriNumarasi"_s);
    seriNumarasi->setFont(largeFont(18));
    installDigitsOnlyFilter(seriNumarasi);
    seriNumarasiColour(false);

    urunAdiLabel = new QLabel(u"Stok Adı :"_s, this);
    urunAdi = newNameList(u"urunAdi"_s);
    connect(urunAdi, &QComboBox::editTextChanged, this, guarded(this, &TFormUrunSatis::urunAdiChange));

    buildQuickSalePage();

    indirimLabel = new QLabel(u"İndirim :"_s, this);
    indirim = new QLineEdit(this);
    indirim->setObjectName(u"indirim"_s);
    indirim->setContextMenuPolicy(Qt::NoContextMenu);
    indirim->setAcceptDrops(false);
    indirim->setMaximumWidth(160);
    connect(indirim, &QLineEdit::textChanged, this, guarded(this, &TFormUrunSatis::indirimChange));

    // A hidden button, reachable only through code that clicks it, which runs SatisTamamClick.
    SatisTamam = new QPushButton(u"SatisTamam"_s, this);
    SatisTamam->hide();
    kapatButton = new QPushButton(u"KAPAT"_s, this);
    kapatButton->setMinimumHeight(60);
    sil = new QPushButton(u"Seçili Olanı Sil"_s, this);
    // Takes focus only from the mouse, so Tab passes over it.
    sil->setFocusPolicy(Qt::ClickFocus);

    // Starts at zero; toplamiGoster rewrites it with the currency text of each new total.
    labelToplamTutar = new QLabel(u"0,00 "_s, this);
    labelToplamTutar->setFont(largeFont(36));
    labelToplamTutar->setAlignment(Qt::AlignCenter);
    labelToplamTutar->setStyleSheet(u"QLabel { background-color: red; color: white; }"_s);
    labelToplamTutar->setMinimumWidth(320);

    connect(satisiGerceklestir, &QPushButton::clicked, this, guarded(this, &TFormUrunSatis::satisiGerceklestirClick));
    connect(SatisTamam, &QPushButton::clicked, this, guarded([this] { SatisTamamClick(); }));
    connect(sil, &QPushButton::clicked, this, guarded(this, &TFormUrunSatis::silClick));
    connect(ButtonSil, &QPushButton::clicked, this, guarded(this, &TFormUrunSatis::ButtonSilClick));
    connect(kapatButton, &QPushButton::clicked, this, guarded(this, &TFormUrunSatis::kapatClick));
    layOut();
}

// An editable list with completion; made editable at once so that its edit field follows it
// in the focus chain.
QComboBox* TFormUrunSatis::newNameList(const QString& name)
{
    auto* combo = new QComboBox(this);
    combo->setObjectName(name);
    combo->setEditable(true);
    // Typed text is never added to the list, so the list keeps only the names fillKeyedChoices
    // puts in.
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    combo->setMinimumContentsLength(30);
    combo->setMaxVisibleItems(20);
    QFont listFont = combo->font();
    listFont.setPointSize(12);
    combo->setFont(listFont);
    // Equal row heights let the long list be measured without laying out each item.
    if (auto* list = qobject_cast<QListView*>(combo->view()))
        list->setUniformItemSizes(true);
    return combo;
}

void TFormUrunSatis::layOut()
{
    auto* entry = new QGridLayout;
    entry->addWidget(barkodLabel, 0, 0);
    entry->addWidget(seriNumarasi, 0, 1);
    entry->addWidget(urunAdiLabel, 1, 0);
    entry->addWidget(urunAdi, 1, 1);
    entry->addWidget(musteriAdiLabel, 2, 0);
    entry->addWidget(comboMusteriAdi, 2, 1);
    // The total spans all three entry rows in a third column, beside barcode, product and
    // customer.
    entry->addWidget(labelToplamTutar, 0, 2, 3, 1);
    entry->setColumnStretch(1, 1);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(indirimLabel);
    bottom->addWidget(indirim);
    bottom->addStretch(1);
    bottom->addWidget(sil);
    bottom->addWidget(ButtonSil);
    bottom->addWidget(cbnakitOdeme);
    bottom->addWidget(SatisTamam);

    auto* actions = new QHBoxLayout;
    // The complete button takes three parts of the row and the close button one.
    actions->addWidget(satisiGerceklestir, 3);
    actions->addWidget(kapatButton, 1);

    auto* left = new QVBoxLayout;
    left->addLayout(entry);
    left->addWidget(sepetGrid, 1);
    left->addLayout(bottom);
    left->addLayout(actions);

    auto* whole = new QHBoxLayout(this);
    whole->addLayout(left, 1);
    whole->addWidget(sayfaNurev);
}

void TFormUrunSatis::buildBasketGrid()
{
    // Builds a display-only column; money columns show their value as currency.
    const auto shown = [](const QString& field, const QString& title, Qt::Alignment alignment, bool money) {
        GridColumn column(field, title, alignment);
        column.readOnly = true;
        column.moneyDisplay = money;
        return column;
    };
    // Builds an editable number column whose typed text is checked by the given function before it
    // is taken.
    const auto typed = [](const QString& field, const QString& title, Qt::Alignment alignment, bool money,
                          QString (*check)(const QString&)) {
        GridColumn column(field, title, alignment);
        column.moneyDisplay = money;
        column.entry = GridEntry::Number;
        column.check = check;
        return column;
    };
    const Qt::Alignment centred = Qt::AlignCenter;
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    // Only quantity and price can be typed; code number, name and line amount are display-only,
    // the amount being derived.
    dsGeciciSatilanUrunler = new DatasetModel(tableGeciciSatilanUrunler, {
        shown(u"UrunNo"_s, u"Stok No"_s, centred, false),
        shown(u"UrunAdi"_s, u"Stok Adı"_s, left, false),
        typed(u"BirimAdedi"_s, u"Miktar"_s, centred, false, checkQuantity),
        typed(u"BirimSatisFiyati"_s, u"Fiyat"_s, right, true, checkPrice),
        shown(u"UrunSatisTutari"_s, u"Tutar"_s, right, true),
    }, this);
    sepetGrid = new DataGrid(this);
    sepetGrid->setObjectName(u"sepetGrid"_s);
    sepetGrid->setDatasetModel(dsGeciciSatilanUrunler);
    QFont gridFont = sepetGrid->font();
    gridFont.setPointSize(12);
    sepetGrid->setFont(gridFont);
    // Rows are ten pixels taller than the 12-point text.
    sepetGrid->verticalHeader()->setDefaultSectionSize(QFontMetrics(gridFont).height() + 10);
    for (const auto& [column, width] : {std::pair{StokNo, 80}, {StokAdi, 320}, {Miktar, 80}, {Fiyat, 110}, {Tutar, 120}})
        sepetGrid->setColumnWidth(column, width);
    // The name column takes up any width left over after the fixed columns.
    sepetGrid->horizontalHeader()->setSectionResizeMode(StokAdi, QHeaderView::Stretch);
    connect(sepetGrid, &DataGrid::entered, this, guarded(this, &TFormUrunSatis::sepetGridEnter));
    connect(sepetGrid, &DataGrid::exited, this, guarded(this, &TFormUrunSatis::sepetGridExit));
    // The grid's own deletion goes the way of "Seçili Olanı Sil", which keeps the total.
    connect(sepetGrid, &DataGrid::deleteRequested, this, guarded(this, &TFormUrunSatis::silClick));
    // A typed quantity or price updates the line amount and the total at once, without waiting for
    // the row to be saved.
    connect(dsGeciciSatilanUrunler, &DatasetModel::fieldEdited, this,
            &TFormUrunSatis::tableGeciciSatilanUrunlerBeforePost);
}

void TFormUrunSatis::buildQuickSalePage()
{
    sayfaNurev = new QTabWidget(this);
    sayfaNurev->setObjectName(u"sayfaNurev"_s);
    // Right to left puts the single tab at the right edge; the page itself goes back to left to
    // right so that button 1 sits top left.
    sayfaNurev->setLayoutDirection(Qt::RightToLeft);
    hizliSatisSayfasi = new QWidget(sayfaNurev);
    hizliSatisSayfasi->setLayoutDirection(Qt::LeftToRight);
    sayfaNurev->addTab(hizliSatisSayfasi, u"         HIZLI SATIŞ          "_s);
    // Minimum height: top margin, nine rows of 67 pixels, the tab bar and 8 pixels, e.g. 8 + 603 +
    // tab bar + 8.
    sayfaNurev->setMinimumHeight(quickSaleMargin + 9 * quickSaleRowStep + sayfaNurev->tabBar()->sizeHint().height() + 8);
    QFont buttonFont = font();
    buttonFont.setBold(true);
    for (int n = 1; n <= quickSaleCount; ++n) {
        // The buttons are placed by hand with setGeometry in sizeQuickSalePage; the page has no
        // layout.
        auto* button = new QuickSaleButton(hizliSatisSayfasi);
        button->setObjectName(u"hizli%1"_s.arg(n));
        button->setFont(buttonFont);
        connect(button, &QPushButton::clicked, this, guarded([this, n] { hizliClick(n); }));
        // Button n is stored at index n - 1, the index that sizeQuickSalePage walks through.
        hizli[n - 1] = button;
    }
}

// ---- creation

void TFormUrunSatis::FormCreate()
{
    captionQuickSaleButtons();
    // Flag raised while the sale window is open and lowered in closeEvent.
    acikFormVar = true;
    araToplam = Money();
    fillProductNames();
    fillCustomerNames();
    // Empties the basket left by an earlier session without moving focus; the constructor focuses
    // the barcode field itself.
    sepetiTemizle(false);
    sizeQuickSalePage();
    setCurrencyText(u"TL "_s);
}

void TFormUrunSatis::captionQuickSaleButtons()
{
    for (int n = 1; n <= quickSaleCount; ++n) {
        // Quick-sale button n shows the product whose barcode is 100 + n, e.g. button 1 shows
        // barcode 101; a barcode with no product shows "BOŞ".
        const auto urun = urunByBarcode(QString::number(100 + n));
        hizli[n - 1]->setText(urun ? urun->urunAdi + u"\r\n"_s + urun->satisFiyati.toCurrency() : u"BOŞ"_s);
    }
    // The shared product table is left unfiltered once all 36 lookups are done.
    m_db.tableUrunler.setFiltered(false);
}

void TFormUrunSatis::fillProductNames()
{
    fillKeyedChoices(urunAdi, urunSecimListesi(m_db.baglanti));
}

void TFormUrunSatis::fillCustomerNames()
{
    fillKeyedChoices(comboMusteriAdi, musteriSecimListesi(m_db.baglanti));
}

// A third of the screen for the page; 77/1000 of it for each button, but never wider than four
// buttons fit on the page, so that wide screens do not cut off the fourth column.
void TFormUrunSatis::sizeQuickSalePage()
{
    const int width = Screen::width();
    // On a 1920-pixel screen a third is 640, so the cap of 492 is used.
    const int pageWidth = std::min(roundedQuotient(width, 3), quickSalePageLimit);
    // Width left for four buttons after frame, margin and three gaps: (492 - 4 - 8 - 18) / 4 = 115
    // with integer division.
    const int fitting = (pageWidth - quickSaleFrame - quickSaleMargin - (quickSaleColumns - 1) * quickSaleGap) / quickSaleColumns;
    // At 1920 pixels 77/1000 gives about 148, more than the 115 that fit, so each button is 115
    // wide.
    const int buttonWidth = std::min(roundedQuotient(77LL * width, 1000), fitting);
    sayfaNurev->setFixedWidth(pageWidth);
    for (int i = 0; i < quickSaleCount; ++i) {
        const int row = i / quickSaleColumns;
        const int column = i % quickSaleColumns;
        // Column 3 starts at 8 + 3 × 121 = 371 and ends at 486, inside the 488 pixels the frame
        // leaves.
        hizli[i]->setGeometry(quickSaleMargin + column * (buttonWidth + quickSaleGap),
                              quickSaleMargin + row * quickSaleRowStep, buttonWidth, quickSaleHeight);
    }
}

// ---- adding lines

std::optional<TFormUrunSatis::Urun> TFormUrunSatis::urunByBarcode(const QString& barcode)
{
    // Matched on SeriNumarasi, the barcode field; no match gives no product.
    const auto found = m_db.tableUrunler.lookup(u"SeriNumarasi"_s, barcode, productFields);
    if (!found)
        return std::nullopt;
    // No purchase price is read here, so lines added by barcode or quick-sale button get no
    // AlisFiyati or Kazanc.
    return Urun{found->value(u"UrunNo"_s).toLongLong(), found->value(u"UrunAdi"_s).toString(),
                found->value(u"BirimSatisFiyati"_s).value<Money>(), std::nullopt};
}

void TFormUrunSatis::sepeteEkle(const Urun& urun)
{
    Dataset& sepet = tableGeciciSatilanUrunler;
    RowGuard row(sepet);
    sepet.append();
    sepet.setValue(u"UrunNo"_s, urun.urunNo);
    // The number the database gives the next sale, which the receipt will carry.
    sepet.setValue(u"SatisNo"_s, m_db.sonrakiSatisNo());
    sepet.setValue(u"UrunAdi"_s, urun.urunAdi);
    sepet.setValue(u"BirimAdedi"_s, 1);
    // The description field of the line holds the time it was added.
    sepet.setValue(u"UrunAciklamasi"_s, Clock::now().toString(u"dd.MM.yyyy HH:mm:ss"_s));
    sepet.setValue(u"BirimSatisFiyati"_s, QVariant::fromValue(urun.satisFiyati));
    // Preset to price × 1, so beforePost finds no difference and the total rises once, below; e.g.
    // a 12,50 line takes 100,00 to 112,50.
    sepet.setValue(u"UrunSatisTutari"_s, QVariant::fromValue(urun.satisFiyati));
    if (urun.alisFiyati) {
        sepet.setValue(u"AlisFiyati"_s, QVariant::fromValue(*urun.alisFiyati));
        sepet.setValue(u"Kazanc"_s, QVariant::fromValue(urun.satisFiyati - *urun.alisFiyati));
    }
    row.post();
    // Adds the amount as saved, after beforePost has recomputed it.
    araToplam += sepet.money(u"UrunSatisTutari"_s);
    toplamiGoster(araToplam);
}

void TFormUrunSatis::seriNumarasiKeyDown()
{
    const QString barcode = seriNumarasi->text();
    // Enter in an empty barcode field does nothing.
    if (barcode.isEmpty())
        return;
    const auto urun = urunByBarcode(barcode);
    if (urun)
        sepeteEkle(*urun);
    else
        showMessage(notRegistered);
    // Found or not, the field is focused and emptied so that the next scan starts clean.
    seriNumarasi->setFocus();
    seriNumarasi->clear();
}

void TFormUrunSatis::seriNumarasiEnter()
{
    // Drops the filter the product name list sets on the shared product table when focus returns
    // to the barcode field.
    m_db.tableUrunler.setFiltered(false);
}

void TFormUrunSatis::hizliClick(int n)
{
    const QString barcode = QString::number(100 + n);
    const auto urun = urunByBarcode(barcode);
    if (urun) {
        sepeteEkle(*urun);
    } else {
        // Tells the user which barcode a product needs for quick-sale button n to sell it.
        showMessage(u"Hızlı Satış %1 için önce Barkod numarası \"%2\" olan, bir stok eklemelisiniz."_s
                        .arg(n)
                        .arg(barcode));
    }
    seriNumarasi->setFocus();
    seriNumarasi->clear();
}

void TFormUrunSatis::urunAdiChange(const QString& text)
{
    // An empty text leaves the last product filter as it was.
    if (text.isEmpty())
        return;
    // Narrows the shared product table to the product whose key the chosen entry carries; a text
    // matching no entry empties it.
    filterOnKey(m_db.tableUrunler, u"UrunNo"_s, chosenKey(urunAdi));
}

void TFormUrunSatis::urunAdiEnter()
{
    // The filter is set again on entering the list, since the barcode field's entry handler
    // removes it.
    urunAdiChange(urunAdi->currentText());
}

// The line comes from the product whose key the chosen entry carries; a text that matches no
// entry adds nothing, since the sale would later be written against no product.
void TFormUrunSatis::urunAdiKeyDown()
{
    const QString text = urunAdi->currentText();
    if (text.isEmpty())
        return;
    urunAdiChange(text);
    Dataset& urunler = m_db.tableUrunler;
    // The filter set just above leaves the table empty when the text is no listed product.
    if (urunler.isEmpty()) {
        showMessage(notRegistered);
        return;
    }
    // The current row of the filtered table is the chosen product; the only path that also passes
    // a purchase price.
    sepeteEkle(Urun{urunler.number(u"UrunNo"_s), urunler.text(u"UrunAdi"_s),
                    urunler.money(u"BirimSatisFiyati"_s), urunler.money(u"BirimAlisFiyati"_s)});
}

void TFormUrunSatis::comboMusteriAdiChange(const QString& text)
{
    if (text.isEmpty())
        return;
    // Filters the shared customer table the same way as the product list does the product table.
    filterOnKey(m_db.tableMusteriler, u"MusteriNo"_s, chosenKey(comboMusteriAdi));
}

void TFormUrunSatis::comboMusteriAdiKeyDown()
{
    // Enter in the customer list moves focus to the next control.
    focusNextChild();
}

// ---- the basket

// Runs before every save of a line, and at once when the grid writes a quantity or a price.
// By difference, so that running it twice on the same line changes nothing.
void TFormUrunSatis::tableGeciciSatilanUrunlerBeforePost()
{
    Dataset& sepet = tableGeciciSatilanUrunler;
    const Money eski = sepet.money(u"UrunSatisTutari"_s);
    // Line amount = unit price × quantity.
    const Money yeni = sepet.money(u"BirimSatisFiyati"_s).times(sepet.number(u"BirimAdedi"_s));
    // Removes the line's old amount before adding the new one; e.g. total 30,00 with a 12,50 line
    // set to quantity 3 becomes 30,00 - 12,50 + 37,50 = 55,00.
    araToplam -= eski;
    sepet.setValue(u"UrunSatisTutari"_s, QVariant::fromValue(yeni));
    araToplam += yeni;
    toplamiGoster(araToplam);
}

void TFormUrunSatis::gridiEtkinlestir()
{
    // An empty basket disables the grid.
    sepetGrid->setEnabled(!tableGeciciSatilanUrunler.isEmpty());
}

void TFormUrunSatis::sepetGridEnter()
{
    // An empty basket makes the model read-only, so entering the grid cannot start a new line.
    dsGeciciSatilanUrunler->setReadOnly(tableGeciciSatilanUrunler.isEmpty());
}

// Leaving the grid saves the current line once more, so that its amount is recomputed.
void TFormUrunSatis::sepetGridExit()
{
    if (tableGeciciSatilanUrunler.isEmpty())
        return;
    tableGeciciSatilanUrunler.edit();
    // Saving the pending edit runs beforePost, which brings the line amount and total up to date.
    sepetGrid->postPending();
}

void TFormUrunSatis::silClick()
{
    Dataset& sepet = tableGeciciSatilanUrunler;
    if (!sepet.isEmpty()) {
        // The amount is taken off before remove(), while the line to be deleted is still the
        // current row.
        araToplam -= sepet.money(u"UrunSatisTutari"_s);
        toplamiGoster(araToplam);
        // Removing the row also re-checks the grid's enabled state through rowRemoved.
        sepet.remove();
    }
    seriNumarasi->setFocus();
}

void TFormUrunSatis::ButtonSilClick()
{
    sepetiTemizle(true);
}

void TFormUrunSatis::sepetiTemizle(bool focusBarcode)
{
    Dataset& sepet = tableGeciciSatilanUrunler;
    // Any unsaved edit is dropped first, so a half-entered line is never saved into the emptied
    // basket.
    sepet.cancel();
    const NoDiskWait quick(m_db.baglanti, true);  // the basket is a working table
    // All removals are committed together in one transaction.
    Transaction transaction(m_db.baglanti);
    sepet.first();
    // Removes the current row until none are left, whatever the count.
    while (!sepet.isEmpty())
        sepet.remove();
    transaction.commit();
    for (QComboBox* combo : {comboMusteriAdi, urunAdi}) {
        // Signals are blocked so that clearing the lists does not run their change handlers and
        // re-filter the shared tables.
        const QSignalBlocker quiet(combo);
        combo->setCurrentIndex(-1);
        combo->clearEditText();
    }
    cbnakitOdeme->setChecked(true);
    araToplam = Money();
    // Clearing the discount runs indirimChange, which shows the total just reset to zero.
    indirim->clear();
    toplamiGoster(araToplam);
    gridiEtkinlestir();
    if (focusBarcode)
        seriNumarasi->setFocus();
}

void TFormUrunSatis::toplamiGoster(Money amount)
{
    labelToplamTutar->setText(amount.toCurrency());
}

// ---- the discount

// Exactly the keys the discount takes: digits, thousands dots and backspace, and a comma when
// the field is not empty and holds none yet. A dot is kept, not dropped, so that "2.5" is
// refused as no amount rather than read as 25. Paste is refused too, since it would bring in
// any text.
bool TFormUrunSatis::indirimKeyPress(QKeyEvent* event)
{
    // Returning true swallows the key event; false lets the edit field take it.
    if (event->matches(QKeySequence::Paste))
        return true;
    const QString typed = event->text();
    // Non-printing keys (backspace, arrows, Enter) are let through.
    if (typed.isEmpty() || !typed.at(0).isPrint())
        return false;
    const QChar c = typed.at(0);
    const bool digit = typed.size() == 1 && c >= QLatin1Char('0') && c <= QLatin1Char('9');
    const bool dot = typed == QLatin1String(".");
    const bool comma = typed == QLatin1String(",");
    const QString text = indirim->text();
    if (comma)
        return text.isEmpty() || text.contains(QLatin1Char(','));
    // Anything else printable, including text of more than one character, is swallowed.
    return !digit && !dot;
}

void TFormUrunSatis::indirimChange(const QString& text)
{
    if (text.isEmpty()) {
        toplamiGoster(araToplam);
        return;
    }
    const auto discount = Money::parse(text);
    // The discount changes only the number shown, never araToplam; e.g. 100,00 with "12,50" shows
    // 87,50, and unreadable text shows 100,00.
    toplamiGoster(discount ? araToplam - *discount : araToplam);
}

// ---- closing

void TFormUrunSatis::kapatClick()
{
    // Closes only when the user answers yes.
    if (askYesNo(u"POS Ekranını Kapatmak İstediğinizden Emin misiniz ?"_s, u"Dukkano"_s))
        close();
}

void TFormUrunSatis::closeEvent(QCloseEvent* event)
{
    // Emitted before anything is cleaned up.
    emit closed();
    runGuarded([this] {
        // Filters set by this window are taken off the four shared tables, so other windows see
        // all their rows.
        for (Dataset* shared : {&m_db.tableMusteriler, &m_db.tableUrunler, &m_db.tableSatislar, &m_db.tableSatilanUrunler})
            shared->setFiltered(false);
    });
    acikFormVar = false;
    // The basket is emptied on closing as well as on opening; the event is accepted in every case
    // and the window is then deleted.
    runGuarded([this] { sepetiTemizle(false); });
    event->accept();
}

// ---- keys

void TFormUrunSatis::seriNumarasiColour(bool focused)
{
    QPalette colours = seriNumarasi->palette();
    // Red with white text while the barcode field lacks focus, so it is plain when a scanner's
    // input would go elsewhere.
    colours.setColor(QPalette::Base, focused ? palette().color(QPalette::Highlight) : QColor(Qt::red));
    colours.setColor(QPalette::Text, focused ? palette().color(QPalette::HighlightedText) : QColor(Qt::white));
    seriNumarasi->setPalette(colours);
}

bool TFormUrunSatis::eventFilter(QObject* watched, QEvent* event)
{
    return runGuarded(false, [&]() -> bool {
        const auto type = event->type();
        if (watched == seriNumarasi && (type == QEvent::FocusIn || type == QEvent::FocusOut)) {
            seriNumarasiColour(type == QEvent::FocusIn);
            if (type == QEvent::FocusIn)
                seriNumarasiEnter();
        } else if (watched == urunAdi && type == QEvent::FocusIn) {
            urunAdiEnter();
        } else if (watched == indirim && type == QEvent::KeyPress) {
            // Only the discount field's key presses can be swallowed; every other watched event
            // passes on.
            return indirimKeyPress(static_cast<QKeyEvent*>(event));
        }
        return false;
    });
}

} // namespace dukkano
