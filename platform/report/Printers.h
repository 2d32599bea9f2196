// The seam for printers: the list of installed printers and the act of printing. The program
// uses the system's printers; tests install their own, which write PDF files or fail on demand.
#pragma once

#include "PreparedReport.h"
#include "ReportPainter.h"

#include <QMap>
#include <QStringList>
#include <optional>

class QWidget;

namespace dukkano::report {

// What the print dialog settles: the printer (or a PDF file instead), the copies and the pages.
struct PrintRequest {
    QString printer;
    QString pdfFile;       // set when the dialog prints to a file
    int copies = 1;
    bool collate = true;   // whole sets one after the other, rather than each page n times
    int fromPage = 0;      // 1-based; 0 for every page
    int toPage = 0;
};

// The pages a request prints, in the order they come out of the printer.
PreparedReport pagesToPrint(const PreparedReport& report, const PrintRequest& request);

class Printers {
public:
    virtual ~Printers() = default;
    // The installed printers, in the order the system lists them.
    virtual QStringList names() = 0;
    // The system's default printer; empty when there is none.
    virtual QString defaultName() = 0;
    // Prints without a dialog; an empty name means the default printer. A printer that is not
    // installed, or a print that could not be done, is a failure with its reason.
    virtual PrintResult print(const PreparedReport& report, const QString& printerName) = 0;
    // The system's print dialog for a report of pageCount pages, starting from initial;
    // nothing when it is cancelled.
    virtual std::optional<PrintRequest> askPrintRequest(QWidget* parent, const PrintRequest& initial,
                                                        int pageCount, int currentPage) = 0;
};

// The printers in force: the system's unless a test installed others.
Printers& printers();
// Installs printers (nullptr: back to the system's).
void setPrinters(Printers* printers);

// The failures every Printers reports alike: no printer installed, or none of that name.
PrintResult printerMissing(const QString& printerName);

// Whether an installed queue takes a job now, from its options as CUPS reports them
// ("printer-is-accepting-jobs", "printer-state"): one that rejects jobs, or is stopped and
// would keep the job unprinted, is a failure naming the printer and why.
PrintResult checkQueue(const QString& printerName, const QMap<QString, QString>& options);

// Shorthand for printers().print(report, printerName).
PrintResult printReport(const PreparedReport& report, const QString& printerName);

} // namespace dukkano::report
