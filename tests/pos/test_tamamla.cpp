// Completing a sale: "TAMAMLA" and its summary, the receipt question with its printer choice,
// printing the receipt, and the writing step behind "EVET" and "HAYIR".
#include "Clock.h"
#include "DataGrid.h"
#include "ProgramState.h"
#include "SaleWindowFixture.h"
#include "Screen.h"
#include "SettingsKey.h"
#include "TestPrinters.h"
#include "TestSupport.h"
#include "Dialog.h"
#include "UrunSatis.h"

#include <QComboBox>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <optional>

using namespace Qt::Literals::StringLiterals;

using namespace dukkano;
using namespace dukkano::test;

namespace {

// The message every refused TAMAMLA or answer shows when nothing is left to sell.
const QString emptyBasket = u"Satılacak Ürünler Listesi Boş."_s;
// Appended to every print failure message (see failedPrintWritesNothing). It tells the cashier
// that nothing was stored and that HAYIR completes the sale without a receipt.
const QString withoutReceipt =
    u"\n\nSatış kaydedilmedi. Fiş yazdırmadan tamamlamak için \"HAYIR\" düğmesine basınız."_s;

// The settings path under which the value "FisYazicisi" holds the remembered receipt printer.
// Tests write it before opening the window and read it after printing.
QString settingsKey() { return u"Software\\NUREV\\Dukkano1_5"_s; }
QString rememberedPrinter() { return SettingsKey(settingsKey()).value(u"FisYazicisi"_s); }
void rememberPrinter(const QString& name) { SettingsKey(settingsKey()).setValue(u"FisYazicisi"_s, name); }

// Reads one stored value as whole money units and formats it as edit text. Trailing zeros are
// dropped, so expected values read "10,5", "9" or "0".
QString storedMoney(TempShop& shop, const QString& sql)
{
    return Money::fromUnits(shop.scalar(sql).toLongLong()).toEditText();
}

QStringList comboItems(const QComboBox* combo)
{
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    return items;
}

// Collects the text of every prepared text object with the given name, in the page's order, so a
// repeated band gives one entry per basket line.
QStringList textsOf(const report::PreparedPage& page, const QString& objectName)
{
    QStringList texts;
    for (const report::PreparedText* t : page.textsOf(objectName))
        texts << t->text;
    return texts;
}

// Test printers whose system may have no default printer.
class PrintersWithoutDefault : public TestPrinters {
public:
    PrintersWithoutDefault(QStringList names, QString folder, bool hasDefault)
        : TestPrinters(std::move(names), std::move(folder)), m_hasDefault(hasDefault) {}
    // With hasDefault false the system reports an empty default name. This stands for a computer
    // with no default printer.
    QString defaultName() override { return m_hasDefault ? TestPrinters::defaultName() : QString(); }

private:
    bool m_hasDefault;
};

// A shop with two products and three customers, and a sale window over it.
struct Counter : SaleWindowFixture {
    qint64 cay = 0;
    qint64 sut = 0;

    // Çay (barcode 101, 3,00) and Süt (barcode 102, 4,50). Customers 1 to 3 are Ali Veli (Hasan),
    // Ayşe Kaya (Mehmet) and Ali Veli (Osman). The two Ali Veli entries are namesakes told apart
    // only by the text in brackets.
    Counter()
    {
        cay = shop.addProduct(u"Çay"_s, u"101"_s, lira("3"));
        sut = shop.addProduct(u"Süt"_s, u"102"_s, lira("4,5"));
        shop.addCustomer(u"Ali Veli"_s, u"Hasan"_s);
        shop.addCustomer(u"Ayşe Kaya"_s, u"Mehmet"_s);
        shop.addCustomer(u"Ali Veli"_s, u"Osman"_s);
    }

    // Types a new quantity into the first line's "Miktar" cell; the editor stays open.
    bool typeQuantity(const QString& quantity) { return typeIntoCell(0, 2, quantity) != nullptr; }

    // 2 x 3,00 and 1 x 4,50: 10,50 before any discount.
    bool fillBasket()
    {
        // Each scan adds one line of quantity 1. The quantity typed next goes into the first line,
        // Çay.
        scan(u"101"_s);
        scan(u"102"_s);
        if (!typeQuantity(u"2"_s))
            return false;
        // Moving focus out of the grid closes the editor. Without it, araToplam would still be
        // 7,50 instead of 2 × 3,00 + 4,50 = 10,50.
        form->seriNumarasi->setFocus();  // leaving the grid stores the line
        return form->araToplam == lira("10,5");
    }

    void setCustomer(const QString& text) { form->comboMusteriAdi->setEditText(text); }
    void setDiscount(const QString& text) { form->indirim->setText(text); }

