// The bulk price change: the question, exact prices rounded once, one group by its key, the undo
// record in "Software\System" and the undo, refused for a group deleted or renamed; a failure
// part way changes no price and keeps the old record.
#include "FiyatDegisiklikleri.h"
#include "ProgramState.h"
#include "SettingsKey.h"
#include "TestSupport.h"

#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

using namespace dukkano;
using namespace dukkano::test;

namespace {

// Three groups of two products each, and the window over them.
struct BulkChange {
    TempShop shop;
    ScriptedDialogs dialogs;
    QPointer<TformFiyatDegisiklikleri> form;
    // Keys of the three groups, in the order Gıda, Temizlik, İçecek.
    QVector<qint64> groups;

    BulkChange()
    {
        // 0,0001 is one stored unit, the smallest a price holds, so any rounding shows on it.
        const char* prices[] = {"10", "12,5", "3,33", "100", "0,0001", "7"};
        for (const char* name : {"Gıda", "Temizlik", "İçecek"})
            groups << addGroup(shop.db(), QString::fromUtf8(name));
        for (int i = 0; i < 6; ++i) {
            const qint64 no = shop.addProduct(u"Ürün %1"_s.arg(i), u"10%1"_s.arg(i), lira(prices[i]));
            // i / 2 puts products 0 and 1 in Gıda, 2 and 3 in Temizlik, and 4 and 5 in İçecek.
            shop.scalar(u"UPDATE Urunler SET KategoriNo = ? WHERE UrunNo = ?"_s, {groups[i / 2], no});
        }
    }

    ~BulkChange()
    {
        delete form.data();
        acikFormVar = false;
    }

    void open()
    {
        // Deletes any window already open, so each open() builds a fresh one on reopened datasets
        // that read the current rows.
        delete form.data();
        shop.db().tableKategoriler.reopen();
        shop.db().tableUrunler.reopen();
        form = new TformFiyatDegisiklikleri(shop.db());
        form->show();
    }

    QStringList prices()
    {
        QStringList texts;
        // Prices in product order, turned from units into edit text.
        for (const QString& units : shop.firstColumn(u"SELECT BirimSatisFiyati FROM Urunler ORDER BY UrunNo"_s))
            texts << Money::fromUnits(units.toLongLong()).toEditText();
        return texts;
    }

    QStringList record()
    {
        // The undo record: the group's name and the percent, read from this settings key.
        const SettingsKey key(u"Software\\System"_s);
        return {key.value(u"SystemStartOptions2"_s), key.value(u"SystemStartOptions3"_s)};
    }

    void change(int percent, bool yes = true)
    {
        // Sets the percent, scripts the answer to the question, then presses the change button.
        form->zamOrani->setValue(percent);
        dialogs.answerQuestion(yes);
        form->degistir->click();
    }

    void undo(bool yes = true)
    {
        dialogs.answerQuestion(yes);
        QTest::mouseClick(form->geriAl, Qt::LeftButton);
    }
};

// The prices BulkChange starts with, in product order.
const QStringList startPrices{"10", "12,5", "3,33", "100", "0,0001", "7"};

} // namespace

class TestFiyatDegisiklikleri : public QObject {
    Q_OBJECT

private slots:
    void opens()
    {
        BulkChange b;
        b.open();
        QCOMPARE(b.form->windowTitle(), u"Fiyat Değişiklikleri"_s);
        QVERIFY(acikFormVar);
        QVERIFY(b.form->tumKategoriler->isChecked());
        // The group combo is off while all groups are chosen, and comes on with sadeceBuKategori.
        QVERIFY(!b.form->ComboKategoriler->isEnabled());
        QCOMPARE(b.form->ComboKategoriler->count(), 3);
        QCOMPARE(b.form->ComboKategoriler->currentText(), u"Gıda"_s);
        QCOMPARE(b.form->zamOrani->value(), 10);
        // The percent runs from −99 to 1000.
        QCOMPARE(b.form->zamOrani->minimum(), -99);
        QCOMPARE(b.form->zamOrani->maximum(), 1000);
        QVERIFY(!b.form->geriAl->isEnabled());
        // The progress bar is hidden when no change is running.
        QVERIFY(!b.form->pBar->isVisible());
        b.form->sadeceBuKategori->click();
        QVERIFY(b.form->ComboKategoriler->isEnabled());
    }

