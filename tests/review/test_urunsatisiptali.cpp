// Taking sales back: line returns and whole cancellations, for cash and on account, what each
// gives back, and that a failure or a "No" changes nothing.
#include "Clock.h"
#include "DataGrid.h"
#include "ProgramState.h"
#include "SatisKaydi.h"
#include "Screen.h"
#include "TestSupport.h"
#include "UrunSatisIptali.h"

#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>

using namespace dukkano;
using namespace dukkano::test;
using namespace Qt::Literals::StringLiterals;

namespace {

// One basket line for sell(): the product's key, a whole quantity, and the unit price as text in
// the comma-decimal form lira() reads, such as "4,5".
struct Line {
    qint64 urunNo;
    qint64 quantity;
    const char* price;
};

// Both questions end in a space, so owed() can append its sentence straight after them.
const QString lineQuestion = u"Seçili Stoğu Iade Almak İstediğinizden Emin misiniz ? "_s;
const QString saleQuestion = u"Seçili Satışı İptal Etmek İstediğinizden Emin misiniz ? "_s;

// Builds the on-account form of a question: the question, then the amount due back to the
// customer. For a line of 2 × 3 this is owed(lineQuestion, "6"); a cash return shows the bare
// question.
QString owed(const QString& question, const QString& amount)
{
    return question + u"Bu İşlem Karşılığında Müşteriye "_s + amount + u" TL Ödemeniz Gerekiyor."_s;
}

// A shop with two products (stock 20 each) and a customer owing 20, sales stored by the sale's
// own writing step, and the window over them; the window goes before the shop.
struct Fixture {
    // The destructor deletes the window in its body, so the window is gone before any member, the
    // shop included, is destroyed.
    TempShop shop;
    ScriptedDialogs dialogs;
    // A QPointer turns null when its window is destroyed some other way, so the destructor's
    // delete then does nothing instead of deleting twice.
    QPointer<TformUrunSatisIptali> form;
    // Keys from addProduct and addCustomer. A customer key of 0 given to sell() makes a cash sale.
    qint64 cay = 0, sut = 0, ayse = 0;

    Fixture()
    {
        cay = shop.addProduct(u"Çay"_s, u"101"_s, lira("3"));
        sut = shop.addProduct(u"Süt"_s, u"102"_s, lira("4,5"));
        ayse = shop.addCustomer(u"Ayşe Yılmaz"_s, u"Ali"_s);
        // Money is stored in units, 10000 to the lira, so 200000 is the 20 that debt() reads. The
        // statement has no WHERE, but Ayşe is the only customer at this point.
        shop.db().baglanti.exec(u"UPDATE Musteriler SET ToplamBorc = 200000"_s);
    }
    ~Fixture()
    {
        delete form.data();
        // Resets acikFormVar, which a closed window leaves false (see wideScreenAndClosing), so a
        // window deleted without closing does not leave it set for the next test.
        acikFormVar = false;
    }
    Fixture(const Fixture&) = delete;
    Fixture& operator=(const Fixture&) = delete;

    Veritabani& db() { return shop.db(); }

    // Fills GeciciSatilanUrunler as a basket, one row per line with the name read from Urunler,
    // and sums price × quantity ({2 × 3, 1 × 4,5} gives 10,5). It stores the sale through
    // satisiKaydet with that sum, the optional discount and the customer, and returns the new
    // sale's key.
    qint64 sell(qint64 musteriNo, const QList<Line>& lines, const char* discount = nullptr)
    {
        Dataset basket(db().baglanti, u"GeciciSatilanUrunler"_s);
        basket.open();
        Money sum;
        for (const Line& l : lines) {
            basket.append();
            basket.setValue(u"UrunNo"_s, l.urunNo);
            basket.setValue(u"UrunAdi"_s, shop.scalar(u"SELECT UrunAdi FROM Urunler WHERE UrunNo = ?"_s, {l.urunNo}));
            basket.setValue(u"BirimAdedi"_s, l.quantity);
            basket.setValue(u"BirimSatisFiyati"_s, lira(l.price));
            basket.setValue(u"UrunSatisTutari"_s, lira(l.price).times(l.quantity));
            basket.post();
            sum += lira(l.price).times(l.quantity);
        }
        // A null discount means no discount at all, not a discount of zero.
        const auto indirim = discount ? std::optional<Money>(lira(discount)) : std::nullopt;
        const qint64 satisNo = satisiKaydet(db(), basket, {sum, indirim, musteriNo});
        // Empties the basket table so the next call stores only its own lines.
        db().baglanti.exec(u"DELETE FROM GeciciSatilanUrunler"_s);
        return satisNo;
    }

