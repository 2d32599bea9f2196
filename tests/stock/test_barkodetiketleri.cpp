// Shelf labels: the built-in label, labels in the order asked through their own query object,
// bars a 203-dpi printer prints and a scanner reads, the warnings said once, and the label
// window choosing its product by key.
#include "Barcode.h"
#include "BarkodEtiketleri.h"
#include "Barkodum.h"
#include "ProgramState.h"
#include "ReportPainter.h"
#include "ReportPreview.h"
#include "TestSupport.h"
#include "Veritabani.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

using namespace dukkano;
using namespace dukkano::test;

namespace {

// Names of the built-in template's text objects for the product's name and price, as textOf looks
// them up on a prepared page.
const QString adNesnesi = u"frxDBDatasetURUNLERUrunAdi"_s;
const QString fiyatNesnesi = u"frxDBDatasetURUNLERBirimSatisFiyati"_s;

// Returns the text of the only object with that name, or "<n metin>" with the count. A missing or
// doubled object thus fails the comparison and shows how many there were.
QString textOf(const report::PreparedPage& page, const QString& object)
{
    const auto texts = page.textsOf(object);
    return texts.size() == 1 ? texts.front()->text : u"<%1 metin>"_s.arg(texts.size());
}

// The widths, in device dots, of the dark and light runs across the bars' middle row.
QVector<int> runsAcrossBars(const QImage& image, const report::PreparedBarcode& barcode, double dpi)
{
    // Positions are in millimetres, so dpi / 25.4 turns them into dots: about 7,99 per millimetre
    // at 203 dpi.
    const double dotsPerMm = dpi / 25.4;
    // Samples the row through the middle of the first bar.
    const int y = qRound(barcode.bars.front().center().y() * dotsPerMm);
    const int last = qRound(barcode.bars.back().right() * dotsPerMm) + 2;
    QVector<int> runs;
    bool dark = false;
    // Starts 2 dots before the first bar and ends 2 dots after the last, so the outer bars' edges
    // fall inside the scan.
    for (int x = qRound(barcode.bars.front().left() * dotsPerMm) - 2; x <= last; ++x) {
        // A pixel darker than mid-grey counts as ink.
        const bool here = qGray(image.pixel(x, y)) < 128;
        // Light pixels before the first dark one are paper in front of the bars and start no run.
        if (runs.isEmpty() && !here)
            continue;
        // Each change of colour opens a new run, so the runs alternate, dark first.
        if (runs.isEmpty() || here != dark)
            runs << 0;
        dark = here;
        ++runs.last();
    }
    if (!dark && !runs.isEmpty())
        runs.removeLast();  // the paper after the last bar
    return runs;
}

report::ReportPreview* onlyPreview(QWidget* owner)
{
    // Null unless exactly one preview was opened under the widget, so both none and two fail.
    const auto previews = owner->findChildren<report::ReportPreview*>();
    return previews.size() == 1 ? previews.front() : nullptr;
}

// Collects the data of every barcode, page by page, so the list follows the order in which the
// labels were asked for.
QStringList barcodesOf(const report::PreparedReport& labels)
{
    QStringList data;
    for (const report::PreparedPage& page : labels.pages)
        for (const report::PreparedBarcode& barcode : page.barcodes)
            data << barcode.data;
    return data;
}

// The label window on a shop of namesakes, a name holding brackets and a product with no
// description.
struct LabelWindow {
    TempShop shop;
    ScriptedDialogs dialogs;
    // The built-in label template that the window is given.
    report::ReportTemplate etiket = report::ReportTemplate::builtIn(u"frxReportbarkod"_s);
    TformBarkodum* form = nullptr;

    LabelWindow()
    {
        // Two products both named Elma, told apart only by the description shown in brackets.
        shop.addProduct(u"Elma"_s, u"1001"_s, lira("5"), Money(), 20, u"Amasya"_s);
        shop.addProduct(u"Elma"_s, u"1002"_s, lira("6"), Money(), 20, u"Starking"_s);
        // A name that itself holds brackets.
        shop.addProduct(u"Süt (1 L)"_s, u"2001"_s, lira("30"), Money(), 20, u"Tam yağlı"_s);
        // No description, which the window shows as empty brackets.
        shop.addProduct(u"Tuz"_s, u"3001"_s, lira("12"));
        // Reopening the shared dataset lets the window see the products just added.
        shop.db().tableUrunler.reopen();
        form = new TformBarkodum(shop.db(), etiket);
        form->show();
    }

    ~LabelWindow()
    {
        delete form;
        acikFormVar = false;
    }

    QStringList printed() const
    {
        const report::ReportPreview* preview = onlyPreview(form);
        // The barcodes in the window's one preview, or "<önizleme yok>" when no single preview was
        // opened.
        return preview ? barcodesOf(preview->report()) : QStringList{u"<önizleme yok>"_s};
    }
};

} // namespace

