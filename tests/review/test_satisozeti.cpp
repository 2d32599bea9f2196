// The review's figures in SQL: every figure of a period equals the step-by-step walk over the
// listed sales, their lines and their products, and one product's units come day by day.
#include "SalesFixture.h"
#include "SatisOzeti.h"

#include <QTest>
#include <cmath>

using namespace dukkano;
using namespace dukkano::test;
using namespace Qt::Literals::StringLiterals;

namespace {

// Used only to build dates: the SQL and the walk are compared on the same stored rows, so no clock
// is set.
const QDate bugun(2026, 12, 9);

QString filterDay(QDate day)
{
    // Dates in a Dataset filter are written as quoted dd.MM.yyyy texts, unlike the ISO dates the
    // fixture stores.
    return u"'"_s + day.toString(u"dd.MM.yyyy"_s) + u"'"_s;
}

// The walk the figures are defined by: each listed sale, the shared lines filtered to it, the
// shared products filtered to each line's product, a deleted product costing nothing.
SatisOzeti walk(Veritabani& db, const Donem& donem)
{
    // Sales are walked in a private Dataset, while their lines and products go through the shared
    // tables of db, whose filters change inside the loop.
    Dataset satislar(db.baglanti, u"Satislar"_s);
    QStringList filter;
    if (donem.ilk)
        filter << u"([SatisTarihi]>="_s + filterDay(*donem.ilk) + u")"_s;
    if (donem.son)
        filter << u"([SatisTarihi]<="_s + filterDay(*donem.son) + u")"_s;
    satislar.setFilter(filter.join(u" and "_s));
    // Filtering is turned on only when at least one bound is set, so "all records" includes the
    // undated sale and expense.
    satislar.setFiltered(!filter.isEmpty());
    satislar.open();
    SatisOzeti ozet;
    ozet.satisSayisi = satislar.recordCount();
    for (satislar.first(); !satislar.eof(); satislar.next()) {
        ozet.ciro += satislar.money(u"ToplamTutar"_s);
        // The discount is summed from Kazanc, the column SalesFixture writes the discount into.
        ozet.indirim += satislar.money(u"Kazanc"_s);
        db.tableSatilanUrunler.setFilter(u"[SatisNo]="_s + satislar.text(u"SatisNo"_s));
        db.tableSatilanUrunler.setFiltered(true);
        for (db.tableSatilanUrunler.first(); !db.tableSatilanUrunler.eof(); db.tableSatilanUrunler.next()) {
            // A deleted product's filter matches nothing; the walk counts that line as costing
            // nothing.
            db.tableUrunler.setFilter(u"[UrunNo]="_s + db.tableSatilanUrunler.text(u"UrunNo"_s));
            db.tableUrunler.setFiltered(true);
            // Cost is the quantity times the current purchase price in money units, so the price
            // raised after the sale applies; nearbyint rounds to nearest in the default mode, with
            // ties to even.
            const double units = db.tableSatilanUrunler.real(u"BirimAdedi"_s)
                * double(db.tableUrunler.money(u"BirimAlisFiyati"_s).units());
            ozet.maliyet += Money::fromUnits(qint64(std::nearbyint(units)));
        }
    }
    Dataset masraflar(db.baglanti, u"MasrafGiderler"_s);
    // Expenses use the same date bounds, with the column name swapped from SatisTarihi to Tarih.
    masraflar.setFilter(filter.join(u" and "_s).replace(u"SatisTarihi"_s, u"Tarih"_s));
    masraflar.setFiltered(!filter.isEmpty());
    masraflar.open();
    for (masraflar.first(); !masraflar.eof(); masraflar.next())
        ozet.masraf += masraflar.money(u"Miktar"_s);
    // The shared tables are left unfiltered so that later code sees every row.
    db.filtreleriKapat();
    return ozet;
}

} // namespace

class TestSatisOzeti : public QObject {
    Q_OBJECT
private slots:
    void figuresEqualTheWalk_data();
    void figuresEqualTheWalk();
    void productDays();
    void profitRate_data();
    void profitRate();
};