    void open()
    {
        form = new TformUrunSatisIptali(db());
        form->resize(1150, 640);
        form->show();
    }

    // The customer's entry is chosen as from the list: by the key it carries.
    void choose(qint64 musteriNo)
    {
        // findData matches the key stored with each entry, so two customers shown with the same
        // text are still told apart. A key with no entry gives -1, which leaves no entry chosen.
        form->comboMusteriAdi->setCurrentIndex(form->comboMusteriAdi->findData(musteriNo));
    }

    // Selects the line of the current sale that sells the product.
    void selectLine(qint64 urunNo) { QVERIFY(form->tableSatilanUrunler.locate(u"UrunNo"_s, urunNo)); }

    // The answer is scripted before the click because the question is asked while the click is
    // handled; false answers "No".
    void returnLine(bool yes = true)
    {
        dialogs.answerQuestion(yes);
        form->stokIadeButton->click();
    }
    void cancelSale(bool yes = true)
    {
        dialogs.answerQuestion(yes);
        form->fisIadeButton->click();
    }

    qint64 stock(qint64 urunNo)
    {
        return shop.scalar(u"SELECT StoktakiBirimMiktari FROM Urunler WHERE UrunNo = ?"_s, {urunNo}).toLongLong();
    }
    QString debt(qint64 musteriNo)
    {
        // Converts stored units back to edit text, so 245000 reads "24,5" and a whole amount shows
        // no decimals, as in "20".
        return Money::fromUnits(shop.scalar(u"SELECT ToplamBorc FROM Musteriler WHERE MusteriNo = ?"_s, {musteriNo})
                                    .toLongLong())
            .toEditText();
    }
    // The sale's stored total, or "gone" when its row was deleted.
    QString total(qint64 satisNo)
    {
        // scalar gives a null value when the query finds no row, which is how a deleted sale shows
        // as "gone".
        const QVariant t = shop.scalar(u"SELECT ToplamTutar FROM Satislar WHERE SatisNo = ?"_s, {satisNo});
        return t.isNull() ? u"gone"_s : Money::fromUnits(t.toLongLong()).toEditText();
    }
    qint64 lines(qint64 satisNo)
    {
        return shop.scalar(u"SELECT count(*) FROM SatilanUrunler WHERE SatisNo = ?"_s, {satisNo}).toLongLong();
    }
    // Everything a return can touch, to compare before and after.
    QStringList state()
    {
        // Builds one string per row of four tables: a product's key and stock, "S" with a sale's
        // key and total, "L" with a line's key, and "M" with a customer's key and debt. Any
        // changed stock, total or debt, or any added or removed line, makes two lists differ.
        return shop.firstColumn(u"SELECT UrunNo || ':' || StoktakiBirimMiktari FROM Urunler "
                                "UNION ALL SELECT 'S' || SatisNo || ':' || ToplamTutar FROM Satislar "
                                "UNION ALL SELECT 'L' || UrunSatisNo FROM SatilanUrunler "
                                "UNION ALL SELECT 'M' || MusteriNo || ':' || ToplamBorc FROM Musteriler"_s);
    }
};

} // namespace

class TestUrunSatisIptali : public QObject {
    Q_OBJECT
private slots:
    // Each test runs under a ClockOverride set to the same moment, so the times stored with sales
    // do not depend on when the test runs.
    void init() { clock.emplace(QDateTime(QDate(2026, 12, 9), QTime(10, 30))); }
    void cleanup()
    {
        // Ending the override here lets the next init set a fresh one.
        clock.reset();
    }

    // Opens on the cash sales with the newest selected and its lines shown.
    void opensOnTheNewestCashSale()
    {
        Fixture f;
        // Two cash sales with one on-account sale between them; only the cash ones belong in the
        // list that opens.
        f.sell(0, {{f.cay, 1, "3"}});
        f.sell(f.ayse, {{f.sut, 1, "4,5"}});
        const qint64 newest = f.sell(0, {{f.cay, 2, "3"}, {f.sut, 1, "4,5"}});
        f.open();
        // An empty customer entry is what lists the cash sales.
        QCOMPARE(f.form->comboMusteriAdi->currentText(), QString());
        QCOMPARE(f.form->tableSatislar.recordCount(), 2);
        QCOMPARE(f.form->tableSatislar.number(u"SatisNo"_s), newest);
        // The newest of the two is on row 1, after the older one.
        QCOMPARE(f.form->fislerGrid->currentIndex().row(), 1);
        QCOMPARE(f.form->tableSatilanUrunler.recordCount(), 2);
        // Column 3 of the first line is its amount, 2 × 3, in the grid's own money format.
        QCOMPARE(f.form->fisDetayGrid->model()->index(0, 3).data().toString(), u"6,00 TL"_s);
    }