class TestBarkodEtiketleri : public QObject {
    Q_OBJECT

private slots:
    void builtInLabel()
    {
        const report::ReportTemplate etiket = report::ReportTemplate::builtIn(u"frxReportbarkod"_s);
        // A 78 × 38 mm label with a 71,4 × 31,4 printable area leaves 3,3 mm on every side, the
        // bounds the bars are checked against below.
        QCOMPARE(etiket.page.orientedSize(), QSizeF(78, 38));
        QCOMPARE(etiket.page.printableWidth(), 71.4);
        QCOMPARE(etiket.page.printableHeight(), 31.4);
        const report::Band* band = etiket.band(report::BandKind::MasterData);
        QVERIFY(band);
        QVERIFY(band->height > etiket.page.printableHeight());  // a label to a page
    }

    // Each label alone on its page, at least 0.25 mm a module and every module the same whole
    // number of 203-dpi dots, read back by a scanner; the price in report format.
    void labelsScanAt203Dpi_data()
    {
        QTest::addColumn<QString>("barkod");
        QTest::addColumn<QString>("fiyat");
        QTest::addColumn<QString>("basilan");

        // Prices print with two decimals and a thousands point: 1234,5 becomes "1.234,50".
        QTest::newRow("8 digits") << u"12345670"_s << u"7,25"_s << u"7,25"_s;
        QTest::newRow("13 digits") << u"8690123456789"_s << u"1234,5"_s << u"1.234,50"_s;
        QTest::newRow("letters and digits") << u"ABC-12345"_s << u"99999,99"_s << u"99.999,99"_s;
    }

    void labelsScanAt203Dpi()
    {
        QFETCH(QString, barkod);
        QFETCH(QString, fiyat);
        QFETCH(QString, basilan);
        TempShop shop;
        const qint64 urun = shop.addProduct(u"Türk Kahvesi 100 gr"_s, barkod, *Money::parse(fiyat));
        const report::PreparedReport labels =
            barkodEtiketleri(shop.db(), report::ReportTemplate::builtIn(u"frxReportbarkod"_s), {urun});
        QCOMPARE(labels.pages.size(), size_t(1));
        const report::PreparedPage& page = labels.pages.front();
        QCOMPARE(page.size, QSizeF(78, 38));
        QCOMPARE(textOf(page, adNesnesi), u"Türk Kahvesi 100 gr"_s);
        QCOMPARE(textOf(page, fiyatNesnesi), basilan);
        QCOMPARE(textOf(page, u"BarCode1"_s), barkod);
        const report::PreparedBarcode& barcode = page.barcodes.at(0);
        // The tolerance allows for floating-point error in the computed module width.
        QVERIFY(barcode.module >= report::minimumModule - 1e-9);
        QVERIFY(!barcode.cramped);
        for (const QRectF& bar : barcode.bars)
            QVERIFY(bar.left() >= 3.3 - 1e-9 && bar.right() <= 74.7 + 1e-9);  // within the margins

        constexpr double dpi = 203;
        const QImage image = report::renderPage(page, dpi);
        const QVector<int> runs = runsAcrossBars(image, barcode, dpi);
        // n bars give n dark runs and n − 1 light gaps between them.
        QCOMPARE(runs.size(), int(barcode.bars.size()) * 2 - 1);
        for (const int run : runs)
            QVERIFY2(run % 2 == 0, qPrintable(u"%1 dots"_s.arg(run)));  // 0.25 mm is 2 dots
        // An empty result means the scanner could not be run, and the check is then skipped rather
        // than failed.
        const QString read = scanBarcodes(image);
        if (read.isEmpty())
            QSKIP("zbarimg (zbar-tools) is not installed");
        // The scanner reports the symbology before the data.
        QCOMPARE(read, u"CODE-128:"_s + barkod);
    }

