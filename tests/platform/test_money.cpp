// The money type: Turkish input, exact arithmetic, rounding and display.
#include "Fraction.h"
#include "Money.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

using dukkano::Fraction;
using dukkano::Money;

// Each slot ending in _data fills a table whose rows QtTest feeds, one run per row, to the slot of
// the same name without the suffix; QFETCH reads a column into a local, and QTEST compares a value
// with a column named in it.
class TestMoney : public QObject {
    Q_OBJECT
private slots:
    // Rows count in money units of a ten-thousandth of a lira: "12" is 120000 and "0,0001" is 1. A
    // comma marks decimals and a dot only groups thousands, so "2.5" and "1.5" are refused while
    // "1.234" is 1234 lira.
    void parse_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<qint64>("units");
        QTest::newRow("whole") << "12" << true << qint64(120000);
        QTest::newRow("comma decimal") << "2,5" << true << qint64(25000);
        QTest::newRow("four decimals") << "0,0001" << true << qint64(1);
        QTest::newRow("thousands") << "1.123,00" << true << qint64(11230000);
        QTest::newRow("thousands no decimals") << "1.234" << true << qint64(12340000);
        QTest::newRow("negative") << "-3,25" << true << qint64(-32500);
        QTest::newRow("trailing comma") << "5," << true << qint64(50000);
        QTest::newRow("blanks around") << " 7,5 " << true << qint64(75000);
        // Decimals past the fourth are rounded, not refused: 0,00016 is 1.6 units and becomes 2.
        // The next two rows are exact halves: 2.5 goes down to the even 2, and 3.5 goes up to 4.
        QTest::newRow("fifth decimal rounds up") << "0,00016" << true << qint64(2);
        QTest::newRow("half to even down") << "0,00025" << true << qint64(2);
        QTest::newRow("half to even up") << "0,00035" << true << qint64(4);
        QTest::newRow("just over half") << "0,000251" << true << qint64(3);
        // Refused rows carry a units value only to fill the column; parse() never reads it for
        // them.
        QTest::newRow("empty") << "" << false << qint64(0);
        QTest::newRow("letters") << "12a" << false << qint64(0);
        QTest::newRow("two commas") << "1,2,3" << false << qint64(0);
        QTest::newRow("dot as decimal") << "2.5" << false << qint64(0);
        QTest::newRow("bad grouping") << "12.34,5" << false << qint64(0);
        QTest::newRow("dot as decimal, one digit each") << "1.5" << false << qint64(0);
        QTest::newRow("dot as decimal after a zero") << "0.500" << false << qint64(0);
        QTest::newRow("zero-led group") << "01.234" << false << qint64(0);
        QTest::newRow("leading dot") << ".5" << false << qint64(0);
        QTest::newRow("trailing dot") << "1." << false << qint64(0);
        QTest::newRow("two dots in a row") << "1..234" << false << qint64(0);
        QTest::newRow("dot in the decimals") << "1,2.3" << false << qint64(0);
        // 2 500 000,5 lira times 10 000 is 25 000 005 000 units, beyond 32 bits, which is why the
        // column is qint64.
        QTest::newRow("millions with decimals") << "2.500.000,5" << true << qint64(25000005000);
        QTest::newRow("negative thousands") << "-1.234" << true << qint64(-12340000);
        QTest::newRow("only comma") << "," << false << qint64(0);
        QTest::newRow("only minus") << "-" << false << qint64(0);
        // Twenty nines no longer fit in qint64 once scaled, so the row expects a refusal rather
        // than a wrapped value.
        QTest::newRow("overflow") << "99999999999999999999" << false << qint64(0);
        // Only ASCII digits are accepted; the row's two Arabic-Indic digits are refused.
        QTest::newRow("arabic digits") << QString::fromUtf8("١٢") << false << qint64(0);
    }
    void parse()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(qint64, units);
        const auto m = Money::parse(text);
        QCOMPARE(m.has_value(), valid);
        // Guarded so an empty optional is never dereferenced on refused rows.
        if (valid)
            QCOMPARE(m->units(), units);
    }

    // The one whole-quantity reading: what each refusal is, whatever window words it.
    void quantity_data()
    {
        using dukkano::QuantityRefusal;
        // Each row names the refusal kind and the value; refused rows expect 0, so a refusal must
        // also leave the value at zero.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QuantityRefusal>("refusal");
        QTest::addColumn<qint64>("value");
        QTest::newRow("whole") << "12" << QuantityRefusal::None << qint64(12);
        QTest::newRow("plus sign") << "+2" << QuantityRefusal::None << qint64(2);
        QTest::newRow("minus sign") << " -3 " << QuantityRefusal::None << qint64(-3);
        QTest::newRow("thousands") << "1.000" << QuantityRefusal::None << qint64(1000);
        // "5,00" counts as whole because its decimals are all zero. "2,00001" is refused even
        // though money parsing would round its fifth decimal away to exactly 2.
        QTest::newRow("zero decimals") << "5,00" << QuantityRefusal::None << qint64(5);
        QTest::newRow("fraction") << "2,5" << QuantityRefusal::Fraction << qint64(0);
        QTest::newRow("fraction beyond the units") << "2,00001" << QuantityRefusal::Fraction << qint64(0);
        QTest::newRow("empty") << "" << QuantityRefusal::NotANumber << qint64(0);
        QTest::newRow("two signs") << "+-3" << QuantityRefusal::NotANumber << qint64(0);
        QTest::newRow("words") << u"beş"_s << QuantityRefusal::NotANumber << qint64(0);
        // An overflow counts as NotANumber; there is no separate kind for it.
        QTest::newRow("overflow") << "99999999999999999999" << QuantityRefusal::NotANumber << qint64(0);
    }
    // Unlike parse(), both fields are compared on every row, so a refused reading must also report
    // the value 0.
    void quantity()
    {
        QFETCH(QString, text);
        QFETCH(dukkano::QuantityRefusal, refusal);
        QFETCH(qint64, value);
        const dukkano::Quantity q = dukkano::parseQuantity(text);
        QCOMPARE(q.refusal, refusal);
        QCOMPARE(q.value, value);
    }

    // There are three renderings of one amount. toPlain gives two decimals with dot grouping, and
    // toCurrency gives the same followed by " TL". toEditText gives no grouping and only the
    // decimals needed, up to four. For example, 21250 units is 2,125 lira: it shows as 2,13
    // because the plain form halves away from zero, while the edit text keeps 2,125.
    void display_data()
    {
        QTest::addColumn<qint64>("units");
        QTest::addColumn<QString>("plain");
        QTest::addColumn<QString>("currency");
        QTest::addColumn<QString>("edit");
        QTest::newRow("zero") << qint64(0) << "0,00" << "0,00 TL" << "0";
        QTest::newRow("twelve and a half") << qint64(125000) << "12,50" << "12,50 TL" << "12,5";
        QTest::newRow("thousands") << qint64(12345000) << "1.234,50" << "1.234,50 TL" << "1234,5";
        QTest::newRow("million") << qint64(12345678900) << "1.234.567,89" << "1.234.567,89 TL" << "1234567,89";
        QTest::newRow("half cent rounds away") << qint64(21250) << "2,13" << "2,13 TL" << "2,125";
        QTest::newRow("negative") << qint64(-50000) << "-5,00" << "-5,00 TL" << "-5";
        // -1 unit rounds to 0,00 and is shown without a minus sign, yet the edit text keeps
        // -0,0001.
        QTest::newRow("tiny negative") << qint64(-1) << "0,00" << "0,00 TL" << "-0,0001";
    }
    void display()
    {
        QFETCH(qint64, units);
        const Money m = Money::fromUnits(units);
        QTEST(m.toPlain(), "plain");
        QTEST(m.toCurrency(), "currency");
        QTEST(m.toEditText(), "edit");
        // The edit text parses back to the same units on every row, so no unit may be lost in it.
        QCOMPARE(Money::parse(m.toEditText())->units(), units);
    }

    void arithmetic()
    {
        const Money price = *Money::parse(u"2,50"_s);
        // 2,50 is 25000 units, and times(3) gives 75000, which "7,5" also parses to. Taking the
        // price away again leaves 50000, five whole lira.
        QCOMPARE(price.times(3), *Money::parse(u"7,5"_s));
        QCOMPARE(price.times(3) - price, Money::fromLira(5));
        // The double sum is a hair above 0.3, yet it converts to exactly 3000 units.
        QCOMPARE(Money::fromDouble(0.1 + 0.2), *Money::parse(u"0,3"_s));
        QCOMPARE(Money::fromDouble(0.00005).units(), qint64(0));  // half to even
        // 12.34567 is 123456.7 units and rounds to 123457.
        QCOMPARE(Money::fromDouble(12.34567).units(), qint64(123457));
        QVERIFY(Money::fromLira(1) > Money::fromUnits(9999));
        // roundedToCents keeps multiples of 100 units. 12345 drops to 12300. 12350 is an exact
        // half and goes to the even 124 cents, and 12250 goes to the even 122. 12251, just over
        // half, goes to 12300. Negatives round the same way by magnitude.
        QCOMPARE(Money::fromUnits(12345).roundedToCents(), Money::fromUnits(12300));
        QCOMPARE(Money::fromUnits(12350).roundedToCents(), Money::fromUnits(12400));  // half to even
        QCOMPARE(Money::fromUnits(12250).roundedToCents(), Money::fromUnits(12200));
        QCOMPARE(Money::fromUnits(12251).roundedToCents(), Money::fromUnits(12300));
        QCOMPARE(Money::fromUnits(-12351).roundedToCents(), Money::fromUnits(-12400));
        QCOMPARE(Money::fromUnits(-12250).roundedToCents(), Money::fromUnits(-12200));
    }

    // Exact chains of percentages, rounded once: to the money unit halves to even, to a shown
    // figure of two decimals halves away from zero.
    void fraction_data()
    {
        // Each row gives the two-decimal text and the units of text × times ÷ divide. 170 × 1,08 ÷
        // 0,8 is exactly 229,5. 10,3333 × 1,08 is 11,159964, which is 111599.64 units, rounded to
        // 111600 and shown as 11,16. 13,375 × 100 ÷ 107 is exactly 12,5.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("times");
        QTest::addColumn<QString>("divide");
        QTest::addColumn<QString>("twoDecimals");
        QTest::addColumn<qint64>("units");
        QTest::newRow("VAT and margin") << "170" << "1,08" << "0,8" << "229,50" << qint64(2295000);
        QTest::newRow("digits past four") << "10,3333" << "1,08" << "1" << "11,16" << qint64(111600);
        // As units, 0,00005 is half a unit and goes to the even 0, and 0,00015 is 1.5 units and
        // goes to 2. As shown figures, 0,005 and -0,125 move away from zero, to 0,01 and -0,13.
        QTest::newRow("money unit, half to even") << "0,00005" << "1" << "1" << "0,00" << qint64(0);
        QTest::newRow("money unit, half to even up") << "0,00015" << "1" << "1" << "0,00" << qint64(2);
        QTest::newRow("shown, half away from zero") << "0,005" << "1" << "1" << "0,01" << qint64(50);
        QTest::newRow("negative, half away from zero") << "-0,125" << "1" << "1" << "-0,13" << qint64(-1250);
        // 1000 ÷ 3 is 3333333.33… units, kept as 3333333 and shown as 333,33.
        QTest::newRow("a third, grouped") << "1.000" << "1" << "3" << "333,33" << qint64(3333333);
        QTest::newRow("undo of +7 %") << "13,375" << "100" << "107" << "12,50" << qint64(125000);
    }

    void fraction()
    {
        QFETCH(QString, text);
        QFETCH(QString, times);
        QFETCH(QString, divide);
        // The product and quotient stay exact fractions; rounding happens only inside
        // toTwoDecimals and toMoney.
        const Fraction value = *Fraction::parse(text) * *Fraction::parse(times) / *Fraction::parse(divide);
        QTEST(value.toTwoDecimals(), "twoDecimals");
        QTEST(value.toMoney().units(), "units");
        // Fraction::parse gives an empty result for dot-decimal text and for a null string.
        QVERIFY(!Fraction::parse(u"2.5"_s));
        QVERIFY(!Fraction::parse(QString()));
    }
};

// A QCoreApplication suffices here, since no widget is made.
QTEST_GUILESS_MAIN(TestMoney)
#include "test_money.moc"
