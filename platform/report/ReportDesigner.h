// A modest designer of a report template: the paper with a sample page drawn from the caller's
// datasets, its objects chosen, moved and sized with the mouse or the keys, a side panel for an
// object's font, alignment and expression and for the paper, texts and lines added and deleted,
// the built-in template brought back, and every step undone until it is closed. It works on a
// copy: the caller takes designed() when it is accepted. Open it with open(), which returns at
// once, and listen to accepted().
#pragma once

#include "ReportEngine.h"
#include "TemplateEditor.h"

#include <QDialog>

class QLabel;
class QPushButton;

namespace dukkano::report {

class DesignCanvas;
class DesignPanel;

class ReportDesigner : public QDialog {
    Q_OBJECT
public:
    // builtIn: what "Varsayılana Dön" goes back to. The sample's datasets must be open and
    // outlive the designer; the first page prepared from them is drawn under the design.
    ReportDesigner(ReportTemplate report, ReportTemplate builtIn, ReportDatasets sample, QWidget* parent = nullptr);

    const ReportTemplate& designed() const { return m_editor.report(); }
    TemplateEditor& editor() { return m_editor; }
    DesignCanvas* canvas() const { return m_canvas; }
    DesignPanel* panel() const { return m_panel; }
    QLabel* sampleMessage() const { return m_sampleMessage; }
    QPushButton* metinEkleButton() const { return m_metinEkle; }
    QPushButton* cizgiEkleButton() const { return m_cizgiEkle; }
    QPushButton* silButton() const { return m_sil; }
    QPushButton* geriAlButton() const { return m_geriAl; }
    QPushButton* varsayilanaDonButton() const { return m_varsayilanaDon; }
    QPushButton* tamamButton() const { return m_tamam; }
    QPushButton* iptalButton() const { return m_iptal; }

    // The sample page as it is drawn now; none when it could not be prepared.
    const std::optional<PreparedPage>& samplePage() const { return m_samplePage; }

private:
    QWidget* buildTools();
    QWidget* buildButtons();
    void metinEkleClick();
    void cizgiEkleClick();
    void silClick();
    void geriAlClick();
    void varsayilanaDonClick();
    void stepDone();
    void edited();
    void selectionChanged();
    bool prepareSample();

    TemplateEditor m_editor;
    ReportTemplate m_builtIn;
    ReportDatasets m_sample;
    std::optional<PreparedPage> m_samplePage;
    bool m_samplePrepares = false;

    DesignCanvas* m_canvas;
    DesignPanel* m_panel;
    QLabel* m_sampleMessage;
    QPushButton* m_metinEkle;
    QPushButton* m_cizgiEkle;
    QPushButton* m_sil;
    QPushButton* m_geriAl;
    QPushButton* m_varsayilanaDon;
    QPushButton* m_tamam;
    QPushButton* m_iptal;
};

} // namespace dukkano::report
