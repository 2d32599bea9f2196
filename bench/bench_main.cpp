// dukkano_bench [--only STEPS] [folder]: times the program's work on an empty shop, on the large
// generated shop and on one three times its size, and prints the figures beside their targets.
//
// Each shop is measured in a fresh child process (dukkano_bench --measure <file> <steps>), so
// its peak memory is that of the program's own work on that shop alone, not of the generator
// or of another shop. Generated shops are measured on copies: the sales written while
// measuring do not pile up in the kept files.
//
// What is measured is the table `steps` below: a step is a piece of work done in the child,
// with the figures it reports and the rows that print them.
#include "AylikOdemeler.h"
#include "AzalanStok.h"
#include "BugununSatislari.h"
#include "Clock.h"
#include "DataGrid.h"
#include "Database.h"
#include "Dialog.h"
#include "Dialogs.h"
#include "FiyatDegisiklikleri.h"
#include "KeyedChoices.h"
#include "MasraflarGiderler.h"
#include "Mdiunit.h"
#include "MusteriHesabi.h"
#include "Raporlar.h"
#include "Receipt.h"
#include "ReportEngine.h"
#include "ReportPreview.h"
#include "SatisAyrintilari.h"
#include "Schema.h"
#include "SettingsKey.h"
#include "ShopGenerator.h"
#include "SpreadsheetFiles.h"
#include "TumSatislar.h"
#include "UrunBilgileriD.h"
#include "UrunSatis.h"
#include "UrunSatisIptali.h"
#include "UrunlereGoreS.h"
#include "Veritabani.h"
#include "Yedekleme.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMap>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <functional>
#include <memory>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

using namespace Qt::Literals::StringLiterals;

using namespace dukkano;

namespace {

// The benchmark's today: the generated shops' last day and the clock while measuring, so that
// a shop made on any day is the same shop and is measured the same way.
const QDateTime benchNow(QDate(2026, 12, 9), QTime(14, 30));

// Shops generated from the large shop's size: the large one and the one three times its size.
constexpr int generatedScales[] = {1, 3};

// The first of these runs is printed on its own as "first"; the median is taken over the other
// six, so one slow cold start does not move it.
constexpr int startRuns = 7;
constexpr int processStartRuns = 5;
constexpr int scans = 300;
// A basket is cleared every twenty scans, so the sale window never holds more than twenty lines
// while scans are timed.
constexpr int scansPerBasket = 20;
constexpr int filterSwitches = 300;
constexpr int sales = 30;
constexpr int linesPerSale = 5;
// Each work window is opened this many times: the first opening is printed alone and the median
// comes from the remaining four.
constexpr int openingRuns = 5;
constexpr int exportRuns = 3;
constexpr int lineReturns = 30;
constexpr int customerChoices = 50;
constexpr int payments = 30;
constexpr int lowStockChecks = 20;
constexpr int backupRuns = 3;
constexpr int statisticsRuns = 3;
// Even runs change prices and odd runs undo them, so six runs make three changes and three undos
// and leave prices where they began.
constexpr int priceChangeRuns = 6;
// First letters of the product names, as a user starts a search; 'ı' finds "Ilgaz".
const QString searchLetters = u"akmtebsdygçfonıakmtebsdygçfonı"_s;

// Uses nanoseconds so that sub-millisecond handlers still give non-zero figures, for example
// 350,000 ns is 0.35 ms.
double milliseconds(const QElapsedTimer& timer) { return double(timer.nsecsElapsed()) / 1e6; }

// Processor time of this thread: a wall-clock figure far above it was spent waiting for the
// disk or for a processor busy with other work.
double threadMilliseconds()
{
    // Zero-initialised, so the figure reads 0 rather than garbage if the clock call fails.
    timespec t{};
    // CLOCK_THREAD_CPUTIME_ID counts only the processor time of the calling thread, so work on
    // other threads is not included.
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    // Seconds and nanoseconds are joined into one millisecond value, for example 2 s and 500,000
    // ns give 2000.5 ms.
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// Collects one figure per run and answers the median, any percentile and the largest value;
// nothing is reduced until it is asked for.
class Samples {
public:
    void add(double value) { m_values.push_back(value); }
    // With an even count this takes the upper of the two middle values rather than their mean: six
    // samples give index int(0.5 × 5 + 0.5) = 3, the fourth smallest.
    double median() const { return at(0.5); }
    // Returns the sample at the given fraction of the sorted list, rounded to the nearest rank.
    double at(double fraction) const
    {
        // A step that took no samples reports 0 rather than failing, so its rows still print.
        if (m_values.empty())
            return 0;
        // Sorts a copy, so samples keep their order of arrival and later add() calls still work.
        std::vector<double> sorted = m_values;
        std::sort(sorted.begin(), sorted.end());
        // Nearest rank: for 300 scans the 95th percentile is index int(0.95 × 299 + 0.5) =
        // int(284.55) = 284; for one sample every fraction gives index 0.
        return sorted[size_t(fraction * double(sorted.size() - 1) + 0.5)];
    }
    // Like at(), an empty set gives 0.
    double max() const { return m_values.empty() ? 0 : *std::max_element(m_values.begin(), m_values.end()); }
    int count() const { return int(m_values.size()); }

private:
    std::vector<double> m_values;
};

// A fixed sequence of picks, the same on every run.
class Picks {
public:
    // Returns a value in [0, n); a zero or negative n gives 0 but still moves the sequence on, so
    // the picks after it stay the same.
    qint64 below(qint64 n)
    {
        // A multiply-and-add step on an unsigned 64-bit value, so overflow wraps around rather
        // than being undefined.
        m_state = m_state * 6364136223846793005ull + 1442695040888963407ull;
        // Takes the upper bits of the state, which vary more between steps than the low ones, and
        // reduces them modulo n.
        return n <= 0 ? 0 : qint64((m_state >> 33) % quint64(n));
    }

private:
    // Each Picks object starts from the same state, so two steps that both make one draw the same
    // sequence.
    quint64 m_state = 42;
};

// The program's boxes ("Bu Ürün Kayıtlı Değil." on an empty shop) are counted, never shown;
// a question is answered Yes.
class CountedDialogs : public Dialogs {
public:
    // Registers itself as the program's dialog handler for its lifetime; the destructor
    // unregisters it, so a copy would unregister the live one, which is why copying is deleted.
    CountedDialogs() { setDialogs(this); }
    ~CountedDialogs() override { setDialogs(nullptr); }
    CountedDialogs(const CountedDialogs&) = delete;
    CountedDialogs& operator=(const CountedDialogs&) = delete;

    // Counts instead of showing, so no modal box blocks the timed work and the count can be
    // printed as a figure.
    void message(const QString&, const QString&) override { ++shown; }
    // Answering true lets flows that ask for confirmation, such as returning a line or taking a
    // payment, go on to their writing step.
    bool question(const QString&, const QString&, QuestionButtons) override { ++shown; return true; }
    std::optional<QString> input(const QString&, const QString&, const QString&) override
    {
        // Counted like the other boxes; the caller receives no text.
        ++shown;
        return std::nullopt;
    }
    int shown = 0;
};

// What the child processes share: a settings folder of their own, the fixed clock, counted boxes.
class ChildSetting {
public:
    // The settings folder and the clock are set before any window or database is made in the
    // child, so every step sees the benchmark's today and leaves the user's own settings
    // untouched.
    ChildSetting()
    {
        SettingsKey::setFolder(m_settings.path());
        Clock::set(benchNow);
    }

    // Public so the steps can read its counter before and after their work and report only the
    // boxes their own work showed.
    CountedDialogs dialogs;

private:
    // Removed with the ChildSetting, so settings written while measuring do not outlive the child.
    QTemporaryDir m_settings;
};

// Writes one "figure <key> <value>" line, which measureInChild splits on spaces; keys therefore
// must not contain spaces.
void printFigure(const QString& key, double value)
{
    std::printf("figure %s %.6f\n", qPrintable(key), value);
    // Flushed at once so figures already printed reach the parent even if the child stops with an
    // error in a later step.
    std::fflush(stdout);
}

// The first column of the first row, as a number or as text.
qint64 scalar(Database& db, const QString& sql)
{
    // Reads one row only; the statement is reset afterwards so its read is finished before the
    // connection is used again.
    auto st = db.prepare(sql);
    st.step();
    const qint64 value = st.columnInt(0);
    st.reset();
    return value;
}

// Like scalar(), but for a value wanted as text, such as a date.
QString text(Database& db, const QString& sql)
{
    auto st = db.prepare(sql);
    st.step();
    const QString value = st.column(0).toString();
    st.reset();
    return value;
}

// This process's peak resident memory since it started or since resetPeakMemory().
double peakResidentMegabytes()
{
    // On Linux VmHWM is the peak resident size in kB, for example "VmHWM:  153600 kB" gives 150
    // MB.
    QFile status(u"/proc/self/status"_s);
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray& line : status.readAll().split('\n'))
            if (line.startsWith("VmHWM:"))
                return line.mid(6).trimmed().split(' ').first().toDouble() / 1024;
    }
    // Used when /proc is unreadable; on Linux ru_maxrss is in kB too, but it is not lowered by
    // resetPeakMemory().
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024;
}

// Brings the peak down to the memory in use now, so that each step's own peak can be read.
bool resetPeakMemory()
{
    // Writing "5" to clear_refs resets the peak resident size that VmHWM reports to the current
    // size.
    QFile clear(u"/proc/self/clear_refs"_s);
    // Reports failure when the file cannot be opened or written, so the caller can leave out
    // per-step peaks that would not be the step's own.
    return clear.open(QIODevice::WriteOnly) && clear.write("5") == 1;
}

// The program's main window on the whole screen and active, as after a start.
void showMainWindow(TMdiForm& main)
{
    // Shown maximised so that windows opened later have the size and layout they have on the
    // counter screen.
    showMaximizedOnScreen(&main);
    QApplication::setActiveWindow(&main);
    // Warns instead of stopping: the figures are still taken, but keystrokes sent to an inactive
    // window may not arrive.
    if (!QTest::qWaitForWindowActive(&main))
        std::fprintf(stderr, "the main window did not become active; keystrokes may go nowhere\n");
}

// ---- measuring one shop (child process)

class Measurement {
public:
    // Keeps the shop path; each step opens its own connection on it, so no step starts with
    // another's cached state.
    explicit Measurement(const QString& path) : m_path(path) {}

