// The system's printers through Qt PrintSupport. A name that is not installed, and a queue that
// rejects jobs or is stopped, must be refused here: QPrinter would hand the job over and report
// success, and no paper would come out.
#include "Printers.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <cups/cups.h>
#include <algorithm>
#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace dukkano::report {
namespace {

// The queue's options as CUPS reports them now; nothing when CUPS does not know the queue.
std::optional<QMap<QString, QString>> queueOptions(const QString& printerName)
{
    // A name "queue/instance" splits at the first slash. With no slash the instance is empty and
    // is passed as nullptr.
    const QByteArray name = printerName.section(QLatin1Char('/'), 0, 0).toUtf8();
    const QByteArray instance = printerName.section(QLatin1Char('/'), 1).toUtf8();
    cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, name.constData(),
                                         instance.isEmpty() ? nullptr : instance.constData());
    if (!dest)
        return std::nullopt;
    QMap<QString, QString> options;
    // The options are copied into the map before dest is freed, because their strings belong to
    // dest.
    for (int i = 0; i < dest->num_options; ++i)
        options.insert(QString::fromUtf8(dest->options[i].name), QString::fromUtf8(dest->options[i].value));
    cupsFreeDests(1, dest);
    return options;
}

class SystemPrinters : public Printers {
public:
    QStringList names() override { return QPrinterInfo::availablePrinterNames(); }
    QString defaultName() override { return QPrinterInfo::defaultPrinterName(); }

    PrintResult print(const PreparedReport& report, const QString& printerName) override
    {
        // An empty name means the default printer. If none is installed, info is null and
        // printerMissing receives an empty name, which reports that no printer is installed.
        const QPrinterInfo info = printerName.isEmpty() ? QPrinterInfo::defaultPrinter()
                                                        : QPrinterInfo::printerInfo(printerName);
        if (info.isNull())
            return printerMissing(printerName);
        const std::optional<QMap<QString, QString>> options = queueOptions(info.printerName());
        // A printer that Qt lists but CUPS does not know right now is reported missing.
        if (!options)
            return printerMissing(info.printerName());
        // The queue is checked before QPrinter is built, so a refused queue is never sent a job.
        if (const PrintResult queue = checkQueue(info.printerName(), *options); !queue.ok)
            return queue;
        QPrinter printer(info, QPrinter::HighResolution);
        printer.setDocName(report.name);
        // Full-page mode puts the origin at the paper's corner, where the prepared pages place
        // their millimetres.
        printer.setFullPage(true);
        // A false return from paintReport or an error state on the printer both count as failure.
        if (!paintReport(report, printer) || printer.printerState() == QPrinter::Error)
            return PrintResult::failure(
                u"\"%1\" yazıcısına yazdırılamadı."_s.arg(info.printerName()));
        return PrintResult::success();
    }

    std::optional<PrintRequest> askPrintRequest(QWidget* parent, const PrintRequest& initial, int pageCount,
                                                int currentPage) override
    {
        QPrinter printer(QPrinterInfo::printerInfo(initial.printer), QPrinter::HighResolution);
        printer.setCopyCount(initial.copies);
        printer.setCollateCopies(initial.collate);
        QPrintDialog dialog(&printer, parent);
        dialog.setWindowTitle(u"Yazdır"_s);
        dialog.setOptions(QAbstractPrintDialog::PrintPageRange | QAbstractPrintDialog::PrintCurrentPage
                          | QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintCollateCopies
                          | QAbstractPrintDialog::PrintShowPageSize);
        // The range is at least 1..1, even for a report with no pages.
        dialog.setMinMax(1, std::max(pageCount, 1));
        if (dialog.exec() != QDialog::Accepted)
            return std::nullopt;
        PrintRequest chosen;
        chosen.printer = printer.printerName();
        // pdfFile stays empty unless the dialog printed to a file.
        if (printer.outputFormat() == QPrinter::PdfFormat)
            chosen.pdfFile = printer.outputFileName();
        chosen.copies = std::max(printer.copyCount(), 1);
        chosen.collate = printer.collateCopies();
        // Any other range leaves fromPage and toPage at 0, which pagesToPrint reads as every page.
        if (printer.printRange() == QPrinter::PageRange) {
            chosen.fromPage = printer.fromPage();
            chosen.toPage = printer.toPage();
        } else if (printer.printRange() == QPrinter::CurrentPage) {
            chosen.fromPage = chosen.toPage = currentPage;
        }
        return chosen;
    }
};

SystemPrinters systemPrinters;
// installed is not owned here; while set, it takes the place of systemPrinters.
Printers* installed = nullptr;

} // namespace

PrintResult printerMissing(const QString& printerName)
{
    return PrintResult::failure(printerName.isEmpty()
                                    ? u"Yazdırılamadı: bilgisayarda kurulu bir yazıcı yok."_s
                                    : u"Yazdırılamadı: \"%1\" adlı yazıcı bulunamadı."_s.arg(printerName));
}

PrintResult checkQueue(const QString& printerName, const QMap<QString, QString>& options)
{
    QStringList reasons;
    if (options.value(u"printer-is-accepting-jobs"_s) == QLatin1String("false"))
        reasons << u"iş kabul etmiyor"_s;
    // When both conditions hold, both reasons go into the message, joined by " ve ".
    if (options.value(u"printer-state"_s) == QLatin1String("5"))
        reasons << u"durdurulmuş"_s;
    if (reasons.isEmpty())
        return PrintResult::success();
    return PrintResult::failure(
        u"Yazdırılamadı: \"%1\" yazıcısı %2."_s.arg(printerName, reasons.join(u" ve "_s)));
}

PreparedReport pagesToPrint(const PreparedReport& report, const PrintRequest& request)
{
    PreparedReport chosen{report.name, {}};
    const int count = int(report.pages.size());
    if (count == 0)
        return chosen;
    // Out-of-range pages are clamped into the report. With 5 pages, fromPage 7 and toPage 3, first
    // is 5 and last is clamp(3, 5, 5) = 5, so only page 5 prints. With fromPage 2 and toPage 0,
    // pages 2 to 5 print.
    const int first = request.fromPage > 0 ? std::min(request.fromPage, count) : 1;
    const int last = request.toPage > 0 ? std::clamp(request.toPage, first, count) : count;
    const int copies = std::max(request.copies, 1);
    // Page numbers are 1-based, so page n is pages[n - 1]. Each pick copies the page into the
    // result.
    const auto add = [&](int page) { chosen.pages.push_back(report.pages[size_t(page - 1)]); };
    // For pages 1 and 2 with 2 copies, collated order is 1, 2, 1, 2 and uncollated order is 1, 1,
    // 2, 2.
    if (request.collate) {
        for (int copy = 0; copy < copies; ++copy)
            for (int page = first; page <= last; ++page)
                add(page);
    } else {
        for (int page = first; page <= last; ++page)
            for (int copy = 0; copy < copies; ++copy)
                add(page);
    }
    return chosen;
}

Printers& printers()
{
    return installed ? *installed : systemPrinters;
}

void setPrinters(Printers* printers)
{
    // The pointer is only stored, so the caller must keep those printers alive until it installs
    // nullptr or others.
    installed = printers;
}

PrintResult printReport(const PreparedReport& report, const QString& printerName)
{
    return printers().print(report, printerName);
}

} // namespace dukkano::report