void TestSatisOzeti::figuresEqualTheWalk_data()
{
    QTest::addColumn<std::optional<QDate>>("ilk");
    QTest::addColumn<std::optional<QDate>>("son");
    using D = std::optional<QDate>;
    QTest::newRow("all records") << D() << D();
    QTest::newRow("today") << D(bugun) << D(bugun);
    // One day two days back holds only the 12 lira sale; "across midnight" adds the day before
    // today with its two sales and its 12,5 expense.
    QTest::newRow("before midnight") << D(bugun.addDays(-2)) << D(bugun.addDays(-2));
    QTest::newRow("across midnight") << D(bugun.addDays(-2)) << D(bugun.addDays(-1));
    QTest::newRow("last 30 days") << D(bugun.addDays(-30)) << D(bugun);
    // This range holds no sale but includes the 300 expense from 25 days back, so every figure
    // except masraf is zero.
    QTest::newRow("no sales, an expense") << D(bugun.addDays(-30)) << D(bugun.addDays(-20));
}

// Discounts, a deleted product, a purchase price raised after the sale, fractional quantities
// (one a half-unit tie, which rounds to even), sales on both sides of midnight, an undated sale.
void TestSatisOzeti::figuresEqualTheWalk()
{
    QFETCH(std::optional<QDate>, ilk);
    QFETCH(std::optional<QDate>, son);
    TempShop shop;
    const qint64 cay = shop.addProduct(u"Çay"_s, u"1"_s, lira("4"), lira("2,5"));
    const qint64 seker = shop.addProduct(u"Şeker"_s, u"2"_s, lira("5"), lira("3,3333"));
    const qint64 un = shop.addProduct(u"Un"_s, u"3"_s, lira("2"), lira("1,25"));
    const qint64 kola = shop.addProduct(u"Kola"_s, u"4"_s, lira("9"), lira("6"));
    addSale(shop, bugun.addDays(-2), "12", "0", {{cay, 3}});
    addSale(shop, bugun.addDays(-1), "7,5", "0,5", {{seker, 0.5}, {un, 2}});
    addSale(shop, bugun.addDays(-1), "18", "0", {{kola, 2}});
    addSale(shop, bugun, "100000000,05", "1,25", {{seker, 1.25}, {cay, 1}});
    addSale(shop, bugun, "0,1", "0", {});
    addSale(shop, std::nullopt, "3", "0", {{un, 1}});
    shop.scalar(u"DELETE FROM Urunler WHERE UrunNo = ?"_s, {kola});
    setPurchasePrice(shop, un, "1,75");
    addExpense(shop, bugun, "40");
    addExpense(shop, bugun.addDays(-1), "12,5");
    addExpense(shop, bugun.addDays(-25), "300");
    addExpense(shop, std::nullopt, "1");

    const Donem donem{ilk, son};
    // The SQL summary must match the walk field by field, and kar() is compared as well.
    const SatisOzeti sql = satisOzeti(shop.db().baglanti, donem);
    const SatisOzeti walked = walk(shop.db(), donem);
    QCOMPARE(sql.satisSayisi, walked.satisSayisi);
    QCOMPARE(sql.ciro, walked.ciro);
    QCOMPARE(sql.indirim, walked.indirim);
    QCOMPARE(sql.maliyet, walked.maliyet);
    QCOMPARE(sql.kar(), walked.kar());
    QCOMPARE(sql.masraf, walked.masraf);
}

