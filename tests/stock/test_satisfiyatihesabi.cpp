// The sale price calculator: its figures typed field by field (the worked example among them),
// no box for a purchase price of 0, the VAT rate of its own group, the prices handed to the stock
// entry window as texts and to the stock list's product by key, and no negative price applied.
#include "DatasetModel.h"
#include "ProgramState.h"
#include "SatisFiyatiHesabi.h"
#include "TestSupport.h"
#include "UrunBilgileriD.h"
#include "UrunKayit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

using namespace dukkano;
using namespace dukkano::test;

namespace {

// The stock entry window over a shop with two groups, its calculator opened on the first.
struct Calculator {
    TempShop shop;
    ScriptedDialogs dialogs;
    QPointer<TFormUrunKayit> entry;
    QPointer<TformSatisFiyatiHesabi> form;

    explicit Calculator(Money kdv = Money::fromLira(8))
    {
        addGroup(shop.db(), u"Gıda"_s, kdv);
        addGroup(shop.db(), u"Temizlik"_s, Money::fromLira(18));
        shop.db().tableKategoriler.reopen();
        entry = new TFormUrunKayit(shop.db());
        entry->show();
        chooseGroup(0);
        entry->buttonSatisFiyatiHesabiClick();
        form = entry->fiyatHesabi;
    }

    ~Calculator()
    {
        delete entry.data();
        acikFormVar = false;
    }

    void chooseGroup(int index)
    {
        entry->ComboKategoriler->setCurrentIndex(index);
        emit entry->ComboKategoriler->activated(index);
    }

    QLineEdit* field(const QString& name) { return form->findChild<QLineEdit*>(name); }

    // "name=text" types the text over the field's, "name:keys" plays keys at its end;
    // "kdvDahil" ticks or clears the box.
    void run(const QStringList& steps)
    {
        for (const QString& step : steps) {
            if (step == u"kdvDahil"_s) {
                form->kdvDahil->click();
                continue;
            }
            const bool over = step.contains(u'=');
            const QString name = step.section(over ? u'=' : u':', 0, 0);
            QLineEdit* edit = field(name);
            QVERIFY2(edit, qPrintable(name));
            edit->setFocus();
            play(edit, (over ? u"Ⓐ⌫"_s : QString()) + step.section(over ? u'=' : u':', 1));
        }
    }
};

} // namespace

class TestSatisFiyatiHesabi : public QObject {
    Q_OBJECT

private slots:
    void figures_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("alis");
        QTest::addColumn<QString>("satis");
        QTest::addColumn<QString>("kar");
        QTest::addColumn<QString>("kdvsiz");  // empty: hidden

