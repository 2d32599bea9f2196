// The data-aware grid and its editor, which filters typed keys by the column's kind of entry.
#include "DataGrid.h"

#include "Dialogs.h"
#include "Guarded.h"
#include "KeyFilters.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QStyledItemDelegate>

namespace dukkano {
namespace {

class GridDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override
    {
        // The base delegate makes the editor; it only gets the number filter when the model is a
        // DatasetModel, the editor is a QLineEdit and the column's entry is Number.
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        const auto* model = qobject_cast<const DatasetModel*>(index.model());
        auto* line = qobject_cast<QLineEdit*>(editor);
        if (model && line && model->column(index.column()).entry == GridEntry::Number)
            installNumberEntryFilter(line);
        return editor;
    }
};

} // namespace

DataGrid::DataGrid(QWidget* parent) : QTableView(parent)
{
    // The delegate is parented to the grid and is deleted with it.
    setItemDelegate(new GridDelegate(this));
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                    | QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
    setShowGrid(true);
    setWordWrap(false);
    horizontalHeader()->setSectionsMovable(false);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    horizontalHeader()->setHighlightSections(false);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Rows have one fixed height: the font's line height plus 8 pixels.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
    // Listening to the application-wide focus change, not the grid's own focus events, lets
    // focusMoved see where the focus went, including into the grid's cell editors.
    connect(qApp, &QApplication::focusChanged, this, guarded(this, &DataGrid::focusMoved));
}

// The focus leaves a grid that is being destroyed; that is no leaving to report.
DataGrid::~DataGrid()
{
    disconnect(qApp, &QApplication::focusChanged, this, nullptr);
}

void DataGrid::setDatasetModel(DatasetModel* model)
{
    m_model = model;
    setModel(model);
    Dataset* data = model->dataset();
    connect(data, &Dataset::afterScroll, this, &DataGrid::followDataset);
    connect(data, &Dataset::reset, this, &DataGrid::followDataset);
    connect(data, &Dataset::rowInserted, this, &DataGrid::followDataset);
    connect(data, &Dataset::afterPost, this, &DataGrid::followDataset);
    // Once the dataset leaves Insert by a post or a cancel, the grid forgets it started the row,
    // so a later insert begun elsewhere is never dropped as untouched.
    connect(data, &Dataset::stateChanged, this, [this] {
        if (dataset()->state() != Dataset::State::Insert)
            m_startedRow = false;
    });
    // Any field edited through the model marks the new row as typed into.
    connect(model, &DatasetModel::fieldEdited, this, [this] { m_insertTouched = true; });
    // Puts the grid on the dataset's current row right away.
    followDataset();
}

// The object moved (or was opened, or appended): the grid shows the same row.
void DataGrid::followDataset()
{
    Dataset* data = dataset();
    // m_following stops re-entry: setCurrentIndex calls currentChanged, which would otherwise try
    // to move the dataset again.
    if (!data || m_following)
        return;
    const int row = data->currentRow();
    // Nothing to do when the dataset has no current row or the grid already shows it.
    if (row < 0 || row == currentIndex().row())
        return;
    m_following = true;
    // The user stays in the same column; with no current cell the grid starts at column 0.
    const int column = currentIndex().isValid() ? currentIndex().column() : 0;
    setCurrentIndex(m_model->index(row, column));
    m_following = false;
}

// The user moved to another row: the row left behind is stored (or dropped, when it is a new
// row nobody typed into), then the object moves along.
void DataGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTableView::currentChanged(current, previous);
    Dataset* data = dataset();
    // Skips moves made by followDataset itself and moves to the row the dataset is already on.
    if (m_following || !data || !current.isValid() || current.row() == data->currentRow())
        return;
    runGuarded([&] {
        // While this block runs, signals from cancel, post and setRecNo reach followDataset and
        // are ignored; the single followDataset call after it then aligns the grid once.
        const QScopedValueRollback<bool> following(m_following, true);
        dropUntouchedRow();
        // setRecNo counts from 1: grid row 0 is record 1. When the post is refused the dataset
        // stays put, and the followDataset call below puts the grid back on the pending row.
        if (postPending() && current.row() < data->recordCount())
            data->setRecNo(current.row() + 1);
    });
    followDataset();
}

