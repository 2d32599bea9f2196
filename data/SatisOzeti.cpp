// The sales review's figures: sums and day groups in SQL, the cost streamed and priced from memory.
#include "SatisOzeti.h"

#include "Database.h"
#include "Masraflar.h"

#include <QHash>
#include <QStringList>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace dukkano {
namespace {

// The period's comparisons on a date column. Only fixed texts: an open end leaves its
// comparison out rather than testing a null parameter, so the date index still serves.
QStringList donemKosullari(const QString& column, const Donem& donem)
{
    QStringList kosullar;
    if (donem.ilk)
        kosullar << column + u" >= :ilk"_s;
    if (donem.son)
        kosullar << column + u" <= :son"_s;
    return kosullar;
}

QString where(const QStringList& kosullar)
{
    return kosullar.isEmpty() ? QString() : u" WHERE "_s + kosullar.join(u" AND "_s);
}

void bindDonem(ScopedStatement& st, const Donem& donem)
{
    if (donem.ilk)
        st.bind(u":ilk"_s, donem.ilk->toString(Qt::ISODate));
    if (donem.son)
        st.bind(u":son"_s, donem.son->toString(Qt::ISODate));
}

void satislar(Database& db, const Donem& donem, SatisOzeti& ozet)
{
    auto st = db.prepare(u"SELECT count(*), coalesce(sum(ToplamTutar), 0), coalesce(sum(Kazanc), 0) FROM Satislar"_s
                         + where(donemKosullari(u"SatisTarihi"_s, donem)));
    bindDonem(st, donem);
    st.step();
    ozet.satisSayisi = st.columnInt(0);
    ozet.ciro = Money::fromUnits(st.columnInt(1));
    ozet.indirim = Money::fromUnits(st.columnInt(2));
}

// Every product's purchase price by its number, read once: looked up for each sold line, the
// products' wide rows would be read at random, far past SQLite's page cache on a large shop.
QHash<qint64, Money> alisFiyatlari(Database& db)
{
    QHash<qint64, Money> fiyatlar;
    auto st = db.prepare(u"SELECT UrunNo, BirimAlisFiyati FROM Urunler"_s);
    while (st.step())
        fiyatlar.insert(st.columnInt(0), Money::fromUnits(st.columnInt(1)));
    return fiyatlar;
}

// The lines of the listed sales with their product and units. For all sales every line is read
// in stored order and its sale looked up by key, both in step, which on a large shop is several
// times faster than fetching each sale's lines through the index; a period's lines come through
// the date index.
QString satirlarSql(const Donem& donem)
{
    if (!donem.ilk && !donem.son)
        return u"SELECT su.UrunNo, su.BirimAdedi FROM SatilanUrunler su "
               "WHERE +su.SatisNo IN (SELECT SatisNo FROM Satislar)"_s;
    return u"SELECT su.UrunNo, su.BirimAdedi FROM Satislar s CROSS JOIN SatilanUrunler su ON su.SatisNo = s.SatisNo"_s
        + where(donemKosullari(u"s.SatisTarihi"_s, donem));
}

// Each line priced from memory; a line of a deleted product costs nothing.
Money maliyet(Database& db, const Donem& donem)
{
    const QHash<qint64, Money> fiyatlar = alisFiyatlari(db);
    auto st = db.prepare(satirlarSql(donem));
    bindDonem(st, donem);
    Money toplam;
    while (st.step()) {
        const auto fiyat = fiyatlar.constFind(st.columnInt(0));
        if (fiyat != fiyatlar.cend())
            toplam += tutar(*fiyat, st.column(1).toDouble());
    }
    return toplam;
}

void urunFiyatlari(Database& db, qint64 urunNo, UrunSatislari& satislar)
{
    auto st = db.prepare(u"SELECT BirimAlisFiyati, BirimSatisFiyati FROM Urunler WHERE UrunNo = :urun"_s);
    st.bind(u":urun"_s, urunNo);
    satislar.urunVar = st.step();
    if (satislar.urunVar) {
        satislar.alisFiyati = Money::fromUnits(st.columnInt(0));
        satislar.satisFiyati = Money::fromUnits(st.columnInt(1));
    }
}

bool satisVar(Database& db, const Donem& donem)
{
    auto st = db.prepare(u"SELECT EXISTS (SELECT 1 FROM Satislar"_s
                         + where(QStringList{u"SatisTarihi IS NOT NULL"_s} + donemKosullari(u"SatisTarihi"_s, donem))
                         + u")"_s);
    bindDonem(st, donem);
    st.step();
    return st.columnInt(0) != 0;
}

} // namespace

Money tutar(Money fiyat, double adet)
{
    return Money::fromUnits(qint64(std::nearbyint(double(fiyat.units()) * adet)));  // halves to even
}

SatisOzeti satisOzeti(Database& db, const Donem& donem)
{
    SatisOzeti ozet;
    satislar(db, donem, ozet);
    ozet.maliyet = maliyet(db, donem);
    ozet.masraf = masrafToplami(db, donem.ilk, donem.son);
    return ozet;
}

std::optional<qint64> UrunSatislari::karOrani() const
{
    if (!satisVar)
        return 0;
    if (!urunVar || alisFiyati.isZero())
        return std::nullopt;
    return (satisFiyati - alisFiyati).units() * 100 / alisFiyati.units();  // integer division cuts toward zero
}

// Days without a date cannot be shown in the day list, so they are left out here.
UrunSatislari urunSatislari(Database& db, qint64 urunNo, const Donem& donem)
{
    UrunSatislari satislar;
    urunFiyatlari(db, urunNo, satislar);
    satislar.satisVar = satisVar(db, donem);
    auto st = db.prepare(u"SELECT s.SatisTarihi, sum(su.BirimAdedi) FROM SatilanUrunler su "
                         "JOIN Satislar s ON s.SatisNo = su.SatisNo"_s
                         + where(QStringList{u"su.UrunNo = :urun"_s, u"s.SatisTarihi IS NOT NULL"_s}
                                 + donemKosullari(u"s.SatisTarihi"_s, donem))
                         + u" GROUP BY s.SatisTarihi ORDER BY s.SatisTarihi"_s);
    st.bind(u":urun"_s, urunNo);
    bindDonem(st, donem);
    while (st.step()) {
        const double adet = st.column(1).toDouble();
        satislar.toplamAdet += adet;
        if (adet > 0)
            satislar.gunler.append({QDate::fromString(st.column(0).toString(), Qt::ISODate), adet});
    }
    return satislar;
}

} // namespace dukkano
