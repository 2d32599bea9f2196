// The preview window: a tool row above the page, the page rendered by the report painter, and the
// pages of a long report prepared in slices short enough that the window keeps answering.
#include "ReportPreview.h"

#include "Dialogs.h"
#include "Guarded.h"
#include "Printers.h"
#include "ReportEngine.h"
#include "ReportPainter.h"
#include "TurkishText.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QProgressBar>
#include <QScreen>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>
#include <limits>

using namespace Qt::Literals::StringLiterals;

namespace dukkano::report {
namespace {

// Preparing stops for events this often, so that paging, zooming and closing answer at once.
constexpr int sliceMilliseconds = 25;

// The default PDF path chooser. QFileDialog returns an empty string when the user cancels, which
// exportToPdf takes as "do nothing".
QString askPdfPath(QWidget* parent, const QString& suggestedName)
{
    return QFileDialog::getSaveFileName(parent, u"PDF Olarak Kaydet"_s, suggestedName,
                                        u"PDF dosyası (*.pdf)"_s);
}

QPushButton* button(const QString& text, const QString& name, QWidget* parent)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    b->setFocusPolicy(Qt::NoFocus);  // keys stay with the window: page and zoom keys
    return b;
}

} // namespace

ReportPreview::ReportPreview(PreparedReport report, QWidget* parent)
    : ReportPreview(std::make_unique<ReportPreparation>(std::move(report)), parent)
{
}

// Both constructors end here; m_choosePdfPath starts as the save dialog until setPdfPathChooser
// replaces it.
ReportPreview::ReportPreview(std::unique_ptr<ReportPreparation> preparation, QWidget* parent)
    : QWidget(parent, Qt::Window), m_preparation(std::move(preparation)), m_choosePdfPath(askPdfPath)
{
    setWindowTitle(u"Önizleme"_s);
    setAttribute(Qt::WA_DeleteOnClose);
    // The first page is prepared before anything is built, so render() at the end has a page. When
    // the template prints the page count, no page is ready yet; render() then returns early and
    // preparationMoved() draws the first page once pages arrive.
    m_preparation->prepare(1);
    buildTools();
    fillPrinterList();
    const QRect screenArea = screen()->availableGeometry();
    // Asks for 1180 x 800 but never more than the screen's free area.
    resize(std::min(1180, screenArea.width()), std::min(800, screenArea.height()));
    m_preparing = new QTimer(this);
    // A zero interval fires as soon as the event loop has no other events, so slices run only
    // between the window's own events.
    m_preparing->setInterval(0);
    connect(m_preparing, &QTimer::timeout, this, guarded(this, &ReportPreview::prepareSlice));
    // A report already complete needs no timer at all.
    if (!isPrepared())
        m_preparing->start();
    updateTools();
    render();
}

ReportPreview::~ReportPreview() = default;

