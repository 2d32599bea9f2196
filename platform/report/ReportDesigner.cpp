/*
 * Lets the user edit a copy of a report template on a canvas and a side panel while a sample page,
 * prepared from the given datasets, is drawn beneath it. The tool buttons change the template
 * through the TemplateEditor and then call stepDone(). Canvas and panel edits go straight to
 * edited(). edited() prepares the sample again and takes back a change that turns a template that
 * prepared into one that does not. selectionChanged() keeps the panel, the Sil and Geri Al buttons
 * and the canvas in step with the editor. The sample message label doubles as the record of
 * whether the last preparation succeeded.
 */
#include "ReportDesigner.h"

#include "DataError.h"
#include "Dataset.h"
#include "DesignCanvas.h"
#include "DesignPanel.h"
#include "Dialogs.h"
#include "Guarded.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace dukkano::report {
namespace {

// The fields a memo or a barcode can show, as the templates write them: [frxDBDatasetURUNLER."UrunAdi"].
QStringList fieldExpressions(const ReportDatasets& sample)
{
    // Each field of each sample dataset becomes one expression, such as [X."Ad"] for field Ad of
    // dataset X; sorting the list makes the panel offer them alphabetically.
    QStringList result;
    for (auto it = sample.begin(); it != sample.end(); ++it)
        for (const FieldInfo& field : it.value()->fields())
            result << u"[%1.\"%2\"]"_s.arg(it.key(), field.name);
    result.sort();
    return result;
}

QPushButton* button(const QString& text, QWidget* parent)
{
    auto* b = new QPushButton(text, parent);
    b->setAutoDefault(false);  // Enter in a field applies it and never closes the designer
    return b;
}

} // namespace