    void lineReturn_data()
    {
        QTest::addColumn<bool>("onAccount");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("debt");
        // A cash return names no amount and leaves Ayşe's 20 alone.
        QTest::newRow("cash: no amount named, no debt") << false << lineQuestion << "20";
        // On account, the sale raised the debt from 20 to 30,5. Returning the 2 × 3 line names 6
        // and brings the debt to 24,5.
        QTest::newRow("on account: the line amount") << true << owed(lineQuestion, u"6"_s) << "24,5";
    }
    void lineReturn()
    {
        QFETCH(bool, onAccount);
        Fixture f;
        const qint64 satisNo = f.sell(onAccount ? f.ayse : 0, {{f.cay, 2, "3"}, {f.sut, 1, "4,5"}});
        f.open();
        if (onAccount)
            f.choose(f.ayse);
        f.selectLine(f.cay);

        f.returnLine();

        QTEST(f.dialogs.shown.join(u'|'), "question");
        QCOMPARE(f.dialogs.captions, QStringList{u"Satış İptali"_s});
        // Çay's stock goes back from 18 to 20, while Süt keeps the 19 its unreturned line left.
        QCOMPARE(f.stock(f.cay), 20);
        QCOMPARE(f.stock(f.sut), 19);
        // The stored total loses the line's 6 (10,5 − 6 = 4,5), and the window's sale row shows
        // the same.
        QCOMPARE(f.total(satisNo), u"4,5"_s);
        QCOMPARE(f.lines(satisNo), 1);
        QTEST(f.debt(f.ayse), "debt");
        QCOMPARE(f.form->tableSatislar.money(u"ToplamTutar"_s), lira("4,5"));
        QCOMPARE(f.form->tableSatilanUrunler.recordCount(), 1);
    }

    // Line by line: totals after each return ("gone" once the row is deleted), and the debt
    // back where it was before the sale.
    void returningEveryLine_data()
    {
        QTest::addColumn<QString>("discount");
        QTest::addColumn<QStringList>("totals");
        // Without a discount the sale's 20 drops to 10, then the row is deleted along with its
        // last line.
        QTest::newRow("no discount: the last line takes the sale") << "" << QStringList{"10", "gone"};
        // With 10 off, the stored total is 10, then 0, then −10, and the row stays though no line
        // is left.
        QTest::newRow("10 + 10 with 10 off: no line without its sale") << "10" << QStringList{"0", "-10"};
    }
    void returningEveryLine()
    {
        QFETCH(QString, discount);
        QFETCH(QStringList, totals);
        Fixture f;
        // The older sale raises the debt by 7 and stays untouched, so the debt can be traced back
        // to 27.
        const qint64 older = f.sell(f.ayse, {{f.cay, 1, "7"}});
        const QByteArray off = discount.toUtf8();
        // off keeps the discount's bytes alive while sell() uses the pointer; an empty discount
        // passes null, meaning none.
        const qint64 satisNo = f.sell(f.ayse, {{f.cay, 1, "10"}, {f.sut, 1, "10"}}, discount.isEmpty() ? nullptr : off.constData());
        f.open();
        f.choose(f.ayse);
        QCOMPARE(f.form->tableSatislar.number(u"SatisNo"_s), satisNo);

        f.selectLine(f.cay);
        f.returnLine();
        QCOMPARE(f.total(satisNo), totals[0]);
        QCOMPARE(f.lines(satisNo), 1);
        // No selectLine is needed: after the first return, the Süt line is the only one left and
        // is already current.
        f.returnLine();
        QCOMPARE(f.total(satisNo), totals[1]);
        QCOMPARE(f.lines(satisNo), 0);

        QCOMPARE(f.debt(f.ayse), u"27"_s);  // 20 before, 7 for the older sale
        // Çay is short only the 1 of the older sale; Süt is back to 20.
        QCOMPARE(f.stock(f.cay), 19);
        QCOMPARE(f.stock(f.sut), 20);
        // The lines follow the sale that is current now.
        const qint64 current = f.form->tableSatislar.number(u"SatisNo"_s);
        // When the row is deleted the window moves on to the older sale; while the row stays, the
        // window stays on it.
        QCOMPARE(current, totals[1] == u"gone"_s ? older : satisNo);
        QCOMPARE(f.form->tableSatilanUrunler.recordCount(), int(f.lines(current)));
    }

