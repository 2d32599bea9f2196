// The review windows: the day summary's figures on opening, the period window's modes and
// statistics, the product window's day list and results, and the hand-over between the last two.
#include "BugununSatislari.h"
#include "DataGrid.h"
#include "KeyedChoices.h"
#include "Mdiunit.h"
#include "ProgramState.h"
#include "Raporlar.h"
#include "ReportEngine.h"
#include "SalesFixture.h"
#include "TumSatislar.h"
#include "UrunlereGoreS.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>

using namespace dukkano;
using namespace dukkano::test;
using namespace Qt::Literals::StringLiterals;

namespace {

const QDate bugun(2026, 12, 9);

// A shop on a fixed day with two products; the windows go before the shop.
struct Fixture {
    TempShop shop;
    ScriptedDialogs dialogs;
    ClockOverride clock{QDateTime(bugun, QTime(14, 30))};
    qint64 cay = 0, un = 0;

    Fixture()
    {
        cay = shop.addProduct(u"Çay"_s, u"1"_s, lira("4"), lira("2,5"));
        un = shop.addProduct(u"Un"_s, u"2"_s, lira("2"), lira("1,25"));
    }
    ~Fixture() { acikFormVar = false; }
    Fixture(const Fixture&) = delete;
    Fixture& operator=(const Fixture&) = delete;

    Veritabani& db() { return shop.db(); }

    template <class Window>
    std::unique_ptr<Window> open()
    {
        auto window = std::make_unique<Window>(db());
        window->show();
        return window;
    }
};

QStringList texts(std::initializer_list<QLabel*> labels)
{
    QStringList out;
    for (QLabel* label : labels)
        out << label->text();
    return out;
}

QStringList dayFigures(TformBugununSatislari& w)
{
    return texts({w.toplam, w.satisSayisi, w.kar, w.indirim, w.masraf});
}

QStringList periodFigures(TformTumSatislar& w)
{
    return texts({w.lSatisSayisi, w.lToplamSatisTutari, w.lToplamSatisKari, w.indirim, w.gider});
}

const QStringList blankPeriodFigures{"Satış Sayısı : ", "Toplam Satış Tutarı : ", "Toplam Satış Karı : ",
                                     "Toplam İndirim : ", "Masraf&Gider :"};

QStringList dayGrid(const QTableWidget* sg)
{
    QStringList rows;
    for (int row = 0; row < sg->rowCount(); ++row) {
        const auto cell = [&](int column) { return sg->item(row, column) ? sg->item(row, column)->text() : QString(); };
        rows << cell(TformUrunlereGoreS::Tarih) + u" "_s + cell(TformUrunlereGoreS::BirimAdedi);
    }
    return rows;
}

void chooseProduct(TformUrunlereGoreS& w, qint64 urunNo)
{
    w.urunAdi->setCurrentIndex(w.urunAdi->findData(urunNo, ChoiceKeyRole));
}

} // namespace

class TestSatisInceleme : public QObject {
    Q_OBJECT
private slots:
    // A day without sales shows zeros and no lines, its expenses still summed.
    void emptyDay()
    {
        Fixture f;
        addSale(f.shop, bugun.addDays(-1), "50", "0", {{f.cay, 10}});
        addExpense(f.shop, bugun, "40");
        auto w = f.open<TformBugununSatislari>();
        QCOMPARE(dayFigures(*w), (QStringList{"0,00 TL", "0", "0,00 TL", "0,00 TL", "40,00 TL"}));
        QCOMPARE(w->tableSatislar.recordCount(), 0);
        QVERIFY(f.db().tableSatilanUrunler.isEmpty());
    }

    // Today's discounted sale counts at its net total, yesterday's sale and expense not at all,
    // a deleted product costs nothing; a purchase price raised afterwards lowers the profit the
    // next time the window opens. The lines shown are those of the first sale, and closing
    // leaves the shared lines unfiltered.
    void daySummary()
    {
        Fixture f;
        addSale(f.shop, bugun.addDays(-1), "50", "0", {{f.cay, 10}});
        addExpense(f.shop, bugun.addDays(-1), "7");
        const qint64 ilk = addSale(f.shop, bugun, "9", "1", {{f.cay, 2}, {f.un, 0.5}});
        const qint64 silinen = f.shop.addProduct(u"Kola"_s, u"3"_s, lira("9"), lira("6"));
        addSale(f.shop, bugun, "9", "0", {{silinen, 1}});
        f.shop.scalar(u"DELETE FROM Urunler WHERE UrunNo = ?"_s, {silinen});
        addExpense(f.shop, bugun, "12,5");
        {
            auto w = f.open<TformBugununSatislari>();
            QCOMPARE(dayFigures(*w), (QStringList{"18,00 TL", "2", "12,38 TL", "1,00 TL", "12,50 TL"}));
            QCOMPARE(f.db().tableSatilanUrunler.recordCount(), 2);
            QCOMPARE(f.db().tableSatilanUrunler.number(u"SatisNo"_s), ilk);
            w->close();
            QVERIFY(!f.db().tableSatilanUrunler.filtered());
        }
        setPurchasePrice(f.shop, f.cay, "3");
        auto w = f.open<TformBugununSatislari>();
        QCOMPARE(w->kar->text(), u"11,38 TL"_s);
    }

