// The printed lists of the main window's "Raporlar" menu and of its low-stock banner, each
// reading its rows through query objects of its own, so that no filter another window left on
// a shared object decides what is printed, and none is left behind.
#pragma once

#include "ReportEngine.h"

#include <QDate>
#include <memory>

namespace dukkano {

class Veritabani;

// Every product in key order, with stock values at purchase and sale price and their totals.
std::unique_ptr<report::ReportPreparation> tumUrunlerRaporu(Veritabani& db);
// The same list for the products running out (AzalanStok.h).
std::unique_ptr<report::ReportPreparation> azalanStokRaporu(Veritabani& db);
// Every customer in key order with the debt, and the total debt.
std::unique_ptr<report::ReportPreparation> musteriBorclariRaporu(Veritabani& db);
// One customer's sales of the days from ilk to son, both included, with their total.
std::unique_ptr<report::ReportPreparation> satisRaporu(Veritabani& db, qint64 musteriNo, QDate ilk, QDate son);

} // namespace dukkano