void ReportPreview::buildTools()
{
    m_printerList = new QComboBox(this);
    m_printerList->setObjectName(u"printerList"_s);
    m_printerList->setMinimumContentsLength(12);
    m_printerList->setFocusPolicy(Qt::NoFocus);
    m_printButton = button(u"Yazdır..."_s, u"printButton"_s, this);
    m_pdfButton = button(u"PDF Olarak Kaydet"_s, u"pdfButton"_s, this);
    auto* zoomOutButton = button(u"-"_s, u"zoomOutButton"_s, this);
    zoomOutButton->setToolTip(u"Uzaklaştır"_s);
    zoomOutButton->setFixedWidth(32);
    m_zoomLabel = new QLabel(this);
    m_zoomLabel->setObjectName(u"zoomLabel"_s);
    m_zoomLabel->setMinimumWidth(40);
    m_zoomLabel->setAlignment(Qt::AlignCenter);
    auto* zoomInButton = button(u"+"_s, u"zoomInButton"_s, this);
    zoomInButton->setToolTip(u"Yakınlaştır"_s);
    zoomInButton->setFixedWidth(32);
    m_previousButton = button(u"< Önceki"_s, u"previousButton"_s, this);
    m_pageNumber = new QSpinBox(this);
    m_pageNumber->setObjectName(u"pageNumber"_s);
    // valueChanged fires only on Enter or leaving the field, so typing "12" does not jump to page
    // 1 on the way.
    m_pageNumber->setKeyboardTracking(false);
    m_pageNumber->setFocusPolicy(Qt::ClickFocus);
    m_pageCountLabel = new QLabel(this);
    m_pageCountLabel->setObjectName(u"pageCountLabel"_s);
    m_nextButton = button(u"Sonraki >"_s, u"nextButton"_s, this);
    m_findField = new QLineEdit(this);
    m_findField->setObjectName(u"findField"_s);
    m_findField->setPlaceholderText(u"Bulunacak metin"_s);
    m_findField->setFocusPolicy(Qt::ClickFocus);
    m_findField->setMinimumWidth(140);
    auto* findButton = button(u"Bul"_s, u"findButton"_s, this);
    m_progress = new QProgressBar(this);
    m_progress->setObjectName(u"progress"_s);
    m_progress->setRange(0, 100);
    m_progress->setFormat(u"Hazırlanıyor %p%"_s);
    m_progress->setFixedWidth(170);
    auto* closeButton = button(u"Kapat"_s, u"closeButton"_s, this);

    auto* tools = new QHBoxLayout;
    tools->addWidget(new QLabel(u"Yazıcı :"_s, this));
    tools->addWidget(m_printerList);
    tools->addWidget(m_printButton);
    tools->addWidget(m_pdfButton);
    tools->addSpacing(12);
    tools->addWidget(zoomOutButton);
    tools->addWidget(m_zoomLabel);
    tools->addWidget(zoomInButton);
    tools->addSpacing(12);
    tools->addWidget(m_previousButton);
    tools->addWidget(m_pageNumber);
    tools->addWidget(m_pageCountLabel);
    tools->addWidget(m_nextButton);
    tools->addSpacing(12);
    tools->addWidget(m_findField);
    tools->addWidget(findButton);
    tools->addWidget(m_progress);
    tools->addStretch();
    tools->addWidget(closeButton);

    // No parent here: setWidget hands the label to the scroll area, which then owns it.
    m_pageView = new QLabel;
    m_pageView->setObjectName(u"pageView"_s);
    m_pageView->setMargin(12);  // the page stands on the dark background, not against its edge
    m_scroll = new QScrollArea(this);
    m_scroll->setWidget(m_pageView);
    m_scroll->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_scroll->setBackgroundRole(QPalette::Dark);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(tools);
    layout->addWidget(m_scroll);

    connect(m_printButton, &QPushButton::clicked, this, guarded(this, &ReportPreview::askAndPrint));
    connect(m_pdfButton, &QPushButton::clicked, this, guarded(this, &ReportPreview::exportToPdf));
    connect(zoomInButton, &QPushButton::clicked, this, guarded(this, &ReportPreview::zoomIn));
    connect(zoomOutButton, &QPushButton::clicked, this, guarded(this, &ReportPreview::zoomOut));
    connect(m_previousButton, &QPushButton::clicked, this, guarded(this, &ReportPreview::previousPage));
    connect(m_nextButton, &QPushButton::clicked, this, guarded(this, &ReportPreview::nextPage));
    connect(m_pageNumber, &QSpinBox::valueChanged, this, guarded([this](int number) {
        // The spin box is 1-based and m_pageIndex 0-based, so the value 3 shows index 2. The check
        // skips a render when that page is already shown.
        if (number - 1 != m_pageIndex)
            showPage(number - 1);
    }));
    connect(m_findField, &QLineEdit::returnPressed, this, guarded(this, &ReportPreview::findNext));
    connect(findButton, &QPushButton::clicked, this, guarded(this, &ReportPreview::findNext));
    // With WA_DeleteOnClose set, closing also deletes the window.
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
}

void ReportPreview::fillPrinterList()
{
    m_printerList->addItems(printers().names());
    const int defaultIndex = m_printerList->findText(printers().defaultName());
    // findText gives -1 when the default printer is not in the list; the first entry is chosen
    // then.
    m_printerList->setCurrentIndex(defaultIndex >= 0 ? defaultIndex : 0);
}

const PreparedReport& ReportPreview::report() const
{
    return m_preparation->report();
}

bool ReportPreview::isPrepared() const
{
    return m_preparation->finished();
}

int ReportPreview::pageCount() const
{
    return m_preparation->readyPages();
}

const PreparedText* ReportPreview::foundText() const
{
    // Only ready pages count, so a found place on a page not yet ready reads as nothing found.
    if (m_found.page < 0 || m_found.page >= pageCount())
        return nullptr;
    return &report().pages[size_t(m_found.page)].texts[size_t(m_found.text)];
}

void ReportPreview::prepareAll()
{
    // The timer is stopped first so no slice runs after the report is complete.
    m_preparing->stop();
    // The largest int asks for every page left, so this returns only at the end of the report.
    m_preparation->prepare(std::numeric_limits<int>::max());
    preparationMoved();
}