ReportDesigner::ReportDesigner(ReportTemplate report, ReportTemplate builtIn, ReportDatasets sample, QWidget* parent)
    : QDialog(parent), m_editor(std::move(report)), m_builtIn(std::move(builtIn)), m_sample(std::move(sample))
{
    setWindowModality(Qt::WindowModal);  // as open() shows it: its parent waits, other windows do not
    m_canvas = new DesignCanvas(m_editor, this);
    m_panel = new DesignPanel(m_editor, fieldExpressions(m_sample), this);
    m_panel->setFixedWidth(300);
    m_sampleMessage = new QLabel(this);
    m_sampleMessage->setStyleSheet(u"color: #b00000"_s);
    m_sampleMessage->setWordWrap(true);

    auto* middle = new QHBoxLayout;
    middle->addWidget(m_canvas, 1);
    middle->addWidget(m_panel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(buildTools());
    layout->addLayout(middle, 1);
    layout->addWidget(m_sampleMessage);
    layout->addWidget(buildButtons());

    connect(m_canvas, &DesignCanvas::edited, this, guarded(this, &ReportDesigner::edited));
    connect(m_canvas, &DesignCanvas::selectionChanged, this, guarded(this, &ReportDesigner::selectionChanged));
    connect(m_panel, &DesignPanel::edited, this, guarded(this, &ReportDesigner::edited));
    // The first result decides whether edited() may undo at all. A template that fails from the
    // start is never rolled back, so the user can still repair it.
    m_samplePrepares = prepareSample();
    // Sets the enabled state of Sil and Geri Al before the dialog is first shown.
    selectionChanged();
    resize(1000, 560);
}

QWidget* ReportDesigner::buildTools()
{
    auto* tools = new QWidget(this);
    auto* row = new QHBoxLayout(tools);
    row->setContentsMargins(0, 0, 0, 0);
    m_metinEkle = button(u"Metin Ekle"_s, tools);
    m_cizgiEkle = button(u"Çizgi Ekle"_s, tools);
    m_sil = button(u"Sil"_s, tools);
    m_geriAl = button(u"Geri Al"_s, tools);
    m_geriAl->setShortcut(QKeySequence::Undo);
    m_geriAl->setToolTip(u"Geri Al (Ctrl+Z)"_s);
    m_varsayilanaDon = button(u"Varsayılana Dön"_s, tools);
    for (QPushButton* b : {m_metinEkle, m_cizgiEkle, m_sil, m_geriAl})
        row->addWidget(b);
    row->addStretch();
    row->addWidget(m_varsayilanaDon);
    connect(m_metinEkle, &QPushButton::clicked, this, guarded(this, &ReportDesigner::metinEkleClick));
    connect(m_cizgiEkle, &QPushButton::clicked, this, guarded(this, &ReportDesigner::cizgiEkleClick));
    connect(m_sil, &QPushButton::clicked, this, guarded(this, &ReportDesigner::silClick));
    connect(m_geriAl, &QPushButton::clicked, this, guarded(this, &ReportDesigner::geriAlClick));
    connect(m_varsayilanaDon, &QPushButton::clicked, this, guarded(this, &ReportDesigner::varsayilanaDonClick));
    return tools;
}

QWidget* ReportDesigner::buildButtons()
{
    auto* buttons = new QWidget(this);
    auto* row = new QHBoxLayout(buttons);
    row->setContentsMargins(0, 0, 0, 0);
    m_tamam = button(u"Tamam"_s, buttons);
    m_iptal = button(u"İptal"_s, buttons);
    row->addStretch();
    row->addWidget(m_tamam);
    row->addWidget(m_iptal);
    // Accepting only closes the dialog; the caller reads the result from designed().
    connect(m_tamam, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_iptal, &QPushButton::clicked, this, &QDialog::reject);
    return buttons;
}

void ReportDesigner::metinEkleClick()
{
    m_editor.addText();
    stepDone();
}

void ReportDesigner::cizgiEkleClick()
{
    m_editor.addLine();
    stepDone();
}

void ReportDesigner::silClick()
{
    m_editor.removeSelected();
    stepDone();
}

void ReportDesigner::geriAlClick()
{
    m_editor.undo();
    stepDone();
}

void ReportDesigner::varsayilanaDonClick()
{
    m_editor.replace(m_builtIn);
    stepDone();
}

void ReportDesigner::stepDone()
{
    // Runs before edited(), since the step may have removed or replaced the selected object. If
    // edited() undoes the step, it calls this again itself.
    selectionChanged();
    edited();
}

// The sample follows every change. A change that makes a working design fail to prepare (a
// field the data does not have) is taken back with its message, so the design always prints.
void ReportDesigner::edited()
{
    const bool prepares = prepareSample();
    // Rolls back only a step that broke a template which prepared before, and only when the editor
    // can undo it.
    if (!prepares && m_samplePrepares && m_editor.canUndo()) {
        // The reason is copied first because the prepareSample() call below clears the label once
        // the restored template prepares.
        const QString why = m_sampleMessage->text();
        m_editor.undo();
        // Prepares the restored template so the canvas and samplePage() match it; m_samplePrepares
        // stays true.
        prepareSample();
        selectionChanged();
        showMessage(why);
        return;
    }
    m_samplePrepares = prepares;
    m_panel->refresh();
    m_geriAl->setEnabled(m_editor.canUndo());
}

void ReportDesigner::selectionChanged()
{
    m_panel->refresh();
    m_sil->setEnabled(m_editor.canRemove());
    m_geriAl->setEnabled(m_editor.canUndo());
    m_canvas->update();
}

bool ReportDesigner::prepareSample()
{
    try {
        PreparedReport prepared = prepareReport(m_editor.report(), m_sample);
        m_samplePage.reset();
        // A report with no pages leaves no sample page yet still counts as prepared.
        if (!prepared.pages.empty())
            m_samplePage = std::move(prepared.pages.front());
        m_sampleMessage->clear();
    } catch (const DataError& e) {
        m_samplePage.reset();
        m_sampleMessage->setText(e.message());
    }
    // The canvas gets the new page, or none, on success and on failure alike.
    m_canvas->setSample(m_samplePage);
    // Success is read from the label, which is empty only after the try block ran to its end.
    return m_sampleMessage->text().isEmpty();
}

} // namespace dukkano::report