bool DataGrid::postPending()
{
    Dataset* data = dataset();
    // With no row being edited there is nothing to store, which counts as success.
    if (!data || data->state() == Dataset::State::Browse || data->state() == Dataset::State::Closed)
        return true;
    try {
        data->post();
    } catch (const DataError& error) {
        showMessage(error.message());
        return false;
    }
    return true;
}

bool DataGrid::finishEditing()
{
    // The text still in an open cell editor is written to the model first, so the last value typed
    // is part of the post.
    if (QWidget* editor = indexWidget(currentIndex()))
        commitData(editor);
    dropUntouchedRow();
    return postPending();
}

void DataGrid::finishOrDrop()
{
    // The refused row is cancelled; postPending has already shown why.
    if (!finishEditing() && dataset())
        dataset()->cancel();
}

void DataGrid::removeCurrentRow(const QString& question, const QString& caption)
{
    Dataset* data = dataset();
    // An empty dataset, or an answer of No, leaves every row in place.
    if (!data || data->isEmpty() || !dialogs().question(question, caption, QuestionButtons::YesNo))
        return;
    data->remove();
}

void DataGrid::startRow()
{
    // The pending row must be stored before a new one starts; if it is refused no row is appended.
    if (!postPending())
        return;
    dataset()->append();
    m_startedRow = true;
    m_insertTouched = false;
}

// A row the grid started and nobody typed into is not stored.
void DataGrid::dropUntouchedRow()
{
    Dataset* data = dataset();
    // All three must hold: inserting, started by this grid, and no field edited since.
    if (data && data->state() == Dataset::State::Insert && m_startedRow && !m_insertTouched)
        data->cancel();
}

void DataGrid::keyPressEvent(QKeyEvent* event)
{
    runGuarded([&] {
        Dataset* data = dataset();
        const bool onLastRow = data && currentIndex().row() == m_model->rowCount() - 1;
        // Exactly Ctrl with Del only emits deleteRequested; the grid deletes nothing itself, and
        // the key is consumed even on an empty dataset.
        if (event->key() == Qt::Key_Delete && event->modifiers() == Qt::ControlModifier) {
            if (data && !data->isEmpty())
                emit deleteRequested();
            return;
        }
        // Down on an untouched new row that is already inserting passes through to the view
        // instead of appending a second row.
        if (m_insertAllowed && data && !data->isReadOnly() && data->state() != Dataset::State::Insert
            && event->modifiers() == Qt::NoModifier
            && (event->key() == Qt::Key_Insert || (event->key() == Qt::Key_Down && onLastRow))) {
            startRow();
            return;
        }
        QTableView::keyPressEvent(event);
    });
}

bool DataGrid::owns(QWidget* widget) const
{
    return widget && (widget == this || isAncestorOf(widget));
}

// Leaving means the focus went to another control of the same window; a message box or
// another program taking the focus is not leaving.
void DataGrid::focusMoved(QWidget* from, QWidget* to)
{
    // Focus lost to nothing or to another window (a message box, another program) is ignored.
    if (!to || to->window() != window())
        return;
    if (owns(to) && !owns(from)) {
        emit entered();
    } else if (owns(from) && !owns(to)) {
        // When the pending row is refused, the message is shown and exited is not emitted.
        dropUntouchedRow();
        if (postPending())
            emit exited();
    }
}

DataGrid* readOnlyGrid(DatasetModel* model, const QString& name, QWidget* parent, LastColumn lastColumn)
{
    // The model is made read-only before the grid is attached to it.
    model->setReadOnly(true);
    auto* grid = new DataGrid(parent);
    grid->setObjectName(name);
    grid->setDatasetModel(model);
    // Overrides the edit triggers the constructor set, so no key or click opens an editor.
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->horizontalHeader()->setStretchLastSection(lastColumn == LastColumn::Stretched);
    return grid;
}

} // namespace dukkano