// A slice of the preparation; should it fail, the timer stays stopped and its message is shown.
void ReportPreview::prepareSlice()
{
    // The timer restarts only at the end, after every page of the slice has been prepared.
    m_preparing->stop();
    QElapsedTimer slice;
    slice.start();
    // At least one page is prepared per slice, because prepare() runs before the time is checked.
    // With pages of 10 ms each, the checks fall at 10, 20 and 30 ms, so three pages are prepared.
    while (!m_preparation->prepare(1) && slice.elapsed() < sliceMilliseconds) {
    }
    if (!isPrepared())
        m_preparing->start();
    preparationMoved();
}

void ReportPreview::preparationMoved()
{
    // Read before updateTools: a null pixmap means no page was drawn yet. The shown page is not
    // redrawn on every slice.
    const bool nothingShown = m_pageView->pixmap().isNull();
    updateTools();
    if (nothingShown && pageCount() > 0)
        render();
    // A search still running goes on into the pages this slice added.
    if (m_searching)
        searchOn();
    // Once complete, every call emits prepared(), so prepareAll() after the end emits it again.
    if (isPrepared())
        emit prepared();
}

void ReportPreview::showPage(int index)
{
    const int last = pageCount() - 1;
    // std::clamp needs its low bound not above its high one; max(last, 0) keeps 0..0 with no
    // pages. With 5 pages, 7 gives 4 and -1 gives 0.
    m_pageIndex = std::clamp(index, 0, std::max(last, 0));
    updateTools();
    render();
}

void ReportPreview::setZoom(double zoom)
{
    // Zoom stays between 25% and 500%. From 4.5, zoomIn gives 5.625, held at 5.0.
    m_zoom = std::clamp(zoom, 0.25, 5.0);
    updateTools();
    render();
}

void ReportPreview::updateTools()
{
    const int count = pageCount();
    const bool complete = isPrepared();
    {
        // The blocker keeps setRange and setValue from emitting valueChanged, which would call
        // showPage from inside updateTools.
        const QSignalBlocker quiet(m_pageNumber);
        // With no page ready the range is 0..0 and the value 0.
        m_pageNumber->setRange(count ? 1 : 0, count);
        m_pageNumber->setValue(count ? m_pageIndex + 1 : 0);
    }
    // The trailing "..." marks a count still growing.
    m_pageCountLabel->setText(complete ? u"/ %1"_s.arg(count) : u"/ %1..."_s.arg(count));
    m_previousButton->setEnabled(m_pageIndex > 0);
    m_nextButton->setEnabled(m_pageIndex + 1 < count);
    // arg fills "%1" and keeps the leading percent sign, so a zoom of 1.25 reads "%125".
    m_zoomLabel->setText(u"%%1"_s.arg(qRound(m_zoom * 100)));
    // The print dialog asks for a page range and a PDF holds the whole report: both wait for it.
    m_printButton->setEnabled(complete);
    m_pdfButton->setEnabled(complete);
    m_progress->setVisible(!complete);
    m_progress->setValue(qRound(m_preparation->progress() * 100));
}

void ReportPreview::render()
{
    if (pageCount() == 0)
        return;
    const PreparedPage& page = report().pages[size_t(m_pageIndex)];
    // At zoom 1 the page gets the screen's logical dots per inch, as renderPage turns millimetres
    // into pixels.
    const double dotsPerInch = m_zoom * logicalDpiX();
    QImage image = renderPage(page, dotsPerInch);
    QRect found;
    // The mark shows only when the found text is on the page shown.
    if (const PreparedText* text = foundText(); text && m_found.page == m_pageIndex) {
        // The same millimetre-to-pixel factor as renderPage, so the yellow box lies over the text.
        const double pixelsPerMm = dotsPerInch / 25.4;
        found = QRectF(text->rect.topLeft() * pixelsPerMm, text->rect.size() * pixelsPerMm).toAlignedRect();
        QPainter painter(&image);
        painter.fillRect(found, QColor(255, 210, 0, 110));
    }
    m_pageView->setPixmap(QPixmap::fromImage(image));
    m_pageView->adjustSize();
    if (!found.isNull())
        m_scroll->ensureVisible(found.center().x() + m_pageView->margin(), found.center().y() + m_pageView->margin(),
                                found.width() / 2 + 40, found.height() + 80);
}

void ReportPreview::askAndPrint()
{
    // The print dialog needs the full page count for its range, so every page is prepared first.
    prepareAll();
    PrintRequest initial;
    initial.printer = m_printerList->currentText();
    const std::optional<PrintRequest> request =
        printers().askPrintRequest(this, initial, pageCount(), m_pageIndex + 1);
    if (!request)
        return;
    const PreparedReport pages = pagesToPrint(report(), *request);
    // An empty pdfFile means printing to the chosen printer; otherwise the selected pages go to
    // that PDF file.
    const PrintResult result = request->pdfFile.isEmpty() ? printReport(pages, request->printer)
                                                          : report::exportPdf(pages, request->pdfFile);
    if (!result.ok)
        showMessage(result.message);
}

