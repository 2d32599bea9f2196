// The printed reports as they come out on the pages: the stock list with its stock values and
// totals, the customer debts, one customer's sales chosen in the options window, and the rows of
// each whatever filter a shared object carries.
#include "Clock.h"
#include "Raporlar.h"
#include "ReportPreview.h"
#include "SatisRaporuS.h"
#include "TestSupport.h"

#include <QComboBox>
#include <QDateEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

using namespace dukkano;
using namespace dukkano::report;
using namespace dukkano::test;

namespace {

// initTestCase sets the clock to this day at 18:30, so the options window's default dates (30 days
// back, and today) come from it.
const QDate today(2026, 12, 9);

// The texts of one template object over every page, top to bottom.
QStringList column(const PreparedReport& r, const QString& objectName)
{
    QStringList texts;
    for (const PreparedPage& page : r.pages)
        for (const PreparedText* t : page.textsOf(objectName))
            texts << t->text;
    return texts;
}

// Page numbers are taken from page.number as text, so they can be compared with a list such as
// {"1", "2"} built from the page count.
QStringList pagesShowing(const PreparedReport& r, const QString& objectName)
{
    QStringList pages;
    for (const PreparedPage& page : r.pages)
        if (!page.textsOf(objectName).empty())
            pages << QString::number(page.number);
    return pages;
}

void setShopName(TempShop& shop, const QString& name)
{
    // The report's title reads the producer name, and reopening tableUreticiler makes the shop's
    // open dataset see the row just inserted.
    shop.scalar(u"INSERT INTO Ureticiler (UreticiAdi) VALUES (?)"_s, {name});
    shop.db().tableUreticiler.reopen();
}

// Unlike the fixture's addSale, this one takes a customer and a definite day and writes no lines;
// the largest SatisNo is returned as the new sale's key.
qint64 addSale(TempShop& shop, qint64 musteriNo, QDate day, const char* total)
{
    shop.scalar(u"INSERT INTO Satislar (MusteriNo, SatisTarihi, ToplamTutar) VALUES (?, ?, ?)"_s,
                {musteriNo, day.toString(Qt::ISODate), lira(total).units()});
    return shop.scalar(u"SELECT max(SatisNo) FROM Satislar"_s).toLongLong();
}

// The options window of a shop, with a widget that owns the previews it shows.
struct OptionsWindow {
    // The window is created with owner as its parent, so a preview it opens stays reachable
    // through owner after the window itself is gone.
    QWidget owner;
    // A QPointer becomes null when the window deletes itself, which is what the tests check after
    // Tamam or İptal.
    QPointer<TformSatisRaporuS> window;

    explicit OptionsWindow(Veritabani& db) : window(new TformSatisRaporuS(db, &owner)) { window->show(); }
    // When the window has already closed itself, data() is null and the delete does nothing;
    // otherwise it is deleted before owner.
    ~OptionsWindow() { delete window.data(); }

    // findChild searches recursively and returns null when no preview was opened, as in the
    // refused cases.
    ReportPreview* preview() const { return owner.findChild<ReportPreview*>(); }
    void choose(qint64 musteriNo) const
    {
        QComboBox* combo = window->comboMusteriAdi;
        // Customers are looked up by the key stored as item data, not by the shown text, so
        // namesakes can be told apart; a missing key gives index -1 and clears the choice.
        combo->setCurrentIndex(combo->findData(musteriNo));
    }
};

} // namespace