    // From a new connection to the sale screen painted, as at start, in this process; the
    // first run is the one a real start pays. Then whole starts of the program in new processes.
    void startToSaleScreen()
    {
        // The four marks are cumulative times from the same timer; the differences between them
        // give the time of each part.
        Samples open, main, sale, ready;
        for (int run = 0; run < startRuns; ++run) {
            QElapsedTimer timer;
            timer.start();
            // A fresh connection on each run, so every run pays for opening the file and building
            // the shared objects.
            auto db = std::make_unique<Veritabani>(m_path);
            const double opened = milliseconds(timer);
            // The main window works on the connection just opened.
            auto mainWindow = std::make_unique<TMdiForm>(*db);
            showMaximizedOnScreen(mainWindow.get());
            const double mainShown = milliseconds(timer);
            // The sale window opens as at start; processEvents lets it paint before the mark is
            // taken.
            mainWindow->openUrunSatis();
            QCoreApplication::processEvents();
            const double shown = milliseconds(timer);
            // The main window is destroyed before the connection, so no window outlives the data
            // it reads.
            mainWindow.reset();  // with the sale window it owns
            // Objects scheduled for deletion by the windows are deleted inside this run, so their
            // cleanup does not fall into the next run's timing.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            // The first run is the one a real start pays; it is printed alone and left out of the
            // medians.
            if (run == 0) {
                printFigure(u"open_first"_s, opened);
                printFigure(u"main_first"_s, mainShown - opened);
                printFigure(u"sale_window_first"_s, shown - mainShown);
                printFigure(u"ready_first"_s, shown);
                continue;
            }
            open.add(opened);
            main.add(mainShown - opened);
            sale.add(shown - mainShown);
            ready.add(shown);
        }
        // Medians of the six later runs: index int(0.5 × 5 + 0.5) = 3.
        printFigure(u"open_median"_s, open.median());
        printFigure(u"main_median"_s, main.median());
        printFigure(u"sale_window_median"_s, sale.median());
        printFigure(u"ready_median"_s, ready.median());
        // Whole-program starts are measured last, after this process's own windows are gone.
        processStarts();
    }

    void barcodeScans()
    {
        // Its own connection, so the scans are measured against a database no other step has
        // warmed in this object.
        Veritabani db(m_path);
        // The barcodes are chosen before the sale window opens, so drawing them is not timed.
        const std::vector<QString> codes = barcodes(db);
        QMdiArea mdiArea;
        // The sale window in a bare MDI area, without the main window, so only the sale window's
        // work is measured.
        auto* window = openSaleWindow(db, mdiArea);
        QLineEdit* field = window->seriNumarasi;
        Samples handler, processor, shown;
        for (int i = 0; i < scans; ++i) {
            // Clears before scans 20, 40, …, 280: fourteen clears over 300 scans, and the clearing
            // itself is not timed.
            if (i > 0 && i % scansPerBasket == 0) {
                window->ButtonSil->click();
                QCoreApplication::processEvents();
            }
            // The barcode is placed in the field before timing starts, so only the Enter handling
            // is measured.
            field->setText(codes[size_t(i)]);
            QElapsedTimer timer;
            // The processor clock is read before the wall clock starts, so the wall figure cannot
            // be shorter than the processor work it contains.
            const double cpuStart = threadMilliseconds();
            timer.start();
            // keyClick delivers the key at once, so the time until it returns is the Enter
            // handler's own work, without the later repaint.
            QTest::keyClick(field, Qt::Key_Return);
            handler.add(milliseconds(timer));
            processor.add(threadMilliseconds() - cpuStart);
            // Pending updates run here, so "shown" adds the repaint to the handler time.
            QCoreApplication::processEvents();
            shown.add(milliseconds(timer));
        }
        // Closed and deleted before the figures print, so its teardown falls outside the timed
        // scans.
        closeWindow(window);
        printFigure(u"scan_median"_s, handler.median());
        printFigure(u"scan_p95"_s, handler.at(0.95));
        printFigure(u"scan_max"_s, handler.max());
        printFigure(u"scan_cpu_median"_s, processor.median());
        printFigure(u"scan_cpu_p95"_s, processor.at(0.95));
        printFigure(u"scan_painted_median"_s, shown.median());
        // The count belongs to the whole child process, so it includes boxes from steps run before
        // this one.
        printFigure(u"boxes"_s, m_setting.dialogs.shown);
    }

    // What the review windows do for the current sale: the sale's lines on, read, off.
    void soldLinesFilter()
    {
        Veritabani db(m_path);
        // The highest sale number bounds the picks; sale numbers missing under it simply give a
        // switch with no lines.
        const qint64 sales = scalar(db.baglanti, u"SELECT max(SatisNo) FROM Satislar"_s);
        Dataset& lines = db.tableSatilanUrunler;
        Picks picks;
        Samples samples;
        qint64 read = 0;
        for (int i = 0; i < filterSwitches; ++i) {
            // Sale numbers run from 1 up to the highest; a shop with no sales always asks for sale
            // 1.
            const qint64 saleNo = sales > 0 ? 1 + picks.below(sales) : 1;
            QElapsedTimer timer;
            timer.start();
            // The filter is switched off before it is changed, as the review windows do, so the
            // switch costs what theirs costs.
            lines.setFiltered(false);
            lines.setFilter(u"[SatisNo]=%1"_s.arg(saleNo));
            // From here the dataset stands on the sale's first line, so the loop needs no first()
            // of its own.
            lines.setFiltered(true);  // moves to the sale's first line
            // Reads the three fields a review window shows for each line.
            for (; !lines.eof(); lines.next()) {
                lines.money(u"UrunSatisTutari"_s);
                lines.text(u"UrunAdi"_s);
                lines.real(u"BirimAdedi"_s);
                ++read;
            }
            // Turning the filter off is inside the timing, because the windows also leave the
            // dataset unfiltered.
            lines.setFiltered(false);
            samples.add(milliseconds(timer));
        }
        printFigure(u"filter_median"_s, samples.median());
        printFigure(u"filter_max"_s, samples.max());
        // Average lines per switch, showing how much reading each figure includes; for example
        // 1,500 lines over 300 switches is 5.
        printFigure(u"filter_lines"_s, double(read) / filterSwitches);
    }

    // The stock list opened from the menu, a name search typed into it, then its export.
    void stockList()
    {
        // Its own connection and main window; both are destroyed when the step ends.
        Veritabani db(m_path);
        TMdiForm main(db);
        showMainWindow(main);
        // A null result, when nothing or some other window opened, ends the step without search or
        // export figures.
        auto* window = qobject_cast<TformUrunBilgileriD*>(
            timeOpening(main, main.menuUrunBilgileriD, u"stock_open"_s));
        if (!window)
            return;
        nameSearch(window);
        spreadsheetExport(window);
        // Closed after the export, so the search and the export ran on the same window and its
        // data.
        closeWorkWindow(window);
    }

    // A day's sale at the counter: five scans, the receipt prepared as "EVET" would, "TAMAMLA",
    // then the writing step of "HAYIR", which commits the sale to the disk.
    void completingSales()
    {
        Veritabani db(m_path);
        // Drawn before the window opens; on the empty shop this is also where the products to be
        // sold are added.
        const std::vector<QStringList> baskets = saleBaskets(db);
        QMdiArea mdiArea;
        auto* window = openSaleWindow(db, mdiArea);
        // The highest sale number before the step; the number of sales written is its difference
        // from the one after.
        const qint64 lastBefore = scalar(db.baglanti, u"SELECT max(SatisNo) FROM Satislar"_s);
        // Boxes are counted from here, so the refusal figure counts only this step's boxes.
        const int boxesBefore = m_setting.dialogs.shown;
        Samples receipt, question, sale, saleProcessor;
        double firstReceipt = 0;
        int refused = 0;
        for (const QStringList& basket : baskets) {
            // Each barcode is scanned as at the counter and its repaint processed, so the basket
            // is in the sale window before anything is timed.
            for (const QString& barcode : basket) {
                window->seriNumarasi->setText(barcode);
                QTest::keyClick(window->seriNumarasi, Qt::Key_Return);
                QCoreApplication::processEvents();
            }
            QElapsedTimer timer;
            timer.start();
            // The receipt is built from the window's temporary sold lines and the producers'
            // table, as the receipt question would print it.
            const report::PreparedReport prepared = report::prepareReceipt(window->tableGeciciSatilanUrunler,
                                                                             db.tableUreticiler);
            const double prepareTime = milliseconds(timer);
            receipt.add(prepareTime);
            // Compared by address, so the first basket is found even if two baskets held the same
            // barcodes.
            if (&basket == &baskets.front())
                firstReceipt = prepareTime;

            timer.restart();
            // "TAMAMLA": its checks and putting up the receipt question are timed together.
            window->satisiGerceklestirClick();
            question.add(milliseconds(timer));
            // The receipt question is shown here; the boxes' handler does not answer it.
            QCoreApplication::processEvents();  // the receipt question is up

            const double cpuStart = threadMilliseconds();
            timer.restart();
            // A false return means the sale was not written; it is counted as a refusal.
            if (!window->SatisTamamClick())
                ++refused;
            sale.add(milliseconds(timer));
            saleProcessor.add(threadMilliseconds() - cpuStart);
            // Any receipt dialog left open is closed, so the next basket starts on a clear window.
            if (window->FormDialog)
                window->FormDialog->kapatClick();
            QCoreApplication::processEvents();
        }
        const qint64 lastAfter = scalar(db.baglanti, u"SELECT max(SatisNo) FROM Satislar"_s);
        // Lines written for the newest sale; for a written basket this should equal linesPerSale.
        const qint64 lastLines = scalar(db.baglanti, u"SELECT count(*) FROM SatilanUrunler WHERE SatisNo = %1"_s
                                                .arg(lastAfter));
        closeWindow(window);
        printFigure(u"sale_median"_s, sale.median());
        printFigure(u"sale_p95"_s, sale.at(0.95));
        printFigure(u"sale_max"_s, sale.max());
        printFigure(u"sale_cpu_median"_s, saleProcessor.median());
        printFigure(u"question_median"_s, question.median());
        printFigure(u"receipt_first"_s, firstReceipt);
        printFigure(u"receipt_median"_s, receipt.median());
        printFigure(u"receipt_p95"_s, receipt.at(0.95));
        printFigure(u"sales_written"_s, double(lastAfter - lastBefore));
        printFigure(u"sale_lines"_s, double(lastLines));
        // Refusals from false returns plus any box shown during the step, as either means a sale
        // did not go through as planned.
        printFigure(u"sale_refusals"_s, refused + (m_setting.dialogs.shown - boxesBefore));
    }

    // "Stok Satış İptali" opened from the menu on the cash sales, the newest selected; then lines
    // of the newest sales taken back one after the other, each committed to the disk.
    void saleCancellation()
    {
        Veritabani db(m_path);
        TMdiForm main(db);
        showMainWindow(main);
        // Opens the cancellation window from its menu item; a null result ends the step.
        auto* window = qobject_cast<TformUrunSatisIptali*>(
            timeOpening(main, main.MenuUrunSatisIptali, u"cancel_open"_s));
        if (!window)
            return;
        // The sales the window lists when it opens, which are the ones lines can be taken back
        // from.
        printFigure(u"cancel_sales"_s, window->tableSatislar.recordCount());
        // The count before returns; the difference afterwards gives the lines actually taken back.
        const qint64 linesBefore = scalar(db.baglanti, u"SELECT count(*) FROM SatilanUrunler"_s);
        Samples handler, processor;
        // Stops after thirty returns or when no sales are listed.
        while (handler.count() < lineReturns && !window->tableSatislar.isEmpty()) {
            // A discounted sale whose lines have all come back stays listed without lines.
            if (window->tableSatilanUrunler.isEmpty()) {
                // Remembers the current sale, so a move that does not happen can be recognised.
                const qint64 sale = window->tableSatislar.currentKey();
                window->tableSatislar.prior();
                // An unchanged key means the oldest listed sale has been reached, so no sale with
                // lines is left and the loop ends.
                if (window->tableSatislar.currentKey() == sale)
                    break;
                continue;
            }
            QElapsedTimer timer;
            const double cpuStart = threadMilliseconds();
            timer.start();
            // The question "Stok İade Al" asks is answered Yes by the counting dialogs, so the
            // click goes on to write.
            window->stokIadeButton->click();
            handler.add(milliseconds(timer));
            processor.add(threadMilliseconds() - cpuStart);
            // The window's repaint after the return is left outside the timing.
            QCoreApplication::processEvents();
        }
        const qint64 linesAfter = scalar(db.baglanti, u"SELECT count(*) FROM SatilanUrunler"_s);
        closeWorkWindow(window);
        printFigure(u"return_median"_s, handler.median());
        printFigure(u"return_p95"_s, handler.at(0.95));
        printFigure(u"return_max"_s, handler.max());
        printFigure(u"return_cpu_median"_s, processor.median());
        // For example 31,000 lines before and 30,970 after report 30.
        printFigure(u"returned_lines"_s, double(linesBefore - linesAfter));
    }