    void tamamla() { QTest::mouseClick(form->satisiGerceklestir, Qt::LeftButton); }
    // The question is created on the first TAMAMLA, so it is null before then and after a refusal.
    TFormDialog* question() const { return form->FormDialog.data(); }
    // A question that exists but is hidden, as after KAPAT or an accepted answer, does not count
    // as asking.
    bool asking() const { return question() && question()->isVisible(); }
    void evet() { QTest::mouseClick(question()->evetButton, Qt::LeftButton); }
    void hayir() { QTest::mouseClick(question()->hayirButton, Qt::LeftButton); }
    void kapat() { QTest::mouseClick(question()->kapatButton, Qt::LeftButton); }

    // Counts the rows of the basket table, which is separate from the written sale tables Satislar
    // and SatilanUrunler.
    int basketLines() { return int(shop.count("GeciciSatilanUrunler")); }
};

} // namespace

class TestTamamla : public QObject {
    Q_OBJECT

private slots:
    // The fixed screen, clock and currency text are set before every test and undone after it. The
    // clock gives the stored SatisTarihi.
    void init() { settings.set(); }
    void cleanup() { settings.reset(); }

    void summary_data()
    {
        QTest::addColumn<QString>("customer");
        QTest::addColumn<QString>("discount");
        QTest::addColumn<bool>("scanAfterDiscount");
        QTest::addColumn<QString>("label1");
        QTest::addColumn<QString>("label3");
        QTest::addColumn<QString>("label4");

        QTest::newRow("cash, no discount") << "" << "" << false << "Ödeme Türü : NAKİT "
                                           << "Toplam Tutar : 10,50 TL" << "İndirim : 0 TL";
        // A discount of 5 is shown as 5,00 TL and taken off the total: 10,50 − 5,00 = 5,50.
        QTest::newRow("cash, discount 5") << "" << "5" << false << "Ödeme Türü : NAKİT "
                                          << "Toplam Tutar : 5,50 TL" << "İndirim : 5,00 TL";
        // A customer makes the payment type BORÇ and puts the name in front. Without one it is
        // NAKİT.
        QTest::newRow("on account, discount 1,5")
            << "Ali Veli (Hasan)" << "1,5" << false
            << "Müşteri Adı : Ali Veli (Hasan) ,     Ödeme Türü : BORÇ " << "Toplam Tutar : 9,00 TL"
            << "İndirim : 1,50 TL";
        // A discount larger than the basket is not refused at this point. The total goes negative:
        // 10,50 − 1.000,00 = −989,50.
        QTest::newRow("on account, discount of a thousand")
            << "Ayşe Kaya (Mehmet)" << "1000" << false
            << "Müşteri Adı : Ayşe Kaya (Mehmet) ,     Ödeme Türü : BORÇ " << "Toplam Tutar : -989,50 TL"
            << "İndirim : 1.000,00 TL";
        // The total line repeats the display, which shows the running total after a line change.
        QTest::newRow("a line scanned after the discount") << "" << "1" << true << "Ödeme Türü : NAKİT "
                                                           << "Toplam Tutar : 13,50 TL" << "İndirim : 1,00 TL";
    }

    // The question only asks: each answer goes out as a signal, with the printer chosen.
    void questionAnswersBySignals()
    {
        // The question is built alone, with no sale window, to show that it only reports answers
        // and writes nothing itself.
        TempShop shop;
        TestPrinters printers({u"Fiş"_s, u"Lazer"_s}, shop.folder());
        TFormDialog soru(nullptr);
        QSignalSpy withReceipt(&soru, &TFormDialog::fisliSatisIstendi);
        QSignalSpy withoutReceipt(&soru, &TFormDialog::fissizSatisIstendi);
        QSignalSpy closed(&soru, &TFormDialog::kapandi);
        soru.show();
        soru.yazicilar->setCurrentIndex(1);
        // EVET and then HAYIR are both clicked on the same open question. Neither answer hides it;
        // only KAPAT does.
        QTest::mouseClick(soru.evetButton, Qt::LeftButton);
        QTest::mouseClick(soru.hayirButton, Qt::LeftButton);
        QCOMPARE(withReceipt.count(), 1);
        // The signal carries the printer text shown at the chosen index, here the second installed
        // printer.
        QCOMPARE(withReceipt.at(0).at(0).toString(), soru.yazicilar->itemText(1));
        QCOMPARE(withoutReceipt.count(), 1);
        QVERIFY(soru.isVisible());
        QTest::mouseClick(soru.kapatButton, Qt::LeftButton);
        QCOMPARE(closed.count(), 1);
        QVERIFY(!soru.isVisible());
    }

    void summary()
    {
        QFETCH(QString, customer);
        QFETCH(QString, discount);
        QFETCH(bool, scanAfterDiscount);
        Counter c;
        QVERIFY(c.open());
        QVERIFY(c.fillBasket());
        c.setCustomer(customer);
        c.setDiscount(discount);
        if (scanAfterDiscount)
            c.scan(u"101"_s);

        c.tamamla();

        QVERIFY(c.asking());
        TFormDialog* q = c.question();
        QTEST(q->odemeTuruLabel->text(), "label1");
        QTEST(q->toplamTutarLabel->text(), "label3");
        QTEST(q->indirimLabel->text(), "label4");
        // The question is a child of the sale window and not modal, so the sale window stays
        // usable while it is open.
        QCOMPARE(q->parentWidget(), c.form.data());
        QVERIFY(!q->isModal());
        QCOMPARE(c.dialogs.shown, QStringList());
        QCOMPARE(c.shop.count("Satislar"), 0);
    }

