// The sales review's grids and the lines that follow the current sale.
#include "SatisListesi.h"

#include "DataGrid.h"
#include "Dataset.h"
#include "FilterExpression.h"

#include <QHeaderView>

using namespace Qt::Literals::StringLiterals;

namespace dukkano {

DataGrid* saltOkunurGrid(DatasetModel* model, const QString& name, QWidget* parent)
{
    // The model is made read-only before the grid is put on it, and the grid also takes no edit
    // triggers, so neither side accepts edits.
    model->setReadOnly(true);
    auto* grid = new DataGrid(parent);
    grid->setObjectName(name);
    grid->setDatasetModel(model);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->horizontalHeader()->setStretchLastSection(true);
    return grid;
}

GridColumn paraSutunu(const QString& field, const QString& title)
{
    GridColumn column(field, title, Qt::AlignRight | Qt::AlignVCenter);
    column.moneyDisplay = true;
    return column;
}

void satirlariGoster(Dataset& satirlar, Dataset& satislar)
{
    // The filter is switched straight from one sale to the next, with -1 standing for no sale so
    // that no line is listed. For sale 42 the filter reads [SatisNo]= followed by filterLiteral of
    // "42".
    satirlar.setFilter(satislar.isEmpty() ? u"[SatisNo]=-1"_s
                                          : u"[SatisNo]="_s + filterLiteral(satislar.text(u"SatisNo"_s)));
    satirlar.setFiltered(true);
}

} // namespace dukkano