    // "Masraflar && Giderler" opened from the menu, with its totals of today and of 31 days.
    void expenseBook()
    {
        Veritabani db(m_path);
        TMdiForm main(db);
        showMainWindow(main);
        // When no window opened there is nothing to close; the count of expenses is still printed.
        if (QWidget* window = timeOpening(main, main.Masraflar1, u"expenses_open"_s))
            closeWorkWindow(window);
        printFigure(u"expenses_listed"_s,
                    double(scalar(db.baglanti, u"SELECT count(*) FROM MasrafGiderler"_s)));
    }

    // The day summary and the period window opened from the main window, the period window's
    // statistics over all records, and the best-selling product over all records in the product
    // window reached through "Ürüne Göre Detay".
    void salesReview()
    {
        Veritabani db(m_path);
        TMdiForm main(db);
        showMainWindow(main);
        // The day summary is opened and closed first, so the period window below is not measured
        // while it is open.
        if (QWidget* window = timeOpening(main, main.MenuBugununSatislari, u"day_open"_s))
            closeWorkWindow(window);
        // Kept open after timing, as the statistics and the product window are measured on it.
        auto* period = qobject_cast<TformTumSatislar*>(timeOpening(main, main.MenuTumSatislar, u"period_open"_s));
        if (!period)
            return;
        printFigure(u"period_sales"_s, period->tableSatislar.recordCount());
        Samples statistics, processor;
        for (int run = 0; run < statisticsRuns; ++run) {
            QElapsedTimer timer;
            const double cpuStart = threadMilliseconds();
            timer.start();
            // The click is handled at once, so the timing covers the statistics but not their
            // repaint.
            period->hesapla->click();
            statistics.add(milliseconds(timer));
            processor.add(threadMilliseconds() - cpuStart);
        }
        printFigure(u"period_all_median"_s, statistics.median());
        printFigure(u"period_all_cpu_median"_s, processor.median());

        // From the click to the product window taking its place, including the repaint and the
        // deletions it scheduled.
        QElapsedTimer handOver;
        handOver.start();
        period->urunDetayButton->click();
        QCoreApplication::processEvents();
        // Deletions scheduled by the hand-over are done inside the timing.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        printFigure(u"product_open"_s, milliseconds(handOver));
        const QList<QMdiSubWindow*> frames = main.mdiArea()->subWindowList();
        // The newest subwindow is taken as the product window; any other kind gives null and ends
        // the step.
        auto* product = frames.isEmpty() ? nullptr : qobject_cast<TformUrunlereGoreS*>(frames.last()->widget());
        if (!product)
            return;
        // The product on the most sold lines, whose display is the heaviest a user can ask for.
        const qint64 best = scalar(db.baglanti, u"SELECT UrunNo FROM SatilanUrunler GROUP BY UrunNo "
                                                "ORDER BY count(*) DESC LIMIT 1"_s);
        // The product is chosen by its key in the combo box; if it is not listed, findData returns
        // -1 and the selection is cleared.
        product->urunAdi->setCurrentIndex(product->urunAdi->findData(best, ChoiceKeyRole));
        Samples shown;
        for (int run = 0; run < statisticsRuns; ++run) {
            QElapsedTimer timer;
            timer.start();
            // Synchronous, so only the handler's work is timed.
            product->BtnGosterS->click();
            shown.add(milliseconds(timer));
        }
        printFigure(u"product_best_median"_s, shown.median());
        // The number of days listed for the product, showing how much the figure covers.
        printFigure(u"product_best_days"_s, product->sg->rowCount());
        closeWorkWindow(product);
    }

    // The statistics walked step by step on the last month's sales, scaled to all sales: what
    // the SQL figures are compared with. A step of its own, so that its memory is not counted
    // as the review windows'.
    void statisticsWalk()
    {
        Veritabani db(m_path);
        // Timed before the counts below are taken, so those queries do not warm the data the walk
        // reads.
        const double month = walkMonth(db);
        const double sales = double(scalar(db.baglanti, u"SELECT count(*) FROM Satislar"_s));
        // Sales from 30 days before benchNow on; with benchNow of 9 December 2026 that is from
        // 2026-11-09.
        const double monthSales = double(scalar(db.baglanti, monthSalesSql));
        printFigure(u"walk_month"_s, month);
        // Scaled by the share of the month: for example 400 ms for 1,000 month sales in a shop of
        // 36,000 sales gives 14,400 ms; a shop with no month sales gives 0.
        printFigure(u"walk_all_scaled"_s, monthSales > 0 ? month * sales / monthSales : 0);
    }

    // The cutoff uses the same day as walkMonth(), written in ISO form for the SQL comparison.
    static inline const QString monthSalesSql =
        u"SELECT count(*) FROM Satislar WHERE SatisTarihi >= '%1'"_s.arg(benchNow.date().addDays(-30).toString(Qt::ISODate));

    // The statistics as defined step by step: each sale of the last 30 days, the shared lines
    // filtered to it, the shared products filtered to each line's product.
    static double walkMonth(Veritabani& db)
    {
        QElapsedTimer timer;
        timer.start();
        // A dataset of its own on the sales, while the lines and products use the connection's
        // shared datasets, as the statistics did step by step.
        Dataset satislar(db.baglanti, u"Satislar"_s);
        // The dataset filter takes the date in dd.MM.yyyy form, unlike the ISO form of the SQL
        // count.
        satislar.setFilter(u"[SatisTarihi]>='%1'"_s.arg(benchNow.date().addDays(-30).toString(u"dd.MM.yyyy"_s)));
        satislar.setFiltered(true);
        satislar.open();
        double ciro = 0, maliyet = 0;
        for (satislar.first(); !satislar.eof(); satislar.next()) {
            // Turnover is the sum of each sale's total.
            ciro += satislar.money(u"ToplamTutar"_s).toDouble();
            // The shared lines dataset filtered to this sale's number, as the statistics did one
            // sale at a time.
            db.tableSatilanUrunler.setFilter(u"[SatisNo]='"_s + satislar.text(u"SatisNo"_s) + u"'"_s);
            db.tableSatilanUrunler.setFiltered(true);
            for (db.tableSatilanUrunler.first(); !db.tableSatilanUrunler.eof(); db.tableSatilanUrunler.next()) {
                // The product filter is turned off before it is changed, for each line.
                db.tableUrunler.setFiltered(false);
                db.tableUrunler.setFilter(u"[UrunNo]='"_s + db.tableSatilanUrunler.text(u"UrunNo"_s) + u"'"_s);
                db.tableUrunler.setFiltered(true);
                // Cost is each line's quantity times its product's purchase price; for example 3
                // units at 12.50 add 37.50.
                maliyet += db.tableSatilanUrunler.real(u"BirimAdedi"_s) * db.tableUrunler.money(u"BirimAlisFiyati"_s).toDouble();
            }
        }
        // The filters on the shared datasets are cleared before time is read, so that clearing is
        // part of the figure.
        db.filtreleriKapat();
        const double elapsed = milliseconds(timer);
        // The profit goes out as a figure, to compare with what the statistics window shows for
        // the same days.
        printFigure(u"walk_month_profit"_s, ciro - maliyet);
        return elapsed;
    }

    // The customer windows opened from the main window (the debts from its hot spot), customers
    // chosen in the sale details, and payments taken in the account window.
    void customerAccounts()
    {
        Veritabani db(m_path);
        TMdiForm main(db);
        showMainWindow(main);
        // The helper skips a window that failed to open, so later openings still run.
        const auto close = [](QWidget* window) {
            if (window)
                closeWorkWindow(window);
        };
        close(timeOpening(main, main.MenuYeniMusteri, u"customer_entry_open"_s));
        close(timeOpening(main, main.menuMusteriBilgileriD, u"customer_list_open"_s));
        // The hot spot has no menu item, so the opening is a left click on it and the message
        // names it by hand.
        close(timeOpening(main, [&main] { QTest::mouseClick(main.borclarNoktasi, Qt::LeftButton); }, u"debts_open"_s,
                          u"the hot spot"_s));
        // Kept open so customers can be chosen in it before it is closed.
        QWidget* details = timeOpening(main, main.MenuSatisAyrintilari, u"details_open"_s);
        // Customers are chosen only when the opened window really is the sale details.
        if (auto* window = qobject_cast<TformSatisAyrintilari*>(details))
            chooseCustomers(window);
        close(details);
        QWidget* account = timeOpening(main, main.MenuAylikOdemeler, u"account_open"_s);
        // Payments are taken in the account window while it is open, then it is closed.
        if (auto* window = qobject_cast<TformAylikOdemeler*>(account))
            takePayments(db, window);
        close(account);
    }

