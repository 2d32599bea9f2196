/*
 * Multiplies sale prices in bulk inside one transaction: every set price of the chosen products is
 * read into memory first, then each changed price is written back by key. Progress is reported
 * every 500 rows and once more after the commit. A single product's two prices are written
 * separately, and the changed-row count tells whether the key exists.
 */
#include "FiyatDegisikligi.h"

#include "Database.h"

#include <QVector>
#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace dukkano {
namespace {

constexpr int ilerlemeAdimi = 500;

} // namespace

Fraction zamCarpani(const Fraction& oran)
{
    // Worked: oran 10 gives 110/100 = 1.1, oran -20 gives 80/100 = 0.8.
    return (Fraction(100) + oran) / Fraction(100);
}

int satisFiyatlariniCarp(Database& db, std::optional<qint64> kategoriNo, const Fraction& carpan,
                         const IlerlemeBildirimi& ilerleme)
{
    Transaction transaction(db);
    QVector<std::pair<qint64, Money>> fiyatlar;
    {
        // The scope ends this read statement before any UPDATE runs.
        auto st = db.prepare(kategoriNo ? u"SELECT UrunNo, BirimSatisFiyati FROM Urunler "
                                          u"WHERE KategoriNo = ? AND BirimSatisFiyati IS NOT NULL"_s
                                        : u"SELECT UrunNo, BirimSatisFiyati FROM Urunler WHERE BirimSatisFiyati IS NOT NULL"_s);
        if (kategoriNo)
            st.bind(1, *kategoriNo);
        while (st.step())
            fiyatlar.push_back({st.columnInt(0), Money::fromUnits(st.columnInt(1))});
    }
    const int toplam = int(fiyatlar.size());
    auto yaz = db.prepare(u"UPDATE Urunler SET BirimSatisFiyati = ? WHERE UrunNo = ?"_s);
    for (int i = 0; i < toplam; ++i) {
        const auto& [urunNo, fiyat] = fiyatlar[i];
        const Money yeni = (Fraction::of(fiyat) * carpan).toMoney();
        // Prices the rounding leaves equal are not rewritten, yet still counted in the answer.
        if (yeni != fiyat) {
            yaz.bind(1, QVariant::fromValue(yeni));
            yaz.bind(2, urunNo);
            yaz.step();
        }
        // With 1200 rows this reports 0, 500 and 1000, then 1200 after the commit.
        if (ilerleme && i % ilerlemeAdimi == 0)
            ilerleme(i, toplam);
    }
    transaction.commit();
    if (ilerleme)
        ilerleme(toplam, toplam);
    return toplam;
}

bool urunFiyatlariniYaz(Database& db, qint64 urunNo, Money alisFiyati, Money satisFiyati)
{
    auto st = db.prepare(u"UPDATE Urunler SET BirimAlisFiyati = ?, BirimSatisFiyati = ? WHERE UrunNo = ?"_s);
    st.bind(1, QVariant::fromValue(alisFiyati));
    st.bind(2, QVariant::fromValue(satisFiyati));
    st.bind(3, urunNo);
    st.step();
    // Zero changed rows means no product has this key.
    return db.changes() > 0;
}

} // namespace dukkano
