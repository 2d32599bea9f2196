// Sales, lines and expenses written straight into a temporary shop on chosen days, for the
// review windows' figures.
#pragma once

#include "TestSupport.h"

#include <QDate>
#include <QList>

namespace dukkano::test {

// One line of a sale: the product's key, a quantity that may be fractional, and the line amount as
// a lira text, which defaults to "0" for tests that only count units.
struct SoldLine {
    qint64 urunNo;
    double adet;
    const char* tutar = "0";
};

// A sale on `day` (none: undated) with its lines; returns its SatisNo.
inline qint64 addSale(TempShop& shop, std::optional<QDate> day, const char* toplam, const char* indirim,
                      const QList<SoldLine>& lines = {})
{
    // The optional day goes into both the sale and each of its lines; when absent, a null QVariant
    // is bound, so SatisTarihi is NULL rather than an empty text.
    Database& db = shop.db().baglanti;
    {
        // MusteriNo is fixed at 0, and the discount argument is stored in the Kazanc column.
        auto st = db.prepare(u"INSERT INTO Satislar (MusteriNo, SatisTarihi, ToplamTutar, Kazanc) VALUES (0, ?, ?, ?)"_s);
        st.bind(1, day ? QVariant(day->toString(Qt::ISODate)) : QVariant());
        st.bind(2, lira(toplam).units());
        st.bind(3, lira(indirim).units());
        st.step();
    }
    // Read before any line is inserted, since each line insert would replace the last insert id.
    const qint64 satisNo = db.lastInsertId();
    for (const SoldLine& line : lines) {
        auto st = db.prepare(u"INSERT INTO SatilanUrunler (SatisNo, UrunNo, UrunAdi, BirimAdedi, UrunSatisTutari, "
                             "SatisTarihi) VALUES (?, ?, (SELECT UrunAdi FROM Urunler WHERE UrunNo = ?), ?, ?, ?)"_s);
        st.bind(1, satisNo);
        st.bind(2, line.urunNo);
        st.bind(3, line.urunNo);
        st.bind(4, line.adet);
        st.bind(5, lira(line.tutar).units());
        st.bind(6, day ? QVariant(day->toString(Qt::ISODate)) : QVariant());
        st.step();
    }
    return satisNo;
}

inline void addExpense(TempShop& shop, std::optional<QDate> day, const char* miktar)
{
    // Every expense gets the same GiderAdi; only its date and amount vary.
    auto st = shop.db().baglanti.prepare(u"INSERT INTO MasrafGiderler (Tarih, Miktar, GiderAdi) VALUES (?, ?, 'Kira')"_s);
    st.bind(1, day ? QVariant(day->toString(Qt::ISODate)) : QVariant());
    st.bind(2, lira(miktar).units());
    st.step();
}

inline void setPurchasePrice(TempShop& shop, qint64 urunNo, const char* fiyat)
{
    // Changes the price after earlier sales were written, which lets tests check that figures use
    // the current purchase price.
    shop.scalar(u"UPDATE Urunler SET BirimAlisFiyati = ? WHERE UrunNo = ?"_s, {lira(fiyat).units(), urunNo});
}

} // namespace dukkano::test
