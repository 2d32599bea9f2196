// The band report engine: expressions and formats, band layout and paging, the receipt
// template, barcodes, printing through the printer seam, PDF output and the preview window.
#include "Barcode.h"
#include "Clock.h"
#include "DataError.h"
#include "Expression.h"
#include "Printers.h"
#include "Receipt.h"
#include "ReportEngine.h"
#include "ReportPainter.h"
#include "ReportPreview.h"
#include "TestPrinters.h"
#include "TestSupport.h"
#include "TextFit.h"

#include <QComboBox>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPrinterInfo>
#include <QProgressBar>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

using namespace dukkano;
using namespace dukkano::report;
using namespace dukkano::test;

namespace {

// A basket row as test input: name and price are UTF-8 C strings, and the price is written in
// Turkish form for lira().
struct Line {
    const char* name;
    qint64 quantity;
    const char* price;
};

// Basket lines as the sale window writes them: the amount is price times quantity.
void addBasketLines(Dataset& basket, const std::vector<Line>& lines, qint64 satisNo = 42)
{
    // Each row is appended, filled and posted on its own. The stored amount is
    // price.times(quantity) in exact money units, so footer sums over it add units without
    // rounding.
    for (const Line& l : lines) {
        basket.append();
        // Every row gets the same sale number unless the caller passes another, which lets a
        // filter on SatisNo pick one sale out of several.
        basket.setValue(u"SatisNo"_s, satisNo);
        basket.setValue(u"UrunAdi"_s, QString::fromUtf8(l.name));
        basket.setValue(u"BirimAdedi"_s, l.quantity);
        basket.setValue(u"BirimSatisFiyati"_s, lira(l.price));
        basket.setValue(u"UrunSatisTutari"_s, lira(l.price).times(l.quantity));
        basket.post();
    }
}

// Appends and posts a single header row whose fields the receipt slots compare with the printed
// memos; only the shop name can be chosen.
void addShopHeader(Dataset& header, const QString& shopName = u"Gül Bakkal"_s)
{
    header.append();
    header.setValue(u"UreticiAdi"_s, shopName);
    header.setValue(u"KisiAdi"_s, u"Ayşe Yılmaz"_s);
    header.setValue(u"TelefonNumarasi"_s, u"0212 555 12 34"_s);
    header.setValue(u"Adres"_s, u"Çiçek Sok. No 5 Üsküdar"_s);
    header.setValue(u"Notlar"_s, u"Bizi tercih ettiğiniz için teşekkürler"_s);
    header.post();
}

// Collects the texts of every printing of one object on a page, in the order PreparedPage::textsOf
// returns them, so a band printed once per row compares as a list.
QStringList textsOf(const PreparedPage& page, const QString& objectName)
{
    QStringList result;
    for (const PreparedText* t : page.textsOf(objectName))
        result << t->text;
    return result;
}

// The one text of an object printed once; a failure (and an empty text) otherwise.
const PreparedText& only(const PreparedPage& page, const QString& objectName)
{
    // Static, so the reference handed back on failure stays valid after the return.
    static const PreparedText none;
    const auto texts = page.textsOf(objectName);
    if (texts.size() == 1)
        return *texts.front();
    // qFail only records the failure. Unlike QFAIL, it cannot return from the calling slot, so the
    // caller goes on with the empty text.
    QTest::qFail(qPrintable(u"%1 printed %2 times"_s.arg(objectName).arg(texts.size())), __FILE__, __LINE__);
    return none;
}

// A small template around one memo placed in the master band or in the footer.
ReportTemplate oneMemo(const QString& text, const QString& format, BandKind where)
{
    // Endless height lets the page grow with the rows, so callers can expect a single page. Both
    // bands are always added, with the footer after the master band it sums over.
    ReportTemplate t;
    t.name = u"Deneme"_s;
    t.page.endlessHeight = true;
    // The master band repeats once per row of the dataset passed under the alias "ds"; the footer
    // is bound to no dataset.
    Band master{BandKind::MasterData, u"MasterData1"_s, 6, u"ds"_s, {}};
    Band footer{BandKind::Footer, u"Footer1"_s, 6, QString(), {}};
    TextObject memo;
    memo.name = u"Memo"_s;
    memo.rect = QRectF(0, 0, 60, 5);
    memo.text = text;
    memo.format = format;
    (where == BandKind::MasterData ? master : footer).objects.push_back(memo);
    t.bands = {master, footer};
    return t;
}

// A fixed-height page of 100 mm: printable 80 mm, of which title 20, header 10, footer 10,
// page footer 10; rows of 10 mm.
ReportTemplate pagedList()
{
    // 100 − 2 × 10 margins leaves 80 mm, and 70 mm of that stand above the 10 mm page footer. The
    // first page spends 30 mm of it on title and header, later pages 10 mm on the header. The
    // total multiplies stock by price per row and sums over MasterData1. The page footer prints
    // the total page count, known only once every page is laid out.
    return ReportTemplate::fromJson(R"({
      "name": "Liste",
      "page": {"name": "P", "width": 100, "height": 100, "margins": {"left": 10, "top": 10, "right": 10, "bottom": 10}},
      "bands": [
        {"kind": "ReportTitle", "name": "ReportTitle1", "height": 20, "objects": [
          {"name": "Baslik", "left": 0, "top": 0, "width": 80, "height": 8, "text": "Stok Listesi"}]},
        {"kind": "PageHeader", "name": "PageHeader1", "height": 10, "objects": [
          {"name": "Sutun", "left": 0, "top": 0, "width": 80, "height": 8, "text": "Stok Adı"},
          {"type": "line", "name": "Cizgi", "left": 0, "top": 9, "width": 80, "height": 0}]},
        {"kind": "MasterData", "name": "MasterData1", "height": 10, "dataset": "frxDBDatasetURUNLER", "objects": [
          {"name": "Ad", "left": 0, "top": 0, "width": 50, "height": 8, "text": "[frxDBDatasetURUNLER.UrunAdi]"}]},
        {"kind": "Footer", "name": "Footer1", "height": 10, "objects": [
          {"name": "Toplam", "left": 0, "top": 0, "width": 80, "height": 8, "format": "%2.2n",
           "text": "[SUM(<frxDBDatasetURUNLER.StoktakiBirimMiktari>*<frxDBDatasetURUNLER.BirimSatisFiyati>,MasterData1)]"}]},
        {"kind": "PageFooter", "name": "PageFooter1", "height": 10, "objects": [
          {"name": "Sayfa", "left": 0, "top": 0, "width": 80, "height": 8, "text": "Sayfa [Page#] / [TotalPages#]"}]}
      ]})", u"Liste"_s);
}

// The shelf label's layout: one product per page, its barcode and its price.
ReportTemplate labelTemplate()
{
    // 38 − 2 × 3.3 leaves 31.4 mm of printable height, less than the 40 mm master band. The
    // barcode takes its data from SeriNumarasi, and the price is formatted with %2.2n and centred
    // in its box.
    return ReportTemplate::fromJson(R"({
      "name": "Etiket",
      "page": {"name": "barkod", "width": 78, "height": 38, "margins": {"left": 3.3, "top": 3.3, "right": 3.3, "bottom": 3.3}},
      "bands": [
        {"kind": "MasterData", "name": "MasterData1", "height": 40, "dataset": "frxDBDatasetURUNLER", "objects": [
          {"name": "Ad", "left": 2, "top": 0, "width": 68, "height": 12, "text": "[frxDBDatasetURUNLER.UrunAdi]",
           "font": {"family": "Arial", "size": 10, "bold": true}},
          {"type": "barcode", "name": "BarCode1", "left": 1, "top": 12, "width": 30, "height": 14.9,
           "data": "[frxDBDatasetURUNLER.SeriNumarasi]", "font": {"family": "Arial", "size": 9}},
          {"name": "Fiyat", "left": 32, "top": 10, "width": 41, "height": 14, "text": "[frxDBDatasetURUNLER.BirimSatisFiyati]",
           "format": "%2.2n", "font": {"family": "Arial", "size": 27, "bold": true}, "align": "center"}]}
      ]})", u"Etiket"_s);
}

// Every line of a fitted text is no wider than its box leaves room for.
bool linesFit(const PreparedText& t)
{
    // Measures each line with the font textFont builds from the spec and converts the width from
    // dots to millimetres with textDotsPerMm. It allows the box width less textGapX on each side,
    // and the 1e-9 absorbs floating error at an exact fit.
    const QFontMetricsF metrics(textFont(t.font));
    for (const QString& line : t.lines)
        if (metrics.horizontalAdvance(line) / textDotsPerMm > t.rect.width() - 2 * textGapX + 1e-9)
            return false;
    return true;
}

