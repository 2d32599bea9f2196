// The low-stock rule of the main window's banner and of its report: a product with this many
// units or fewer in stock is running out; one whose stock is empty is not counted.
#pragma once

#include <QtGlobal>

namespace dukkano {

class Database;

constexpr qint64 azalanStokSiniri = 10;

// Whether any product is running out, read from the stock index alone.
bool azalanStokVar(Database& db);

} // namespace dukkano