    void emptyBasketIsRefused_data()
    {
        QTest::addColumn<QStringList>("barcodes");
        QTest::addColumn<bool>("clear");

        QTest::newRow("nothing scanned") << QStringList() << false;
        // A product priced 0 makes the basket count as empty, even with two lines in it.
        QTest::newRow("every line at price 0") << QStringList{"900", "900"} << false;
        QTest::newRow("cleared with Tümünü Temizle") << QStringList{"101", "102"} << true;
    }

    void emptyBasketIsRefused()
    {
        QFETCH(QStringList, barcodes);
        QFETCH(bool, clear);
        Counter c;
        // Added before open(), because open() reloads the shared product table.
        c.shop.addProduct(u"Poşet"_s, u"900"_s, Money());
        QVERIFY(c.open());
        for (const QString& barcode : barcodes)
            c.scan(barcode);
        if (clear)
            QTest::mouseClick(c.form->ButtonSil, Qt::LeftButton);
        // Focus is moved away first, so the next check shows that a refusal puts it back on the
        // barcode field.
        c.form->indirim->setFocus();

        c.tamamla();

        QCOMPARE(c.dialogs.shown, QStringList{emptyBasket});
        QCOMPARE(c.question(), nullptr);
        QCOMPARE(QApplication::focusWidget(), c.form->seriNumarasi);
        QCOMPARE(c.shop.count("Satislar"), 0);
    }

    // KAPAT goes back to the basket as it was; the sale can be completed afterwards.
    void closingTheQuestionWritesNothing()
    {
        Counter c;
        QVERIFY(c.open());
        QVERIFY(c.fillBasket());
        c.setCustomer(u"Ayşe Kaya (Mehmet)"_s);
        c.setDiscount(u"2"_s);
        c.tamamla();
        QPointer<TFormDialog> first = c.question();

        c.kapat();

        // KAPAT only hides the question; the object stays alive.
        QVERIFY(first);
        QVERIFY(first->isHidden());
        QCOMPARE(QApplication::activeWindow(), c.form.data());
        QCOMPARE(c.shop.count("Satislar"), 0);
        QCOMPARE(c.basketLines(), 2);
        QCOMPARE(c.form->araToplam, lira("10,5"));
        // The discount and customer texts survive KAPAT as typed.
        QCOMPARE(c.form->indirim->text(), u"2"_s);
        QCOMPARE(c.form->comboMusteriAdi->currentText(), u"Ayşe Kaya (Mehmet)"_s);
        QCOMPARE(c.dialogs.shown, QStringList());

        c.tamamla();
        QVERIFY(c.asking());
        QVERIFY(!first);  // an answered question makes way for the new one
        c.hayir();
        QCOMPARE(c.shop.count("Satislar"), 1);
        // The second TAMAMLA still takes the kept discount: 10,50 − 2 = 8,50.
        QCOMPARE(storedMoney(c.shop, u"SELECT ToplamTutar FROM Satislar"_s), u"8,5"_s);
    }

    void writingTheSale_data()
    {
        QTest::addColumn<QString>("customer");
        QTest::addColumn<QString>("discount");
        QTest::addColumn<bool>("editorOpen");
        QTest::addColumn<qint64>("musteriNo");
        QTest::addColumn<QString>("toplamTutar");
        QTest::addColumn<QString>("kazanc");

        // Kazanc is the discount given, 0 without one. MusteriNo 0 marks a cash sale.
        QTest::newRow("cash, no discount") << "" << "" << false << qint64(0) << "10,5" << "0";
        QTest::newRow("cash, discount 1,5") << "" << "1,5" << false << qint64(0) << "9" << "1,5";
        QTest::newRow("on account, discount 1,5")
            << "Ayşe Kaya (Mehmet)" << "1,5" << false << qint64(2) << "9" << "1,5";
        // Namesakes used to charge the first "Ali Veli" whoever was chosen.
        QTest::newRow("on account, the chosen one of two namesakes")
            << "Ali Veli (Osman)" << "" << false << qint64(3) << "10,5" << "0";
        // ToplamTutar keeps the thousandths, 10,5 − 1,255 = 9,245, while Kazanc holds 1,255
        // rounded to 1,26.
        QTest::newRow("discount rounded to kuruş in Kazanc only")
            << "" << "1,255" << false << qint64(0) << "9,245" << "1,26";
        // A quantity typed while the question waits belongs to the sale, even with its editor open.
        QTest::newRow("quantity still in the grid's editor") << "" << "" << true << qint64(0) << "10,5" << "0";
    }