    // "Tüm Ürünler Raporu" from the menu: its first page shown in the preview, then every page
    // prepared while the event loop runs, with the longest wait an event had meanwhile. Then
    // the customer list and one customer's sales of the whole ten years, prepared whole.
    void reports()
    {
        Veritabani db(m_path);
        TMdiForm main(db);
        showMainWindow(main);
        QElapsedTimer timer;
        const double cpuStart = threadMilliseconds();
        timer.start();
        // Triggered as from the menu; timing includes building the preview and its first page.
        main.mrnlerRaporu1->trigger();
        // The first preview among the main window's children; without one the report figures are
        // left out.
        auto* preview = main.findChild<report::ReportPreview*>();
        if (!preview) {
            std::fprintf(stderr, "\"Tüm Ürünler Raporu\" showed no preview\n");
            return;
        }
        // Lets the preview paint, so the first figure is the first page on screen.
        QCoreApplication::processEvents();
        printFigure(u"report_first_page"_s, milliseconds(timer));
        double longestWait = 0;
        QElapsedTimer sinceEvent;
        sinceEvent.start();
        // An interval of 0 fires on each turn of the event loop, so the gap between two timeouts
        // is the longest an event waited while pages were being prepared.
        QTimer events;
        events.setInterval(0);
        QObject::connect(&events, &QTimer::timeout, [&] {
            longestWait = std::max(longestWait, milliseconds(sinceEvent));
            sinceEvent.restart();
        });
        events.start();
        QEventLoop loop;
        // The loop ends when the preview reports all pages prepared; if that already happened, the
        // loop is not entered.
        QObject::connect(preview, &report::ReportPreview::prepared, &loop, &QEventLoop::quit);
        if (!preview->isPrepared())
            loop.exec();
        printFigure(u"report_all_pages"_s, milliseconds(timer));
        printFigure(u"report_all_pages_cpu"_s, threadMilliseconds() - cpuStart);
        events.stop();
        printFigure(u"report_longest_wait"_s, longestWait);
        printFigure(u"report_pages"_s, preview->pageCount());
        // Peak since the step began, as measureChild resets the peak before each step.
        printFigure(u"report_peak_mb"_s, peakResidentMegabytes());
        preview->close();
        // The preview's pending deletions are done before the next report, so its memory is freed
        // first.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        timer.restart();
        // Prepared whole without a preview; takeReport hands over the pages.
        const report::PreparedReport customers = musteriBorclariRaporu(db)->takeReport();
        printFigure(u"report_customers"_s, milliseconds(timer));
        printFigure(u"report_customer_pages"_s, double(customers.pages.size()));
        // Customer 0 is left out, so the busiest customer is one with a customer number.
        const qint64 busiest = scalar(db.baglanti, u"SELECT MusteriNo FROM Satislar WHERE MusteriNo > 0 "
                                                   "GROUP BY MusteriNo ORDER BY count(*) DESC LIMIT 1"_s);
        timer.restart();
        // Ten years back from the benchmark's today, covering all the sales the generator makes
        // for that customer.
        const report::PreparedReport sales =
            satisRaporu(db, busiest, benchNow.date().addYears(-10), benchNow.date())->takeReport();
        printFigure(u"report_sales"_s, milliseconds(timer));
        printFigure(u"report_sales_pages"_s, double(sales.pages.size()));
    }

    // The main window's question at start: is any product running out?
    void lowStockCheck()
    {
        Veritabani db(m_path);
        Samples samples;
        // The first check pays for a cold query; the other nineteen give the median, index int(0.5
        // × 18 + 0.5) = 9.
        for (int run = 0; run < lowStockChecks; ++run) {
            QElapsedTimer timer;
            timer.start();
            const bool low = azalanStokVar(db.baglanti);
            const double elapsed = milliseconds(timer);
            if (run == 0) {
                printFigure(u"low_stock_first"_s, elapsed);
                // Whether a product running out was found, as 1 or 0.
                printFigure(u"low_stock_found"_s, low ? 1 : 0);
            } else {
                samples.add(elapsed);
            }
        }
        printFigure(u"low_stock_median"_s, samples.median());
    }

    // "Veritabanını Yedekle": the online backup of the open file into a temporary folder, its
    // check and its rename over the copy of the run before, each waiting for the disk.
    void backups()
    {
        Veritabani db(m_path);
        QTemporaryDir folder;
        // The fixed clock gives the same name each run, so each backup after the first goes over
        // the copy before it.
        const QString target = folder.filePath(yedekDosyaAdi(u"veritabani"_s, Clock::today()));
        Samples later;
        for (int run = 0; run < backupRuns; ++run) {
            QElapsedTimer timer;
            timer.start();
            // Backup, its check and its rename are timed together.
            veritabaniniYedekle(db.baglanti, target);
            if (run == 0)
                printFigure(u"backup_first"_s, milliseconds(timer));
            else
                later.add(milliseconds(timer));
        }
        // Median of the two later runs, where the rename replaces an earlier copy.
        printFigure(u"backup_median"_s, later.median());
        // The size of the last copy, in MB.
        printFigure(u"backup_mb"_s, double(QFileInfo(target).size()) / (1024 * 1024));
    }

    // "Toplu Fiyat Değişiklikleri" on every product: "Fiyatları Değiştir" at +7 % and "Son
    // Değişikliği Geri Al" by turns, each one transaction committed to the disk.
    void priceChanges()
    {
        Veritabani db(m_path);
        // The window is made alone on its own connection, without the main window.
        TformFiyatDegisiklikleri window(db);
        // Set before any run, so every change is +7 %.
        window.zamOrani->setValue(7);
        Samples changes, undos;
        for (int run = 0; run < priceChangeRuns; ++run) {
            QElapsedTimer timer;
            timer.start();
            // Runs 0, 2 and 4 change prices; runs 1, 3 and 5 undo the change just made.
            if (run % 2 == 0) {
                window.degistirClick();
                changes.add(milliseconds(timer));
            } else {
                window.geriAlClick();
                undos.add(milliseconds(timer));
            }
        }
        // Medians of three runs each: index int(0.5 × 2 + 0.5) = 1, the middle one.
        printFigure(u"price_change_median"_s, changes.median());
        printFigure(u"price_change_max"_s, changes.max());
        printFigure(u"price_undo_median"_s, undos.median());
    }

private:
    // The whole start a user waits for: process, libraries, the toolkit, the shop, the windows.
    void processStarts()
    {
        // One sample per whole process start, from launching it to its "ready" line.
        Samples starts;
        for (int run = 0; run < processStartRuns; ++run) {
            QProcess program;
            // The child's errors go straight to this process's error output, while its standard
            // output is read for "ready".
            program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            QElapsedTimer timer;
            timer.start();
            // The program runs itself in start mode; the environment is inherited, so the same
            // offscreen platform and screen apply.
            program.start(QCoreApplication::applicationFilePath(), {u"--start"_s, m_path});
            QByteArray said;
            // Output is gathered until "ready" shows; waitForReadyRead returns false after 60 s
            // without output or when the process ends, which ends the loop.
            while (!said.contains("ready") && program.waitForReadyRead(60000))
                said += program.readAllStandardOutput();
            // Read before the child is waited for, so its teardown is not in the figure.
            const double elapsed = milliseconds(timer);
            program.waitForFinished(-1);
            // One failed start drops both figures, so the table shows them as n/a.
            if (!said.contains("ready")) {
                std::fprintf(stderr, "the program did not reach the sale screen\n");
                return;
            }
            starts.add(elapsed);
        }
        printFigure(u"process_start_median"_s, starts.median());
        printFigure(u"process_start_max"_s, starts.max());
    }

    // Opens a work window from its menu item as the user does, until it is painted, closing it
    // between runs; reports key_first (the one a fresh start pays) and key_median. Returns the
    // window of the last run, still open.
    static QWidget* timeOpening(TMdiForm& main, QAction* item, const QString& key)
    {
        // The menu item's text names the window in the error message when nothing opens.
        return timeOpening(main, [item] { item->trigger(); }, key, item->text());
    }

    static QWidget* timeOpening(TMdiForm& main, const std::function<void()>& open, const QString& key,
                                const QString& what)
    {
        // The main window's MDI area, where each opened window appears as the last subwindow.
        QMdiArea* area = main.findChild<QMdiArea*>();
        Samples later;
        QWidget* window = nullptr;
        for (int run = 0; run < openingRuns; ++run) {
            // The window of the run before is closed first, so each run opens it anew rather than
            // raising an open one.
            if (window)
                closeWorkWindow(window);
            QElapsedTimer timer;
            timer.start();
            open();
            // Opening counts only once pending events have run and the window is painted.
            QCoreApplication::processEvents();
            const double elapsed = milliseconds(timer);
            const QList<QMdiSubWindow*> frames = area->subWindowList();
            // The last subwindow is taken as the one just opened.
            window = frames.isEmpty() ? nullptr : frames.last()->widget();
            // With no subwindow, the error names what failed, and no median is printed for that
            // key.
            if (!window) {
                std::fprintf(stderr, "%s opened no window\n", qPrintable(what));
                return nullptr;
            }
            if (run == 0)
                printFigure(key + u"_first"_s, elapsed);
            else
                later.add(elapsed);
        }
        // Median of the four later openings: index int(0.5 × 3 + 0.5) = 2, the third smallest.
        printFigure(key + u"_median"_s, later.median());
        return window;
    }