    void cancellationOnAccount_data()
    {
        QTest::addColumn<QString>("discount");
        QTest::addColumn<int>("linesReturnedFirst");
        QTest::addColumn<QString>("named");
        // The sale raised the debt by 10,5 even though its stored total is net of the 1,5 off.
        // Cancelling it whole names that 10,5 and takes it off the debt again.
        QTest::newRow("the whole sale, discounted") << "1,5" << 0 << "10,5";
        // The first return gives back the 2 × 3 line, leaving 10,5 − 6 = 4,5 to name.
        QTest::newRow("after a line return") << "1,5" << 1 << "4,5";
        // After both lines (6 and 4,5) nothing is owed back, yet the row remains, and the
        // cancellation deletes it.
        QTest::newRow("a row left with no lines gives nothing back") << "1,5" << 2 << "0";
    }
    void cancellationOnAccount()
    {
        QFETCH(QString, discount);
        QFETCH(int, linesReturnedFirst);
        QFETCH(QString, named);
        Fixture f;
        const QByteArray off = discount.toUtf8();
        const qint64 satisNo = f.sell(f.ayse, {{f.cay, 2, "3"}, {f.sut, 1, "4,5"}}, off.constData());
        QCOMPARE(f.debt(f.ayse), u"30,5"_s);  // raised by the total before the discount
        f.open();
        f.choose(f.ayse);
        // Without selectLine, each return takes whichever line is current; the numbers above show
        // it is Çay's first.
        for (int i = 0; i < linesReturnedFirst; ++i)
            f.returnLine();
        // Only the cancellation's question is compared, so the returns' questions are cleared
        // first.
        f.dialogs.clear();

        f.cancelSale();

        QCOMPARE(f.dialogs.shown, QStringList{owed(saleQuestion, named)});
        // However many lines went back first, the debt ends at the 20 it had before the sale.
        QCOMPARE(f.debt(f.ayse), u"20"_s);
        QCOMPARE(f.total(satisNo), u"gone"_s);
        QCOMPARE(f.lines(satisNo), 0);
        QCOMPARE(f.stock(f.cay), 20);
        QCOMPARE(f.stock(f.sut), 20);
        // Ayşe had no other sale, so her list is empty once this one is cancelled.
        QVERIFY(f.form->tableSatislar.isEmpty());
        QCOMPARE(f.form->tableSatilanUrunler.recordCount(), 0);
    }

    void answeringNoChangesNothing_data()
    {
        QTest::addColumn<bool>("wholeSale");
        QTest::newRow("line") << false;
        QTest::newRow("whole sale") << true;
    }
    void answeringNoChangesNothing()
    {
        QFETCH(bool, wholeSale);
        Fixture f;
        f.sell(f.ayse, {{f.cay, 2, "3"}, {f.sut, 1, "4,5"}}, "1,5");
        f.open();
        f.choose(f.ayse);
        const QStringList before = f.state();

        wholeSale ? f.cancelSale(false) : f.returnLine(false);

        // Only the question is shown; no message follows a "No".
        QCOMPARE(f.dialogs.shown.size(), 1);
        QCOMPARE(f.state(), before);
        QCOMPARE(f.form->tableSatilanUrunler.recordCount(), 2);
    }