    void writingTheSale()
    {
        QFETCH(QString, customer);
        QFETCH(QString, discount);
        QFETCH(bool, editorOpen);
        QFETCH(qint64, musteriNo);
        Counter c;
        QVERIFY(c.open());
        c.scan(u"101"_s);
        c.scan(u"102"_s);
        if (!editorOpen)
            QVERIFY(c.typeQuantity(u"2"_s));
        c.setCustomer(customer);
        c.setDiscount(discount);
        // The number the sale will get is read before TAMAMLA. The stored SatisNo must equal it.
        const qint64 saleNo = c.db().sonrakiSatisNo();

        c.tamamla();
        QVERIFY(c.asking());
        if (editorOpen) {
            // Back in the sale window while the question waits; HAYIR is clicked with the
            // grid's editor still open.
            QApplication::setActiveWindow(c.form);
            // The grid's editor is left open on purpose, since typeQuantity does not move focus.
            QVERIFY(c.typeQuantity(u"2"_s));
        }
        c.hayir();

        TempShop& shop = c.shop;
        QCOMPARE(c.dialogs.shown, QStringList());
        QVERIFY(!c.asking());
        QCOMPARE(shop.count("Satislar"), 1);
        QCOMPARE(shop.scalar(u"SELECT SatisNo FROM Satislar"_s).toLongLong(), saleNo);
        QCOMPARE(shop.scalar(u"SELECT MusteriNo FROM Satislar"_s).toLongLong(), musteriNo);
        QCOMPARE(shop.scalar(u"SELECT SatisTarihi FROM Satislar"_s).toString(), u"2026-12-09"_s);
        QTEST(storedMoney(shop, u"SELECT ToplamTutar FROM Satislar"_s), "toplamTutar");
        QTEST(storedMoney(shop, u"SELECT Kazanc FROM Satislar"_s), "kazanc");

        QCOMPARE(shop.count("SatilanUrunler"), 2);
        QCOMPARE(shop.scalar(u"SELECT count(*) FROM SatilanUrunler WHERE SatisNo = %1"_s.arg(saleNo)).toInt(), 2);
        // Line amounts are quantity times price: 2 × 3 = 6 for Çay and 1 × 4,5 for Süt.
        QCOMPARE(storedMoney(shop, u"SELECT UrunSatisTutari FROM SatilanUrunler WHERE UrunNo = %1"_s.arg(c.cay)),
                 u"6"_s);
        QCOMPARE(storedMoney(shop, u"SELECT UrunSatisTutari FROM SatilanUrunler WHERE UrunNo = %1"_s.arg(c.sut)),
                 u"4,5"_s);
        // Stock goes down by the quantities sold: 2 Çay leave 18 and 1 Süt leaves 19.
        QCOMPARE(shop.scalar(u"SELECT StoktakiBirimMiktari FROM Urunler WHERE UrunNo = %1"_s.arg(c.cay)).toInt(), 18);
        QCOMPARE(shop.scalar(u"SELECT StoktakiBirimMiktari FROM Urunler WHERE UrunNo = %1"_s.arg(c.sut)).toInt(), 19);

        // On account the debt grows by the total before the discount; nobody else's changes.
        for (qint64 no = 1; no <= 3; ++no) {
            const QString debt = storedMoney(
                shop, u"SELECT coalesce(ToplamBorc, 0) FROM Musteriler WHERE MusteriNo = %1"_s.arg(no));
            QCOMPARE(debt, no == musteriNo ? u"10,5"_s : u"0"_s);
        }
        // No customer is created by a sale.
        QCOMPARE(shop.count("Musteriler"), 3);

        // After writing, the basket, total, discount and customer are all reset, and focus is back
        // on the barcode field for the next sale.
        QCOMPARE(c.basketLines(), 0);
        QCOMPARE(c.total(), u"0,00 TL"_s);
        QCOMPARE(c.form->araToplam, Money());
        QCOMPARE(c.form->indirim->text(), QString());
        QCOMPARE(c.form->comboMusteriAdi->currentText(), QString());
        QCOMPARE(QApplication::activeWindow(), c.form.data());
        QCOMPARE(QApplication::focusWidget(), c.form->seriNumarasi);
    }

    // Two customers read alike in the list; the one picked is the one charged.
    void onAccountToTheNamesakePicked()
    {
        Counter c;
        // A fourth customer with exactly the same name and father's name as customer 1, so two
        // identical texts stand in the list.
        const qint64 twin = c.shop.addCustomer(u"Ali Veli"_s, u"Hasan"_s);
        QVERIFY(c.open());
        QVERIFY(c.fillBasket());
        QComboBox* list = c.form->comboMusteriAdi;
        // findText returns the first of the two identical entries. The next row is expected to be
        // the twin, which the following check confirms.
        const int picked = list->findText(u"Ali Veli (Hasan)"_s) + 1;
        QCOMPARE(list->itemText(picked), u"Ali Veli (Hasan)"_s);
        list->setCurrentIndex(picked);

        c.tamamla();
        QVERIFY(c.asking());
        c.hayir();

        QCOMPARE(c.dialogs.shown, QStringList());
        QCOMPARE(c.shop.scalar(u"SELECT MusteriNo FROM Satislar"_s).toLongLong(), twin);
        const QString debt = u"SELECT coalesce(ToplamBorc, 0) FROM Musteriler WHERE MusteriNo = %1"_s;
        // Customer 1's debt stays 0, so the charge went by the chosen row and not by matching
        // text.
        QCOMPARE(storedMoney(c.shop, debt.arg(1)), u"0"_s);
        QCOMPARE(storedMoney(c.shop, debt.arg(twin)), u"10,5"_s);
    }