    static void closeWorkWindow(QWidget* window)
    {
        // Closing may only schedule deletion; the flush below completes it before the caller goes
        // on.
        window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    static TFormUrunSatis* openSaleWindow(Veritabani& db, QMdiArea& mdiArea)
    {
        // Made in the bare MDI area given; it is deleted by closeWindow().
        auto* window = new TFormUrunSatis(db, &mdiArea, nullptr);
        showMaximizedOnScreen(window);
        // Lets the window paint, so the first scan does not also pay for the first paint.
        QCoreApplication::processEvents();
        return window;
    }

    static void closeWindow(TFormUrunSatis* window)
    {
        // The guard becomes null if closing deletes the window.
        QPointer<TFormUrunSatis> guard(window);
        window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Deletes the window only if closing left it alive; a null pointer is deleted as a no-op.
        delete guard.data();
    }

    // Barcodes picked among all products, the quick-sale ones included, as a day's scans would be.
    std::vector<QString> barcodes(Veritabani& db)
    {
        // The highest product number bounds the picks; quick-sale products are among those numbers
        // too.
        const qint64 products = scalar(db.baglanti, u"SELECT max(UrunNo) FROM Urunler"_s);
        std::vector<QString> codes;
        // A shop with no products scans the same barcode three hundred times, taking the path for
        // an unregistered product.
        if (products == 0) {
            codes.assign(scans, u"8690000000000"_s);  // the "not registered" path
            return codes;
        }
        auto code = db.baglanti.prepare(u"SELECT SeriNumarasi FROM Urunler WHERE UrunNo = ?"_s);
        Picks picks;
        while (int(codes.size()) < scans) {
            // A number between 1 and the highest product number, inclusive.
            code.bind(1, 1 + picks.below(products));
            // A number with no product gives no row, so nothing is added and the loop draws again.
            if (code.step())
                codes.push_back(code.column(0).toString());
            // Reset after each pick, so the same statement is bound again.
            code.reset();
        }
        return codes;
    }

    // Baskets of distinct products with a barcode; an empty shop first gets the few it sells.
    std::vector<QStringList> saleBaskets(Veritabani& db)
    {
        // Five products are added only when the shop has none, so that the sale step has something
        // to sell.
        if (scalar(db.baglanti, u"SELECT count(*) FROM Urunler"_s) == 0) {
            auto add = db.baglanti.prepare(u"INSERT INTO Urunler (UrunAdi, UrunAciklamasi, KategoriNo, UreticiNo, SeriNumarasi, "
                "StoktakiBirimMiktari, BirimAlisFiyati, BarkodFiyat2, BirimSatisFiyati, GrupAdi) "
                "VALUES (?, '', 1, 0, ?, 100, 100000, 125000, 125000, '')"_s);
            for (int i = 1; i <= linesPerSale; ++i) {
                add.bind(1, u"Ürün %1"_s.arg(i));
                // Each added product gets a barcode of its own, distinct from the one the scan
                // step uses on the empty shop.
                add.bind(2, u"869000000010%1"_s.arg(i));
                add.step();
                add.reset();
            }
            // The shared products dataset is reopened so the sale window sees the rows just
            // inserted.
            db.tableUrunler.reopen();
        }
        const qint64 products = scalar(db.baglanti, u"SELECT max(UrunNo) FROM Urunler"_s);
        auto code = db.baglanti.prepare(u"SELECT SeriNumarasi FROM Urunler WHERE UrunNo = ?"_s);
        Picks picks;
        std::vector<QStringList> baskets(sales);
        for (QStringList& basket : baskets) {
            // Each basket keeps drawing until it holds five different non-empty barcodes, so each
            // sale has five distinct lines.
            while (basket.size() < linesPerSale) {
                code.bind(1, 1 + picks.below(products));
                if (code.step()) {
                    const QString barcode = code.column(0).toString();
                    // A product without a barcode cannot be scanned, and a repeated one would add
                    // to an existing line, so both are skipped.
                    if (!barcode.isEmpty() && !basket.contains(barcode))
                        basket << barcode;
                }
                code.reset();
            }
        }
        return baskets;
    }

    // The user clicks into the name field, which shows the current product, and types a first
    // letter over it.
    void nameSearch(TformUrunBilgileriD* window)
    {
        Samples handler, shown;
        qint64 rows = 0;
        // Thirty letters, each typed over the whole field, so each keystroke starts a new search
        // from one letter.
        for (const QChar letter : searchLetters) {
            window->urunAdi->setFocus();
            // The selected text is replaced by the typed letter, as when a user types over the
            // current product's name.
            window->urunAdi->selectAll();
            QCoreApplication::processEvents();
            QElapsedTimer timer;
            timer.start();
            // A printable letter is sent as text with Key_unknown, so non-ASCII letters such as
            // 'ç' and 'ı' arrive as typed.
            QTest::sendKeyEvent(QTest::Click, window->urunAdi, Qt::Key_unknown, QString(letter), Qt::NoModifier);
            handler.add(milliseconds(timer));
            QCoreApplication::processEvents();
            shown.add(milliseconds(timer));
            // Products listed after the search; their average over the letters is the search_rows
            // figure.
            rows += window->dSetUrunler.recordCount();
        }
        // After the last letter the field should hold just 'ı'; otherwise the keystrokes did not
        // reach the field and the figures do not measure searching.
        if (!window->urunAdi->hasFocus() || window->urunAdi->text() != searchLetters.right(1))
            std::fprintf(stderr, "the name field did not take the typing\n");
        printFigure(u"search_median"_s, handler.median());
        printFigure(u"search_p95"_s, handler.at(0.95));
        printFigure(u"search_painted_median"_s, shown.median());
        printFigure(u"search_painted_p95"_s, shown.at(0.95));
        printFigure(u"search_rows"_s, double(rows) / searchLetters.size());
    }

    // "Excel " with the desktop's spreadsheet program replaced: the workbook is written, and
    // opening it is only recorded.
    void spreadsheetExport(TformUrunBilgileriD* window)
    {
        // Workbooks go to a temporary folder, which is removed with its contents when the step
        // ends.
        QTemporaryDir folder;
        spreadsheet::setExportFolder(folder.path());
        QStringList opened;
        // The desktop opener is replaced by one that only records the path, so no spreadsheet
        // program is started.
        spreadsheet::setDesktopOpener([&opened](const QString& path) {
            opened << path;
            return true;
        });
        // Boxes are counted from here, so the empty shop's refusal shows as export_boxes.
        const int boxesBefore = m_setting.dialogs.shown;
        Samples samples;
        for (int run = 0; run < exportRuns; ++run) {
            QElapsedTimer timer;
            timer.start();
            // The click writes the whole workbook before returning, so the timing covers writing
            // all products.
            window->BitBtnExcel->click();
            const double exportTime = milliseconds(timer);
            samples.add(exportTime);
            if (run == 0)
                printFigure(u"export_first"_s, exportTime);
            QCoreApplication::processEvents();
        }
        // The program's own opener and folder are restored once the exports are done.
        spreadsheet::setDesktopOpener(nullptr);
        spreadsheet::setExportFolder(QString());
        printFigure(u"export_median"_s, samples.median());
        printFigure(u"export_boxes"_s, m_setting.dialogs.shown - boxesBefore);
        // Size of the last workbook written; the empty shop, which writes none, gives 0.
        printFigure(u"export_kb"_s, opened.isEmpty() ? 0 : double(QFileInfo(opened.last()).size()) / 1024);
    }

    // A customer clicked in the sale details, until the sales, the first sale's lines and the
    // total spending are painted.
    void chooseCustomers(TformSatisAyrintilari* window)
    {
        DataGrid* grid = window->musteriGrid;
        const int customers = grid->model()->rowCount();
        // With fewer than two customers no choice can move the selection, so no figures are
        // printed.
        if (customers < 2)
            return;
        Picks picks;
        Samples handler, shown;
        qint64 sales = 0;
        for (int i = 0; i < customerChoices; ++i) {
            int row = int(picks.below(customers));
            // Choosing the current row again would change nothing, so it moves to the next row;
            // for example row 3 of 40 becomes 4, and row 39 wraps to 0.
            if (row == grid->currentIndex().row())
                row = (row + 1) % customers;
            QElapsedTimer timer;
            timer.start();
            // Setting the current index, as a click does, starts the loading of that customer's
            // sales.
            grid->setCurrentIndex(grid->model()->index(row, TformSatisAyrintilari::AdiSoyadi));
            handler.add(milliseconds(timer));
            QCoreApplication::processEvents();
            shown.add(milliseconds(timer));
            // Sales listed for the customer; their average over the choices is the details_sales
            // figure.
            sales += window->dsSatislar->rowCount();
        }
        printFigure(u"details_choose_median"_s, handler.median());
        printFigure(u"details_choose_painted_median"_s, shown.median());
        printFigure(u"details_choose_painted_p95"_s, shown.at(0.95));
        printFigure(u"details_choose_painted_max"_s, shown.max());
        printFigure(u"details_sales"_s, double(sales) / customerChoices);
    }

    // "Ödemeyi Gerçekleştir" for 1 lira on customers who owe at least that, spread over the
    // list: the checks, the question (answered at once), the commit waiting for the disk and
    // the list read again. Then the writing step alone.
    void takePayments(Veritabani& db, TformAylikOdemeler* window)
    {
        const DatasetModel* model = window->dsMusteriler;
        std::vector<int> owing;
        for (int row = 0; row < model->rowCount(); ++row) {
            // The raw value of the total debt, not its displayed text; an empty cell is skipped.
            const QVariant debt = model->index(row, TformAylikOdemeler::ToplamBorc).data(DatasetModel::RawValueRole);
            if (!debt.isNull() && debt.value<Money>() >= Money::fromLira(2))
                owing.push_back(row);
        }
        // With no customer owing enough, no payment is taken and no payment figures are printed.
        if (owing.empty())
            return;
        const qint64 before = scalar(db.baglanti, u"SELECT count(*) FROM Odemeler"_s);
        const int boxesBefore = m_setting.dialogs.shown;
        Samples handler, processor, written;
        std::vector<qint64> paid;
        for (int i = 0; i < payments; ++i) {
            // Spreads thirty payments over the owing rows: with 90 rows, payment 10 goes to row
            // owing[10 × 90 / 30] = owing[30]; with fewer than thirty rows, rows repeat.
            const int row = owing[size_t(i) * owing.size() / payments];
            window->musteriGrid->setCurrentIndex(model->index(row, TformAylikOdemeler::AdiSoyadi));
            // Each payment is 1 lira.
            window->yapilanOdeme->setText(u"1"_s);
            QCoreApplication::processEvents();
            // Read after the selection has been processed, so it is the number of the customer who
            // is paid.
            paid.push_back(window->dSetMusteriler.number(u"MusteriNo"_s));
            const double cpuStart = threadMilliseconds();
            QElapsedTimer timer;
            timer.start();
            // The click's checks, its question, the commit and the list read again are timed
            // together.
            window->satisiGerceklestir->click();
            handler.add(milliseconds(timer));
            processor.add(threadMilliseconds() - cpuStart);
            QCoreApplication::processEvents();
        }
        // The same customers paid again through the writing step alone, to separate the write from
        // the window's work.
        for (const qint64 customer : paid) {
            QElapsedTimer timer;
            timer.start();
            borcOdemesiYap(db.baglanti, customer, Money::fromLira(1));
            written.add(milliseconds(timer));
        }
        const qint64 after = scalar(db.baglanti, u"SELECT count(*) FROM Odemeler"_s);
        printFigure(u"pay_median"_s, handler.median());
        printFigure(u"pay_p95"_s, handler.at(0.95));
        printFigure(u"pay_max"_s, handler.max());
        printFigure(u"pay_cpu_median"_s, processor.median());
        printFigure(u"pay_write_median"_s, written.median());
        // Counts every payment row added, the window's and the writing step's together.
        printFigure(u"pay_written"_s, double(after - before));
        printFigure(u"pay_boxes"_s, m_setting.dialogs.shown - boxesBefore);
    }

    QString m_path;
    // One setting for all steps of the child, so the box counter keeps rising across them.
    ChildSetting m_setting;
};

// ---- what is measured

using Figures = QMap<QString, double>;

// A column of the table, with the figures its child process reported.
struct Shop {
    QString title;  // the column heading
    int scale = 0;  // of the large shop; 0 for the empty shop
    QString path;   // the file kept (or the temporary empty one)
    // Key to value, as parsed from the child's output; a missing key prints as n/a.
    Figures figures;
};

// A figure in the table: milliseconds unless the unit says otherwise; target 0 means none.
struct Row {
    // The figure's key as printed by the child; two rows may share a key to hold it to different
    // targets.
    QString key;
    QString caption;
    double target = 0;
    QString unit = u"ms"_s;
    // For example 1 means the target is checked on the empty and large shops but not on the 3×
    // one.
    int upToScale = 0;  // the target holds on the shops up to this scale; 0: on every shop
};

// A named step of the table, the code that runs it in the child and the rows that print its
// figures.
struct Step {
    const char* name;  // for --only
    // Run in the child, on the one Measurement shared by all steps there.
    std::function<void(Measurement&)> measure;
    // Printed in this order, under the step's figures.
    std::vector<Row> rows;
    // What the figures were taken on, in a sentence or two under the table.
    std::function<QString(const std::vector<Shop>&)> note;
};

QString number(double value, int decimals = 0)
{
    // A fixed locale, so the figures print the same on any machine.
    return QLocale(QLocale::English).toString(value, 'f', decimals);
}

// "1,333 (large), 4,000 (3×)": a figure of each generated shop.
QString perGeneratedShop(const std::vector<Shop>& shops, const QString& key, int decimals = 0)
{
    // The empty shop (scale 0) is left out; a shop without the figure gives 0.
    QStringList parts;
    for (const Shop& shop : shops)
        if (shop.scale > 0)
            parts << u"%1 (%2)"_s.arg(number(shop.figures.value(key), decimals), shop.title);
    // For example "1,333 (large), 4,000 (3×)".
    return parts.join(u", "_s);
}

double emptyShops(const std::vector<Shop>& shops, const QString& key)
{
    // The empty shop is always the first in the list runBenchmark builds.
    return shops.empty() ? 0 : shops.front().figures.value(key);
}

// In the order they run: the stock list goes before the sales, which give the empty shop the
// products they sell.
const std::vector<Step>& steps()
{
    // Built once and shared by parent and children, so a step name means the same work in both;
    // some keys appear twice with different targets for different shops.
    static const std::vector<Step> table = {
        {"start",
         [](Measurement& m) { m.startToSaleScreen(); },
         {
             {"open_first", "open connection and shared objects, first"},
             {"open_median", "open connection and shared objects, median"},
             {"main_first", "main window created and shown, first"},
             {"main_median", "main window created and shown, median"},
             {"sale_window_first", "sale window opened and painted, first"},
             {"sale_window_median", "sale window opened and painted, median"},
             {"ready_first", "start to sale screen in one process, first"},
             {"ready_median", "start to sale screen in one process, median"},
             {"process_start_median", "start to sale screen, whole program, median", 500},
             {"process_start_max", "start to sale screen, whole program, slowest", 500},
         },
         [](const std::vector<Shop>&) {
             // Counts come from the constants, so the note stays true if a run count is changed.
             return u"Start: in one process %1 times (\"first\" is the first, \"median\" the median of "
                                   "the others); the whole program %2 times, from starting its process to the sale "
                                   "screen painted."_s
                 .arg(startRuns)
                 .arg(processStartRuns);
         }},
        {"scan",
         [](Measurement& m) { m.barcodeScans(); },
         {
             {"scan_median", "barcode scan, Enter handler, median", 5},
             {"scan_p95", "barcode scan, Enter handler, 95th percentile", 5},
             {"scan_max", "barcode scan, Enter handler, slowest"},
             {"scan_cpu_median", "barcode scan, processor time, median"},
             {"scan_cpu_p95", "barcode scan, processor time, 95th percentile"},
             {"scan_painted_median", "barcode scan with repaint, median"},
         },
         [](const std::vector<Shop>& shops) {
             // On the empty shop every scan takes the "not registered" path, so the box count
             // shows how many boxes that path showed.
             return u"Scans: %1 barcodes, basket cleared every %2 lines (empty shop: the \"not "
                                   "registered\" path, %3 boxes)."_s
                 .arg(scans)
                 .arg(scansPerBasket)
                 .arg(emptyShops(shops, u"boxes"_s));
         }},
        {"filter",
         [](Measurement& m) { m.soldLinesFilter(); },
         {
             {"filter_median", "[SatisNo]=n filter on, lines read, off, median"},
             {"filter_max", "[SatisNo]=n filter on, lines read, off, slowest"},
         },
         [](const std::vector<Shop>& shops) {
             // Average lines per filter switch, per generated shop, to two decimals.
             return u"Filter: %1 random sales, lines each on average: %2."_s
                 .arg(filterSwitches)
                 .arg(perGeneratedShop(shops, u"filter_lines"_s, 2));
         }},
        {"stock",
         [](Measurement& m) { m.stockList(); },
         {
             {"stock_open_first", "open stock list from the menu (painted), first", 300},
             {"stock_open_median", "open stock list from the menu (painted), median", 300},
             {"search_median", "stock list name search, keystroke handler, median"},
             {"search_p95", "stock list name search, keystroke handler, 95th"},
             {"search_painted_median", "stock list name search, with repaint, median"},
             {"search_painted_p95", "stock list name search, with repaint, 95th", 30},
             {"export_first", "export all products (\"Excel \"), first", 3000},
             {"export_median", "export all products (\"Excel \"), median", 3000},
         },
         [](const std::vector<Shop>& shops) {
             // The empty shop lists no products, so its export is refused with a box rather than
             // written.
             return u"Stock list: opened %1 times in the main window; %2 first letters typed, products "
                                   "listed each on average: %3; %4 exports, workbook KB: %5 (empty shop: refused "
                                   "with a box, %6)."_s
                 .arg(openingRuns)
                 .arg(searchLetters.size())
                 .arg(perGeneratedShop(shops, u"search_rows"_s))
                 .arg(exportRuns)
                 .arg(perGeneratedShop(shops, u"export_kb"_s))
                 .arg(emptyShops(shops, u"export_boxes"_s));
         }},
        {"sale",
         [](Measurement& m) { m.completingSales(); },
         {
             {"sale_median", "sale of 5 lines written (SatisTamamClick), median", 20},
             {"sale_p95", "sale of 5 lines written, 95th percentile", 20},
             {"sale_max", "sale of 5 lines written, slowest"},
             {"sale_cpu_median", "sale of 5 lines written, processor time, median"},
             {"question_median", "\"TAMAMLA\": checks, receipt question up, median"},
             {"receipt_first", "receipt prepared for 5 lines, first"},
             {"receipt_median", "receipt prepared for 5 lines, median", 20},
             {"receipt_p95", "receipt prepared for 5 lines, 95th percentile", 20},
         },
         [](const std::vector<Shop>& shops) {
             // Refusals are added over all shops, the empty one included.
             double refusals = 0;
             QStringList written;
             for (const Shop& shop : shops) {
                 refusals += shop.figures.value(u"sale_refusals"_s);
                 written << u"%1 (%2, last with %3 lines)"_s
                                .arg(shop.figures.value(u"sales_written"_s))
                                .arg(shop.title)
                                .arg(shop.figures.value(u"sale_lines"_s));
             }
             // The empty shop's sales sell the products saleBaskets added for them.
             return u"Sales: %1 baskets of %2 scanned products (the empty shop's on %2 products added "
                                   "for them); written %3; %4 refusals; each commit waits for the disk. Receipt: "
                                   "prepared, not printed."_s
                 .arg(sales)
                 .arg(linesPerSale)
                 .arg(written.join(u", "_s))
                 .arg(refusals);
         }},
        {"cancel",
         [](Measurement& m) { m.saleCancellation(); },
         {
             {"cancel_open_first", "open \"Stok Satış İptali\" on the cash sales, first", 500},
             {"cancel_open_median", "open \"Stok Satış İptali\" on the cash sales, median", 500},
             {"return_median", "line return, committed to the disk, median", 20},
             {"return_p95", "line return, committed to the disk, 95th percentile", 20},
             {"return_max", "line return, committed to the disk, slowest"},
             {"return_cpu_median", "line return, processor time, median"},
         },
         [](const std::vector<Shop>& shops) {
             // The figures come from each generated shop's own cancellation step.
             return u"Cancellation: opened %1 times in the main window, cash sales listed: %2; up to %3 "
                                   "lines of the newest cash sales taken back (\"Stok İade Al\", answered Yes), "
                                   "lines returned: %4."_s
                 .arg(openingRuns)
                 .arg(perGeneratedShop(shops, u"cancel_sales"_s))
                 .arg(lineReturns)
                 .arg(perGeneratedShop(shops, u"returned_lines"_s));
         }},
        {"expenses",
         [](Measurement& m) { m.expenseBook(); },
         {
             {"expenses_open_first", "open the expense book with its totals, first", 200},
             {"expenses_open_median", "open the expense book with its totals, median", 200},
         },
         [](const std::vector<Shop>& shops) {
             // The count is of every expense row in the shop.
             return u"Expenses: opened %1 times in the main window; expenses listed: %2."_s
                 .arg(openingRuns)
                 .arg(perGeneratedShop(shops, u"expenses_listed"_s));
         }},
        {"review",
         [](Measurement& m) { m.salesReview(); },
         {
             {"day_open_first", "open \"Bugünün Satışları\" with its figures, first", 100},
             {"day_open_median", "open \"Bugünün Satışları\" with its figures, median", 100},
             {"period_open_first", "open \"Stok Raporları\" on all sales, first", 500},
             {"period_open_median", "open \"Stok Raporları\" on all sales, median", 500},
             {"period_all_median", "\"İstatistikleri Hesapla\", all records, median", 1000, "ms", 1},
             {"period_all_median", "\"İstatistikleri Hesapla\", all records, median (3×)", 2000},
             {"period_all_cpu_median", "\"İstatistikleri Hesapla\", all records, processor time, median"},
             {"product_open", "\"Ürüne Göre Detay\": product window in its place"},
             {"product_best_median", "\"Göster\", best-selling product, all records, median", 300},
         },
         [](const std::vector<Shop>& shops) {
             // The statistics count is used twice, for the statistics and for the product display.
             return u"Review: each window opened %1 times in the main window; sales listed: %2; the "
                    "statistics %3 times; the best-selling product shown %3 times, days listed: %4."_s
                 .arg(openingRuns)
                 .arg(perGeneratedShop(shops, u"period_sales"_s))
                 .arg(statisticsRuns)
                 .arg(perGeneratedShop(shops, u"product_best_days"_s));
         }},
        {"walk",
         [](Measurement& m) { m.statisticsWalk(); },
         {
             {"walk_month", "statistics walked step by step, last 30 days"},
             {"walk_all_scaled", "statistics walked step by step, scaled to all records"},
         },
         [](const std::vector<Shop>& shops) {
             // The ratio of the scaled walk to the statistics figure: for example 14,400 ms over
             // 900 ms prints "16× (large)"; a shop without a statistics figure is skipped.
             QStringList ratios;
             for (const Shop& shop : shops)
                 if (shop.scale > 0 && shop.figures.value(u"period_all_median"_s) > 0)
                     ratios << u"%1× (%2)"_s.arg(number(shop.figures.value(u"walk_all_scaled"_s)
                                                         / shop.figures.value(u"period_all_median"_s)),
                                                  shop.title);
             // The walk's figures are taken in the same child after the review step, so the notes
             // say so.
             return u"Walk: the statistics as defined step by step (each sale of the last 30 days, the shared lines "
                    "filtered to it, the shared products to each line's product), timed once and scaled by all "
                    "sales over those; it is this many times slower than \"İstatistikleri Hesapla\" (with the "
                    "review step run before it): %1."_s
                 .arg(ratios.join(u", "_s));
         }},
        {"accounts",
         [](Measurement& m) { m.customerAccounts(); },
         {
             {"customer_entry_open_first", "open customer entry (\"Müşteri\"), first", 300},
             {"customer_entry_open_median", "open customer entry (\"Müşteri\"), median", 300},
             {"customer_list_open_first", "open customer list (\"Cari Listesi\"), first", 300},
             {"customer_list_open_median", "open customer list (\"Cari Listesi\"), median", 300},
             {"debts_open_first", "open debts from the hot spot, first", 300},
             {"debts_open_median", "open debts from the hot spot, median", 300},
             {"details_open_first", "open customer sale details, first", 300},
             {"details_open_median", "open customer sale details, median", 300},
             {"account_open_first", "open account list (\"Cari Liste ve Borç\"), first", 300},
             {"account_open_median", "open account list (\"Cari Liste ve Borç\"), median", 300},
             {"details_choose_median", "sale details, customer chosen, handler, median"},
             {"details_choose_painted_median", "sale details, customer chosen, painted, median", 50},
             {"details_choose_painted_p95", "sale details, customer chosen, painted, 95th", 50},
             {"details_choose_painted_max", "sale details, customer chosen, painted, slowest"},
             {"pay_median", "payment taken (committed to disk), median", 20},
             {"pay_p95", "payment taken (committed to disk), 95th percentile", 20},
             {"pay_max", "payment taken (committed to disk), slowest"},
             {"pay_cpu_median", "payment taken, processor time, median"},
             {"pay_write_median", "payment writing step alone, median"},
         },
         [](const std::vector<Shop>& shops) {
             // Payments and customer choices are counted per generated shop.
             return u"Customers: each window opened %1 times in the main window; %2 customers chosen in "
                                   "the sale details, sales listed each on average: %3; %4 payments of 1 lira through "
                                   "the account window, each commit waiting for the disk (written: %5; boxes: %6), "
                                   "then %4 by the writing step alone."_s
                 .arg(openingRuns)
                 .arg(customerChoices)
                 .arg(perGeneratedShop(shops, u"details_sales"_s))
                 .arg(payments)
                 .arg(perGeneratedShop(shops, u"pay_written"_s))
                 .arg(perGeneratedShop(shops, u"pay_boxes"_s));
         }},
        {"reports",
         [](Measurement& m) { m.reports(); },
         {
             {"report_first_page", "\"Tüm Ürünler Raporu\": first page in the preview", 1000},
             {"report_all_pages", "\"Tüm Ürünler Raporu\": all pages prepared", 3000, "ms", 1},
             {"report_all_pages_cpu", "\"Tüm Ürünler Raporu\": all pages, processor time"},
             {"report_longest_wait", "\"Tüm Ürünler Raporu\": longest wait for an event", 100},
             {"report_peak_mb", "\"Tüm Ürünler Raporu\": peak resident memory", 250, "MB", 1},
             {"report_customers", "\"Müşteri Borçları Raporu\" prepared whole"},
             {"report_sales", "\"Satışlar Raporu\", busiest customer, ten years, whole"},
         },
         [](const std::vector<Shop>& shops) {
             // Pages are counted per generated shop for each of the three reports.
             return u"Reports: the stock report from the menu, timed to its first page painted in the preview "
                    "and to its last page prepared while the event loop runs (the longest wait is the longest "
                    "gap between two turns of the event loop meanwhile); pages: %1. The customer report "
                    "(pages: %2) and the sales report of the customer with the most sales over ten years "
                    "(pages: %3) prepared whole, without a preview."_s
                 .arg(perGeneratedShop(shops, u"report_pages"_s))
                 .arg(perGeneratedShop(shops, u"report_customer_pages"_s))
                 .arg(perGeneratedShop(shops, u"report_sales_pages"_s));
         }},
        {"lowstock",
         [](Measurement& m) { m.lowStockCheck(); },
         {
             {"low_stock_first", "low-stock check at start, first", 10},
             {"low_stock_median", "low-stock check at start, median", 10},
         },
         [](const std::vector<Shop>& shops) {
             // 1 or 0 per generated shop.
             return u"Low stock: the main window's check at start, %1 times; a product running out found: %2."_s
                 .arg(lowStockChecks)
                 .arg(perGeneratedShop(shops, u"low_stock_found"_s));
         }},
        {"prices",
         [](Measurement& m) { m.priceChanges(); },
         {
             {"price_change_median", "bulk price change, all products, median", 1000, "ms", 1},
             {"price_change_median", "bulk price change, all products, median", 3000},
             {"price_change_max", "bulk price change, all products, slowest"},
             {"price_undo_median", "its undo, all products, median"},
         },
         [](const std::vector<Shop>&) {
             // Only counts from the constants are printed; the figures are in the rows.
             return u"Bulk price change: the window's \"Fiyatları Değiştir\" at +7 % on every product and "
                    "\"Son Değişikliği Geri Al\" by turns, %1 times, each one transaction committed to the disk, "
                    "the shared products object read afresh."_s
                 .arg(priceChangeRuns);
         }},
        {"backup",
         [](Measurement& m) { m.backups(); },
         {
             {"backup_first", "back up the shop file (\"Veritabanını Yedekle\"), first", 3000, "ms", 1},
             {"backup_median", "back up the shop file, median", 3000, "ms", 1},
         },
         [](const std::vector<Shop>& shops) {
             // Copy size per generated shop in MB, to one decimal.
             return u"Backup: %1 times over the same name in a temporary folder, checked with "
                                   "PRAGMA quick_check and renamed; copy MB: %2."_s
                 .arg(backupRuns)
                 .arg(perGeneratedShop(shops, u"backup_mb"_s, 1));
         }},
    };
    // Returns the same table on every call.
    return table;
}

// The highest peak the child saw over all its steps, held to 150 MB on every shop.
const Row peakMemoryRow{"peak_mb", "peak resident memory", 150, "MB"};

// For example the step "scan" gives the key "peak_mb_scan".
QString stepPeakKey(const Step& step) { return u"peak_mb_%1"_s.arg(QLatin1String(step.name)); }

// ---- child processes

// The offscreen platform's notes about window hints and raising the receipt question say
// nothing about the figures.
QtMessageHandler standardMessages = nullptr;
// Drops only warnings holding one of three phrases; every other message goes to the handler that
// was installed before.
void quietOffscreenNotes(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg
        && (message.contains(QLatin1String("propagateSizeHints")) || message.contains(QLatin1String("XDG_RUNTIME_DIR"))
            || message.contains(QLatin1String("does not support raise()"))))
        return;
    standardMessages(type, context, message);
}

