// The preview window of a report: pages at a zoom, page by page, finding a text, printing through
// the system's print dialog and export to a PDF file. A long report is shown from its first page
// while the rest is prepared in short steps between events, with its progress in the tool row.
// It is an ordinary window: showing it never waits.
#pragma once

#include "PreparedReport.h"

#include <QWidget>
#include <functional>
#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QScrollArea;
class QSpinBox;
class QTimer;

namespace dukkano::report {

class ReportPreparation;

class ReportPreview : public QWidget {
    Q_OBJECT
public:
    explicit ReportPreview(PreparedReport report, QWidget* parent = nullptr);
    // Prepares the first page at once and the others while the window is shown.
    explicit ReportPreview(std::unique_ptr<ReportPreparation> preparation, QWidget* parent = nullptr);
    ~ReportPreview() override;

    const PreparedReport& report() const;  // the pages prepared so far
    bool isPrepared() const;               // every page is
    int pageCount() const;                 // pages that can be shown
    int pageIndex() const { return m_pageIndex; }  // 0-based
    double zoom() const { return m_zoom; }
    QComboBox* printerList() const { return m_printerList; }
    QLineEdit* findField() const { return m_findField; }
    // Where the last search stopped: the page and the text found on it; -1 for none.
    int foundPage() const { return m_found.page; }
    const PreparedText* foundText() const;

    // Asks for the PDF file's path (empty: cancelled); by default a save dialog.
    using PathChooser = std::function<QString(QWidget* parent, const QString& suggestedName)>;
    void setPdfPathChooser(PathChooser chooser) { m_choosePdfPath = std::move(chooser); }

    // Prepares the remaining pages now, without waiting for the event loop.
    void prepareAll();

signals:
    void prepared();  // the last page is ready

public slots:
    void showPage(int index);
    void nextPage() { showPage(m_pageIndex + 1); }
    void previousPage() { showPage(m_pageIndex - 1); }
    void zoomIn() { setZoom(m_zoom * 1.25); }
    void zoomOut() { setZoom(m_zoom / 1.25); }
    void setZoom(double zoom);
    void askAndPrint();
    void exportToPdf();
    // Looks for the find field's text after the last place found, Turkish case ignored; pages
    // still being prepared are searched as they come.
    void findNext();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    struct Place {
        int page = -1;
        int text = -1;
    };

    void buildTools();
    void fillPrinterList();
    void prepareSlice();
    void preparationMoved();
    void searchOn();
    bool searchPages(int fromPage, int toPage, Place after);
    void render();
    void updateTools();

    std::unique_ptr<ReportPreparation> m_preparation;
    int m_pageIndex = 0;
    double m_zoom = 1;
    PathChooser m_choosePdfPath;

    QString m_needle;        // the text looked for last
    bool m_searching = false;  // still looking, in pages to come
    Place m_searchStart;
    int m_searchedUpTo = 0;
    bool m_wrapped = false;
    Place m_found;

    QTimer* m_preparing;
    QComboBox* m_printerList;
    QPushButton* m_printButton;
    QPushButton* m_pdfButton;
    QLabel* m_zoomLabel;
    QPushButton* m_previousButton;
    QSpinBox* m_pageNumber;
    QLabel* m_pageCountLabel;
    QPushButton* m_nextButton;
    QLineEdit* m_findField;
    QProgressBar* m_progress;
    QScrollArea* m_scroll;
    QLabel* m_pageView;
};

// Opens a preview of the report in a window of its own, deleted when closed.
ReportPreview* showPreview(PreparedReport report, QWidget* parent = nullptr);
ReportPreview* showPreview(std::unique_ptr<ReportPreparation> preparation, QWidget* parent = nullptr);

} // namespace dukkano::report
