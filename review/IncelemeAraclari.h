// What the review windows share: read-only grids with money columns, the shared lines kept on
// the current sale and let go on closing, and the period's pickers with their check.
#pragma once

#include "DatasetModel.h"

#include <QString>

class QDateEdit;
class QWidget;

namespace dukkano {

class DataGrid;
class Dataset;
class Veritabani;

// An amount column that reads "12,50 TL".
GridColumn paraSutunu(const QString& field, const QString& title);

// Moves `satirlar` straight to the lines of the current sale of `satislar`, to none when the list
// is empty. Switched off in between, a grid on it would list every line of the shop.
void satirlariGoster(Dataset& satirlar, Dataset& satislar);

// On a resize: the sales and lines grids reach down to the window's bottom margin and the close
// button stands at their foot, never over the control above it. The lines grid may be gone.
void gridleriUzat(DataGrid* satislarGrid, DataGrid* satirlarGrid, QWidget* kapat, const QWidget* ustundeki,
                  int altBosluk);

// A window's closing steps when its lines grid is on the shared sold lines: the grid and its
// model go before the shared filters do, since they would list every line of the shop.
void satirGridiyleKapat(DataGrid*& grid, DatasetModel*& model, Veritabani& db);

// A period's picker: days as dd.MM.yyyy with a calendar, disabled until a period is chosen.
QDateEdit* tarihSecici(const QString& name, QWidget* parent);

// The period check on the two pickers; after a refusal its message has been shown and the picker
// to correct has the focus.
bool donemKabulEdildi(QDateEdit* tarih1, QDateEdit* tarih2);

} // namespace dukkano