    // Several labels that will not scan well get one message for each kind of fault, and are
    // all shown anyway, in the order asked.
    void warningsAreSaidOnce()
    {
        TempShop shop;
        ScriptedDialogs dialogs;
        // 36 characters; the fifth product adds one more for 37.
        const QString uzun = u"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"_s;
        // ĞŞİ appears twice, and one product has no barcode at all.
        const QVector<qint64> urunler{shop.addProduct(u"Bir"_s, u"ĞŞİ"_s, lira("1")),
                                      shop.addProduct(u"İki"_s, uzun, lira("2")),
                                      shop.addProduct(u"Üç"_s, QString(), lira("3")),
                                      shop.addProduct(u"Dört"_s, u"ĞŞİ"_s, lira("4")),
                                      shop.addProduct(u"Beş"_s, uzun + u"X"_s, lira("5"))};
        QWidget owner;
        QVERIFY(barkodEtiketleriniGoster(shop.db(), report::ReportTemplate::builtIn(u"frxReportbarkod"_s),
                                         urunler, &owner));
        // One message covers the unwritable barcodes and one covers the cramped ones, however many
        // products share each fault.
        QCOMPARE(dialogs.shown.size(), 2);
        // ĞŞİ is listed once though two products carry it, and the empty barcode gets its own
        // wording.
        QCOMPARE(dialogs.shown[0], u"Şu barkodlar Code 128 ile yazılamadığı için etiketlerinde çizgi olmayacak:\n"
                                   "ĞŞİ\n(boş barkod)"_s);
        QVERIFY(dialogs.shown[1].startsWith(u"Bazı barkodlar, çizgileri okunabilir kalacak genişlikte"_s));
        const report::PreparedReport& labels = onlyPreview(&owner)->report();
        QCOMPARE(barcodesOf(labels), (QStringList{u"ĞŞİ"_s, uzun, QString(), u"ĞŞİ"_s, uzun + u"X"_s}));
        // A barcode that cannot be written gets no bars, though its text is still printed.
        QVERIFY(labels.pages[0].barcodes.front().bars.empty());
        QCOMPARE(textOf(labels.pages[0], u"BarCode1"_s), u"ĞŞİ"_s);
        const report::PreparedBarcode& cramped = labels.pages[1].barcodes.front();
        QVERIFY(cramped.cramped);
        // A barcode too long to fit is drawn at the smallest allowed module and flagged cramped,
        // not narrowed further.
        QCOMPARE(cramped.module, report::minimumModule);
    }

    void labelWindowPrintsTheChosenEntry_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("barkod");

        QTest::newRow("the second of two namesakes") << u"Elma (Starking)"_s << u"1002"_s;
        QTest::newRow("a name holding brackets") << u"Süt (1 L) (Tam yağlı)"_s << u"2001"_s;
        QTest::newRow("no description") << u"Tuz ()"_s << u"3001"_s;
    }

    void labelWindowPrintsTheChosenEntry()
    {
        QFETCH(QString, entry);
        QFETCH(QString, barkod);
        LabelWindow w;
        QComboBox* combo = w.form->comboUrunAdiBarkod;
        // The first entry is current when the window opens.
        QCOMPARE(combo->currentText(), u"Elma (Amasya)"_s);  // the first entry
        QVERIFY(w.form->urunListesi->isVisible());
        const int row = combo->findText(entry);
        // Above 0, so choosing it moves away from the entry already current.
        QVERIFY(row > 0);
        // Choosing in the list sets the combo's text to that entry.
        w.form->urunListesi->setCurrentIndex(w.form->urunListesi->model()->index(row, 0));
        QCOMPARE(combo->currentText(), entry);
        QTest::keyClick(w.form->urunListesi, Qt::Key_Return);
        // Only the chosen product prints, not its namesake.
        QCOMPARE(w.printed(), QStringList{barkod});
        QVERIFY(w.dialogs.shown.isEmpty());
        // Printing leaves no filter on the shared Urunler dataset.
        QVERIFY(!w.shop.db().tableUrunler.filtered());
    }

    void labelWindowByBarcode_data()
    {
        QTest::addColumn<QString>("barkod");
        QTest::addColumn<QStringList>("printed");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QString>("entry");

        // A registered barcode prints its label and moves the combo to its product.
        QTest::newRow("registered") << u"1002"_s << QStringList{u"1002"_s} << QStringList() << u"Elma (Starking)"_s;
        // An unknown barcode shows a message, prints nothing and leaves the first entry current.
        QTest::newRow("unregistered: nothing printed")
            << u"999"_s << QStringList{u"<önizleme yok>"_s} << QStringList{u"Bu Ürün Kayıtlı Değil."_s}
            << u"Elma (Amasya)"_s;
    }

    void labelWindowByBarcode()
    {
        QFETCH(QString, barkod);
        QFETCH(QStringList, printed);
        QFETCH(QStringList, shown);
        QFETCH(QString, entry);
        LabelWindow w;
        typeText(w.form->BarkodGetir, barkod);
        QTest::keyClick(w.form->BarkodGetir, Qt::Key_Return);
        QCOMPARE(w.printed(), printed);
        QCOMPARE(w.dialogs.shown, shown);
        QCOMPARE(w.form->comboUrunAdiBarkod->currentText(), entry);
        // The barcode field is emptied in both cases.
        QVERIFY(w.form->BarkodGetir->text().isEmpty());
        QVERIFY(!w.shop.db().tableUrunler.filtered());
    }

    void labelWindowRefusesATextNoEntryReads()
    {
        LabelWindow w;
        QLineEdit* name = w.form->comboUrunAdiBarkod->lineEdit();
        name->selectAll();
        // "Elma" is the name of two products but the full text of no entry, so nothing is printed.
        typeText(name, u"Elma"_s);
        QTest::keyClick(name, Qt::Key_Return);
        QCOMPARE(w.printed(), QStringList{u"<önizleme yok>"_s});
        QCOMPARE(w.dialogs.shown, QStringList{u"Lütfen etiketi basılacak ürünü listeden seçiniz."_s});
    }
};

QTEST_MAIN(TestBarkodEtiketleri)
#include "test_barkodetiketleri.moc"