    void printingTheReceipt_data()
    {
        QTest::addColumn<QString>("remembered");
        QTest::addColumn<QString>("printedOn");

        QTest::newRow("first receipt: the first printer") << "" << "Fiş Yazıcısı";
        // The remembered name matches "Lazer" whatever its letter case, and the name is stored
        // again as the installed printer spells it.
        QTest::newRow("the remembered printer, in another case") << "lazer" << "Lazer";
        // Nothing selected: the empty name means the system's default printer.
        QTest::newRow("remembered printer gone: the default") << "Eski Yazıcı" << "";
    }

    void printingTheReceipt()
    {
        QFETCH(QString, remembered);
        QFETCH(QString, printedOn);
        Counter c;
        TestPrinters printers({u"Fiş Yazıcısı"_s, u"Lazer"_s}, c.shop.folder());
        // Written before open(), so the question reads it when it fills its printer list.
        rememberPrinter(remembered);
        QVERIFY(c.open());
        QVERIFY(c.fillBasket());
        c.setDiscount(u"1,5"_s);
        c.tamamla();

        c.evet();

        QCOMPARE(c.dialogs.shown, QStringList());
        // Exactly one job is printed, with no message shown.
        QCOMPARE(printers.jobs.size(), size_t(1));
        const TestPrinters::Job& job = printers.jobs[0];
        QCOMPARE(job.printer, printedOn);
        QVERIFY(QFile::exists(job.pdf));
        // The printer used becomes the remembered one. In the last row this is the empty name.
        QCOMPARE(rememberedPrinter(), printedOn);
        QVERIFY(!c.asking());
        QCOMPARE(c.shop.count("Satislar"), 1);
        QCOMPARE(c.basketLines(), 0);

        // The receipt shows the basket as it was, under the number the sale got, and the total
        // before the discount.
        const report::PreparedPage& page = job.report.pages.at(0);
        QCOMPARE(textsOf(page, u"frxDBDatasetGeciciSatilanUrunlerUrunAdi"_s), (QStringList{u"Çay"_s, u"Süt"_s}));
        QCOMPARE(textsOf(page, u"frxDBDatasetGeciciSatilanUrunlerBirimAdedi"_s), (QStringList{u"2"_s, u"1"_s}));
        // The receipt total is 10,50, although the sale was completed with a 1,50 discount.
        QCOMPARE(textsOf(page, u"MemoToplamTutar"_s), QStringList{u"10,50"_s});
        QCOMPARE(textsOf(page, u"frxDBDatasetGeciciSatilanUrunlerSatisNo"_s),
                 QStringList{c.shop.scalar(u"SELECT SatisNo FROM Satislar"_s).toString()});
    }

    void failedPrintWritesNothing_data()
    {
        QTest::addColumn<QStringList>("installed");
        QTest::addColumn<QStringList>("installedAtPrint");
        QTest::addColumn<bool>("hasDefault");
        QTest::addColumn<QString>("remembered");
        QTest::addColumn<QString>("failure");
        QTest::addColumn<QString>("message");

        const QStringList two{u"Fiş Yazıcısı"_s, u"Lazer"_s};
        // The printer reports a failure, and its text becomes the message.
        QTest::newRow("the printer fails") << two << two << true << "" << "Kağıt bitti." << "Kağıt bitti.";
        QTest::newRow("no printer installed") << QStringList() << QStringList() << false << "" << ""
                                              << "Yazdırılamadı: bilgisayarda kurulu bir yazıcı yok.";
        QTest::newRow("printer removed since the question opened")
            << two << QStringList{u"Lazer"_s} << true << "" << ""
            << "Yazdırılamadı: \"Fiş Yazıcısı\" adlı yazıcı bulunamadı.";
        // Nothing matches the remembered "Eski", so nothing is selected. With no system default
        // either, no job is sent at all.
        QTest::newRow("none selected and no default printer")
            << two << two << false << "Eski" << ""
            << "Yazdırılamadı: listeden bir yazıcı seçilmedi ve bilgisayarın varsayılan yazıcısı yok.";
    }