QString pdfText(const QString& pdf)
{
    // With -layout, pdftotext keeps words that share a printed line on one text line, which the
    // regex checks rely on; "-" sends the text to standard output. Callers first check that the
    // program can be found.
    QProcess p;
    p.start(u"pdftotext"_s, {u"-layout"_s, pdf, u"-"_s});
    p.waitForFinished();
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace

// Slots run in declaration order, with initTestCase first and cleanupTestCase last; each _data
// slot feeds the slot of the same name.
class TestReport : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Reports print in Turkish whatever the system says.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        // Fixes the clock for the whole run at the moment the date and time texts expect. The
        // optional member holds the override until cleanupTestCase destroys it.
        clock.emplace(QDateTime(QDate(2026, 12, 9), QTime(14, 5, 9)));
    }
    void cleanupTestCase() { clock.reset(); }

    // Band rows expect one text per basket row, three in all, and footer rows expect one. With the
    // basket added in expressions(), the amounts are 3 × 2,50 = 7,50, then 1 × 1234,5, then 2 ×
    // 0,125 = 0,25.
    void expressions_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("format");
        QTest::addColumn<bool>("inFooter");
        QTest::addColumn<QStringList>("expected");  // one text per band printed

        const auto band = [](const char* name, const char* text, const char* format, QStringList expected) {
            QTest::newRow(name) << QString::fromUtf8(text) << QString::fromUtf8(format) << false << expected;
        };
        const auto footer = [](const char* name, const char* text, const char* format, const char* expected) {
            QTest::newRow(name) << QString::fromUtf8(text) << QString::fromUtf8(format) << true
                                << QStringList{QString::fromUtf8(expected)};
        };
        // An empty format prints a value as stored, 2,5 rather than 2,50, while %2.2n adds two
        // decimals and dot grouping.
        band("money %2.2n: 7,5 and 1234,5", R"([ds."UrunSatisTutari"])", "%2.2n", {"7,50", "1.234,50", "0,25"});
        band("money as stored", R"([ds."BirimSatisFiyati"])", "", {"2,5", "1234,5", "0,125"});
        band("quantity as stored", R"([ds."BirimAdedi"])", "", {"3", "1", "2"});
        band("quantity %2.2n", R"([ds."BirimAdedi"])", "%2.2n", {"3,00", "1,00", "2,00"});
        band("product of two fields", R"([<ds."BirimAdedi">*<ds."BirimSatisFiyati">])", "%2.2n",
             {"7,50", "1.234,50", "0,25"});
        band("text around brackets kept", R"(Adet: [ds."BirimAdedi"] x [ds."UrunAdi"])", "",
             {"Adet: 3 x Çay", "Adet: 1 x Şeker", "Adet: 2 x Ekmek"});
        // A field the table has but the row leaves unset prints empty, even under %2.2n; the angle
        // brackets outside the square ones are kept as text.
        band("empty field", R"(<[ds."MusteriAdi"]>)", "%2.2n", {"<>", "<>", "<>"});
        // Inside the band, SUM is a running total: 7,50, then 7,50 + 1.234,50 = 1.242,00, then +
        // 0,25 = 1.242,25.
        band("running sum inside the band", R"([SUM(<ds."UrunSatisTutari">,MasterData1)])", "%2.2n",
             {"7,50", "1.242,00", "1.242,25"});
        // [Line#] counts the band's rows from 1.
        band("line numbers", "[Line#].", "", {"1.", "2.", "3."});
        footer("sum over three lines", R"(Toplam : [SUM(<ds."UrunSatisTutari">,MasterData1)])", "%2.2n",
               "Toplam : 1.242,25");
        footer("sum of products", R"([SUM(<ds."BirimAdedi">*<ds."BirimSatisFiyati">,MasterData1)])", "%2.2n",
               "1.242,25");
        footer("page numbers", "Sayfa [Page#] / [TotalPages#] ([Page])", "", "Sayfa 1 / 1 (1)");
        footer("date and time from the clock", "[Date] [Time]", "", "09.12.2026 14:05:09");
        // In the footer the dataset stands on its last row, so a plain field shows the last
        // product.
        footer("fields after the band read its last row", R"([ds."UrunAdi"])", "", "Ekmek");
        footer("arithmetic", "[(2 + 3) * 4 - 1]", "", "19");
        // The last amount, 0,25, halved is 0,125, shown as 0,13 under %2.2n.
        footer("half a cent rounds away from zero", R"([<ds."UrunSatisTutari"> / 2])", "%2.2n", "0,13");
        footer("negative amount", R"([0 - SUM(<ds."UrunSatisTutari">,MasterData1)])", "%2.2n", "-1.242,25");
        footer("plain text", "Toplam :", "", "Toplam :");
    }

    void expressions()
    {
        QFETCH(QString, text);
        QFETCH(QString, format);
        QFETCH(bool, inFooter);
        QFETCH(QStringList, expected);
        // A fresh shop for each row, so the basket holds only the three lines added here.
        TempShop shop;
        Dataset basket(shop.db().baglanti, u"GeciciSatilanUrunler"_s);
        basket.open();
        addBasketLines(basket, {{"Çay", 3, "2,50"}, {"Şeker", 1, "1234,5"}, {"Ekmek", 2, "0,125"}});

        const PreparedReport r = prepareReport(
            oneMemo(text, format, inFooter ? BandKind::Footer : BandKind::MasterData), {{u"ds"_s, &basket}});
        QCOMPARE(r.pages.size(), size_t(1));
        QCOMPARE(textsOf(r.pages[0], u"Memo"_s), expected);
    }

    void moneySumsExactly()
    {
        TempShop shop;
        Dataset basket(shop.db().baglanti, u"GeciciSatilanUrunler"_s);
        basket.open();
        // A thousand lines of 0,1 lira, 1000 units each, sum to exactly 1 000 000 units, printed
        // as 100,00.
        std::vector<Line> lines(1000, Line{"Sakız", 1, "0,1"});
        addBasketLines(basket, lines);
        const PreparedReport r = prepareReport(
            oneMemo(uR"([SUM(<ds."UrunSatisTutari">,MasterData1)])"_s, u"%2.2n"_s, BandKind::Footer),
            {{u"ds"_s, &basket}});
        QCOMPARE(textsOf(r.pages[0], u"Memo"_s), QStringList{u"100,00"_s});
    }

    // Each row breaks one template: a name the expressions do not know, a SUM without its band, a
    // dangling operator, a dataset reference with no field, a misspelt key or a format with three
    // decimals. extraKey, with its own trailing comma, is spliced in before "left"; an empty one
    // leaves the object as it is.
    void badTemplatesAreRefused_data()
    {
        QTest::addColumn<QString>("memoText");
        QTest::addColumn<QString>("extraKey");
        QTest::newRow("unknown name") << u"[Tarih]"_s << QString();
        QTest::newRow("sum without band") << uR"([SUM(<ds."A">)])"_s << QString();
        QTest::newRow("operator without operand") << u"[1 +]"_s << QString();
        QTest::newRow("dataset without field") << u"[ds.]"_s << QString();
        QTest::newRow("misspelt key") << u"x"_s << uR"("alignn": "right",)"_s;
        QTest::newRow("unknown format") << u"x"_s << uR"("format": "%2.3n",)"_s;
    }

    void badTemplatesAreRefused()
    {
        QFETCH(QString, memoText);
        QFETCH(QString, extraKey);
        // The memo text becomes a JSON string by writing a one-element array and cutting off its
        // brackets, so quotes inside the expressions come out escaped.
        const QString json = uR"({"name": "Bozuk", "page": {"width": 80, "height": 100},
            "objects": [{"name": "Memo1", %1 "left": 0, "top": 0, "width": 10, "height": 5, "text": %2}]})"_s
                                 .arg(extraKey, QString::fromUtf8(QJsonDocument(QJsonArray{memoText}).toJson(QJsonDocument::Compact)).mid(1).chopped(1));
        // Accepting the template fails the row. A refusal must throw a DataError whose message
        // names the template.
        try {
            ReportTemplate::fromJson(json.toUtf8(), u"Bozuk"_s);
            QFAIL("the template was accepted");
        } catch (const DataError& e) {
            QVERIFY2(e.message().contains(u"Bozuk"_s), qPrintable(e.message()));
        }
    }

    // These templates are well formed and fail only when prepared. The causes are a dataset alias
    // not passed in, a field the basket lacks, or a SUM over a band the template does not have.
    void missingDatasetOrFieldIsAnError_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("dataset not given") << uR"([yok."UrunAdi"])"_s;
        QTest::newRow("field not in dataset") << uR"([ds."Yok"])"_s;
        QTest::newRow("sum over another band") << uR"([SUM(<ds."UrunSatisTutari">,MasterData2)])"_s;
    }

    void missingDatasetOrFieldIsAnError()
    {
        QFETCH(QString, text);
        TempShop shop;
        Dataset basket(shop.db().baglanti, u"GeciciSatilanUrunler"_s);
        basket.open();
        // The basket is open but empty; the error must come even with no rows.
        QVERIFY_THROWS_EXCEPTION(DataError, prepareReport(oneMemo(text, QString(), BandKind::Footer),
                                                          {{u"ds"_s, &basket}}));
    }

    // prepareReceipt lays the basket and the header table out on the 80 mm roll.
    void receiptOfOneLine()
    {
        TempShop shop;
        Dataset basket(shop.db().baglanti, u"GeciciSatilanUrunler"_s);
        basket.open();
        addBasketLines(basket, {{"Çay", 3, "2,50"}});
        Dataset& header = shop.db().tableUreticiler;
        addShopHeader(header);

        const PreparedReport r = prepareReceipt(basket, header);
        QCOMPARE(r.pages.size(), size_t(1));
        const PreparedPage& page = r.pages[0];
        // 80 mm roll, 5 mm margins, as long as title 25 + header 7 + one line 6 + footer 9 + page footer 20.
        QCOMPARE(page.size.width(), 80.0);
        // 5 + 25 + 7 + 6 + 9 + 20 + 5 gives 77 mm for one basket line.
        QCOMPARE(page.size.height(), 5 + 25 + 7 + 6 + 9 + 20 + 5.0);

        // only() fails unless the object printed exactly once; the references are kept to compare
        // positions further down.
        const PreparedText& adet = only(page, u"frxDBDatasetGeciciSatilanUrunlerBirimAdedi"_s);
        const PreparedText& amount = only(page, u"frxDBDatasetGeciciSatilanUrunlerUrunSatisTutari"_s);
        QCOMPARE(only(page, u"frxDBDatasetGeciciSatilanUrunlerUrunAdi"_s).text, u"Çay"_s);
        QCOMPARE(adet.text, u"3"_s);
        QCOMPARE(amount.text, u"7,50"_s);
        QCOMPARE(only(page, u"MemoToplamTutar"_s).text, u"7,50"_s);
        QVERIFY(page.findText(u"Toplam :"_s));

        // The amount stands in the column titled "Fiyat", the quantity under "Adet".
        const PreparedText* fiyat = page.findText(u"Fiyat"_s);
        const PreparedText* adetTitle = page.findText(u"Adet"_s);
        QVERIFY(fiyat && adetTitle);
        // The probe is a 1 mm tall strip at the value's own height spanning the title's column, so
        // only horizontal overlap with the title decides.
        QVERIFY(amount.rect.intersects(QRectF(fiyat->rect.left(), amount.rect.top(), fiyat->rect.width(), 1)));
        QVERIFY(adet.rect.intersects(QRectF(adetTitle->rect.left(), adet.rect.top(), adetTitle->rect.width(), 1)));
        // 74 mm is the 5 mm margin plus 69 mm. The amount's top is margin, title and header plus
        // 0.5 mm into its 6 mm row.
        QCOMPARE(amount.rect.right(), 5 + 69.0);
        QCOMPARE(amount.rect.top(), 5 + 25 + 7 + 0.5);

        // Date and time come from the clock fixed in initTestCase.
        QCOMPARE(only(page, u"MemoTarih"_s).text, u"09.12.2026"_s);
        QCOMPARE(only(page, u"MemoSaat"_s).text, u"14:05:09"_s);
        QCOMPARE(only(page, u"frxDBDatasetGeciciSatilanUrunlerSatisNo"_s).text, u"42"_s);
        QCOMPARE(only(page, u"frxDBDatasetureticilerUreticiAdi"_s).text, u"Gül Bakkal"_s);
        QCOMPARE(only(page, u"frxDBDatasetureticilerKisiAdi"_s).text, u"Ayşe Yılmaz"_s);
        QCOMPARE(only(page, u"frxDBDatasetureticilerTelefonNumarasi"_s).text, u"0212 555 12 34"_s);
        QCOMPARE(only(page, u"frxDBDatasetureticilerAdres"_s).text, u"Çiçek Sok. No 5 Üsküdar"_s);
        QCOMPARE(only(page, u"frxDBDatasetureticilerNotlar"_s).text, u"Bizi tercih ettiğiniz için teşekkürler"_s);
        QCOMPARE(only(page, u"MemoProgramAdi"_s).text, u"D u k k a n o"_s);

        // Top to bottom: shop name, date, column titles, the line, the total, the footer texts.
        const QStringList order{u"frxDBDatasetureticilerUreticiAdi"_s, u"MemoSaat"_s, u"MemoUrunAdi"_s,
                                u"frxDBDatasetGeciciSatilanUrunlerUrunAdi"_s, u"MemoToplam"_s,
                                u"frxDBDatasetureticilerNotlar"_s, u"MemoProgramAdi"_s, u"MemoWebAdresi"_s};
        // Each object must start strictly lower than the one before it; a failure names the later
        // object.
        for (int i = 1; i < order.size(); ++i)
            QVERIFY2(only(page, order[i - 1]).rect.top() < only(page, order[i]).rect.top(), qPrintable(order[i]));
        // Two lines are drawn on this receipt.
        QCOMPARE(page.lines.size(), size_t(2));
    }

    void longBasketGrowsTheRoll()
    {
        TempShop shop;
        Dataset basket(shop.db().baglanti, u"GeciciSatilanUrunler"_s);
        basket.open();
        // All names are built before any Line takes c_str() from them. Growing the vector
        // afterwards could move the strings and leave dangling pointers in lines.
        std::vector<std::string> names;
        for (int i = 1; i <= 60; ++i)
            names.push_back("Ürün " + std::to_string(i));
        std::vector<Line> lines;
        for (const auto& n : names)
            lines.push_back({n.c_str(), 2, "1,25"});
        addBasketLines(basket, lines);
        Dataset& header = shop.db().tableUreticiler;
        addShopHeader(header);

        const PreparedReport r = prepareReceipt(basket, header);
        QCOMPARE(r.pages.size(), size_t(1));
        const PreparedPage& page = r.pages[0];
        // 60 rows of 6 mm give 5 + 25 + 7 + 360 + 9 + 20 + 5 = 431 mm, still one page on the
        // endless roll.
        QCOMPARE(page.size.height(), 5 + 25 + 7 + 60 * 6 + 9 + 20 + 5.0);
        const QStringList printed = textsOf(page, u"frxDBDatasetGeciciSatilanUrunlerUrunAdi"_s);
        QCOMPARE(printed.size(), 60);
        QCOMPARE(printed.front(), u"Ürün 1"_s);
        QCOMPARE(printed.back(), u"Ürün 60"_s);
        // 60 × 2 × 1,25 = 150,00.
        QCOMPARE(only(page, u"MemoToplamTutar"_s).text, u"150,00"_s);
        // Nothing is printed below the page's bottom margin.
        for (const PreparedText& t : page.texts)
            QVERIFY2(t.rect.bottom() <= page.size.height() - 5 + 1e-9, qPrintable(t.objectName));
    }

    // Names too long for their boxes keep every word on more lines; whatever stands below moves
    // down as far as the box grew, and so does the end of the roll.
    void longNamesWrapAndPushTheReceiptDown()
    {
        // The shop name and the product name are both too long for their boxes. Each box's growth
        // is its height beyond 9.5 mm and 4.5 mm respectively, and everything below must shift by
        // exactly that.
        const QString shopName = u"Hacı Osman Adlı Mahalle Bakkalı ve Şarküteri"_s;
        const char* productName = "Organik Tam Buğday Unu Taş Değirmen Öğütme 5 kg";
        TempShop shop;
        Dataset basket(shop.db().baglanti, u"GeciciSatilanUrunler"_s);
        basket.open();
        addBasketLines(basket, {{"Çay", 3, "2,50"}, {productName, 12, "1234,5"}, {"Şeker", 1, "30"}});
        Dataset& header = shop.db().tableUreticiler;
        addShopHeader(header, shopName);

        const PreparedReport r = prepareReceipt(basket, header);
        const PreparedPage& page = r.pages.at(0);
        const PreparedText& name = only(page, u"frxDBDatasetureticilerUreticiAdi"_s);
        QVERIFY(name.lines.size() >= 2);
        // Joining the lines with single spaces must give back the name, so wrapping breaks only at
        // spaces and drops nothing.
        QCOMPARE(name.lines.join(u' '), shopName);
        QVERIFY(linesFit(name));
        const double nameGrowth = name.rect.height() - 9.5;
        QVERIFY(nameGrowth > 5);
        for (const QString& below : {u"MemoTarih"_s, u"MemoSaat"_s, u"MemoFisNo"_s}) {
            QVERIFY2(only(page, below).rect.top() >= name.rect.bottom(), qPrintable(below));
        }
        // The date's top is 5 + 15 mm plus the name's growth, and the column titles' top is 5 + 25
        // + 1 mm plus the same.
        QCOMPARE(only(page, u"MemoTarih"_s).rect.top(), 5 + 15 + nameGrowth);
        QCOMPARE(only(page, u"MemoUrunAdi"_s).rect.top(), 5 + 25 + nameGrowth + 1);

        const auto products = page.textsOf(u"frxDBDatasetGeciciSatilanUrunlerUrunAdi"_s);
        const auto quantities = page.textsOf(u"frxDBDatasetGeciciSatilanUrunlerBirimAdedi"_s);
        QCOMPARE(products.size(), size_t(3));
        const PreparedText& product = *products[1];
        QVERIFY(product.lines.size() >= 2);
        QCOMPARE(product.lines.join(u' '), QString::fromUtf8(productName));
        QVERIFY(linesFit(product));
        // The wrapped name must end left of the Adet title, leaving the quantity column free.
        QVERIFY(product.rect.right() <= page.findText(u"Adet"_s)->rect.left());
        const double productGrowth = product.rect.height() - 4.5;
        QVERIFY(productGrowth > 2);
        // The quantity stays on the name's first line; the next product comes after its last.
        QCOMPARE(quantities[1]->text, u"12"_s);
        QCOMPARE(quantities[1]->rect.top(), product.rect.top());
        // The next product starts one 6 mm row plus the growth lower.
        QCOMPARE(products[2]->rect.top(), product.rect.top() + 6 + productGrowth);
        QVERIFY(only(page, u"MemoToplam"_s).rect.top() > products[2]->rect.bottom());
        // The roll is the three-line height of 89 mm plus both growths.
        QCOMPARE(page.size.height(), 5 + 25 + 7 + 3 * 6 + 9 + 20 + 5 + nameGrowth + productGrowth);

        // QSKIP ends the slot as skipped, after the layout checks above have already passed.
        if (QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        const QString pdf = shop.folder() + u"/fis.pdf"_s;
        QVERIFY(exportPdf(r, pdf).ok);
        const QStringList printed = pdfText(pdf).split(QRegularExpression(u"\\s+"_s), Qt::SkipEmptyParts);
        // Each word must be its own whitespace-separated token in the extracted text, so no word
        // was split across lines or clipped.
        for (const QString& word : (shopName + u' ' + QString::fromUtf8(productName)).split(u' '))
            QVERIFY2(printed.contains(word), qPrintable(word + u" not in: "_s + printed.join(u' ')));
    }

    void fittedLines_data()
    {
        // fitText works with an 8.25 pt Arial font. A short name stays whole, and a sentence wraps
        // between words. A single word wider than 12 mm is broken inside itself and rejoins with
        // no joint. A text's own newline starts a new line.
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("boxWidth");
        QTest::addColumn<QStringList>("expected");  // empty: more than one line that join back to the text
        QTest::addColumn<QString>("joint");
        QTest::newRow("fits") << u"Çay"_s << 20.0 << QStringList{u"Çay"_s} << QString();
        QTest::newRow("between words") << u"Bir iki üç dört beş altı yedi sekiz dokuz on"_s << 20.0 << QStringList()
                                       << u" "_s;
        QTest::newRow("a word longer than the box") << u"Çokuzunbirkelimeolanürünadı"_s << 12.0 << QStringList()
                                                     << QString();
        QTest::newRow("its own line breaks") << u"Birinci satır\nİkinci"_s << 60.0
                                             << QStringList{u"Birinci satır"_s, u"İkinci"_s} << QString();
    }

    void fittedLines()
    {
        QFETCH(QString, text);
        QFETCH(double, boxWidth);
        QFETCH(QStringList, expected);
        QFETCH(QString, joint);
        const FontSpec font{u"Arial"_s, 8.25, false};
        const FittedText fitted = fitText(text, font, boxWidth);
        // An empty expected list only asks for several lines that rejoin to the text with the
        // row's joint.
        if (expected.isEmpty()) {
            QVERIFY(fitted.lines.size() > 1);
            QCOMPARE(fitted.lines.join(joint), text);
        } else {
            QCOMPARE(fitted.lines, expected);
        }
        // The fitted lines are placed in a box of the given width and checked with linesFit, as
        // laid-out texts are.
        PreparedText placed;
        placed.lines = fitted.lines;
        placed.font = font;
        placed.rect = QRectF(0, 0, boxWidth, fitted.height);
        QVERIFY(linesFit(placed));
        // 25.4 / 72 turns points into millimetres, so two lines of 8.25 pt come to 5.82 mm. The
        // height must leave room beyond the bare font size.
        QVERIFY(fitted.height > fitted.lines.size() * font.size * 25.4 / 72);
    }

    // With no header row and an empty basket, the receipt still prints each header and sale-number
    // memo once with empty text. It prints no product rows and a total of 0,00.
    void emptyHeaderAndBasketPrintEmptyTexts()
    {
        TempShop shop;
        Dataset basket(shop.db().baglanti, u"GeciciSatilanUrunler"_s);
        basket.open();
        const PreparedReport r = prepareReceipt(basket, shop.db().tableUreticiler);
        const PreparedPage& page = r.pages[0];
        QCOMPARE(only(page, u"frxDBDatasetureticilerUreticiAdi"_s).text, QString());
        QCOMPARE(only(page, u"frxDBDatasetureticilerNotlar"_s).text, QString());
        QCOMPARE(only(page, u"frxDBDatasetGeciciSatilanUrunlerSatisNo"_s).text, QString());
        QVERIFY(page.textsOf(u"frxDBDatasetGeciciSatilanUrunlerUrunAdi"_s).empty());
        QCOMPARE(only(page, u"MemoToplamTutar"_s).text, u"0,00"_s);
    }

    // The basket window and the shared header object keep their rows and see no scrolling.
    void currentRowsStayAndFilterHolds()
    {
        // Sales 41 and 42 share the basket, and the filter keeps sale 42: 3 × 2,50 + 30 + 2 × 7,5
        // = 52,50. The basket's current row is the second visible one, the header's the first of
        // two.
        TempShop shop;
        Dataset basket(shop.db().baglanti, u"GeciciSatilanUrunler"_s);
        basket.open();
        addBasketLines(basket, {{"Eski satış", 1, "9"}}, 41);
        addBasketLines(basket, {{"Çay", 3, "2,50"}, {"Şeker", 1, "30"}, {"Ekmek", 2, "7,5"}}, 42);
        basket.setFilter(u"[SatisNo]='42'"_s);
        basket.setFiltered(true);
        basket.setRecNo(2);
        Dataset& header = shop.db().tableUreticiler;
        addShopHeader(header);
        header.append();
        header.setValue(u"UreticiAdi"_s, u"İkinci Dükkan"_s);
        header.post();
        // first() makes the first header row current; the receipt must print that row, not the
        // second.
        header.first();
        // The spies are made after the setup, so they count only scrolls during prepareReceipt.
        QSignalSpy basketScrolls(&basket, &Dataset::afterScroll);
        QSignalSpy headerScrolls(&header, &Dataset::afterScroll);

        const PreparedReport r = prepareReceipt(basket, header);
        QCOMPARE(textsOf(r.pages[0], u"frxDBDatasetGeciciSatilanUrunlerUrunAdi"_s),
                 (QStringList{u"Çay"_s, u"Şeker"_s, u"Ekmek"_s}));
        QCOMPARE(only(r.pages[0], u"MemoToplamTutar"_s).text, u"52,50"_s);
        QCOMPARE(only(r.pages[0], u"frxDBDatasetureticilerUreticiAdi"_s).text, u"Gül Bakkal"_s);
        // Afterwards the datasets stand on the same rows and no afterScroll fired, so
        // prepareReceipt reads the rows without moving either dataset.
        QCOMPARE(basket.recNo(), 2);
        QCOMPARE(basket.text(u"UrunAdi"_s), u"Şeker"_s);
        QCOMPARE(header.recNo(), 1);
        QCOMPARE(basketScrolls.count(), 0);
        QCOMPARE(headerScrolls.count(), 0);
    }

    void fixedPagesBreakAndNumber()
    {
        TempShop shop;
        // Product i has stock i and price 1,5, so the footer total is (1 + … + 7) × 1,5.
        for (int i = 1; i <= 7; ++i)
            shop.addProduct(u"Ürün %1"_s.arg(i), u"%1"_s.arg(100 + i), lira("1,5"), Money(), i);
        Dataset& products = shop.db().tableUrunler;
        products.reopen();

        const PreparedReport r = prepareReport(pagedList(), {{u"frxDBDatasetURUNLER"_s, &products}});
        // Page 1: title 20 + header 10 leave 40 mm above the page footer: 4 rows. Page 2: header
        // 10, then 3 rows and the footer fill 50 of its 70 mm.
        QCOMPARE(r.pages.size(), size_t(2));
        const PreparedPage& first = r.pages[0];
        const PreparedPage& second = r.pages[1];
        QCOMPARE(textsOf(first, u"Ad"_s).size(), 4);
        QCOMPARE(textsOf(second, u"Ad"_s).front(), u"Ürün 5"_s);
        QCOMPARE(textsOf(first, u"Baslik"_s).size(), 1);
        QCOMPARE(textsOf(second, u"Baslik"_s).size(), 0);
        QCOMPARE(textsOf(second, u"Sutun"_s).size(), 1);
        // The one line on the second page is the page header's rule. The title stands only on the
        // first page, the total only on the last.
        QCOMPARE(second.lines.size(), size_t(1));
        QCOMPARE(textsOf(first, u"Toplam"_s).size(), 0);
        QCOMPARE(textsOf(second, u"Toplam"_s), QStringList{u"42,00"_s});  // (1 + ... + 7) x 1,50
        QCOMPARE(textsOf(first, u"Sayfa"_s), QStringList{u"Sayfa 1 / 2"_s});
        QCOMPARE(textsOf(second, u"Sayfa"_s), QStringList{u"Sayfa 2 / 2"_s});
        // The page footer stands at the foot of every page.
        QCOMPARE(only(first, u"Sayfa"_s).rect.top(), 80.0);
        QCOMPARE(only(second, u"Sayfa"_s).rect.top(), 80.0);
        QCOMPARE(second.textsOf(u"Ad"_s).front()->rect.top(), 20.0);
        QCOMPARE(first.size, QSizeF(100, 100));
    }

    // A row that grows past the room left above the page footer starts the next page.
    void grownRowGoesToTheNextPage()
    {
        TempShop shop;
        for (int i = 1; i <= 3; ++i)
            shop.addProduct(u"Ürün %1"_s.arg(i), u"%1"_s.arg(100 + i), lira("1"));
        // This name is too long for the 50 mm Ad box and wraps.
        shop.addProduct(u"Kutusuna sığmayacak kadar uzun adlı dördüncü ürün"_s, u"104"_s, lira("1"));
        Dataset& products = shop.db().tableUrunler;
        products.reopen();

        const PreparedReport r = prepareReport(pagedList(), {{u"frxDBDatasetURUNLER"_s, &products}});
        // Page one has 70 mm above the page footer; 20 + 10 + three rows of 10 leave 10 mm, less
        // than the grown row needs, so it moves to page two.
        QCOMPARE(r.pages.size(), size_t(2));
        QCOMPARE(textsOf(r.pages[0], u"Ad"_s).size(), 3);
        const PreparedText& grown = *r.pages[1].textsOf(u"Ad"_s).front();
        QVERIFY(grown.lines.size() >= 2);
        QCOMPARE(grown.rect.top(), 20.0);
        // The footer follows the row, whose 10 mm band grew by as much as its 8 mm box: 20 + 10 +
        // (height − 8).
        QCOMPARE(only(r.pages[1], u"Toplam"_s).rect.top(), 20 + 10 + grown.rect.height() - 8);
        QCOMPARE(only(r.pages[0], u"Sayfa"_s).rect.top(), 80.0);
    }

    void filterDecidesTheRows()
    {
        TempShop shop;
        shop.addProduct(u"Az"_s, u"1"_s, lira("1"), Money(), 5);
        shop.addProduct(u"Çok"_s, u"2"_s, lira("1"), Money(), 50);
        Dataset& products = shop.db().tableUrunler;
        // Only the product with stock 5 passes, and the total of 5 × 1 shows the footer sums only
        // filtered rows.
        products.setFilter(u"[StoktakiBirimMiktari]<=10"_s);
        products.setFiltered(true);
        const PreparedReport r = prepareReport(pagedList(), {{u"frxDBDatasetURUNLER"_s, &products}});
        QCOMPARE(textsOf(r.pages[0], u"Ad"_s), QStringList{u"Az"_s});
        QCOMPARE(textsOf(r.pages[0], u"Toplam"_s), QStringList{u"5,00"_s});
    }

    void labelsTakeAPageEach()
    {
        TempShop shop;
        shop.addProduct(u"Çikolata"_s, u"101"_s, lira("1234,5"));
        shop.addProduct(u"Gofret"_s, u"ABC-12345"_s, lira("7,25"));
        Dataset& products = shop.db().tableUrunler;
        products.reopen();
        const PreparedReport r = prepareReport(labelTemplate(), {{u"frxDBDatasetURUNLER"_s, &products}});
        QCOMPARE(r.pages.size(), size_t(2));
        QCOMPARE(r.pages[0].size, QSizeF(78, 38));
        // 1234,5 under %2.2n prints 1.234,50. The barcode's caption is a text under the barcode
        // object's name, while barcodes keeps the raw data.
        QCOMPARE(textsOf(r.pages[0], u"Fiyat"_s), QStringList{u"1.234,50"_s});
        QCOMPARE(textsOf(r.pages[1], u"Fiyat"_s), QStringList{u"7,25"_s});
        QCOMPARE(textsOf(r.pages[1], u"BarCode1"_s), QStringList{u"ABC-12345"_s});  // the text under the bars
        QCOMPARE(r.pages[1].barcodes.front().data, u"ABC-12345"_s);
    }

    void barcodeOf101()
    {
        const Code128 code = encodeCode128(u"101"_s);
        QVERIFY(code.ok());
        // Start, three symbols ("1" "0" "1" in set B), check symbol, stop, two quiet zones.
        QCOMPARE(code.modules, 11 + 3 * 11 + 11 + 13 + 20);
        QCOMPARE(code.bars.front().x(), 10.0);
        QCOMPARE(code.bars.back().right(), code.modules - 10.0);

        TempShop shop;
        shop.addProduct(u"Deneme"_s, u"101"_s, lira("2,5"));
        Dataset& products = shop.db().tableUrunler;
        products.reopen();
        const PreparedReport r = prepareReport(labelTemplate(), {{u"frxDBDatasetURUNLER"_s, &products}});
        const PreparedBarcode& barcode = r.pages[0].barcodes.at(0);
        QVERIFY(barcode.error.isEmpty());
        // The label's barcode has as many bars as the direct encoding, all inside its box, with
        // the caption beneath them.
        QCOMPARE(barcode.bars.size(), code.bars.size());
        for (const QRectF& bar : barcode.bars)
            QVERIFY(barcode.rect.contains(bar));
        const PreparedText& caption = only(r.pages[0], u"BarCode1"_s);
        QCOMPARE(caption.text, u"101"_s);
        QVERIFY(caption.rect.top() >= barcode.bars.front().bottom() - 1e-9);

        // Renders page one at 300 dpi and reads it back with scanBarcodes; an empty reading is
        // taken as the scanner being absent. The result pairs the symbology with the data.
        const QString read = scanBarcodes(renderPage(r.pages[0], 300));
        if (read.isEmpty())
            QSKIP("zbarimg (zbar-tools) is not installed");
        QCOMPARE(read, u"CODE-128:101"_s);
    }

    // A symbol keeps a narrowest bar of 0.25 mm, widening out of a narrow box into the free span.
    void symbolPlacement_data()
    {
        // Each row is passed as placeSymbol(modules, designed module, box left, box width, free
        // left −2.5, free right). 88 × 0.2646 ≈ 23.3 mm fits in 30 and is centred about 16. 99 ×
        // 0.2646 overflows 26, so the module shrinks to 26/99 ≈ 0.263, still at least 0.25. A
        // design of 0.2 is raised to 0.25, and the 12.5 mm symbol centred in 30 starts at 8.75.
        QTest::addColumn<int>("modules");
        QTest::addColumn<double>("design");
        QTest::addColumn<double>("boxLeft");
        QTest::addColumn<double>("boxWidth");
        QTest::addColumn<double>("freeRight");
        QTest::addColumn<double>("left");
        QTest::addColumn<double>("module");
        QTest::addColumn<bool>("cramped");

        QTest::newRow("the box holds the designed module") << 88 << 0.2646 << 1.0 << 30.0 << 74.5 << 16 - 44 * 0.2646 << 0.2646 << false;
        QTest::newRow("shrunk to the box") << 99 << 0.2646 << 0.0 << 26.0 << 74.5 << 0.0 << 26.0 / 99 << false;
        QTest::newRow("a design under 0.25 mm is raised") << 50 << 0.2 << 0.0 << 30.0 << 74.5 << 8.75 << 0.25 << false;
        // 99 × 0.25 = 24.75 mm, centred about 18.5, starts at 6.125. 143 × 0.25 = 35.75 mm would
        // start at −7.375, so it is held at −2.5, or made to end at 34, starting at −1.75. A free
        // span of 32.5 mm is too short, so the symbol is cramped and kept at −2.5.
        QTest::newRow("widened about the box's centre") << 99 << 0.2646 << 8.0 << 21.0 << 35.0 << 6.125 << 0.25 << false;
        QTest::newRow("widened, kept off the paper's edge") << 143 << 0.2646 << 0.0 << 21.0 << 40.0 << -2.5 << 0.25 << false;
        QTest::newRow("widened, kept off the neighbour") << 143 << 0.2646 << 8.0 << 21.0 << 34.0 << -1.75 << 0.25 << false;
        QTest::newRow("wider than the free span") << 143 << 0.2646 << 8.0 << 21.0 << 30.0 << -2.5 << 0.25 << true;
    }

    void symbolPlacement()
    {
        QFETCH(int, modules);
        QFETCH(double, design);
        QFETCH(double, boxLeft);
        QFETCH(double, boxWidth);
        QFETCH(double, freeRight);
        QFETCH(double, left);
        QFETCH(double, module);
        QFETCH(bool, cramped);
        // QCOMPARE on doubles is fuzzy, so computed lefts such as 16 − 44 × 0.2646 match the rows.
        const SymbolPlacement at = placeSymbol(modules, design, boxLeft, boxWidth, -2.5, freeRight);
        QCOMPARE(at.left, left);
        QCOMPARE(at.module, module);
        QCOMPARE(at.cramped, cramped);
    }

    // The built-in label's 21 mm box is too narrow for a 13-digit code at 0.25 mm: the symbol
    // widens towards the paper's edge, short of the price beside it, and its text under the
    // bars stays on one line.
    void labelBarcodeWidensIntoFreeRoom()
    {
        TempShop shop;
        shop.addProduct(u"Deneme"_s, u"8690123456789"_s, lira("1234,5"));
        Dataset& products = shop.db().tableUrunler;
        products.reopen();
        // The built-in label's box is too narrow for 13 digits at the minimum module, so the bars
        // reach past the box.
        const PreparedReport r = prepareReport(ReportTemplate::builtIn(u"frxReportbarkod"_s),
                                               {{u"frxDBDatasetURUNLER"_s, &products}});
        const PreparedBarcode& barcode = r.pages[0].barcodes.at(0);
        QCOMPARE(barcode.module, minimumModule);
        QVERIFY(!barcode.cramped);
        QVERIFY(barcode.bars.back().right() - barcode.bars.front().left() > barcode.rect.width());
        const PreparedText& price = only(r.pages[0], u"frxDBDatasetURUNLERBirimSatisFiyati"_s);
        // The price is centred, so its ink starts half its first line's width left of the box
        // centre. The bars plus their quiet zone must end there.
        const double priceInk = price.rect.center().x() - textWidth(price.lines.front(), price.font) / 2;
        QVERIFY(barcode.bars.back().right() + quietModules * minimumModule <= priceInk + 1e-9);
        QCOMPARE(only(r.pages[0], u"BarCode1"_s).lines, QStringList{u"8690123456789"_s});
    }

    void textsCode128CannotHoldPrintWithoutBars_data()
    {
        QTest::addColumn<QString>("data");
        QTest::newRow("Turkish letters outside Latin-1") << u"ĞŞİ"_s;
        QTest::newRow("empty") << QString();
    }

    void textsCode128CannotHoldPrintWithoutBars()
    {
        QFETCH(QString, data);
        TempShop shop;
        // Code 128 cannot encode these values. The label still prints, but the barcode has no bars
        // and carries an error, and the caption shows the data as given.
        shop.addProduct(u"Deneme"_s, data, lira("2,5"));
        Dataset& products = shop.db().tableUrunler;
        products.reopen();
        const PreparedReport r = prepareReport(labelTemplate(), {{u"frxDBDatasetURUNLER"_s, &products}});
        QVERIFY(r.pages[0].barcodes.at(0).bars.empty());
        QVERIFY(!r.pages[0].barcodes.at(0).error.isEmpty());
        QCOMPARE(only(r.pages[0], u"BarCode1"_s).text, data);
    }

    void missingPrinterIsAFailure()
    {
        // A one-page report with an empty page is enough, since nothing reaches paper.
        const PreparedReport r{u"Boş"_s, {PreparedPage()}};
        const PrintResult result = printReport(r, u"Böyle Bir Yazıcı Yok"_s);
        QVERIFY(!result.ok);
        QCOMPARE(result.message, u"Yazdırılamadı: \"Böyle Bir Yazıcı Yok\" adlı yazıcı bulunamadı."_s);
        // The no-default message can only be checked on a machine with no printer installed.
        if (!QPrinterInfo::defaultPrinter().isNull())
            QSKIP("this machine has a default printer");
        const PrintResult noDefault = printReport(r, QString());
        QVERIFY(!noDefault.ok);
        QCOMPARE(noDefault.message, u"Yazdırılamadı: bilgisayarda kurulu bir yazıcı yok."_s);
    }

    // A queue that rejects jobs, or is stopped and would keep the receipt unprinted, refuses
    // the print like a printer that is not there.
    void stoppedOrRejectingQueueRefuses_data()
    {
        QTest::addColumn<QString>("accepting");
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("message");  // empty: the queue takes the job
        QTest::newRow("idle") << u"true"_s << u"3"_s << QString();
        QTest::newRow("printing") << u"true"_s << u"4"_s << QString();
        QTest::newRow("not reported") << QString() << QString() << QString();
        QTest::newRow("rejecting") << u"false"_s << u"3"_s
                                   << u"Yazdırılamadı: \"Fiş Yazıcısı\" yazıcısı iş kabul etmiyor."_s;
        QTest::newRow("stopped") << u"true"_s << u"5"_s
                                 << u"Yazdırılamadı: \"Fiş Yazıcısı\" yazıcısı durdurulmuş."_s;
        QTest::newRow("both") << u"false"_s << u"5"_s
                              << u"Yazdırılamadı: \"Fiş Yazıcısı\" yazıcısı iş kabul etmiyor ve durdurulmuş."_s;
    }

    void stoppedOrRejectingQueueRefuses()
    {
        QFETCH(QString, accepting);
        QFETCH(QString, state);
        QFETCH(QString, message);
        // The options mimic what a print queue reports, and a key left out counts as taking jobs.
        // States 3 and 4 let the job through, 5 refuses it, and both refusals are named in one
        // message.
        QMap<QString, QString> options{{u"printer-info"_s, u"Fiş Yazıcısı"_s}, {u"printer-type"_s, u"4"_s}};
        if (!accepting.isEmpty())
            options.insert(u"printer-is-accepting-jobs"_s, accepting);
        if (!state.isEmpty())
            options.insert(u"printer-state"_s, state);
        const PrintResult result = checkQueue(u"Fiş Yazıcısı"_s, options);
        QCOMPARE(result.ok, message.isEmpty());
        QCOMPARE(result.message, message);
    }

    void printingGoesThroughTheSeam()
    {
        QTemporaryDir dir;
        // TestPrinters stands in for the system's printers with these two names, keeping each
        // job's PDF in dir.
        TestPrinters printers({u"Fiş Yazıcısı"_s, u"Lazer"_s}, dir.path());
        TempShop shop;
        Dataset basket(shop.db().baglanti, u"GeciciSatilanUrunler"_s);
        basket.open();
        addBasketLines(basket, {{"Çay", 3, "2,50"}});
        const PreparedReport receipt = prepareReceipt(basket, shop.db().tableUreticiler);

        QVERIFY(printReport(receipt, u"Lazer"_s).ok);
        QVERIFY(QFile::exists(printers.jobs.back().pdf));
        // A printer name the seam does not list is refused.
        QVERIFY(!printReport(receipt, u"Başka"_s).ok);
        printers.failure = u"Kağıt bitti."_s;
        const PrintResult failed = printReport(receipt, u"Fiş Yazıcısı"_s);
        QVERIFY(!failed.ok);
        QCOMPARE(failed.message, u"Kağıt bitti."_s);
        // Three requests leave three recorded jobs. The failure set on the seam comes back as the
        // print result's message.
        QCOMPARE(printers.jobs.size(), size_t(3));
    }

    void receiptPdfReadsBack()
    {
        if (QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        TempShop shop;
        Dataset basket(shop.db().baglanti, u"GeciciSatilanUrunler"_s);
        basket.open();
        // 7,50 + 1.234,50 = 1.242,00, the total looked for below.
        addBasketLines(basket, {{"Çay", 3, "2,50"}, {"Şeker", 1, "1234,5"}});
        addShopHeader(shop.db().tableUreticiler);
        const PreparedReport receipt = prepareReceipt(basket, shop.db().tableUreticiler);

        const QString pdf = shop.folder() + u"/fis.pdf"_s;
        const PrintResult result = exportPdf(receipt, pdf);
        QVERIFY2(result.ok, qPrintable(result.message));
        const QString text = pdfText(pdf);
        for (const QString& expected : {u"Gül Bakkal"_s, u"Fiş No :"_s, u"42"_s, u"09.12.2026"_s,
                                        u"14:05:09"_s, u"Ürün Adı"_s, u"Adet"_s, u"Fiyat"_s, u"Çay"_s,
                                        u"7,50"_s, u"1.234,50"_s, u"Toplam :"_s, u"1.242,00"_s,
                                        u"Çiçek Sok. No 5 Üsküdar"_s})
            QVERIFY2(text.contains(expected), qPrintable(expected + u" not in:\n"_s + text));
        // The quantity and the amount share the line of their product.
        QVERIFY2(text.contains(QRegularExpression(u"Çay\\s+3\\s+7,50"_s)), qPrintable(text));

        const QString pdfinfo = QStandardPaths::findExecutable(u"pdfinfo"_s);
        // pdfinfo is optional; without it the page-size check is skipped and the slot passes.
        if (pdfinfo.isEmpty())
            return;
        QProcess info;
        info.start(pdfinfo, {pdf});
        info.waitForFinished();
        const auto size = QRegularExpression(u"Page size:\\s+([\\d.]+) x ([\\d.]+) pts"_s)
                              .match(QString::fromUtf8(info.readAllStandardOutput()));
        QVERIFY(size.hasMatch());
        // 80 mm wide and as long as the receipt, in points.
        QVERIFY(qAbs(size.captured(1).toDouble() - 80 / 25.4 * 72) < 0.5);
        QVERIFY(qAbs(size.captured(2).toDouble() - receipt.pages[0].size.height() / 25.4 * 72) < 0.5);
    }

    void pdfToAFolderThatIsNotThereFails()
    {
        // The page is number 1, 80 × 50 mm, not landscape, and has no content.
        const PreparedReport r{u"Boş"_s, {PreparedPage{1, QSizeF(80, 50), false, {}, {}, {}}}};
        // The expected warning must appear or QtTest fails the slot; it shows the failure came
        // from QPainter::begin on the unwritable path.
        QTest::ignoreMessage(QtWarningMsg, "QPainter::begin(): Returned false");
        const PrintResult result = exportPdf(r, u"/yok/olan/klasor/rapor.pdf"_s);
        QVERIFY(!result.ok);
        QCOMPARE(result.message, u"PDF dosyası yazılamadı: /yok/olan/klasor/rapor.pdf"_s);
    }

    void paperFollowsThePage_data()
    {
        QTest::addColumn<QSizeF>("pageSize");
        QTest::addColumn<bool>("landscape");
        QTest::addColumn<QPageLayout::Orientation>("orientation");
        // A receipt of one line is shorter than the roll is wide: it must not turn sideways.
        QTest::newRow("short roll receipt") << QSizeF(80, 71) << false << QPageLayout::Portrait;
        QTest::newRow("long roll receipt") << QSizeF(80, 431) << false << QPageLayout::Portrait;
        // Seven lines: a millimetre short of an envelope size each way.
        QTest::newRow("receipt of seven lines") << QSizeF(80, 113) << false << QPageLayout::Portrait;
        QTest::newRow("A4 landscape") << QSizeF(297, 210) << true << QPageLayout::Landscape;
    }

    void paperFollowsThePage()
    {
        QFETCH(QSizeF, pageSize);
        QFETCH(bool, landscape);
        QFETCH(QPageLayout::Orientation, orientation);
        // Orientation follows the landscape flag, not a comparison of width and height. The
        // layout's full rect is the page size, with zero margins.
        const QPageLayout layout = pageLayout(PreparedPage{1, pageSize, landscape, {}, {}, {}});
        QCOMPARE(layout.orientation(), orientation);
        QCOMPARE(layout.fullRect(QPageLayout::Millimeter).size(), pageSize);
        QCOMPARE(layout.margins(), QMarginsF());
    }

    void previewPagesZoomsPrintsAndExports()
    {
        QTemporaryDir dir;
        TestPrinters printers({u"Fiş Yazıcısı"_s, u"Lazer"_s}, dir.path());
        ScriptedDialogs dialogs;
        TempShop shop;
        for (int i = 1; i <= 12; ++i)
            shop.addProduct(u"Ürün %1"_s.arg(i), u"%1"_s.arg(i), lira("1"));
        shop.db().tableUrunler.reopen();
        // 12 products need at least three pages: 4 on the first and 6 on each later one.
        PreparedReport report = prepareReport(pagedList(), {{u"frxDBDatasetURUNLER"_s, &shop.db().tableUrunler}});
        const size_t pageCount = report.pages.size();
        QVERIFY(pageCount >= 3);

        // showPreview takes the report by move, so report is not used again.
        ReportPreview* preview = showPreview(std::move(report));
        QPointer<ReportPreview> guard(preview);
        // The printer list holds the seam's two printers, with the first selected.
        QCOMPARE(preview->printerList()->count(), 2);
        QCOMPARE(preview->printerList()->currentText(), u"Fiş Yazıcısı"_s);
        auto* next = preview->findChild<QPushButton*>(u"nextButton"_s);
        auto* previous = preview->findChild<QPushButton*>(u"previousButton"_s);
        QVERIFY(!previous->isEnabled());
        next->click();
        next->click();
        QCOMPARE(preview->pageIndex(), 2);
        // End jumps to the last page and disables Next, as Previous was disabled on the first
        // page.
        QTest::keyClick(preview, Qt::Key_End);
        QCOMPARE(preview->pageIndex(), int(pageCount) - 1);
        QVERIFY(!next->isEnabled());

        const double zoom = preview->zoom();
        preview->findChild<QPushButton*>(u"zoomInButton"_s)->click();
        QVERIFY(preview->zoom() > zoom);
        // Zooming in and back out must shrink the rendered pixmap again.
        const QSize zoomedIn = preview->findChild<QLabel*>(u"pageView"_s)->pixmap().size();
        preview->findChild<QPushButton*>(u"zoomOutButton"_s)->click();
        QVERIFY(preview->findChild<QLabel*>(u"pageView"_s)->pixmap().width() < zoomedIn.width());

        preview->printerList()->setCurrentIndex(1);
        // The button prints every page to the printer chosen in the list, with no dialog shown.
        preview->findChild<QPushButton*>(u"printButton"_s)->click();
        QCOMPARE(printers.jobs.size(), size_t(1));
        QCOMPARE(printers.jobs[0].printer, u"Lazer"_s);
        QCOMPARE(printers.jobs[0].report.pages.size(), pageCount);
        QVERIFY(dialogs.shown.isEmpty());

        printers.failure = u"Kağıt bitti."_s;
        preview->findChild<QPushButton*>(u"printButton"_s)->click();
        // A failed print shows its message in a dialog.
        QCOMPARE(dialogs.shown, QStringList{u"Kağıt bitti."_s});

        const QString pdf = dir.filePath(u"liste.pdf"_s);
        QString suggested;
        // The chooser receives the suggested file name, the template's name plus .pdf, and returns
        // where to write.
        preview->setPdfPathChooser([&](QWidget*, const QString& name) { suggested = name; return pdf; });
        preview->findChild<QPushButton*>(u"pdfButton"_s)->click();
        QCOMPARE(suggested, u"Liste.pdf"_s);
        QVERIFY(QFileInfo(pdf).size() > 0);

        QTest::keyClick(preview, Qt::Key_Escape);
        // QTRY_VERIFY keeps processing events until the guard becomes null.
        QTRY_VERIFY(guard.isNull());  // closing deletes the window
    }


    // A long report shows from its first page; the others are prepared between events and come
    // out as if prepared at once. Pages that print the page count wait for the end.
    void longReportIsPreparedInSteps()
    {
        TempShop shop;
        for (int i = 1; i <= 40; ++i)
            shop.addProduct(u"Ürün %1"_s.arg(i), QString::number(i), lira("1"));
        shop.db().tableUrunler.reopen();
        const ReportDatasets data{{u"frxDBDatasetURUNLER"_s, &shop.db().tableUrunler}};
        // The report prepared at once is the reference the stepped run must match page by page.
        const PreparedReport whole = prepareReport(pagedList(), data);

        ReportPreparation steps(pagedList(), data);
        // One step is not enough: prepare returns false with one page laid out. readyPages stays 0
        // because that page prints the total page count, and progress lies strictly between 0 and
        // 1.
        QVERIFY(!steps.prepare(1));
        QCOMPARE(steps.report().pages.size(), size_t(1));
        QCOMPARE(steps.readyPages(), 0);
        QVERIFY(steps.progress() > 0 && steps.progress() < 1);
        // takeReport hands back the full report, equal page by page to the one prepared at once.
        const PreparedReport stepped = steps.takeReport();
        QCOMPARE(stepped.pages.size(), whole.pages.size());
        for (size_t p = 0; p < whole.pages.size(); ++p) {
            QCOMPARE(textsOf(stepped.pages[p], u"Ad"_s), textsOf(whole.pages[p], u"Ad"_s));
            QCOMPARE(textsOf(stepped.pages[p], u"Sayfa"_s), textsOf(whole.pages[p], u"Sayfa"_s));
        }

        ScriptedDialogs dialogs;
        ReportTemplate numbered = pagedList();
        // The page footer, the last band, now prints only [Page#].
        std::get<TextObject>(numbered.bands.back().objects.front()).text = u"Sayfa [Page#]"_s;
        // The preview owns the preparation and goes on with it while events run. Until it is done,
        // printing stays disabled and the progress bar shows.
        auto* preview = new ReportPreview(std::make_unique<ReportPreparation>(numbered, data));
        QPointer<ReportPreview> guard(preview);
        preview->show();
        QCOMPARE(preview->pageCount(), 1);
        QVERIFY(!preview->isPrepared());
        QVERIFY(!preview->findChild<QPushButton*>(u"printButton"_s)->isEnabled());
        QVERIFY(!preview->findChild<QProgressBar*>(u"progress"_s)->isHidden());
        // Looking for the last product goes on as its page comes.
        typeText(preview->findField(), u"ürün 40"_s);
        QTest::keyClick(preview->findField(), Qt::Key_Return);
        // The search has no hit while the product's page is not ready yet.
        QCOMPARE(preview->foundPage(), -1);

        QSignalSpy prepared(preview, &ReportPreview::prepared);
        // wait() spins the event loop until prepared fires, by default for up to five seconds.
        QVERIFY(prepared.wait());
        QCOMPARE(preview->pageCount(), int(whole.pages.size()));
        QVERIFY(preview->findChild<QPushButton*>(u"printButton"_s)->isEnabled());
        QVERIFY(preview->findChild<QProgressBar*>(u"progress"_s)->isHidden());
        int lastRowPage = 0;
        // Finds the page of the last row in the reference report.
        while (!textsOf(whole.pages[size_t(lastRowPage)], u"Ad"_s).contains(u"Ürün 40"_s))
            ++lastRowPage;
        QCOMPARE(preview->foundPage(), lastRowPage);
        QCOMPARE(preview->pageIndex(), preview->foundPage());
        QCOMPARE(preview->foundText()->text, u"Ürün 40"_s);
        QCOMPARE(dialogs.shown, QStringList{});
        // The preview was made with new and has no parent, so it is deleted here.
        delete guard.data();
    }

    // Found from hit to hit, Turkish case ignored, on again from the first page; a text on no
    // page says so.
    void previewFindsTexts()
    {
        ScriptedDialogs dialogs;
        TempShop shop;
        // Products 2 and 11 carry the name in different case. 12 rows give 4 on page one, 6 on
        // page two and 2 on page three, putting them on pages 0 and 2.
        for (int i = 1; i <= 12; ++i)
            shop.addProduct(i == 2 ? u"Çikolata"_s : i == 11 ? u"ÇİKOLATA Bitter"_s : u"Ürün %1"_s.arg(i),
                            QString::number(i), lira("1"));
        shop.db().tableUrunler.reopen();
        ReportPreview preview(prepareReport(pagedList(), {{u"frxDBDatasetURUNLER"_s, &shop.db().tableUrunler}}));
        QCOMPARE(preview.pageCount(), 3);
        typeText(preview.findField(), u"çikolata"_s);
        QList<int> pages;
        QStringList found;
        for (int i = 0; i < 3; ++i) {
            // Each findNext goes to the next hit and wraps to the first after the last; Turkish
            // case mapping matches "çikolata" with "ÇİKOLATA".
            preview.findNext();
            pages << preview.foundPage();
            found << preview.foundText()->text;
        }
        QCOMPARE(pages, (QList<int>{0, 2, 0}));
        QCOMPARE(found, (QStringList{"Çikolata", "ÇİKOLATA Bitter", "Çikolata"}));
        QCOMPARE(preview.pageIndex(), 0);
        QCOMPARE(dialogs.shown, QStringList{});

        preview.findField()->setText(u"Helva"_s);
        preview.findNext();
        // A text on no page shows a not-found dialog.
        QCOMPARE(dialogs.shown, QStringList{u"\"Helva\" bulunamadı."_s});
    }

    void printDialogChoosesPagesAndCopies_data()
    {
        // Pages count from 1, and 0 to 0 means all of them. With collate, copies repeat the range
        // as sets; without it, each page repeats in turn. A range past the end stops at the last
        // page.
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<int>("copies");
        QTest::addColumn<bool>("collate");
        QTest::addColumn<QList<int>>("printed");
        QTest::newRow("every page") << 0 << 0 << 1 << true << QList<int>{1, 2, 3};
        QTest::newRow("pages 2 to 3, two sets") << 2 << 3 << 2 << true << QList<int>{2, 3, 2, 3};
        QTest::newRow("each page twice") << 0 << 0 << 2 << false << QList<int>{1, 1, 2, 2, 3, 3};
        QTest::newRow("range past the end") << 2 << 9 << 1 << true << QList<int>{2, 3};
    }

    void printDialogChoosesPagesAndCopies()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(int, copies);
        QFETCH(bool, collate);
        QFETCH(QList<int>, printed);
        QTemporaryDir dir;
        TestPrinters printers({u"Fiş Yazıcısı"_s, u"Lazer"_s}, dir.path());
        TempShop shop;
        for (int i = 1; i <= 12; ++i)
            shop.addProduct(u"Ürün %1"_s.arg(i), QString::number(i), lira("1"));
        shop.db().tableUrunler.reopen();
        ReportPreview preview(prepareReport(pagedList(), {{u"frxDBDatasetURUNLER"_s, &shop.db().tableUrunler}}));
        // The current page becomes page 2, as the dialog's currentPage shows.
        preview.nextPage();
        // The dialog keeps the request it is given and changes only what the row sets.
        printers.printDialog = [&](const PrintRequest& initial) {
            PrintRequest chosen = initial;
            chosen.printer = u"Lazer"_s;
            chosen.fromPage = from;
            chosen.toPage = to;
            chosen.copies = copies;
            chosen.collate = collate;
            return std::optional(chosen);
        };

        preview.findChild<QPushButton*>(u"printButton"_s)->click();

        QCOMPARE(printers.dialogsAsked.size(), size_t(1));
        // The dialog is opened with the first printer, the report's three pages and the current
        // page.
        QCOMPARE(printers.dialogsAsked[0].initial.printer, u"Fiş Yazıcısı"_s);
        QCOMPARE(printers.dialogsAsked[0].pageCount, 3);
        QCOMPARE(printers.dialogsAsked[0].currentPage, 2);
        QCOMPARE(printers.jobs.size(), size_t(1));
        QCOMPARE(printers.jobs[0].printer, u"Lazer"_s);
        QList<int> numbers;
        for (const PreparedPage& page : printers.jobs[0].report.pages)
            numbers << page.number;
        QCOMPARE(numbers, printed);
    }

    void printDialogCancelledOrToAFile()
    {
        QTemporaryDir dir;
        TestPrinters printers({u"Lazer"_s}, dir.path());
        TempShop shop;
        shop.addProduct(u"Çay"_s, u"1"_s, lira("1"));
        shop.db().tableUrunler.reopen();
        ReportPreview preview(prepareReport(pagedList(), {{u"frxDBDatasetURUNLER"_s, &shop.db().tableUrunler}}));
        auto* print = preview.findChild<QPushButton*>(u"printButton"_s);
        // An empty optional stands for a cancelled dialog, so nothing is printed.
        printers.printDialog = [](const PrintRequest&) { return std::optional<PrintRequest>(); };
        print->click();
        QCOMPARE(printers.jobs.size(), size_t(0));

        const QString pdf = dir.filePath(u"rapor.pdf"_s);
        printers.printDialog = [&](const PrintRequest& initial) {
            PrintRequest chosen = initial;
            // A request with pdfFile set writes that file and sends no job to the printers.
            chosen.pdfFile = pdf;
            return std::optional(chosen);
        };
        print->click();
        QCOMPARE(printers.jobs.size(), size_t(0));
        QVERIFY(QFileInfo(pdf).size() > 0);
    }

    void builtInTemplatesLoad()
    {
        const QStringList names = ReportTemplate::builtInNames();
        // Five names the built-in list must contain.
        for (const char* name : {"frxReportFisim", "frxReportuRUNLER", "frxReportMusteriler", "frxReportSatisRaporu", "frxReportbarkod"})
            QVERIFY2(names.contains(QLatin1String(name)), name);
        for (const QString& name : names)
            QCOMPARE(ReportTemplate::builtIn(name).name, name);
        const ReportTemplate receipt = ReportTemplate::builtIn(u"frxReportFisim"_s);
        QCOMPARE(receipt.page.name, u"Fisim"_s);
        QVERIFY(receipt.page.endlessHeight);
        // The receipt page is endless and leaves 70 mm of printable width.
        QCOMPARE(receipt.page.printableWidth(), 70.0);
        // Unknown names throw DataError.
        QVERIFY_THROWS_EXCEPTION(DataError, ReportTemplate::builtIn(u"frxYok"_s));
    }

private:
    // The clock override lives in an optional, so it starts in initTestCase and ends in
    // cleanupTestCase.
    std::optional<ClockOverride> clock;
};

// QTEST_MAIN makes a QApplication here because the preview slots create widgets.
QTEST_MAIN(TestReport)
#include "test_report.moc"