    void exactSums_data()
    {
        QTest::addColumn<QStringList>("totals");
        QTest::addColumn<QString>("turnover");
        QTest::newRow("large sums") << QStringList{"100000000,05", "23456789,07"} << "123.456.789,12 TL";
        QTest::newRow("three tenths") << QStringList{"0,1", "0,1", "0,1"} << "0,30 TL";
    }

    // Amounts are summed exactly: no float digits lost at ten significant digits.
    void exactSums()
    {
        QFETCH(QStringList, totals);
        QFETCH(QString, turnover);
        Fixture f;
        for (const QString& total : totals)
            addSale(f.shop, bugun, total.toUtf8().constData(), "0");
        auto w = f.open<TformTumSatislar>();
        w->hesapla->click();
        QCOMPARE(w->lToplamSatisTutari->text(), u"Toplam Satış Tutarı:"_s + turnover);
        auto day = f.open<TformBugununSatislari>();
        QCOMPARE(day->toplam->text(), turnover);
    }

    // Computing twice gives the same figures and keeps the selected sale and its lines; no
    // shared object is left filtered for a report printed next.
    void computeTwice()
    {
        Fixture f;
        addSale(f.shop, bugun.addDays(-40), "8", "0", {{f.cay, 2}});
        const qint64 ikinci = addSale(f.shop, bugun, "6", "0,5", {{f.un, 3}});
        addExpense(f.shop, bugun.addDays(-40), "3");
        auto w = f.open<TformTumSatislar>();
        w->tableSatislar.locate(u"SatisNo"_s, ikinci);
        w->hesapla->click();
        const QStringList once = periodFigures(*w);
        w->hesapla->click();
        QCOMPARE(periodFigures(*w), once);
        QCOMPARE(once, (QStringList{"Satış Sayısı : 2", "Toplam Satış Tutarı:14,00 TL", "Toplam Satış Karı : 5,25 TL",
                                    "Toplam İndirim : 0,50 TL", "Masraf&Gider :3,00 TL"}));
        QCOMPARE(w->tableSatislar.currentKey(), ikinci);
        QCOMPARE(f.db().tableSatilanUrunler.number(u"SatisNo"_s), ikinci);
        QVERIFY(!f.db().tableUrunler.filtered());
        const report::PreparedReport r = tumUrunlerRaporu(f.db())->takeReport();
        QCOMPARE(r.pages.front().textsOf(u"frxDBDatasetURUNLERUrunAdi"_s).size(), size_t(2));
    }

    // The period lists and sums its own days, expenses included; a date change blanks the
    // figures; "Tüm Kayıtlar" lists and sums everything again.
    void periodMode()
    {
        Fixture f;
        addSale(f.shop, bugun.addDays(-40), "8", "0", {{f.cay, 2}});
        addSale(f.shop, bugun.addDays(-30), "4", "0", {{f.cay, 1}});
        addSale(f.shop, bugun, "2", "0", {{f.un, 1}});
        addExpense(f.shop, bugun.addDays(-40), "3");
        addExpense(f.shop, bugun, "1");
        auto w = f.open<TformTumSatislar>();
        QVERIFY(!w->tarih1->isEnabled());
        QCOMPARE(w->tarih1->date(), bugun.addDays(-30));
        w->zamanAraligi->click();
        QVERIFY(w->tarih1->isEnabled());
        QCOMPARE(w->tableSatislar.recordCount(), 2);
        w->hesapla->click();
        QCOMPARE(periodFigures(*w), (QStringList{"Satış Sayısı : 2", "Toplam Satış Tutarı:6,00 TL",
                                                 "Toplam Satış Karı : 2,25 TL", "Toplam İndirim : 0,00 TL",
                                                 "Masraf&Gider :1,00 TL"}));
        w->tarih1->setDate(bugun);
        QCOMPARE(periodFigures(*w), blankPeriodFigures);
        QCOMPARE(w->tableSatislar.recordCount(), 1);
        w->tumKayitlar->click();
        QVERIFY(!w->tarih1->isEnabled());
        QCOMPARE(w->tableSatislar.recordCount(), 3);
        w->hesapla->click();
        QCOMPARE(w->gider->text(), u"Masraf&Gider :4,00 TL"_s);
        QCOMPARE(f.dialogs.shown, QStringList());
    }