    void failedPrintWritesNothing()
    {
        QFETCH(QStringList, installed);
        QFETCH(QStringList, installedAtPrint);
        QFETCH(bool, hasDefault);
        QFETCH(QString, remembered);
        QFETCH(QString, failure);
        QFETCH(QString, message);
        Counter c;
        // The first printer set stands for the printers at the time the question opens.
        PrintersWithoutDefault printers(installed, c.shop.folder(), hasDefault);
        printers.failure = failure;
        rememberPrinter(remembered);
        QVERIFY(c.open());
        QVERIFY(c.fillBasket());
        c.setCustomer(u"Ayşe Kaya (Mehmet)"_s);
        c.tamamla();
        // A second set built after TAMAMLA stands for the printers installed by the time EVET is
        // clicked. Jobs are counted over both sets.
        std::optional<TestPrinters> changed;
        if (installedAtPrint != installed)
            changed.emplace(installedAtPrint, c.shop.folder());

        c.evet();

        QCOMPARE(c.dialogs.shown, QStringList{message + withoutReceipt});
        // A failed print leaves the question open, writes nothing, keeps the basket, and keeps the
        // remembered printer as it was.
        QVERIFY(c.asking());
        QCOMPARE(c.shop.count("Satislar"), 0);
        QCOMPARE(c.shop.count("SatilanUrunler"), 0);
        QCOMPARE(c.basketLines(), 2);
        QCOMPARE(rememberedPrinter(), remembered);
        const size_t jobs = printers.jobs.size() + (changed ? changed->jobs.size() : 0);
        // Rows with a default printer or with no printers at all record one job. Only the last
        // row, with nothing selected and no default, records none.
        QCOMPARE(jobs, size_t(hasDefault || installed.isEmpty() ? 1 : 0));

        // HAYIR after the failure still completes the sale. It charges customer 2 with 10,50 and
        // prints no second job.
        c.hayir();

        QVERIFY(!c.asking());
        QCOMPARE(c.shop.count("Satislar"), 1);
        QCOMPARE(storedMoney(c.shop, u"SELECT ToplamBorc FROM Musteriler WHERE MusteriNo = 2"_s), u"10,5"_s);
        QCOMPARE(printers.jobs.size() + (changed ? changed->jobs.size() : 0), jobs);
    }

    // The receipt is out but the database refused the sale: say so, keep the basket, and let
    // HAYIR store it without printing twice.
    void writeFailsAfterThePrint()
    {
        Counter c;
        TestPrinters printers({u"Fiş Yazıcısı"_s}, c.shop.folder());
        QVERIFY(c.open());
        QVERIFY(c.fillBasket());
        // Every insert into SatilanUrunler now aborts with "disk dolu". The write therefore fails
        // after the receipt has already been printed.
        c.db().baglanti.exec(u"CREATE TRIGGER bozuk BEFORE INSERT ON SatilanUrunler "
                             "BEGIN SELECT RAISE(ABORT, 'disk dolu'); END"_s);
        c.tamamla();

        c.evet();

        QCOMPARE(printers.jobs.size(), size_t(1));
        QCOMPARE(c.dialogs.shown.size(), 1);
        QVERIFY2(c.dialogs.last().startsWith(u"Fiş yazdırıldı, ancak satış kaydedilmedi.\n"
                                             "Satış kaydedilemedi; sepet olduğu gibi duruyor.\n"_s),
                 qPrintable(c.dialogs.last()));
        QVERIFY2(c.dialogs.last().contains(u"disk dolu"_s), qPrintable(c.dialogs.last()));
        QVERIFY(c.asking());
        // No Satislar row is left either, so the sale header is not kept when its lines fail.
        QCOMPARE(c.shop.count("Satislar"), 0);
        QCOMPARE(c.basketLines(), 2);
        QCOMPARE(c.form->araToplam, lira("10,5"));

        // Once the trigger is dropped, HAYIR stores the kept basket. The job count stays 1, so no
        // second receipt is printed.
        c.db().baglanti.exec(u"DROP TRIGGER bozuk"_s);
        c.hayir();
        QVERIFY(!c.asking());
        QCOMPARE(c.shop.count("SatilanUrunler"), 2);
        QCOMPARE(printers.jobs.size(), size_t(1));
    }

    void printerChoice_data()
    {
        QTest::addColumn<QStringList>("installed");
        QTest::addColumn<QString>("remembered");
        QTest::addColumn<QStringList>("installedAtDropDown");  // empty: the list is not opened
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<int>("selected");

        const QStringList two{u"Fiş Yazıcısı"_s, u"Lazer"_s};
        QTest::newRow("nothing remembered: the first") << two << "" << QStringList() << two << 0;
        QTest::newRow("remembered: that one") << two << "Lazer" << QStringList() << two << 1;
        // A remembered name matches an installed printer whatever its letter case.
        QTest::newRow("remembered in another case") << two << "FİŞ YAZICISI" << QStringList() << two << 0;
        // A remembered printer that is not installed selects nothing, rather than falling back to
        // the first printer.
        QTest::newRow("remembered but not installed: none") << two << "Eski" << QStringList() << two << -1;
        QTest::newRow("no printer installed") << QStringList() << "" << QStringList() << QStringList() << -1;
        const QStringList three{u"PDF"_s, u"Fiş Yazıcısı"_s, u"Lazer"_s};
        // Opening the list reads the installed printers again and selects the first one, even
        // though "Lazer" is remembered.
        QTest::newRow("opening the list refills it and takes the first")
            << two << "Lazer" << three << three << 0;
    }