    void aFailureChangesNothing_data()
    {
        QTest::addColumn<bool>("wholeSale");
        QTest::addColumn<QString>("trigger");
        QTest::addColumn<QString>("message");
        // The trigger aborts the stock update of product 2 after product 1's stock was written;
        // the state comparison shows that write undone.
        QTest::newRow("cancellation failing at the second line's stock")
            << true << u"BEFORE UPDATE ON Urunler WHEN NEW.UrunNo = 2"_s << u"Satış iptal edilemedi; hiçbir şey değişmedi."_s;
        // Here the abort comes when the sale row is updated, after the line's stock was written.
        QTest::newRow("line return failing at the sale, after the stock")
            << false << u"BEFORE UPDATE ON Satislar"_s << u"İade alınamadı; hiçbir şey değişmedi."_s;
    }
    void aFailureChangesNothing()
    {
        QFETCH(bool, wholeSale);
        QFETCH(QString, trigger);
        QFETCH(QString, message);
        Fixture f;
        // An earlier on-account sale of 3 means two sales are listed, and the final debt includes
        // it.
        f.sell(f.ayse, {{f.cay, 1, "3"}});
        const qint64 satisNo = f.sell(f.ayse, {{f.cay, 2, "3"}, {f.sut, 1, "4,5"}});
        f.open();
        f.choose(f.ayse);
        // The trigger's abort text, 'disk dolu', must reach the message shown.
        f.db().baglanti.exec(u"CREATE TRIGGER bozuk "_s + trigger + u" BEGIN SELECT RAISE(ABORT, 'disk dolu'); END"_s);
        const QStringList before = f.state();

        wholeSale ? f.cancelSale() : f.returnLine();

        // The question, then the failure message.
        QCOMPARE(f.dialogs.shown.size(), 2);
        QVERIFY2(f.dialogs.last().startsWith(message) && f.dialogs.last().contains(u"disk dolu"_s),
                 qPrintable(f.dialogs.last()));
        QCOMPARE(f.state(), before);
        // The window shows what is stored, still on the same sale.
        QCOMPARE(f.form->tableSatislar.number(u"SatisNo"_s), satisNo);
        // 2 × 3 + 1 × 4,5, with no discount.
        QCOMPARE(f.form->tableSatislar.money(u"ToplamTutar"_s), lira("10,5"));
        QCOMPARE(f.form->tableSatislar.recordCount(), 2);
        QCOMPARE(f.form->tableSatilanUrunler.recordCount(), 2);

        f.db().baglanti.exec(u"DROP TRIGGER bozuk"_s);
        // With the trigger dropped, the same cancellation succeeds: 20 + 3 + 10,5 − 10,5 leaves
        // 23.
        f.cancelSale();
        QCOMPARE(f.total(satisNo), u"gone"_s);
        QCOMPARE(f.debt(f.ayse), u"23"_s);
    }

    // Each customer is chosen by the key of the entry; a typed text that is no entry is nobody.
    void customerChosenByEntry()
    {
        Fixture f;
        // Two customers with the same name, told apart only by the second value shown in brackets.
        const qint64 hasan = f.shop.addCustomer(u"Ali Veli"_s, u"Hasan"_s);
        const qint64 huseyin = f.shop.addCustomer(u"Ali Veli"_s, u"Hüseyin"_s);
        f.sell(hasan, {{f.cay, 1, "3"}});
        const qint64 hers = f.sell(huseyin, {{f.sut, 1, "4,5"}});
        f.sell(0, {{f.cay, 1, "3"}});
        f.open();
        QStringList entries;
        for (int i = 0; i < f.form->comboMusteriAdi->count(); ++i)
            entries << f.form->comboMusteriAdi->itemText(i);
        // The empty first entry stands for cash sales. The others read "name (second value)" in
        // alphabetical order, not the order they were added.
        QCOMPARE(entries, (QStringList{QString(), u"Ali Veli (Hasan)"_s, u"Ali Veli (Hüseyin)"_s, u"Ayşe Yılmaz (Ali)"_s}));

        // Text that matches no entry selects nobody, so no sales are listed and neither button
        // does anything, not even ask.
        f.form->comboMusteriAdi->setEditText(u"Ali Veli"_s);
        QVERIFY(f.form->tableSatislar.isEmpty());
        QCOMPARE(f.form->tableSatilanUrunler.recordCount(), 0);
        f.form->stokIadeButton->click();
        f.form->fisIadeButton->click();
        QCOMPARE(f.dialogs.shown, QStringList{});

        // The exact text of an entry selects that customer and shows only her sale, not the cash
        // one.
        f.form->comboMusteriAdi->setEditText(u"Ali Veli (Hüseyin)"_s);
        QCOMPARE(f.form->tableSatislar.recordCount(), 1);
        QCOMPARE(f.form->tableSatislar.number(u"SatisNo"_s), hers);
        f.cancelSale();
        QCOMPARE(f.dialogs.last(), owed(saleQuestion, u"4,5"_s));
        // Hasan keeps the 3 of his sale; Hüseyin's 4,5 is taken back to 0.
        QCOMPARE(f.debt(hasan), u"3"_s);
        QCOMPARE(f.debt(huseyin), u"0"_s);
    }

