// What the day summary and the period window share: their read-only grids, the lines object kept
// on the current sale, and the money columns of their grids.
#pragma once

#include "DatasetModel.h"

#include <QString>

class QWidget;

namespace dukkano {

class DataGrid;
class Dataset;

// A grid over the model that selects whole rows and edits nothing.
DataGrid* saltOkunurGrid(DatasetModel* model, const QString& name, QWidget* parent);

// An amount column that reads "12,50 TL".
GridColumn paraSutunu(const QString& field, const QString& title);

// Moves `satirlar` straight to the lines of the current sale of `satislar`, to none when the list
// is empty. Switched off in between, a grid on it would list every line of the shop.
void satirlariGoster(Dataset& satirlar, Dataset& satislar);

} // namespace dukkano