void ReportPreview::exportToPdf()
{
    prepareAll();
    // The suggestion is the report's name plus ".pdf"; an empty answer means cancelled.
    const QString path = m_choosePdfPath(this, report().name + u".pdf"_s);
    if (path.isEmpty())
        return;
    const PrintResult result = report::exportPdf(report(), path);
    if (!result.ok)
        showMessage(result.message);
}

void ReportPreview::findNext()
{
    const QString text = m_findField->text();
    // A field of only spaces starts no search.
    if (text.trimmed().isEmpty())
        return;
    // The same text with its last find still ready continues after that find. Finding "kdv" at
    // page 2, text 5, the next press starts at text 6 of page 2. Otherwise text -1 makes the shown
    // page's first text the first one tried.
    const bool again = text == m_needle && foundText();
    m_needle = text;
    m_searchStart = again ? m_found : Place{m_pageIndex, -1};
    m_searchedUpTo = m_searchStart.page;
    m_wrapped = false;
    m_searching = true;
    searchOn();
}

// Forward from where the search started to the last page ready; when the report is complete,
// on from its first page back to the start.
void ReportPreview::searchOn()
{
    if (!m_wrapped) {
        // The start place limits only the start page. Once the search has moved past it, Place{}
        // has page -1, so every text of the later pages counts.
        const Place after = m_searchedUpTo == m_searchStart.page ? m_searchStart : Place{};
        if (searchPages(m_searchedUpTo, pageCount() - 1, after))
            return;
        // Records where the next search begins once more pages are ready; m_searching stays true,
        // so preparationMoved calls back here.
        m_searchedUpTo = std::max(pageCount(), m_searchedUpTo);
        if (!isPrepared())
            return;  // on with the pages still to come
        m_wrapped = true;
    }
    // The wrap searches the start page whole, so a text that is the only match is found again at
    // the same place.
    if (searchPages(0, m_searchStart.page, Place{}))
        return;
    m_searching = false;
    // Nothing matched anywhere: the search ends and says so.
    showMessage(u"\"%1\" bulunamadı."_s.arg(m_needle));
}

bool ReportPreview::searchPages(int fromPage, int toPage, Place after)
{
    // Both the needle and each text go through turkishLower, so the match ignores case by Turkish
    // rules.
    const QString wanted = turkishLower(m_needle);
    // The page < pageCount() test keeps toPage inside the ready pages.
    for (int page = std::max(fromPage, 0); page <= toPage && page < pageCount(); ++page) {
        const std::vector<PreparedText>& texts = report().pages[size_t(page)].texts;
        for (int i = page == after.page ? after.text + 1 : 0; i < int(texts.size()); ++i) {
            if (turkishLower(texts[size_t(i)].text).contains(wanted)) {
                m_found = {page, i};
                m_searching = false;
                // showPage renders the page, and render() marks m_found on it.
                showPage(page);
                return true;
            }
        }
    }
    return false;
}

void ReportPreview::keyPressEvent(QKeyEvent* event)
{
    // Every key action runs guarded, like the buttons' slots.
    runGuarded([&] {
        if (event->matches(QKeySequence::Find)) {
            m_findField->setFocus();
            m_findField->selectAll();
            return;
        }
        switch (event->key()) {
        case Qt::Key_Escape: close(); break;
        case Qt::Key_F3: findNext(); break;
        case Qt::Key_PageDown: nextPage(); break;
        case Qt::Key_PageUp: previousPage(); break;
        case Qt::Key_Plus: zoomIn(); break;
        case Qt::Key_Minus: zoomOut(); break;
        case Qt::Key_Home: showPage(0); break;
        // With no pages this asks for -1, which showPage clamps to 0.
        case Qt::Key_End: showPage(pageCount() - 1); break;
        // Keys not handled here go on to QWidget.
        default: QWidget::keyPressEvent(event);
        }
    });
}

ReportPreview* showPreview(PreparedReport report, QWidget* parent)
{
    return showPreview(std::make_unique<ReportPreparation>(std::move(report)), parent);
}

ReportPreview* showPreview(std::unique_ptr<ReportPreparation> preparation, QWidget* parent)
{
    auto* preview = new ReportPreview(std::move(preparation), parent);
    preview->show();
    // The window deletes itself when closed, so the returned pointer is good only until then.
    return preview;
}

} // namespace dukkano::report
