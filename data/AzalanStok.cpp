// The low-stock question, asked in one statement of its own.
#include "AzalanStok.h"

#include "Database.h"

using namespace Qt::Literals::StringLiterals;

namespace dukkano {

bool azalanStokVar(Database& db)
{
    auto st = db.prepare(u"SELECT EXISTS (SELECT 1 FROM Urunler WHERE StoktakiBirimMiktari <= ?)"_s);
    st.bind(1, azalanStokSiniri);
    st.step();
    return st.columnInt(0) != 0;
}

} // namespace dukkano