    // The product is gone: its line still comes back, but no stock is written anywhere.
    void lineOfADeletedProduct_data()
    {
        QTest::addColumn<bool>("wholeSale");
        QTest::addColumn<qint64>("otherStock");
        QTest::addColumn<QString>("total");
        // For a line return, Süt's stock stays at the 19 its sale left, and the total drops by
        // Çay's 6 to 4,5.
        QTest::newRow("line") << false << qint64(19) << "4,5";
        // For the whole sale, Süt goes back to 20 and the row is deleted, with Çay's line taken
        // back without any stock.
        QTest::newRow("whole sale") << true << qint64(20) << "gone";
    }
    void lineOfADeletedProduct()
    {
        QFETCH(bool, wholeSale);
        Fixture f;
        const qint64 satisNo = f.sell(0, {{f.cay, 2, "3"}, {f.sut, 1, "4,5"}});
        // Çay and Süt hold keys 1 and 2, as the check that only "2" remains shows; the sale's
        // lines keep Çay's key.
        f.db().baglanti.exec(u"DELETE FROM Urunler WHERE UrunNo = 1"_s);
        f.open();
        f.selectLine(f.cay);

        wholeSale ? f.cancelSale() : f.returnLine();

        // No Urunler row is written back for the deleted product.
        QCOMPARE(f.shop.firstColumn(u"SELECT UrunNo FROM Urunler"_s), QStringList{u"2"_s});
        QTEST(f.stock(f.sut), "otherStock");
        QTEST(f.total(satisNo), "total");
    }

    void fractionalQuantityIsRefused_data()
    {
        QTest::addColumn<bool>("wholeSale");
        QTest::newRow("line") << false;
        QTest::newRow("whole sale") << true;
    }
    void fractionalQuantityIsRefused()
    {
        QFETCH(bool, wholeSale);
        Fixture f;
        f.sell(f.ayse, {{f.cay, 2, "3"}, {f.sut, 1, "4,5"}});
        // Gives the Süt line a fractional quantity directly in the table; sell() only writes whole
        // ones.
        f.db().baglanti.exec(u"UPDATE SatilanUrunler SET BirimAdedi = 0.75 WHERE UrunNo = 2"_s);
        f.open();
        f.choose(f.ayse);
        f.selectLine(f.sut);
        const QStringList before = f.state();

        (wholeSale ? f.form->fisIadeButton : f.form->stokIadeButton)->click();

        // Both buttons give the same refusal with no question before it, which is why no answer
        // was scripted.
        QCOMPARE(f.dialogs.shown,
                 QStringList{u"\"Süt\" satırının adedi 0,75; stok yalnız tam adet tuttuğu için bu satır iade alınamaz."_s});
        QCOMPARE(f.state(), before);
    }

    // The controls move on a wide screen; closing leaves the shared objects unfiltered and
    // reading what the returns wrote.
    void wideScreenAndClosing()
    {
        // All positions checked below depend on this screen width.
        const ScreenOverride screen(1920);
        Fixture f;
        f.sell(0, {{f.cay, 2, "3"}});
        Dataset& urunler = f.db().tableUrunler;
        // The window's shared Urunler dataset is left filtered to Çay, reading the 18 the sale
        // left.
        urunler.setFilter(u"[UrunNo]=1"_s);
        urunler.setFiltered(true);
        QCOMPARE(urunler.number(u"StoktakiBirimMiktari"_s), 18);
        f.open();
        // At this width, each control sits 230 further right and 33 lower than its base position.
        QCOMPARE(f.form->fislerGrid->pos(), QPoint(20 + 230, 90 + 33));
        QCOMPARE(f.form->comboMusteriAdi->pos(), QPoint(110 + 230, 22 + 33));
        QCOMPARE(f.form->Kapat->x(), 1030 + 230);
        // The only line, Çay's 2, goes back, writing 20 to its stock.
        f.returnLine();

        // close() returns true only when the window accepts being closed.
        QVERIFY(f.form->close());
        QVERIFY(!acikFormVar);
        for (Dataset* shared : {&f.db().tableMusteriler, &f.db().tableSatilanUrunler, &urunler, &f.db().tableSatislar})
            QVERIFY(!shared->filtered());
        // The shared dataset reads the stock the return wrote, not the 18 it held while filtered.
        QCOMPARE(urunler.number(u"StoktakiBirimMiktari"_s), 20);
    }

private:
    // Optional so that init can build a fresh override for each test and cleanup can end it.
    std::optional<ClockOverride> clock;
};

QTEST_MAIN(TestUrunSatisIptali)
#include "test_urunsatisiptali.moc"