    void datesRefused_data()
    {
        QTest::addColumn<bool>("period");
        QTest::addColumn<int>("startDays");
        QTest::addColumn<int>("endDays");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        QTest::newRow("start after today") << true << 1 << 1
            << "Başlangıç Tarihi Gelecek bir tarih olamaz. Lütfen düzeltip tekrar deneyiniz." << "tarih1";
        QTest::newRow("start after end, all records") << false << -2 << -3
            << "Başlangıç Tarihi Bitiş tarihinden sonra olamaz. Lütfen düzeltip tekrar deneyiniz ." << "";
    }

    // The dates are checked in both modes and nothing is computed; in the period mode the
    // picker to correct gets the focus (in the other it is disabled).
    void datesRefused()
    {
        QFETCH(bool, period);
        QFETCH(int, startDays);
        QFETCH(int, endDays);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        Fixture f;
        addSale(f.shop, bugun, "2", "0");
        auto w = f.open<TformTumSatislar>();
        if (period)
            w->zamanAraligi->click();
        w->tarih2->setDate(bugun.addDays(endDays));
        w->tarih1->setDate(bugun.addDays(startDays));
        w->hesapla->click();
        QCOMPARE(f.dialogs.shown, QStringList{message});
        QCOMPARE(periodFigures(*w), blankPeriodFigures);
        if (!focus.isEmpty())
            QCOMPARE(w->focusWidget()->objectName(), focus);
    }

    // Days without units get no row; the totals go at the current prices; a never-sold product
    // leaves one empty row; a purchase price of 0 shows no rate, and no box.
    void salesByProduct()
    {
        Fixture f;
        const qint64 kalem = f.shop.addProduct(u"Kalem"_s, u"4"_s, lira("13,39"), lira("10"));
        const qint64 hediye = f.shop.addProduct(u"Hediye"_s, u"5"_s, lira("5"), lira("0"));
        addSale(f.shop, bugun.addDays(-40), "26,78", "0", {{kalem, 2}});
        addSale(f.shop, bugun.addDays(-2), "2", "0", {{f.un, 1}});
        addSale(f.shop, bugun, "18,39", "0", {{kalem, 1}, {hediye, 1}});
        auto w = f.open<TformUrunlereGoreS>();
        QCOMPARE(w->urunAdi->currentText(), u"Çay ()"_s);

        chooseProduct(*w, kalem);
        w->BtnGosterS->click();
        QCOMPARE(dayGrid(w->sg), (QStringList{"30.10.2026 2", "09.12.2026 1"}));
        QCOMPARE(texts({w->toplamAdet, w->ciro, w->alisFiyati, w->satisFiyati, w->karOrani, w->kar}),
                 (QStringList{"3", "40,17 TL", "10", "13,39", "33%", "10,17 TL"}));

        w->zamanAraligi->click();
        QCOMPARE(dayGrid(w->sg), QStringList{" "});
        QCOMPARE(w->karOrani->text(), u" "_s);
        w->BtnGosterS->click();
        QCOMPARE(dayGrid(w->sg), QStringList{"09.12.2026 1"});

        chooseProduct(*w, f.cay);
        w->BtnGosterS->click();
        QCOMPARE(dayGrid(w->sg), QStringList{" "});
        QCOMPARE(texts({w->toplamAdet, w->ciro, w->karOrani}), (QStringList{"0", "0,00 TL", "60%"}));

        chooseProduct(*w, hediye);
        w->BtnGosterS->click();
        QCOMPARE(texts({w->toplamAdet, w->alisFiyati, w->karOrani, w->kar}), (QStringList{"1", "0", " ", "5,00 TL"}));
        QCOMPARE(f.dialogs.shown, QStringList());
    }

    // "Ürüne Göre Detay" closes the period window and opens the product window in its place,
    // which un-checks its menu item when it closes.
    void handOver()
    {
        Fixture f;
        TMdiForm main(f.db());
        main.show();
        QMdiArea* area = main.mdiArea();
        main.MenuTumSatislar->trigger();
        auto* period = qobject_cast<TformTumSatislar*>(area->subWindowList().value(0)->widget());
        QVERIFY(period);
        QVERIFY(main.MenuTumSatislar->isChecked());
        main.menuUrunlereGoreS->setChecked(true);
        period->urunDetayButton->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(area->subWindowList().size(), 1);
        auto* product = qobject_cast<TformUrunlereGoreS*>(area->subWindowList().front()->widget());
        QVERIFY(product);
        QVERIFY(!main.MenuTumSatislar->isChecked());
        QVERIFY(acikFormVar);
        product->Kapat->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!main.menuUrunlereGoreS->isChecked());
        QVERIFY(!acikFormVar);
        QCOMPARE(area->subWindowList().size(), 0);
    }
};

DUKKANO_TEST_MAIN(TestSatisInceleme)
#include "test_satisinceleme.moc"