// Only days with units get a row, in date order; a return lowers the total; a day of other
// products' sales and an undated sale count for nothing.
void TestSatisOzeti::productDays()
{
    TempShop shop;
    const qint64 cay = shop.addProduct(u"Çay"_s, u"1"_s, lira("4"), lira("2,5"));
    const qint64 un = shop.addProduct(u"Un"_s, u"2"_s, lira("2"), lira("1"));
    // Two lines on the same day merge into one row of 2 units.
    addSale(shop, bugun, "8", "0", {{cay, 1}, {cay, 1}});
    addSale(shop, bugun.addDays(-3), "2", "0", {{un, 1}});
    addSale(shop, bugun.addDays(-5), "6", "0", {{cay, 1.5}});
    // The return of -1 on day -4 gets no row, yet it lowers the total: 1,5 + 2 - 1 = 2,5; the
    // undated sale counts for nothing.
    addSale(shop, bugun.addDays(-4), "-4", "0", {{cay, -1}});
    addSale(shop, std::nullopt, "4", "0", {{cay, 1}});

    const UrunSatislari all = urunSatislari(shop.db().baglanti, cay, {});
    QCOMPARE(all.gunler.size(), 2);
    QCOMPARE(all.gunler[0].gun, bugun.addDays(-5));
    QCOMPARE(all.gunler[0].adet, 1.5);
    QCOMPARE(all.gunler[1].gun, bugun);
    QCOMPARE(all.gunler[1].adet, 2.0);
    QCOMPARE(all.toplamAdet, 2.5);
    // Turnover and profit follow from 2,5 units: 2,5 × 4 = 10 and 2,5 × (4 - 2,5) = 3,75.
    QCOMPARE(all.ciro(), lira("10"));
    QCOMPARE(all.kar(), lira("3,75"));

    // From day -4 to day -1 only the return falls in range: there are no rows, the total is -1,
    // and satisVar is still set.
    const UrunSatislari period = urunSatislari(shop.db().baglanti, cay, {bugun.addDays(-4), bugun.addDays(-1)});
    QVERIFY(period.gunler.isEmpty());
    QCOMPARE(period.toplamAdet, -1.0);
    QVERIFY(period.satisVar);

    // Un sold only three days back, so a range of today alone gives no rows and a total of 0.
    const UrunSatislari never = urunSatislari(shop.db().baglanti, un, {bugun, bugun});
    QVERIFY(never.gunler.isEmpty());
    QCOMPARE(never.toplamAdet, 0.0);
}

void TestSatisOzeti::profitRate_data()
{
    QTest::addColumn<QString>("alis");
    QTest::addColumn<QString>("satis");
    QTest::addColumn<bool>("satisVar");
    QTest::addColumn<bool>("urunVar");
    QTest::addColumn<std::optional<qint64>>("oran");
    using R = std::optional<qint64>;
    // (13,39 - 10) / 10 = 33,9% is cut toward zero to 33, and (7 - 8) / 8 = -12,5% to -12; 0,021 /
    // 0,3 is exactly 7.
    QTest::newRow("33,9 cut to 33") << "10" << "13,39" << true << true << R(33);
    QTest::newRow("-12,5 cut to -12") << "8" << "7" << true << true << R(-12);
    QTest::newRow("a whole rate stays whole") << "0,3" << "0,321" << true << true << R(7);
    // With a purchase price of 0 or no product there is no rate at all, while no sales in the
    // period gives 0 even with prices set.
    QTest::newRow("purchase price 0") << "0" << "5" << true << true << R();
    QTest::newRow("no product") << "0" << "0" << true << false << R();
    QTest::newRow("no sales in the period") << "0" << "5" << false << true << R(0);
}

void TestSatisOzeti::profitRate()
{
    QFETCH(QString, alis);
    QFETCH(QString, satis);
    QFETCH(bool, satisVar);
    QFETCH(bool, urunVar);
    QFETCH(std::optional<qint64>, oran);
    UrunSatislari satislar;
    // Every data row's price text parses, so the optional is dereferenced without a check.
    satislar.alisFiyati = *Money::parse(alis);
    satislar.satisFiyati = *Money::parse(satis);
    satislar.satisVar = satisVar;
    satislar.urunVar = urunVar;
    QCOMPARE(satislar.karOrani(), oran);
}

QTEST_GUILESS_MAIN(TestSatisOzeti)
#include "test_satisozeti.moc"
