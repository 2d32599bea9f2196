// Preparing a report: the template's bands laid out over its datasets into pages.
#pragma once

#include "PreparedReport.h"
#include "ReportTemplate.h"

#include <QHash>
#include <QString>
#include <memory>
#include <vector>

namespace dukkano {
class Dataset;
}

namespace dukkano::report {

// The datasets a template reads, under the names the template uses (compared without case).
using ReportDatasets = QHash<QString, Dataset*>;

// The master band prints one band per visible row of its dataset, in the object's order and
// under its filter, reading rows in place: no dataset's current row moves. Fields outside the
// band read the current row of their dataset; the master dataset's own fields there read the
// row the band stands on (its first row before the band, its last after).
// The date and time are those of Clock::now(). Throws DataError when the template names a
// dataset, field or band that is not there.
PreparedReport prepareReport(const ReportTemplate& report, const ReportDatasets& datasets);

// A report prepared a few pages at a time, so that a long one can be shown while the rest is
// still being laid out. It keeps its template and the query objects it was given to own; the
// datasets it only reads must outlive it. The first call to prepare() reads the row count.
class ReportPreparation {
public:
    ReportPreparation(ReportTemplate report, const ReportDatasets& datasets,
                      std::vector<std::unique_ptr<Dataset>> owned = {});
    // A report prepared whole already.
    explicit ReportPreparation(PreparedReport prepared);
    ~ReportPreparation();
    ReportPreparation(const ReportPreparation&) = delete;
    ReportPreparation& operator=(const ReportPreparation&) = delete;

    // Prepares at least `pages` more pages, or up to the end; true once the report is complete.
    // Throws DataError as prepareReport does.
    bool prepare(int pages);
    bool finished() const;
    // The pages complete so far.
    const PreparedReport& report() const;
    // How many of them are final: all complete pages, or none until the end when the template
    // prints the page count.
    int readyPages() const;
    double progress() const;  // the share of the master rows placed, 0 to 1
    // Prepares the rest and hands the whole report over.
    PreparedReport takeReport();

private:
    struct State;
    std::unique_ptr<State> m;
};

} // namespace dukkano::report