// dukkano_bench --measure <file> <step,step,...>
int measureChild(int argc, char** argv)
{
    // Installed before the application object, so warnings given while the platform starts are
    // filtered too.
    standardMessages = qInstallMessageHandler(quietOffscreenNotes);
    QApplication app(argc, argv);
    // Step names are separated by commas, as measureInChild joins them.
    const QStringList wanted = QString::fromLocal8Bit(argv[3]).split(QLatin1Char(','));
    try {
        // Its ChildSetting sets the settings folder, clock and boxes before any step runs.
        Measurement measurement(QString::fromLocal8Bit(argv[2]));
        double peak = 0;
        // Steps run in the table's order, whatever order --only gave them in.
        for (const Step& step : steps()) {
            if (!wanted.contains(QLatin1String(step.name)))
                continue;
            // The peak before the reset still counts toward the process peak, so memory reached
            // before this step is not lost.
            peak = std::max(peak, peakResidentMegabytes());
            const bool reset = resetPeakMemory();
            step.measure(measurement);
            const double stepPeak = peakResidentMegabytes();
            // A per-step peak is printed only if the reset worked; otherwise it could hold an
            // earlier step's peak.
            if (reset)
                printFigure(stepPeakKey(step), stepPeak);
            peak = std::max(peak, stepPeak);
        }
        // Printed after all steps, so an exception leaves it out while earlier figures stay
        // printed.
        printFigure(peakMemoryRow.key, peak);
    } catch (const std::exception& e) {
        // An exception ends the child with exit code 1, which the parent reports; the figures
        // already printed are still read.
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}

// dukkano_bench --start <file>: the program's start up to the sale screen painted, then "ready".
int startChild(int argc, char** argv)
{
    // Same quieting as the measuring child, so only real errors reach the parent.
    standardMessages = qInstallMessageHandler(quietOffscreenNotes);
    QApplication app(argc, argv);
    // The fixed clock and counted boxes apply, so the start does the same work as in the measuring
    // child.
    ChildSetting setting;
    try {
        Veritabani db(QString::fromLocal8Bit(argv[2]));
        TMdiForm main(db);
        showMaximizedOnScreen(&main);
        // The sale window opens as at start and is painted before "ready" is printed.
        main.openUrunSatis();
        QCoreApplication::processEvents();
        // The parent looks for this word in the output to stop its timer.
        std::printf("ready\n");
        // Flushed at once, so the parent's timer stops without waiting for the child to end.
        std::fflush(stdout);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}

// ---- the table (parent process)

// A counter's screen for the children: the offscreen platform's own is 800 x 600.
bool writeScreenFile(const QString& path)
{
    // The offscreen platform reads this file through QT_QPA_PLATFORM, giving the children a
    // counter-sized screen.
    QFile file(path);
    // Succeeds only if the file opens and something is written.
    return file.open(QIODevice::WriteOnly)
        && file.write(R"({"screens": [{"name": "counter", "x": 0, "y": 0, "width": 1920, "height": 1080,
                         "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
        > 0;
}

Figures measureInChild(const QString& path, const QStringList& stepNames, const QString& screenFile)
{
    // One child per shop, so each shop's memory and caches start from nothing.
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The offscreen platform with the screen file, so the children need no display.
    env.insert(u"QT_QPA_PLATFORM"_s, u"offscreen:configfile="_s + screenFile);
    child.setProcessEnvironment(env);
    // The child's errors appear in the parent's error output; its standard output carries the
    // figures.
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(),
                {u"--measure"_s, path, stepNames.join(QLatin1Char(','))});
    // No time limit: a large shop may take long to measure.
    child.waitForFinished(-1);
    Figures figures;
    for (const QByteArray& line : child.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> parts = line.split(' ');
        // Only well-formed figure lines are taken; other output is ignored.
        if (parts.size() == 3 && parts[0] == "figure")
            figures.insert(QString::fromLatin1(parts[1]), parts[2].toDouble());
    }
    // A failed child is reported, but the figures it printed before failing are still returned.
    if (child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
        std::fprintf(stderr, "measuring %s failed (exit code %d)\n", qPrintable(path), child.exitCode());
    return figures;
}

// Other work on the machine shows in the slowest figures; the table says how busy it was.
QString loadAverage()
{
    // The first three fields are the load averages over one, five and fifteen minutes.
    QFile file(u"/proc/loadavg"_s);
    if (!file.open(QIODevice::ReadOnly))
        return u"unknown"_s;
    // For example "0.52 0.61 0.70 1/345 6789" gives "0.52 0.61 0.70".
    return QString::fromLatin1(file.readAll()).section(QLatin1Char(' '), 0, 2);
}

// A copy that is on the disk before the measuring starts, so that writing it back does not
// compete with the commits being timed.
bool copyToDisk(const QString& from, const QString& to)
{
    // QFile::copy does not overwrite an existing file, so the target must be absent.
    if (!QFile::copy(from, to))
        return false;
    // The copy is opened again only to be flushed to the disk.
    const int fd = ::open(QFile::encodeName(to).constData(), O_RDONLY);
    if (fd < 0)
        return false;
    // The copy counts as ready only if fsync succeeds; the descriptor is closed either way.
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

// Makes the shop when its file is missing, brings a kept one to the current schema, and says
// what it holds; a kept file that is not what the generator makes today is pointed out.
QString prepareGeneratedShop(const Shop& shop, QTextStream& out)
{
    // The shop's expected contents at its scale, used both to generate it and to check a kept
    // file.
    const LargeShopSize size = LargeShopSize::scaled(shop.scale);
    QString made = u"kept file reused"_s;
    // A kept file is reused as it is; only a missing one is generated.
    if (!QFileInfo::exists(shop.path)) {
        out << "Generating the " << shop.title << " shop in " << shop.path << " ..." << Qt::endl;
        // Makes the folder first, as the 3× shop lives in a subfolder of its own.
        QDir().mkpath(QFileInfo(shop.path).path());
        QElapsedTimer timer;
        timer.start();
        // std::clock gives this process's processor time, printed beside the wall time of
        // generating.
        const double processorStart = double(std::clock()) / CLOCKS_PER_SEC;
        // The generated shop ends on the benchmark's today, so a shop made on any day is the same.
        makeLargeShopFile(shop.path, size, benchNow.date());
        made = u"generated in %1 s (%2 s of processor time)"_s
                   .arg(milliseconds(timer) / 1000, 0, 'f', 1)
                   .arg(double(std::clock()) / CLOCKS_PER_SEC - processorStart, 0, 'f', 1);
    }
    Database db(shop.path);
    // Brings a kept file to the current schema before it is counted or measured.
    prepareSchema(db);
    const auto count = [&db](const char* table) {
        return scalar(db, u"SELECT count(*) FROM %1"_s.arg(QLatin1String(table)));
    };
    // Each count is its own query through the counting helper.
    const qint64 products = count("Urunler"), customers = count("Musteriler"), sales = count("Satislar"),
                 lines = count("SatilanUrunler"), expenses = count("MasrafGiderler");
    // Dates are read as ISO text; an empty sales table gives invalid dates.
    const QDate first = QDate::fromString(text(db, u"SELECT min(SatisTarihi) FROM Satislar"_s), Qt::ISODate);
    const QDate last = QDate::fromString(text(db, u"SELECT max(SatisTarihi) FROM Satislar"_s), Qt::ISODate);
    QString description = u"%1 products, %2 customers, %3 sales, %4 sold lines, %5 payments, %6 expenses; "
                                         "sales from %7 to %8; %9 MB, %10"_s
                              .arg(number(products), number(customers), number(sales), number(lines),
                                   number(count("Odemeler")), number(expenses), first.toString(Qt::ISODate),
                                   last.toString(Qt::ISODate))
                              .arg(number(double(QFileInfo(shop.path).size()) / (1024 * 1024), 1), made);
    // The file matches the generator only if every count and both end dates do; for example 20,000
    // sales of 3 lines each must give 60,000 sold lines.
    const bool asGenerated = products == size.products && customers == size.customers && sales == size.sales
        && lines == qint64(size.sales) * size.linesPerSale && expenses == size.expenses
        && first == size.firstDay(benchNow.date()) && last == benchNow.date();
    // A mismatched file is still measured; the note only says it differs.
    if (!asGenerated)
        description += u"\n    NOTE: not the shop the generator makes today (an older generator's, or "
                                      "another); remove the file to have it made afresh"_s;
    return description;
}

// 1 → "large", 3 → "3×".
QString shopTitle(int scale) { return scale == 1 ? u"large"_s : u"%1×"_s.arg(scale); }

class Table {
public:
    // Holds the shops by reference, so they must outlive the table.
    Table(QTextStream& out, const std::vector<Shop>& shops) : m_out(out), m_shops(shops) {}

    void header()
    {
        QStringList titles;
        for (const Shop& shop : m_shops)
            titles << shop.title;
        line(u"figure"_s, titles, u"target"_s, QString());
        // The rule spans the caption, one column per shop and the target and verdict: with three
        // shops 52 + 13 × 3 + 32 = 123 dashes.
        m_out << QString(captionWidth + columnWidth * int(m_shops.size()) + 32, QLatin1Char('-')) << '\n';
    }

    // A row no shop has a figure for (its step not run) is left out.
    void row(const Row& r)
    {
        const QString& key = r.key;
        const QString& unit = r.unit;
        QStringList values;
        bool any = false, met = true;
        for (const Shop& shop : m_shops) {
            // A shop without the figure prints n/a and does not change the verdict.
            if (!shop.figures.contains(key)) {
                values << u"n/a"_s;
                continue;
            }
            const double value = shop.figures[key];
            any = true;
            // Only shops within the row's scale are checked; a row with no scale limit checks
            // every shop, the empty one included.
            if (r.upToScale == 0 || shop.scale <= r.upToScale)
                met = met && value < r.target;
            // Milliseconds with two decimals, other units with one, for example "12.34 ms" and
            // "148.2 MB".
            values << u"%1 %2"_s.arg(value, 0, 'f', unit == QLatin1String("ms") ? 2 : 1).arg(unit);
        }
        // No shop has the figure when its step was not run, so the row is left out.
        if (!any)
            return;
        const bool hasTarget = r.target > 0;
        const QString shopsHeld = r.upToScale > 0 ? u" (%1)"_s.arg(shopTitle(r.upToScale)) : QString();
        // For example "< 1000 ms (large)"; a row without a target gets neither target nor verdict.
        line(r.caption, values, hasTarget ? u"< %1 %2%3"_s.arg(r.target).arg(unit).arg(shopsHeld) : QString(),
             hasTarget ? (met ? u"met"_s : u"MISSED"_s) : QString());
    }

private:
    // Widths fixed so the columns line up; longer captions push the row out.
    static constexpr int captionWidth = 52;
    static constexpr int columnWidth = 13;

    void line(const QString& caption, const QStringList& values, const QString& target, const QString& verdict)
    {
        // Captions are padded on the right and values on the left, so the numbers line up.
        m_out << caption.leftJustified(captionWidth);
        for (const QString& value : values)
            m_out << value.rightJustified(columnWidth);
        m_out << "   " << target.leftJustified(20) << verdict << '\n';
    }

    QTextStream& m_out;
    // Held by reference; runBenchmark keeps the shops alive while the table prints.
    const std::vector<Shop>& m_shops;
};


// The large shop where the program would open it; the others in a folder of their own each.
QString keptPath(const QString& folder, int scale)
{
    // Scale 1 is the default file in the folder; 3 is the default file under "3x" in the folder.
    const QDir dir(folder);
    return scale == 1 ? dir.absoluteFilePath(Veritabani::defaultPath())
                      : dir.absoluteFilePath(u"%1x/%2"_s.arg(scale).arg(Veritabani::defaultPath()));
}

int runBenchmark(const QString& folderGiven, const QStringList& stepNames)
{
    QTextStream out(stdout);
    // Holds the empty shop, the screen file, the working copies and, without a folder, the
    // generated shops; it is removed when the run ends.
    QTemporaryDir temporary;
    const QString folder = folderGiven.isEmpty() ? temporary.path() : folderGiven;
    const QString screenFile = temporary.filePath(u"screen.json"_s);
    // Fails early when either folder cannot be written, before any shop is made.
    if (!QDir().mkpath(folder) || !writeScreenFile(screenFile)) {
        std::fprintf(stderr, "could not write in %s or %s\n", qPrintable(folder), qPrintable(temporary.path()));
        return 1;
    }

    // The empty shop comes first, which emptyShops relies on.
    std::vector<Shop> shops{{u"empty"_s, 0, temporary.filePath(u"empty.mdb"_s), {}}};
    for (const int scale : generatedScales)
        shops.push_back({shopTitle(scale), scale, keptPath(folder, scale), {}});

    QStringList contents;
    try {
        // The empty shop is made anew each run, then the generated shops are made or checked
        // before any measuring.
        createShopFile(shops.front().path);
        for (const Shop& shop : shops)
            if (shop.scale > 0)
                contents << u"%1 shop (%2): %3"_s.arg(shop.title, shop.path, prepareGeneratedShop(shop, out));
    } catch (const DataError& e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.message()));
        return 1;
    }

    for (Shop& shop : shops) {
        out << "Measuring the " << shop.title << " shop ..." << Qt::endl;
        // The empty shop is temporary already, so it is measured directly rather than on a copy.
        if (shop.scale == 0) {
            shop.figures = measureInChild(shop.path, stepNames, screenFile);
            continue;
        }
        // Every generated shop uses this same name for its copy, so it is removed after each
        // measuring.
        const QString workingCopy = temporary.filePath(u"measured.mdb"_s);
        if (!copyToDisk(shop.path, workingCopy)) {
            std::fprintf(stderr, "could not copy %s to %s\n", qPrintable(shop.path), qPrintable(workingCopy));
            return 1;
        }
        shop.figures = measureInChild(workingCopy, stepNames, screenFile);
        // Removing the copy lets the next shop's copy be made under the same name, as QFile::copy
        // will not overwrite.
        removeShopFile(workingCopy);
    }

    // The heading records the build type, screen and machine load, since these affect the figures.
    out << "\nDukkano timings (" << DUKKANO_BUILD_TYPE << " build, offscreen 1920 x 1080 screen, warm file cache, "
        << "load average " << loadAverage() << ")\n";
    for (const QString& line : contents)
        out << line << '\n';
    out << "Measured on " << benchNow.date().toString(Qt::ISODate) << " (the benchmark's today); each shop in a "
        << "process of its own.\n\n";
    Table table(out, shops);
    table.header();
    // Rows of the chosen steps only, in the table's order.
    for (const Step& step : steps())
        if (stepNames.contains(QLatin1String(step.name)))
            for (const Row& row : step.rows)
                table.row(row);
    // The overall peak row is always offered; with no figures it is left out.
    table.row(peakMemoryRow);
    // Every step's peak row is offered; steps not run have no figures, so their rows are left out.
    for (const Step& step : steps()) {
        table.row({stepPeakKey(step), u"peak resident memory while step %1 ran"_s.arg(QLatin1String(step.name)), 0,
                   u"MB"_s});
    }
    out << '\n';
    // Notes only for the chosen steps, built from all shops' figures.
    for (const Step& step : steps())
        if (stepNames.contains(QLatin1String(step.name)))
            out << step.note(shops) << '\n';
    return 0;
}

int usage()
{
    QStringList names;
    // The usage text lists every step name from the table, so it matches what --only accepts.
    for (const Step& step : steps())
        names << QLatin1String(step.name);
    std::fprintf(stderr,
                 "usage: dukkano_bench [--only STEP,...] [folder]\n"
                 "  Measures an empty shop, the large shop (<folder>/veritabani.mdb) and the one three times\n"
                 "  its size (<folder>/3x/veritabani.mdb). A missing shop is generated and kept there; without\n"
                 "  a folder both are generated in a temporary one. Steps: %s (all by default).\n",
                 qPrintable(names.join(QLatin1Char(','))));
    // Exit code 2 separates a usage error from a failed run, which gives 1.
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    // Child modes are checked before any application object is made, since each child makes its
    // own QApplication.
    if (argc == 4 && qstrcmp(argv[1], "--measure") == 0)
        return measureChild(argc, argv);
    if (argc == 3 && qstrcmp(argv[1], "--start") == 0)
        return startChild(argc, argv);

    // The parent needs no windows, so a core application is enough.
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    QStringList stepNames;
    for (const Step& step : steps())
        stepNames << QLatin1String(step.name);
    // --only must come first and be followed by its list.
    if (args.size() >= 2 && args[0] == QLatin1String("--only")) {
        const QStringList only = args[1].split(QLatin1Char(','));
        for (const QString& name : only)
            if (!stepNames.contains(name))
                return usage();
        // The given list replaces the full one, but steps still run and print in the table's
        // order.
        stepNames = only;
        args = args.mid(2);
    }
    // At most one argument may remain, and it must not look like an option.
    if (args.size() > 1 || (args.size() == 1 && args[0].startsWith(QLatin1Char('-'))))
        return usage();
    // With no folder, args.value(0) is an empty string, so runBenchmark uses its temporary folder.
    return runBenchmark(args.value(0), stepNames);
}