    // Each price times (100 + r) / 100, rounded once to the unit, halves to even; the undo
    // divides by the same factor and gives the old prices back.
    void changeAndUndo_data()
    {
        QTest::addColumn<int>("percent");
        QTest::addColumn<QStringList>("changed");
        // 3,33 × 1,07 = 3,5631 exactly; 0,0001 × 1,07 = 0,000107 rounds back to 0,0001; 7 × 1,07 =
        // 7,49.
        QTest::newRow("+7 %") << 7 << QStringList{"10,7", "13,375", "3,5631", "107", "0,0001", "7,49"};
        // A change of 0 leaves every price as it was but is still written as a record to undo.
        QTest::newRow("0 % still recorded") << 0 << startPrices;
        // 0,0001 × 0,5 is half a unit, which rounds to the even 0.
        QTest::newRow("-50 % halves") << -50 << QStringList{"5", "6,25", "1,665", "50", "0", "3,5"};
        // Each price is multiplied by 11; 0,0001 becomes 0,0011 exactly.
        QTest::newRow("+1000 %") << 1000 << QStringList{"110", "137,5", "36,63", "1100", "0,0011", "77"};
    }

    void changeAndUndo()
    {
        QFETCH(int, percent);
        BulkChange b;
        b.open();
        b.change(percent);
        // The question names the group and the percent, and the done message follows.
        QCOMPARE(b.dialogs.shown, (QStringList{u"Kategori : Tüm Kategoriler,   Zam Oranı : %"_s + QString::number(percent),
                                               "Fiyatlar Değiştirildi."}));
        QCOMPARE(b.dialogs.captions.first(), u"Fiyat Değişiklikleri"_s);
        QTEST(b.prices(), "changed");
        QCOMPARE(b.record(), (QStringList{"Tüm Kategoriler", QString::number(percent)}));
        QVERIFY(b.form->geriAl->isEnabled());
        QVERIFY(!b.form->pBar->isVisible());

        b.open();  // the record outlives the window
        QVERIFY(b.form->geriAl->isEnabled());
        b.dialogs.clear();
        b.undo();
        // The undo divides by the same factor: 7,49 / 1,07 = 7, and 0,0001 / 1,07 ≈ 0,0000935
        // rounds back to 0,0001.
        QCOMPARE(b.dialogs.shown.last(), u"Değişiklik Geri Alındı."_s);
        if (percent != -50)  // 0,0001 halved is 0: nothing brings it back
            QCOMPARE(b.prices(), startPrices);
        // The undo empties both values of the record, and the button goes off.
        QCOMPARE(b.record(), (QStringList{"", ""}));
        QVERIFY(!b.form->geriAl->isEnabled());
    }

    void cancelChangesNothing()
    {
        BulkChange b;
        b.open();
        // "No" changes no price and writes no record.
        b.change(7, false);
        QCOMPARE(b.prices(), startPrices);
        QCOMPARE(b.record(), (QStringList{"", ""}));
        b.change(7);
        // "No" to the undo keeps the changed prices and the record.
        b.undo(false);
        QCOMPARE(b.prices()[0], u"10,7"_s);
        QCOMPARE(b.record(), (QStringList{"Tüm Kategoriler", "7"}));
    }

