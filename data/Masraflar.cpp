// Expense totals.
#include "Masraflar.h"

#include "Database.h"

using namespace Qt::Literals::StringLiterals;

namespace dukkano {

// Days are stored as ISO text, so the range compares them as the list's filters do.
Money masrafToplami(Database& db, std::optional<QDate> ilk, std::optional<QDate> son)
{
    auto st = db.prepare(u"SELECT coalesce(sum(Miktar), 0) FROM MasrafGiderler "
                         "WHERE (:ilk IS NULL OR Tarih >= :ilk) AND (:son IS NULL OR Tarih <= :son)"_s);
    st.bind(u":ilk"_s, ilk ? QVariant(ilk->toString(Qt::ISODate)) : QVariant());
    st.bind(u":son"_s, son ? QVariant(son->toString(Qt::ISODate)) : QVariant());
    st.step();
    return Money::fromUnits(st.columnInt(0));
}

} // namespace dukkano