    void printerChoice()
    {
        QFETCH(QStringList, installed);
        QFETCH(QString, remembered);
        QFETCH(QStringList, installedAtDropDown);
        QFETCH(int, selected);
        Counter c;
        TestPrinters printers(installed, c.shop.folder());
        rememberPrinter(remembered);
        QVERIFY(c.open());
        QVERIFY(c.fillBasket());
        c.tamamla();
        QComboBox* list = c.question()->yazicilar;
        std::optional<TestPrinters> later;
        if (!installedAtDropDown.isEmpty()) {
            later.emplace(installedAtDropDown, c.shop.folder());
            // Opening and closing the popup is what makes the list refill from the printers
            // installed now.
            list->showPopup();
            list->hidePopup();
        }

        QTEST(comboItems(list), "items");
        QCOMPARE(list->currentIndex(), selected);
        QCOMPARE(list->currentText(), selected < 0 ? QString() : list->itemText(selected));
        // The list cannot be edited, so only installed names can be chosen.
        QVERIFY(!list->isEditable());
    }

    void refusals_data()
    {
        QTest::addColumn<QString>("customer");
        QTest::addColumn<QString>("discount");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");

        const QString discountRefused =
            u"İndirim geçerli bir tutar değil (örneğin 5 ya da 2,50). Lütfen düzeltip tekrar deneyiniz."_s;
        const auto notListed = [](const char* text) {
            return u"\"%1\" kayıtlı müşterilerden biri değil. Veresiye satış için müşteriyi listeden seçiniz; "
                   "nakit satış için Müşteri Adı alanını boş bırakınız."_s.arg(QString::fromUtf8(text));
        };
        QTest::newRow("a customer not in the list") << "Veli Can" << "" << notListed("Veli Can") << "comboMusteriAdi";
        // The customer text must match a listed entry in full, so a name without "(father)" is
        // refused.
        QTest::newRow("a listed name without the father's name")
            << "Ali Veli" << "" << notListed("Ali Veli") << "comboMusteriAdi";
        // A blank customer text is refused, not read as an empty field for a cash sale.
        QTest::newRow("a blank for a customer") << " " << "" << notListed(" ") << "comboMusteriAdi";
        // Too many digits to form a money amount, so the discount is refused.
        QTest::newRow("a discount too large to be an amount")
            << "" << "99999999999999999" << discountRefused << "indirim";
        QTest::newRow("a lone comma") << "" << "," << discountRefused << "indirim";
    }

    // Refused at TAMAMLA: no question, nothing written, no customer created.
    void refusals()
    {
        QFETCH(QString, customer);
        QFETCH(QString, discount);
        QFETCH(QString, focus);
        Counter c;
        QVERIFY(c.open());
        QVERIFY(c.fillBasket());
        c.setCustomer(customer);
        c.setDiscount(discount);

        c.tamamla();

        QCOMPARE(c.dialogs.shown.size(), 1);
        QTEST(c.dialogs.last(), "message");
        QCOMPARE(c.question(), nullptr);
        // Focus goes to the field that was refused, found by its object name.
        QCOMPARE(QApplication::focusWidget()->objectName(), focus);
        QCOMPARE(c.shop.count("Satislar"), 0);
        // The customer count stays 3, so no customer is created from the typed text.
        QCOMPARE(c.shop.count("Musteriler"), 3);
        QCOMPARE(c.basketLines(), 2);
    }

    void changesWhileAsking_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("print");
        QTest::addColumn<QString>("message");