    // The third group by its key: only its products; a second change replaces the record.
    void oneGroup()
    {
        BulkChange b;
        b.open();
        b.form->sadeceBuKategori->click();
        // Index 2 is İçecek, the third group.
        b.form->ComboKategoriler->setCurrentIndex(2);
        b.change(10);
        QCOMPARE(b.dialogs.shown.first(), u"Kategori : İçecek,   Zam Oranı : %10"_s);
        // Only İçecek's two products change: 0,0001 × 1,1 stays 0,0001, and 7 becomes 7,7.
        QCOMPARE(b.prices(), (QStringList{"10", "12,5", "3,33", "100", "0,0001", "7,7"}));
        b.form->ComboKategoriler->setCurrentIndex(0);
        // Gıda at −10 % gives 9 and 11,25, and this record replaces İçecek's.
        b.change(-10);
        QCOMPARE(b.record(), (QStringList{"Gıda", "-10"}));
        b.undo();
        // The undo brings Gıda back (9 / 0,9 = 10) and leaves İçecek at 7,7, since only the last
        // record is kept.
        QCOMPARE(b.prices(), (QStringList{"10", "12,5", "3,33", "100", "0,0001", "7,7"}));
    }

    // The group the change went to is gone or renamed: the undo would reprice another group.
    void undoRefusedForAnotherGroup_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::newRow("deleted") << "DELETE FROM Kategoriler WHERE KategoriAdi = 'Temizlik'";
        QTest::newRow("renamed") << "UPDATE Kategoriler SET KategoriAdi = 'Deterjan' WHERE KategoriAdi = 'Temizlik'";
        QTest::newRow("deleted, its name given to another")
            << "DELETE FROM Kategoriler WHERE KategoriAdi = 'Temizlik'; "
               "UPDATE Kategoriler SET KategoriAdi = 'Temizlik' WHERE KategoriAdi = 'Gıda'";
    }

    void undoRefusedForAnotherGroup()
    {
        QFETCH(QString, sql);
        BulkChange b;
        b.open();
        b.form->sadeceBuKategori->click();
        // Index 1 is Temizlik; +50 % turns 3,33 into 4,995 and 100 into 150.
        b.form->ComboKategoriler->setCurrentIndex(1);
        b.change(50);
        const QStringList changed = b.prices();
        QCOMPARE(changed[2], u"4,995"_s);
        // Runs the statements one at a time.
        for (const QString& statement : sql.split(u"; "_s))
            b.shop.db().baglanti.exec(statement);
        // Reopening lets the window read the changed groups.
        b.open();
        b.dialogs.clear();
        QTest::mouseClick(b.form->geriAl, Qt::LeftButton);
        // Only the refusal is shown, with no question before it.
        QCOMPARE(b.dialogs.shown.size(), 1);
        QVERIFY(b.dialogs.last().contains(u"silinmiş ya da adı değiştirilmiş"_s));
        QCOMPARE(b.prices(), changed);
        // After the refusal the record is kept and the button stays on.
        QCOMPARE(b.record(), (QStringList{"Temizlik", "50"}));
        QVERIFY(b.form->geriAl->isEnabled());
    }

    // A price the file refuses part way: no price changes, and the last change's record stays.
    void failureChangesNothing()
    {
        BulkChange b;
        b.open();
        // A +7 % change first leaves a record that the failed change must not replace.
        b.change(7);
        const QStringList changed = b.prices();
        // Any new price for product key 4 is refused, so the change meets the refusal part way
        // through the products.
        b.shop.db().baglanti.exec(u"CREATE TRIGGER refuse BEFORE UPDATE OF BirimSatisFiyati ON Urunler "
                                  u"WHEN NEW.UrunNo = 4 BEGIN SELECT RAISE(ABORT, 'refused'); END"_s);
        b.dialogs.clear();
        b.change(20);
        // The question, then the failure message carrying the trigger's text.
        QCOMPARE(b.dialogs.shown.size(), 2);
        QVERIFY(b.dialogs.last().contains(u"refused"_s));
        QCOMPARE(b.prices(), changed);
        QCOMPARE(b.record(), (QStringList{"Tüm Kategoriler", "7"}));
        QVERIFY(!b.form->pBar->isVisible());
        // No transaction is left open after the failure.
        QCOMPARE(b.shop.db().baglanti.transactionDepth(), 0);
    }
};

DUKKANO_TEST_MAIN(TestFiyatDegisiklikleri)
#include "test_fiyatdegisiklikleri.moc"