        const QStringList example{"KarOrani=25", "indirimsizAF=200"};
        QTest::newRow("list price as typed") << example << "200" << "270,00" << "25" << "";
        QTest::newRow("first discount") << example + QStringList{"i1=10"} << "180,00" << "243,00" << "25" << "";
        const QStringList twoDiscounts = example + QStringList{"i1=10", "i2=5"};
        QTest::newRow("second discount") << twoDiscounts << "170,00" << "229,50" << "25" << "";
        QTest::newRow("sale price typed") << twoDiscounts + QStringList{"satisFiyati=250"} << "170,00" << "250" << "36,17" << "";
        QTest::newRow("VAT included") << twoDiscounts + QStringList{"kdvDahil"} << "170,00" << "212,50" << "25" << "157,41";
        QTest::newRow("discounts add, not compound")
            << QStringList{"indirimsizAF=100", "i1=10", "i2=10"} << "80,00" << "99,36" << "15" << "";
        QTest::newRow("discounts of 100 % keep the list price")
            << QStringList{"indirimsizAF=200", "i1=60", "i2=40"} << "200" << "248,40" << "15" << "";
        QTest::newRow("only the second discount")
            << QStringList{"indirimsizAF=200", "i2=10"} << "180,00" << "223,56" << "15" << "";
        QTest::newRow("sale price below cost") << QStringList{"alisFiyati=100", "satisFiyati=99"} << "100" << "99" << "-8,33" << "";
        QTest::newRow("margin of a lone minus counts 0")
            << QStringList{"alisFiyati=100", "satisFiyati=99", "KarOrani:⌫⌫⌫⌫"} << "100" << "108,00" << "-" << "";
        QTest::newRow("cleared purchase price empties the sale price")
            << QStringList{"alisFiyati=100", "alisFiyati="} << "" << "" << "15" << "";
        QTest::newRow("no list price leaves the purchase price")
            << QStringList{"alisFiyati=50", "i1=10"} << "50" << "62,10" << "15" << "";
        QTest::newRow("VAT included without a purchase price") << QStringList{"kdvDahil"} << "" << "" << "15" << "0,00";
        // Dividing by a purchase price of 0 or none: no box, and the margin stays.
        QTest::newRow("sale typed over a purchase price of 0")
            << QStringList{"alisFiyati=0", "satisFiyati=50"} << "0" << "50" << "15" << "";
        QTest::newRow("sale typed with no purchase price") << QStringList{"satisFiyati=50"} << "" << "50" << "15" << "";
    }

    void figures()
    {
        QFETCH(QStringList, steps);
        Calculator c;
        QVERIFY(c.form);
        c.run(steps);
        QTEST(c.form->alisFiyati->text(), "alis");
        QTEST(c.form->satisFiyati->text(), "satis");
        QTEST(c.form->KarOrani->text(), "kar");
        QFETCH(QString, kdvsiz);
        QCOMPARE(c.form->kdvsizAlisFiyati->isVisibleTo(c.form), !kdvsiz.isEmpty());
        if (!kdvsiz.isEmpty())
            QCOMPARE(c.form->kdvsizAlisFiyati->text(), kdvsiz);
        QCOMPARE(c.dialogs.shown, QStringList());
    }

    // The rate is the window's own from the start: another group chosen later, or another
    // calculator on another group, changes nothing in it.
    void vatRatePerWindow()
    {
        Calculator c;
        QCOMPARE(c.form->kdvOrani, Money::fromLira(8));
        c.chooseGroup(1);
        c.run({"alisFiyati=100", "KarOrani=0"});
        QCOMPARE(c.form->satisFiyati->text(), u"108,00"_s);
        c.form->close();
        QVERIFY(!c.entry->fiyatHesabi);
        c.entry->buttonSatisFiyatiHesabiClick();
        QCOMPARE(c.entry->fiyatHesabi->kdvOrani, Money::fromLira(18));
    }

    void appliesTextsToTheEntryWindow_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("alis");
        QTest::addColumn<QString>("satis");
        QTest::newRow("worked example: VAT added") << QStringList{"KarOrani=25", "indirimsizAF=200", "i1=10", "i2=5"}
                                                   << "183,60" << "229,50";
        QTest::newRow("VAT included: as typed") << QStringList{"alisFiyati=170", "kdvDahil"} << "170" << "195,50";
        QTest::newRow("purchase 0 stays as typed") << QStringList{"alisFiyati=0"} << "0" << "0,00";
    }

    void appliesTextsToTheEntryWindow()
    {
        QFETCH(QStringList, steps);
        Calculator c;
        c.run(steps);
        c.form->fiyatiUygula->click();
        QTEST(c.entry->birimAlisFiyati->text(), "alis");
        QTEST(c.entry->birimSatisFiyati->text(), "satis");
        QVERIFY(!c.entry->fiyatHesabi);
        QCOMPARE(c.shop.count(u"Urunler"_s), 0);  // stored only by "Kaydet"
    }

    // Discounts over 100 % give a negative purchase price: shown, never applied.
    void negativePriceNotApplied()
    {
        Calculator c;
        c.run({"indirimsizAF=200", "i1=60", "i2=60"});
        QCOMPARE(c.form->alisFiyati->text(), u"-40,00"_s);
        c.form->fiyatiUygula->click();
        QCOMPARE(c.dialogs.shown.size(), 1);
        QVERIFY(c.dialogs.last().startsWith(u"Fiyat eksi olamaz."_s));
        QCOMPARE(c.entry->birimAlisFiyati->text(), QString());
        QVERIFY(c.form->isVisible());
        // The minus the window wrote stays while digits are edited; none can be typed.
        play(c.form->alisFiyati, u"⌫⌫1"_s);
        QCOMPARE(c.form->alisFiyati->text(), u"-40,1"_s);
        play(c.form->KarOrani, u"⇤-"_s);
        QCOMPARE(c.form->KarOrani->text(), u"15"_s);
    }

    void escClosesTheCalculatorOnly()
    {
        Calculator c;
        QTest::keyClick(c.form->indirimsizAF, Qt::Key_Escape);
        QVERIFY(!c.entry->fiyatHesabi);
        QVERIFY(c.entry->isVisible());
    }

    // An empty discount box left by Tab sends the focus on to the purchase price; without a
    // list price the first discount is skipped.
    void focusSkipsEmptyDiscounts()
    {
        Calculator c;
        c.form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(c.form));
        c.form->indirimler[0]->setFocus();
        QCOMPARE(QApplication::focusWidget(), c.form->alisFiyati);
        c.run({"indirimsizAF=100"});
        c.form->indirimler[0]->setFocus();
        QTest::keyClick(c.form->indirimler[0], Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), c.form->alisFiyati);
    }

    // The product current when the calculator opened gets the prices, four decimals kept, even
    // after the list moved on; empty prices are asked for.
    void writesTheListsProductByKey()
    {
        TempShop shop;
        ScriptedDialogs dialogs;
        const qint64 grup = addGroup(shop.db(), u"Gıda"_s, Money::fromLira(8));
        const qint64 first = shop.addProduct(u"Armut"_s, u"101"_s, lira("5"), lira("4"));
        const qint64 second = shop.addProduct(u"Elma"_s, u"102"_s, lira("7"), lira("6"));
        shop.scalar(u"UPDATE Urunler SET KategoriNo = ?"_s, {grup});
        shop.db().tableKategoriler.reopen();
        QPointer<TformUrunBilgileriD> list = new TformUrunBilgileriD(shop.db());
        list->show();
        QCOMPARE(list->dSetUrunler.currentKey(), first);
        list->buttonSatisFiyatiHesabi->click();
        QPointer<TformSatisFiyatiHesabi> form = list->fiyatHesabi;
        QVERIFY(form);
        form->fiyatiUygula->click();
        QCOMPARE(dialogs.shown, QStringList{"Lütfen Alış Fiyatını Girin."});
        form->alisFiyati->setFocus();
        typeText(form->alisFiyati, u"10,3333"_s);
        play(form->satisFiyati, u"Ⓐ⌫"_s);
        form->fiyatiUygula->click();
        QCOMPARE(dialogs.last(), u"Lütfen Satış Fiyatını Girin."_s);
        QCOMPARE(form->focusWidget(), form->satisFiyati);
        list->dSetUrunler.last();
        typeText(form->satisFiyati, u"13,33335"_s);
        form->fiyatiUygula->click();
        QVERIFY(!list->fiyatHesabi);
        const auto stored = [&](qint64 urun, const char* field) {
            return Money::fromUnits(shop.scalar(u"SELECT %1 FROM Urunler WHERE UrunNo = ?"_s.arg(QLatin1String(field)), {urun})
                                        .toLongLong());
        };
        QCOMPARE(stored(first, "BirimAlisFiyati"), lira("11,16")); // 10,3333 × 1,08 = 11,159964
        QCOMPARE(stored(first, "BirimSatisFiyati"), lira("13,3334"));  // half to even
        QCOMPARE(stored(second, "BirimAlisFiyati"), lira("6"));
        QCOMPARE(stored(second, "BirimSatisFiyati"), lira("7"));
        QCOMPARE(list->dsUrunler->index(0, TformUrunBilgileriD::SatisFiyati).data().toString(), u"13,33 TL"_s);
        delete list.data();
        acikFormVar = false;
    }
};

DUKKANO_TEST_MAIN(TestSatisFiyatiHesabi)
#include "test_satisfiyatihesabi.moc"