        const QString notListed = u"\"Kimse\" kayıtlı müşterilerden biri değil. Veresiye satış için müşteriyi "
                                  "listeden seçiniz; nakit satış için Müşteri Adı alanını boş bırakınız."_s;
        QTest::newRow("basket cleared, HAYIR") << "clear" << false << emptyBasket;
        QTest::newRow("basket cleared, EVET prints nothing") << "clear" << true << emptyBasket;
        QTest::newRow("unlisted customer typed, HAYIR") << "customer" << false << notListed;
        QTest::newRow("unlisted customer typed, EVET prints nothing") << "customer" << true << notListed;
    }

    // The sale window stays usable while the question is open; the answer checks the basket
    // as it is then, before anything is printed or written.
    void changesWhileAsking()
    {
        QFETCH(QString, change);
        QFETCH(bool, print);
        Counter c;
        TestPrinters printers({u"Fiş Yazıcısı"_s}, c.shop.folder());
        QVERIFY(c.open());
        QVERIFY(c.fillBasket());
        c.tamamla();
        // The change is made in the sale window while the question stays open.
        if (change == u"clear"_s)
            QTest::mouseClick(c.form->ButtonSil, Qt::LeftButton);
        else
            c.setCustomer(u"Kimse"_s);

        // Whichever answer is given, it checks the basket and customer as they are now.
        print ? c.evet() : c.hayir();

        // The messages are joined, so a second message would add a separator and fail the
        // comparison.
        QTEST(c.dialogs.shown.join(u"|"_s), "message");
        // No job is printed even for EVET, because the check comes before printing.
        QCOMPARE(printers.jobs.size(), size_t(0));
        QVERIFY(c.asking());
        QCOMPARE(c.shop.count("Satislar"), 0);
        QCOMPARE(c.shop.count("SatilanUrunler"), 0);
    }

    // A second TAMAMLA brings the open question forward with the summary brought up to date.
    void oneQuestionAtATime()
    {
        Counter c;
        QVERIFY(c.open());
        QVERIFY(c.fillBasket());
        c.tamamla();
        QPointer<TFormDialog> first = c.question();
        // Adds a second Süt line while the question is open.
        c.scan(u"102"_s);

        c.tamamla();

        // The same question object is brought forward rather than a second one created.
        QCOMPARE(c.question(), first.data());
        QCOMPARE(c.form->findChildren<TFormDialog*>().size(), 1);
        QVERIFY(c.asking());
        // The summary is updated to 10,50 + 4,50 = 15,00.
        QCOMPARE(first->toplamTutarLabel->text(), u"Toplam Tutar : 15,00 TL"_s);
        c.hayir();
        QCOMPARE(c.shop.count("Satislar"), 1);
        // Three lines are written: Çay ×2, Süt, and the Süt scanned while asking.
        QCOMPARE(c.shop.count("SatilanUrunler"), 3);

        c.scan(u"101"_s);
        c.tamamla();
        QVERIFY(c.asking());
        // A new sale after an answered one still leaves only one question under the sale window.
        QCOMPARE(c.form->findChildren<TFormDialog*>().size(), 1);
    }

    void questionWindow()
    {
        Counter c;
        QVERIFY(c.open());
        QVERIFY(c.fillBasket());
        c.tamamla();
        TFormDialog* q = c.question();
        QVERIFY(QTest::qWaitForWindowExposed(q));

        QVERIFY(q->windowFlags().testFlag(Qt::FramelessWindowHint));
        QVERIFY(q->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QCOMPARE(q->yaziciLabel->text(), u"Yazıcı :"_s);
        QCOMPARE(q->soruLabel->text(), u"Yazdırmak ister misiniz?"_s);
        const QList<QPushButton*> buttons{q->evetButton, q->hayirButton, q->kapatButton};
        QCOMPARE(q->evetButton->text(), u"EVET"_s);
        QCOMPARE(q->hayirButton->text(), u"HAYIR"_s);
        QCOMPARE(q->kapatButton->text(), u"KAPAT"_s);
        for (int i = 0; i < buttons.size(); ++i) {
            QPushButton* b = buttons[i];
            QVERIFY(b->font().bold());
            QCOMPARE(b->cursor().shape(), Qt::PointingHandCursor);
            if (i > 0)
                QVERIFY(buttons[i - 1]->geometry().right() < b->geometry().left());
            QCOMPARE(b->geometry().top(), buttons[0]->geometry().top());
        }
        // indirimLabel stands to the right of toplamTutarLabel; the buttons below everything else.
        QVERIFY(q->indirimLabel->geometry().left() > q->toplamTutarLabel->geometry().right());
        QVERIFY(q->soruLabel->geometry().bottom() < q->evetButton->geometry().top());

        // Rounded corners: the corner is cut off, the middle and the edges' midpoints are not.
        for (QWidget* w : {static_cast<QWidget*>(q->panel), static_cast<QWidget*>(q->evetButton)}) {
            const QRegion mask = w->mask();
            // The corners at three pixels in are cut off by the mask.
            QVERIFY(!mask.contains(QPoint(3, 3)));
            QVERIFY(!mask.contains(QPoint(w->width() - 4, w->height() - 4)));
            QVERIFY(mask.contains(w->rect().center()));
            // At the top edge's midpoint, row 3 lies inside the mask and row 1 outside it.
            QVERIFY(mask.contains(QPoint(w->width() / 2, 3)));
            QVERIFY(!mask.contains(QPoint(w->width() / 2, 1)));
        }

        const QPoint screenCentre = q->screen()->availableGeometry().center();
        // The question is centred on the screen's available area, within two pixels.
        QVERIFY((q->frameGeometry().center() - screenCentre).manhattanLength() <= 2);

        QPointer<TFormDialog> guard = q;
        // Deleting the sale window must take the question with it, since the question is its
        // child.
        delete c.form.data();
        QVERIFY(!guard);  // destroyed with the sale window
    }

private:
    CounterSettings settings;
};

QTEST_MAIN(TestTamamla)
#include "test_tamamla.moc"