class TestRaporlar : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { Clock::set(QDateTime(today, QTime(18, 30))); }
    // An invalid QDateTime is set back once all tests have run.
    void cleanupTestCase() { Clock::set(QDateTime()); }

    void stockReportRowsAndTotals()
    {
        TempShop shop;
        // The arguments are name, barcode, sale price, purchase price and stock; Un's stock of -2
        // makes its row values negative.
        shop.addProduct(u"Çay"_s, u"8690001"_s, lira("1234,5"), lira("2,5"), 5);
        shop.addProduct(u"Şeker"_s, u"8690002"_s, lira("4"), lira("3"), 0);
        shop.addProduct(u"Un"_s, u"8690003"_s, lira("2"), lira("1,25"), -2);
        const PreparedReport r = tumUrunlerRaporu(shop.db())->takeReport();

        QCOMPARE(r.pages.size(), size_t(1));
        const QString u = u"frxDBDatasetURUNLER"_s;
        QCOMPARE(column(r, u + u"SeriNumarasi"_s), (QStringList{"8690001", "8690002", "8690003"}));
        QCOMPARE(column(r, u + u"UrunAdi"_s), (QStringList{"Çay", "Şeker", "Un"}));
        QCOMPARE(column(r, u + u"StoktakiBirimMiktari"_s), (QStringList{"5", "0", "-2"}));
        QCOMPARE(column(r, u + u"BirimAlisFiyati"_s), (QStringList{"2,50", "3,00", "1,25"}));
        // Each row value is purchase price times stock: 2,50×5 = 12,50, 3,00×0 = 0,00, 1,25×-2 =
        // -2,50.
        QCOMPARE(column(r, u"MemoAlisTutari"_s), (QStringList{"12,50", "0,00", "-2,50"}));
        QCOMPARE(column(r, u + u"BirimSatisFiyati"_s), (QStringList{"1.234,50", "4,00", "2,00"}));
        QCOMPARE(column(r, u"MemoSatisTutari"_s), (QStringList{"6.172,50", "0,00", "-4,00"}));
        // The total adds the negative row: 12,50 + 0,00 - 2,50 = 10,00; the sale total is 6.172,50
        // + 0 - 4,00 = 6.168,50.
        QCOMPARE(column(r, u"MemoToplamAlisTutari"_s), QStringList{"10,00"});
        QCOMPARE(column(r, u"MemoToplamSatisTutari"_s), QStringList{"6.168,50"});
        QCOMPARE(r.pages[0].textsOf(u"MemoToplamAlisTutari"_s).front()->color, QColor(Qt::red));
    }

    // Title on the first page only, the column titles and the page number on every page, the
    // totals after the last row; every product once, in key order.
    void longStockReportPages()
    {
        TempShop shop;
        setShopName(shop, u"Gül Bakkal"_s);
        QStringList names;
        // Eighty products with barcodes 1001 to 1080, each priced 1 with a stock of 1, need at
        // least two pages and give a sale total of 80,00.
        for (int i = 1; i <= 80; ++i) {
            names << u"Ürün %1"_s.arg(i);
            shop.addProduct(names.last(), QString::number(1000 + i), lira("1"), lira("1"), 1);
        }
        const PreparedReport r = tumUrunlerRaporu(shop.db())->takeReport();

        QVERIFY(r.pages.size() >= 2);
        QStringList all;
        // The expected page numbers run from "1" to the page count, in order.
        for (size_t i = 0; i < r.pages.size(); ++i)
            all << QString::number(i + 1);
        QCOMPARE(column(r, u"frxDBDatasetURUNLER"_s + u"UrunAdi"_s), names);
        QCOMPARE(column(r, u"frxDBDatasetureticilerUreticiAdi"_s), QStringList{"Gül Bakkal"});
        QCOMPARE(pagesShowing(r, u"frxDBDatasetureticilerUreticiAdi"_s), QStringList{"1"});
        // The column titles and the page number each appear once on every page, so both equal the
        // full list.
        QCOMPARE(pagesShowing(r, u"MemoSutunlar"_s), all);
        QCOMPARE(column(r, u"MemoSayfa"_s), all);
        QCOMPARE(pagesShowing(r, u"MemoToplamSatisTutari"_s), QStringList{all.last()});
        QCOMPARE(column(r, u"MemoToplamSatisTutari"_s), QStringList{"80,00"});
        // The column titles stand on one line over the five number columns.
        QCOMPARE(r.pages[0].textsOf(u"MemoSutunlar"_s).front()->lines.size(), 1);
    }

    void customerReportTotalsEveryDebt()
    {
        TempShop shop;
        const qint64 ayse = shop.addCustomer(u"Ayşe"_s, u"Ali"_s);
        shop.addCustomer(u"Borçsuz"_s, u"Veli"_s);
        const qint64 cem = shop.addCustomer(u"Cem"_s, u"Can"_s);
        // Borçsuz gets no debt, so its cell prints empty, while the total still adds the other
        // two: 10,50 + 1.234,50 = 1.245,00.
        shop.scalar(u"UPDATE Musteriler SET ToplamBorc = ? WHERE MusteriNo = ?"_s, {lira("10,5").units(), ayse});
        shop.scalar(u"UPDATE Musteriler SET ToplamBorc = ? WHERE MusteriNo = ?"_s, {lira("1234,5").units(), cem});
        const PreparedReport r = musteriBorclariRaporu(shop.db())->takeReport();

        const QString m = u"frxDBDatasetMusteriler"_s;
        QCOMPARE(column(r, m + u"AdiSoyadi"_s), (QStringList{"Ayşe", "Borçsuz", "Cem"}));
        QCOMPARE(column(r, m + u"ToplamBorc"_s), (QStringList{"10,50", "", "1.234,50"}));
        QCOMPARE(column(r, u"MemoToplamBorclar"_s), QStringList{"1.245,00"});
        QCOMPARE(column(r, u"MemoSayfa"_s), QStringList{"1"});
    }

    // Namesakes read alike; the entry's key decides whose sales print. Sales of the day's end
    // count, the day before does not.
    void salesReportOfOneNamesakeOnOneDay()
    {
        TempShop shop;
        const qint64 first = shop.addCustomer(u"Ali Veli"_s, u"Hasan"_s);
        const qint64 second = shop.addCustomer(u"Ali Veli"_s, u"Hüseyin"_s);
        // The first namesake's 10 and the second's 5 from the day before stay out; the total is
        // 7,25 + 1.234,50 = 1.241,75.
        addSale(shop, first, today, "10");
        const qint64 wanted = addSale(shop, second, today, "7,25");
        addSale(shop, second, today.addDays(-1), "5");
        const qint64 alsoWanted = addSale(shop, second, today, "1234,5");
        // ScriptedDialogs records the message boxes that are shown; an empty list means none were
        // shown.
        ScriptedDialogs dialogs;
        OptionsWindow options(shop.db());
        options.window->tarih1->setDate(today);
        options.window->tarih2->setDate(today);
        options.choose(second);

        options.window->tamamButton->click();

        QCOMPARE(dialogs.shown, QStringList{});
        // QTRY_VERIFY keeps polling, because the window may be deleted only once the event loop
        // runs.
        QTRY_VERIFY(options.window.isNull());
        ReportPreview* preview = options.preview();
        QVERIFY(preview);
        // The preview's report is read only after all of its pages have been prepared.
        preview->prepareAll();
        const PreparedReport& r = preview->report();
        QCOMPARE(column(r, u"frxDBDatasetMusterilerAdiSoyadi"_s), QStringList{"Ali Veli"});
        QCOMPARE(column(r, u"frxDBDatasetsatislarSatisNo"_s),
                 (QStringList{QString::number(wanted), QString::number(alsoWanted)}));
        QCOMPARE(column(r, u"frxDBDatasetsatislarSatisTarihi"_s), (QStringList{"09.12.2026", "09.12.2026"}));
        QCOMPARE(column(r, u"MemoToplamSatis"_s), QStringList{"1.241,75"});
        // After printing, the shared sales and customer tables are expected to be unfiltered
        // again.
        QVERIFY(!shop.db().tableSatislar.filtered());
        QVERIFY(!shop.db().tableMusteriler.filtered());
    }

    void salesReportWithoutSalesPrintsZero()
    {
        TempShop shop;
        const qint64 musteri = shop.addCustomer(u"Yeni"_s, u"Müşteri"_s);
        // A 30-day range with no sales still prints the customer's name, no sale rows, and a total
        // of 0,00.
        const PreparedReport r = satisRaporu(shop.db(), musteri, today.addDays(-30), today)->takeReport();
        QCOMPARE(column(r, u"frxDBDatasetMusterilerAdiSoyadi"_s), QStringList{"Yeni"});
        QCOMPARE(column(r, u"frxDBDatasetsatislarSatisNo"_s), QStringList{});
        QCOMPARE(column(r, u"MemoToplamSatis"_s), QStringList{"0,00"});
    }

    void optionsRefuseWithoutAReport_data()
    {
        QTest::addColumn<bool>("withCustomer");
        QTest::addColumn<QDate>("start");
        QTest::addColumn<QDate>("end");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        // With a customer, a start date after the end date is refused and the focus is expected on
        // tarih2; with no customer, only the message is checked.
        QTest::newRow("start after end") << true << today << today.addDays(-1)
                                         << u"Başlangıç Tarihi Bitiş tarihinden sonra olamaz. Lütfen düzeltip tekrar "
                                            "deneyiniz ."_s
                                         << u"tarih2"_s;
        QTest::newRow("no customers") << false << today.addDays(-30) << today
                                      << u"Kayıtlı müşteri bulunmuyor. Satış raporu için önce bir müşteri ekleyiniz."_s
                                      << QString();
    }

    void optionsRefuseWithoutAReport()
    {
        QFETCH(bool, withCustomer);
        QFETCH(QDate, start);
        QFETCH(QDate, end);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        TempShop shop;
        if (withCustomer)
            shop.addCustomer(u"Ayşe"_s, u"Ali"_s);
        ScriptedDialogs dialogs;
        OptionsWindow options(shop.db());
        QCOMPARE(options.window->tarih1->date(), today.addDays(-30));
        QCOMPARE(options.window->tarih2->date(), today);
        // The window must be active before the key click and the focus check will be delivered to
        // it.
        QApplication::setActiveWindow(options.window);
        QVERIFY(QTest::qWaitForWindowActive(options.window));
        options.window->tarih1->setDate(start);
        options.window->tarih2->setDate(end);

        // Pressing Return in the customer box is expected to run the same checks as Tamam.
        QTest::keyClick(options.window->comboMusteriAdi, Qt::Key_Return);

        QCOMPARE(dialogs.shown, QStringList{message});
        QVERIFY(!options.window.isNull());
        QVERIFY(!options.preview());
        if (!focus.isEmpty())
            QCOMPARE(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(), focus);
    }

    void iptalCloses()
    {
        TempShop shop;
        OptionsWindow options(shop.db());
        // Closing with İptal deletes the window without opening a preview.
        options.window->iptalButton->click();
        QTRY_VERIFY(options.window.isNull());
        QVERIFY(!options.preview());
    }
};

DUKKANO_TEST_MAIN(TestRaporlar)
#include "test_raporlar.moc"
