// The stock list window: barcode, name and group searches and how they combine, the reset,
// stock additions, deletion, grid editing, what closing stores and reopens, the selection kept
// for labels, the wide-screen shift and the workbook export read back from the file.
#include "Clock.h"
#include "DataGrid.h"
#include "DatasetModel.h"
#include "NameSearch.h"
#include "ProgramState.h"
#include "ReportPreview.h"
#include "Screen.h"
#include "SpreadsheetFiles.h"
#include "TestSupport.h"
#include "UrunBilgileriD.h"
#include "XlsxFile.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

using namespace dukkano;
using namespace dukkano::test;

namespace {

// Grid columns of the window, hidden ones included.
enum Column { StokNo, StokAdi, Aciklama, GrupNo, UreticiNo, Barkod, GrupAdi, StokAdedi, Alis, Satis, Fiyat2 };

// Caption expected on every question box about a product, both the stock addition question and the
// delete question; addingUnits and deleting compare the recorded captions against it.
const QString degisiklikBasligi = u"Ürün Bilgileri Değişikliği"_s;
// Question asked before a product is deleted, the same whether the button or Ctrl+Del in the grid
// started it.
const QString silmeSorusu = u"Seçili Kaydı Silmek İstediğinizden Emin misiniz ?"_s;
// Message expected when a scanned barcode matches no product; the list then falls back to every
// product, as the "unregistered barcode" row shows.
const QString bulunamadi = u"Belirtilen Seri Numarasına Sahip Bir Ürün Bulunamadı."_s;

// A shop with the stock list open over it, exports going to a folder of the test and the
// desktop's spreadsheet program replaced by a recorder. The window goes before the shop.
struct StockList {
    // Declared first, so among the members it is destroyed last, after the recorder, the overrides
    // and the export folder.
    TempShop shop;
    // Records each message box the window shows (text in shown, caption in captions) and answers
    // questions from replies queued with answerQuestion; tests compare shown against an empty list
    // to prove no box appeared.
    ScriptedDialogs dialogs;
    QPointer<TformUrunBilgileriD> form;
    // Fixes the moment the program reads as now, so the export file name built from the day is the
    // same on every run and the export tests can spell it out.
    ClockOverride clock{QDateTime(QDate(2026, 12, 9), QTime(10, 30))};
    // Starts every test at a screen width of 1024, the narrow layout; wideScreenShift compares
    // other widths against this one.
    ScreenOverride screen{1024};
    // Temporary folder, removed with the fixture, that receives the workbooks; the refusal tests
    // check it stays empty.
    QTemporaryDir exports;
    // Paths handed to the desktop opener, in call order; an empty list means no file was offered
    // for opening.
    QStringList opened;
    // What the recorder reports back to the export; set to false, it acts as if no spreadsheet
    // program exists, so the window must tell the user where the file is.
    bool spreadsheetProgram = true;

    StockList()
    {
        // Redirects exports before any window exists, so the first export already writes into the
        // temporary folder.
        spreadsheet::setExportFolder(exports.path());
        // The recorder captures this fixture, so the destructor must remove it before the
        // fixture's members go, or a later export would write through a dangling pointer.
        spreadsheet::setDesktopOpener([this](const QString& path) {
            opened << path;
            return spreadsheetProgram;
        });
    }

    ~StockList()
    {
        // QPointer becomes null once the window is destroyed, so if the test already closed and
        // deleted it, this deletes nullptr and does nothing.
        delete form.data();
        // Runs deletions scheduled with deleteLater during the test, so such objects go while the
        // database is still alive.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Program-wide flag the open window sets; clearing it here keeps the next test from
        // starting with it already set.
        acikFormVar = false;
        // Removes the recorder and the redirected folder so later tests see the program's own
        // behaviour again.
        spreadsheet::setDesktopOpener(nullptr);
        spreadsheet::setExportFolder(QString());
    }

    Veritabani& db() { return shop.db(); }

    // Groups here only need a name, so each gets a default Money as its rate.
    qint64 addGroup(const QString& name) { return test::addGroup(db(), name, Money()); }

    // Every product gets a sale price of 12,5 and a purchase price of 10 lira, which is why the
    // grids show "12,50 TL" and "10,00 TL"; the group defaults to number 1 with an empty name.
    qint64 addProduct(const QString& name, const QString& barcode, qint64 stock = 10, qint64 group = 1,
                      const QString& groupName = QString())
    {
        // The shop helper returns the new product's UrunNo, the key the statement below and the
        // stored() checks use.
        const qint64 no = shop.addProduct(name, barcode, lira("12,5"), lira("10"), stock);
        // Sets both the group number and the group name text; the grid's Grup Adı column shows
        // GrupAdi, while the combo names the groups.
        auto st = db().baglanti.prepare(u"UPDATE Urunler SET KategoriNo = ?, GrupAdi = ? WHERE UrunNo = ?"_s);
        // Parameters bind by position, starting at 1, in the order of the question marks.
        st.bind(1, group);
        st.bind(2, groupName);
        st.bind(3, no);
        // Runs the update once; no result is read, so a failed update only shows up in later
        // comparisons.
        st.step();
        return no;
    }

    // The shared objects see what the test wrote, as after a start of the program.
    bool open()
    {
        // Rows were written with SQL behind the shared datasets' back; reopening them makes the
        // window start from the database as it now is.
        db().tableUrunler.reopen();
        db().tableKategoriler.reopen();
        db().tableUreticiler.reopen();
        // Created without a parent; the destructor deletes it through the QPointer.
        form = new TformUrunBilgileriD(db());
        form->show();
        // Several behaviours run on focus changes, such as the barcode field resetting the
        // searches, so the window must be the active one before a test types or moves focus.
        QApplication::setActiveWindow(form);
        // Returns false if the window never becomes active, which callers turn into a failure with
        // QVERIFY.
        return QTest::qWaitForWindowActive(form);
    }

    // Reads the name column of each row the grid's model holds, in display order, so a search's
    // result can be compared as a plain list.
    QStringList names() const
    {
        QStringList shown;
        const DatasetModel* model = form->dsUrunler;
        for (int row = 0; row < model->rowCount(); ++row)
            shown << model->index(row, StokAdi).data().toString();
        return shown;
    }

    // Entering the barcode field from another field of the window.
    void enterBarcodeField()
    {
        // Focusing the name field first guarantees the barcode field gets a fresh focus-in even if
        // it already had the focus, since that focus-in is what resets the searches.
        form->urunAdi->setFocus();
        form->seriNumarasi->setFocus();
    }

    // Entering the field resets any search, then Return searches for the typed barcode; with an
    // empty text Return leaves the list as it is.
    void scan(const QString& barcode)
    {
        enterBarcodeField();
        typeText(form->seriNumarasi, barcode);
        QTest::keyClick(form->seriNumarasi, Qt::Key_Return);
    }

    // Types over the name field, which shows the current product's name.
    void typeName(const QString& text)
    {
        // The field shows the current product's name, so the focus comes first and the selection
        // next, making the typed text replace that name rather than add to it; each typed
        // character runs the name search.
        form->urunAdi->setFocus();
        form->urunAdi->selectAll();
        typeText(form->urunAdi, text);
    }

    void chooseGroup(const QString& name)
    {
        QComboBox* combo = form->ComboKategoriler;
        // An empty name finds the combo's empty first item at index 0, which clears the group
        // choice.
        const int index = combo->findText(name);
        // QVERIFY in a void helper returns from it on failure, so no index of -1 reaches the
        // combo.
        QVERIFY(index >= 0);
        // setCurrentIndex does not emit activated, so the signal is emitted by hand to run the
        // window's handler as a user's choice would.
        combo->setCurrentIndex(index);
        emit combo->activated(index);
    }

    void selectRow(int row)
    {
        // Moving the grid's current index moves the window's current product; the name and barcode
        // fields and the group combo follow it, as listFollowsTheCurrentRow checks.
        form->urunlerGrid->setCurrentIndex(form->dsUrunler->index(row, StokAdi));
    }

    QLineEdit* typeIntoCell(int row, int column, const QString& text)
    {
        // Returns the cell's editor, or null if none opened, which the tests check with QVERIFY.
        return test::typeIntoCell(form->urunlerGrid, row, column, text);
    }

    QVariant stored(qint64 urunNo, const QString& field)
    {
        // The field name goes into the SQL text by arg; the key goes in as a bound value.
        return shop.scalar(u"SELECT %1 FROM Urunler WHERE UrunNo = ?"_s.arg(field), {urunNo});
    }
};

// Names chosen to test Turkish order and case: ç after c, ı before i, I = upper ı, İ = upper i.
void addTurkishShop(StockList& s)
{
    // Groups are added in the order Temizlik, Gıda, İçecek, yet the combo lists them Gıda, İçecek,
    // Temizlik, so its order comes from sorting, not from insertion.
    const qint64 temizlik = s.addGroup(u"Temizlik"_s);
    const qint64 gida = s.addGroup(u"Gıda"_s);
    const qint64 icecek = s.addGroup(u"İçecek"_s);
    s.addProduct(u"Zeytin"_s, u"101"_s, 10, gida, u"Gıda"_s);
    s.addProduct(u"çay"_s, u"102"_s, 10, gida, u"Gıda"_s);
    s.addProduct(u"Irmak Sabunu"_s, u"103"_s, 10, temizlik, u"Temizlik"_s);
    s.addProduct(u"Çikolata"_s, u"222"_s, 10, gida, u"Gıda"_s);
    s.addProduct(u"ıhlamur"_s, u"104"_s, 10, icecek, u"İçecek"_s);
    // The quote in this barcode makes sure a barcode search still matches when the text holds a
    // quote character.
    s.addProduct(u"İncir"_s, u"12'3"_s, 10, gida, u"Gıda"_s);
    s.addProduct(u"Armut"_s, u"105"_s, 10, temizlik, u"Temizlik"_s);
    // The quote in this name lets the name search be tested with a quote typed in it.
    s.addProduct(u"Ali'nin Çayı"_s, u"106"_s, 10, icecek, u"İçecek"_s);
}

const QStringList allNames = {u"Ali'nin Çayı"_s, u"Armut"_s, u"çay"_s,
                              u"Çikolata"_s, u"ıhlamur"_s, u"Irmak Sabunu"_s,
                              u"İncir"_s, u"Zeytin"_s};

} // namespace

class TestUrunBilgileri : public QObject {
    Q_OBJECT

private slots:
    void opensWithEveryProductInTurkishOrder()
    {
        StockList s;
        addTurkishShop(s);
        // Set to a different text before opening; the check below expects "TL " afterwards, so
        // opening the window puts the currency text back to "TL ".
        setCurrencyText(u"$ "_s);
        QVERIFY(s.open());
        TformUrunBilgileriD* f = s.form;

        QCOMPARE(f->windowTitle(), u"Stok Ekle ve Listele"_s);
        QVERIFY(acikFormVar);
        QCOMPARE(currencyText(), u"TL "_s);
        QCOMPARE(s.names(), allNames);
        QCOMPARE(f->urunAdi->text(), u"Ali'nin Çayı"_s);
        QCOMPARE(f->seriNumarasi->text(), u"106"_s);
        // Compared as exact text, double space included, so any change to how the window builds
        // its query shows up here.
        QCOMPARE(f->dSetUrunler.sql(), u"select * from  Urunler ORDER BY UrunAdi"_s);

        // Collects the titles of the visible columns only; the group number, producer number and
        // description columns are hidden, and the two lines after this check still give their
        // titles.
        QStringList shownTitles;
        for (int c = 0; c < f->dsUrunler->columnCount(); ++c) {
            if (!f->urunlerGrid->isColumnHidden(c))
                shownTitles << f->dsUrunler->headerData(c, Qt::Horizontal).toString();
        }
        QCOMPARE(shownTitles, (QStringList{"Stok No", "Stok Adı", "Barkod No", "Grup Adı", "Stok Adedi",
                                           "Birim Alış Fiyatı", "Birim Satış Fiyatı", "Birim 2. Fiyat"}));
        QCOMPARE(f->dsUrunler->headerData(Aciklama, Qt::Horizontal).toString(), u"Ürün Açıklaması"_s);
        QCOMPARE(f->dsUrunler->headerData(UreticiNo, Qt::Horizontal).toString(), u"Üretici No"_s);
        const QModelIndex price = f->dsUrunler->index(0, Satis);
        QCOMPARE(price.data().toString(), u"12,50 TL"_s);
        QCOMPARE(f->dsUrunler->index(0, Fiyat2).data().toString(), u"12,50 TL"_s);
        QCOMPARE(f->dsUrunler->index(0, Alis).data().toString(), u"10,00 TL"_s);
        // Stock count and second price are the only columns checked for centring.
        for (const int centred : {StokAdedi, Fiyat2})
            QCOMPARE(f->dsUrunler->index(0, centred).data(Qt::TextAlignmentRole).value<Qt::Alignment>(),
                     Qt::Alignment(Qt::AlignCenter));
        // The stock number column is the key and cannot be edited in the grid; the listed columns
        // can.
        QVERIFY(!(f->dsUrunler->flags(f->dsUrunler->index(0, StokNo)) & Qt::ItemIsEditable));
        for (const int editable : {StokAdi, Barkod, GrupAdi, StokAdedi, Alis, Satis, Fiyat2})
            QVERIFY(f->dsUrunler->flags(f->dsUrunler->index(0, editable)) & Qt::ItemIsEditable);

        // One empty item first, which clears the group filter, then the three groups.
        QCOMPARE(f->ComboKategoriler->count(), 4);
        QCOMPARE(f->ComboKategoriler->itemText(0), QString());
        QCOMPARE(f->ComboKategoriler->itemText(1), u"Gıda"_s);
        QCOMPARE(f->ComboKategoriler->itemText(2), u"İçecek"_s);
        QCOMPARE(f->ComboKategoriler->itemText(3), u"Temizlik"_s);

        QCOMPARE(f->barkodBas->text(), u"BARKOD Bas"_s);
        QCOMPARE(f->barkodNotu->text(), u"NOT: Seçili olan ürünün barkodu basılır."_s);
        QCOMPARE(f->secimNotu->text(), u"Birden fazla ürün seçebilirsiniz."_s);
        // These widgets exist but are hidden; their positions still matter to wideScreenShift.
        for (QWidget* hidden : std::initializer_list<QWidget*>{f->buttonSatisFiyatiHesabi, f->ComboUreticiler,
                                                               f->kategoriNo, f->ureticiNo, f->fiyatLabel})
            QVERIFY(!hidden->isVisible());
        // A click on the hidden calculator button raises no message box and leaves the list as it
        // was.
        f->buttonSatisFiyatiHesabi->click();
        QVERIFY(s.dialogs.shown.isEmpty());
        QCOMPARE(s.names(), allNames);
    }

    void barcodeSearch_data()
    {
        QTest::addColumn<QString>("barcode");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("nameField");
        QTest::addColumn<QStringList>("messages");

        QTest::newRow("known barcode") << "222" << QStringList{"Çikolata"} << "Çikolata" << QStringList();
        QTest::newRow("quote in the barcode") << "12'3" << QStringList{"İncir"} << "İncir" << QStringList();
        // The failed search puts the whole list back and shows the not-found message once.
        QTest::newRow("unregistered barcode shows the whole list")
            << "999" << allNames << "Ali'nin Çayı" << QStringList{bulunamadi};
        QTest::newRow("Enter on an empty field does nothing") << "" << allNames << "Ali'nin Çayı" << QStringList();
    }

    void barcodeSearch()
    {
        QFETCH(QString, barcode);
        StockList s;
        addTurkishShop(s);
        QVERIFY(s.open());
        s.scan(barcode);
        QTEST(s.names(), "names");
        QTEST(s.form->urunAdi->text(), "nameField");
        QTEST(s.dialogs.shown, "messages");
        // The typed barcode stays in the field after the search, found or not.
        QCOMPARE(s.form->seriNumarasi->text(), barcode);

        // Leaving the field shows the current product's barcode again.
        s.form->urunAdi->setFocus();
        // After leaving, the field shows the current product's barcode from the dataset, not the
        // typed one.
        const QString current = s.form->dSetUrunler.text(u"SeriNumarasi"_s);
        QCOMPARE(s.form->seriNumarasi->text(), current);
        // The field turns red on leaving; entering it turns it green, as
        // enteringTheBarcodeFieldResetsTheSearches checks.
        QCOMPARE(s.form->seriNumarasi->palette().color(QPalette::Base), QColor(Qt::red));
    }

    void emptyingTheBarcodeShowsEveryProduct()
    {
        StockList s;
        addTurkishShop(s);
        QVERIFY(s.open());
        s.scan(u"222"_s);
        QCOMPARE(s.names(), QStringList{"Çikolata"});
        // Three backspaces empty "222"; an empty barcode field shows every product again without
        // Return.
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(s.form->seriNumarasi, Qt::Key_Backspace);
        QCOMPARE(s.names(), allNames);
    }

    void enteringTheBarcodeFieldResetsTheSearches()
    {
        StockList s;
        addTurkishShop(s);
        QVERIFY(s.open());
        // Name and group searches stack: "ç" alone gives çay and Çikolata, and Gıda keeps both.
        s.typeName(u"ç"_s);
        s.chooseGroup(u"Gıda"_s);
        QCOMPARE(s.names(), (QStringList{"çay", "Çikolata"}));

        // The name field had the focus after typing, so this is a real focus-in on the barcode
        // field, which clears both searches and the combo.
        s.form->seriNumarasi->setFocus();
        QCOMPARE(s.names(), allNames);
        QCOMPARE(s.form->ComboKategoriler->currentIndex(), 0);
        QCOMPARE(s.form->seriNumarasi->text(), QString());
        // After the reset the first product in order is current again, so its name is shown.
        QCOMPARE(s.form->urunAdi->text(), u"Ali'nin Çayı"_s);  // the current product
        QCOMPARE(s.form->seriNumarasi->palette().color(QPalette::Base), QColor(Qt::green));
        QVERIFY(s.dialogs.shown.isEmpty());
    }

    void nameSearch_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("names");

        // Matching ignores case by Turkish rules: ç pairs with Ç, ı with I, i with İ, and i never
        // matches I.
        QTest::newRow("ç finds ç and Ç") << "ç" << QStringList{"çay", "Çikolata"};
        QTest::newRow("Ç finds ç and Ç") << "Ç" << QStringList{"çay", "Çikolata"};
        QTest::newRow("i finds İ, not I") << "i" << QStringList{"İncir"};
        QTest::newRow("İ finds İ") << "İ" << QStringList{"İncir"};
        QTest::newRow("ı finds ı and I") << "ı" << QStringList{"ıhlamur", "Irmak Sabunu"};
        QTest::newRow("I finds ı and I") << "I" << QStringList{"ıhlamur", "Irmak Sabunu"};
        QTest::newRow("two letters") << "çi" << QStringList{"Çikolata"};
        QTest::newRow("the quote is a character") << "Ali'" << QStringList{"Ali'nin Çayı"};
        QTest::newRow("nothing begins so") << "x" << QStringList();
        // % and _ are passed on as LIKE wildcards: "%" matches every name, and "_a" matches a name
        // whose second letter is a, which of these is only çay.
        QTest::newRow("% stays a wildcard") << "%" << allNames;
        QTest::newRow("_ stays a wildcard") << "_a" << QStringList{"çay"};
    }

    void nameSearch()
    {
        QFETCH(QString, typed);
        StockList s;
        addTurkishShop(s);
        QVERIFY(s.open());
        s.typeName(typed);
        QTEST(s.names(), "names");
        // Builds the expected query with the shared searchByName helper and begins-with matching,
        // then compares SQL text, so the window must build its name query the same way.
        Dataset nameSearch(s.db().baglanti, u"Urunler"_s);
        searchByName(nameSearch, u"Urunler"_s, u"UrunAdi"_s, typed, NameMatch::BeginsWith,
                     u"UrunAdi"_s);
        QCOMPARE(s.form->dSetUrunler.sql(), nameSearch.sql());
        QVERIFY(s.dialogs.shown.isEmpty());
    }

    void nameAndGroupCombine_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("groups");  // chosen one after the other
        QTest::addColumn<QStringList>("names");

        // The group number decides the filter; Gıda holds four of the eight products.
        QTest::newRow("group alone") << "" << QStringList{"Gıda"} << QStringList{"çay", "Çikolata", "İncir", "Zeytin"};
        QTest::newRow("Ç within a group") << "Ç" << QStringList{"Gıda"} << QStringList{"çay", "Çikolata"};
        QTest::newRow("ı within another group") << "ı" << QStringList{"İçecek"} << QStringList{"ıhlamur"};
        QTest::newRow("no match in the group") << "ç" << QStringList{"İçecek"} << QStringList();
        QTest::newRow("a later group replaces the earlier")
            << "" << QStringList{"Gıda", "Temizlik"} << QStringList{"Armut", "Irmak Sabunu"};
        // Choosing the empty item drops the group but keeps the typed name search, so "ç" again
        // finds çay and Çikolata from every group.
        QTest::newRow("empty item shows the name search again")
            << "ç" << QStringList{"Gıda", ""} << QStringList{"çay", "Çikolata"};
        QTest::newRow("empty item shows everything") << "" << QStringList{"İçecek", ""} << allNames;
    }

    void nameAndGroupCombine()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, groups);
        StockList s;
        addTurkishShop(s);
        QVERIFY(s.open());
        // Each row is run twice, name first and group first, and must give the same list both
        // ways.
        for (const bool nameFirst : {true, false}) {
            // Enters the barcode field to clear the previous pass's searches, so the second pass
            // starts from the whole list.
            s.enterBarcodeField();
            if (nameFirst)
                s.typeName(typed);
            for (const QString& group : groups)
                s.chooseGroup(group);
            if (!nameFirst)
                s.typeName(typed);
            QTEST(s.names(), "names");
        }
        QVERIFY(s.dialogs.shown.isEmpty());
    }

    void barcodeReplacesTheGroupFilter()
    {
        StockList s;
        addTurkishShop(s);
        QVERIFY(s.open());
        s.chooseGroup(u"Temizlik"_s);
        QCOMPARE(s.names(), (QStringList{"Armut", "Irmak Sabunu"}));
        // Scanning enters the barcode field, which resets the group, so the barcode search runs
        // over every product.
        s.scan(u"222"_s);
        QCOMPARE(s.names(), QStringList{"Çikolata"});
    }

    void temizleResetsEverything()
    {
        StockList s;
        addTurkishShop(s);
        QVERIFY(s.open());
        s.typeName(u"ç"_s);
        s.chooseGroup(u"Gıda"_s);
        // The quantity box is part of what "Temizle" resets.
        s.form->birimMiktari->setText(u"5"_s);
        QTest::mouseClick(s.form->temizle, Qt::LeftButton);

        QCOMPARE(s.names(), allNames);
        QCOMPARE(s.form->ComboKategoriler->currentIndex(), 0);
        QCOMPARE(s.form->birimMiktari->text(), QString());
        QCOMPARE(s.form->seriNumarasi->text(), QString());
        QVERIFY(s.form->seriNumarasi->hasFocus());
        // After the reset the dataset has no filter set.
        QCOMPARE(s.form->dSetUrunler.filtered(), false);

        // Pressed again while the barcode field has the focus, it still resets.
        s.form->seriNumarasi->setFocus();
        s.typeName(u"Z"_s);
        s.form->seriNumarasi->setFocus();
        typeText(s.form->seriNumarasi, u"22"_s);
        // Called directly, so the focus stays in the barcode field.
        s.form->temizleClick();
        QCOMPARE(s.names(), allNames);
        QCOMPARE(s.form->seriNumarasi->text(), QString());
    }

    void listFollowsTheCurrentRow()
    {
        StockList s;
        addTurkishShop(s);
        QVERIFY(s.open());
        s.form->urunlerGrid->setFocus();
        // Row 3 in Turkish order is Çikolata, whose barcode is 222 and whose group is Gıda.
        s.selectRow(3);
        QCOMPARE(s.form->urunAdi->text(), u"Çikolata"_s);
        QCOMPARE(s.form->seriNumarasi->text(), u"222"_s);
        QCOMPARE(s.form->kategoriNo->currentText(), u"Gıda"_s);
        // The shared groups dataset is moved to the current product's group as well, not only the
        // hidden combo.
        QCOMPARE(s.db().tableKategoriler.text(u"KategoriAdi"_s), u"Gıda"_s);
    }

    void addingUnits_data()
    {
        // Each text is one click of "Ekle"; answers are queued replies for the question boxes, in
        // order.
        QTest::addColumn<QStringList>("typed");     // one click of "Ekle" each
        QTest::addColumn<QList<bool>>("answers");
        QTest::addColumn<qint64>("stock");
        QTest::addColumn<QStringList>("boxes");

        const auto question = [](const QString& n) {
            return u"Bu Ürüne %1 Birim Ekleme Yapmak İstediğinizden Emin Misiniz ?"_s.arg(n);
        };
        // Ten in stock plus 5 and 5 gives 20, with one question per click.
        QTest::newRow("five twice") << QStringList{"5", "5"} << QList<bool>{true, true} << qint64(20)
                                    << QStringList{question("5"), question("5")};
        QTest::newRow("minus three") << QStringList{"-3"} << QList<bool>{true} << qint64(7) << QStringList{question("-3")};
        QTest::newRow("answered no") << QStringList{"5"} << QList<bool>{false} << qint64(10) << QStringList{question("5")};
        // "1.000" is read with the dot as a thousands separator: 10 plus 1000 gives 1010.
        QTest::newRow("a thousand the Turkish way") << QStringList{"1.000"} << QList<bool>{true} << qint64(1010)
                                                   << QStringList{question("1.000")};
        // A decimal part of zero counts as a whole number: "3,0" adds 3, giving 13, and the
        // question repeats the text as typed.
        QTest::newRow("whole number with a zero decimal") << QStringList{"3,0"} << QList<bool>{true} << qint64(13)
                                                         << QStringList{question("3,0")};
        // A fraction, however small, is refused with a message and asks no question, so no answer
        // is queued.
        QTest::newRow("fraction refused") << QStringList{"2,5"} << QList<bool>{} << qint64(10)
            << QStringList{"Stok adedi tam sayı olarak tutulur; \"2,5\" gibi kesirli bir adet eklenemez. Lütfen tam sayı yazınız."};
        QTest::newRow("tiny fraction refused") << QStringList{"2,00001"} << QList<bool>{} << qint64(10)
            << QStringList{"Stok adedi tam sayı olarak tutulur; \"2,00001\" gibi kesirli bir adet eklenemez. Lütfen tam sayı yazınız."};
        QTest::newRow("not a number refused") << QStringList{"abc"} << QList<bool>{} << qint64(10)
            << QStringList{"\"abc\" bir sayı değil. Lütfen eklenecek adedi tam sayı olarak yazınız (örneğin 5 ya da -3)."};
        // Empty, blank and zero texts, "0,00" among them, change nothing and show nothing.
        QTest::newRow("empty asks nothing") << QStringList{""} << QList<bool>{} << qint64(10) << QStringList();
        QTest::newRow("blank asks nothing") << QStringList{"  "} << QList<bool>{} << qint64(10) << QStringList();
        QTest::newRow("zero asks nothing") << QStringList{"0"} << QList<bool>{} << qint64(10) << QStringList();
        QTest::newRow("zero with decimals asks nothing") << QStringList{"0,00"} << QList<bool>{} << qint64(10) << QStringList();
    }

    void addingUnits()
    {
        QFETCH(QStringList, typed);
        QFETCH(QList<bool>, answers);
        StockList s;
        // Products are listed by name, so Armut is row 0 and Elma row 1; only Elma's stock may
        // change.
        const qint64 other = s.addProduct(u"Armut"_s, u"1"_s, 10);
        const qint64 chosen = s.addProduct(u"Elma"_s, u"2"_s, 10);
        QVERIFY(s.open());
        s.selectRow(1);
        // Replies are queued before the clicks because each question is answered from the queue as
        // it appears.
        for (bool yes : answers)
            s.dialogs.answerQuestion(yes);
        for (const QString& text : typed) {
            s.form->birimMiktari->setText(text);
            QTest::mouseClick(s.form->ekle, Qt::LeftButton);
            // The quantity stays in the box after each click, so the same amount can be added
            // again.
            QCOMPARE(s.form->birimMiktari->text(), text);  // kept for the next click
        }
        QTEST(s.stored(chosen, u"StoktakiBirimMiktari"_s).toLongLong(), "stock");
        QCOMPARE(s.stored(other, u"StoktakiBirimMiktari"_s).toLongLong(), qint64(10));
        QTEST(s.dialogs.shown, "boxes");
        // Only as many captions are checked as there were questions; refusal messages' captions
        // are left unchecked.
        for (int i = 0; i < answers.size(); ++i)
            QCOMPARE(s.dialogs.captions[i], degisiklikBasligi);
        QFETCH(qint64, stock);
        // The grid shows the new stock as a plain number, so the list was refreshed after the
        // addition.
        QCOMPARE(s.form->dsUrunler->index(1, StokAdedi).data().toString(), QString::number(stock));
    }

    void clickSelectsTheWholeQuantity()
    {
        StockList s;
        s.addProduct(u"Armut"_s, u"1"_s);
        QVERIFY(s.open());
        s.form->birimMiktari->setText(u"125"_s);
        // A click inside the field selects its whole text, so typing replaces the quantity.
        QTest::mouseClick(s.form->birimMiktari, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QCOMPARE(s.form->birimMiktari->selectedText(), u"125"_s);
    }

    void addingUnitsToAnEmptyListChangesNothing()
    {
        StockList s;
        s.addProduct(u"Armut"_s, u"1"_s, 10);
        QVERIFY(s.open());
        // "x" begins no product's name, so the list is empty and no product is current.
        s.typeName(u"x"_s);
        s.form->birimMiktari->setText(u"5"_s);
        // Called directly, since the situation, not the button, is under test.
        s.form->ekleClick();
        QCOMPARE(s.dialogs.shown, QStringList{"Stok adedi eklenecek bir ürün seçili değil."});
        // The product is still there and no question was asked.
        QCOMPARE(s.shop.count("Urunler"), qint64(1));
    }

    void deleting_data()
    {
        QTest::addColumn<bool>("gridKey");  // Ctrl+Del in the grid instead of "Ürünü Sil"
        QTest::addColumn<bool>("yes");
        QTest::addColumn<QStringList>("names");

        QTest::newRow("button, no keeps the row") << false << false << QStringList{"Armut", "Elma", "Kiraz"};
        QTest::newRow("button, yes deletes") << false << true << QStringList{"Armut", "Kiraz"};
        QTest::newRow("grid key, no keeps the row") << true << false << QStringList{"Armut", "Elma", "Kiraz"};
        QTest::newRow("grid key, yes deletes") << true << true << QStringList{"Armut", "Kiraz"};
    }

    void deleting()
    {
        QFETCH(bool, gridKey);
        QFETCH(bool, yes);
        StockList s;
        // Added in reverse order; the list sorts by name, so row 1 is Elma whatever its key.
        s.addProduct(u"Kiraz"_s, u"3"_s);
        s.addProduct(u"Elma"_s, u"2"_s);
        s.addProduct(u"Armut"_s, u"1"_s);
        QVERIFY(s.open());
        s.selectRow(1);
        s.dialogs.answerQuestion(yes);
        if (gridKey) {
            s.form->urunlerGrid->setFocus();
            QTest::keyClick(s.form->urunlerGrid, Qt::Key_Delete, Qt::ControlModifier);
        } else {
            QTest::mouseClick(s.form->urunuSil, Qt::LeftButton);
            // After the button, with either answer, the focus goes to the name field.
            QVERIFY(s.form->urunAdi->hasFocus());
        }
        QCOMPARE(s.dialogs.shown, QStringList{silmeSorusu});
        QCOMPARE(s.dialogs.captions, QStringList{degisiklikBasligi});
        QTEST(s.names(), "names");
        // The shared products dataset is reopened to count the rows now in the database, not the
        // ones it held before.
        s.db().tableUrunler.reopen();
        QCOMPARE(s.db().tableUrunler.recordCount(), yes ? 2 : 3);
    }

    void deletingFromAnEmptyListAsksNothing()
    {
        StockList s;
        s.addProduct(u"Armut"_s, u"1"_s);
        QVERIFY(s.open());
        s.typeName(u"x"_s);
        s.form->urunuSilClick();
        QVERIFY(s.dialogs.shown.isEmpty());
        // With nothing to delete the focus still moves to the name field.
        QVERIFY(s.form->urunAdi->hasFocus());
        QCOMPARE(s.shop.count("Urunler"), qint64(1));
    }

    void gridEdits_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<bool>("refused");

        // Expected stored values: prices are kept as whole units, 10000 per lira, so 15,75 is
        // stored as 157500 and 9 as 90000.
        QTest::newRow("name") << int(StokAdi) << "Ayva" << "UrunAdi" << QVariant("Ayva") << false;
        QTest::newRow("barcode") << int(Barkod) << "0099" << "SeriNumarasi" << QVariant("0099") << false;
        QTest::newRow("group name copy") << int(GrupAdi) << "Meyve" << "GrupAdi" << QVariant("Meyve") << false;
        QTest::newRow("stock typed over") << int(StokAdedi) << "-4" << "StoktakiBirimMiktari" << QVariant(-4) << false;
        QTest::newRow("sale price") << int(Satis) << "15,75" << "BirimSatisFiyati" << QVariant(157500) << false;
        QTest::newRow("second price") << int(Fiyat2) << "9" << "BarkodFiyat2" << QVariant(90000) << false;
        // Refused edits show one message and leave the old value: stock stays 10 and the name
        // stays Armut.
        QTest::newRow("fraction of a unit refused") << int(StokAdedi) << "2,5" << "StoktakiBirimMiktari" << QVariant(10) << true;
        QTest::newRow("words for stock refused") << int(StokAdedi) << "on" << "StoktakiBirimMiktari" << QVariant(10) << true;
        // Fifty-one characters, one more than the name column accepts.
        QTest::newRow("name too long refused") << int(StokAdi) << QString(51, u'A') << "UrunAdi" << QVariant("Armut") << true;
    }

    void gridEdits()
    {
        QFETCH(int, column);
        QFETCH(QString, typed);
        QFETCH(QString, field);
        QFETCH(bool, refused);
        StockList s;
        const qint64 armut = s.addProduct(u"Armut"_s, u"1"_s, 10);
        s.addProduct(u"Elma"_s, u"2"_s, 10);
        QVERIFY(s.open());
        QVERIFY(s.typeIntoCell(0, column, typed));
        // Leaving the grid stores the edited row; without this the database still holds the old
        // value.
        s.form->urunAdi->setFocus();  // leaving the grid stores the row
        QTEST(s.stored(armut, field), "stored");
        QCOMPARE(s.dialogs.shown.size(), refused ? 1 : 0);
        // No edit leaves the producer number at anything but 0.
        QCOMPARE(s.stored(armut, u"UreticiNo"_s).toLongLong(), qint64(0));
    }

    // The barcode field reloads the list as the focus comes in; the grid's row must be stored first.
    void editStoredBeforeTheListReloads_data()
    {
        QTest::addColumn<bool>("barcodeField");
        QTest::newRow("into the barcode field") << true;
        QTest::newRow("into the name field, typing") << false;
    }

    void editStoredBeforeTheListReloads()
    {
        QFETCH(bool, barcodeField);
        StockList s;
        const qint64 armut = s.addProduct(u"Armut"_s, u"1"_s, 10);
        QVERIFY(s.open());
        // The edited value is only in the grid's editor until the focus moves.
        QVERIFY(s.typeIntoCell(0, StokAdedi, u"33"_s));
        if (barcodeField)
            s.form->seriNumarasi->setFocus();
        else
            s.typeName(u"A"_s);
        // Both ways of reloading must have stored 33 first, and the reloaded grid must show it.
        QCOMPARE(s.stored(armut, u"StoktakiBirimMiktari"_s).toLongLong(), qint64(33));
        QCOMPARE(s.form->dsUrunler->index(0, StokAdedi).data().toString(), u"33"_s);
    }

    void emptyProducerBecomesZero_data()
    {
        QTest::addColumn<bool>("newRow");
        QTest::newRow("row inserted in the grid") << true;
        QTest::newRow("old row without a producer") << false;
    }

    void emptyProducerBecomesZero()
    {
        QFETCH(bool, newRow);
        StockList s;
        const qint64 armut = s.addProduct(u"Armut"_s, u"1"_s);
        // Every product, here only Armut, loses its producer, so the stored 0 below must come from
        // the window.
        s.db().baglanti.exec(u"UPDATE Urunler SET UreticiNo = NULL"_s);
        QVERIFY(s.open());
        s.form->urunlerGrid->setFocus();
        if (newRow) {
            // Insert adds an empty row after the existing one, at row 1.
            QTest::keyClick(s.form->urunlerGrid, Qt::Key_Insert);
            QVERIFY(s.typeIntoCell(1, StokAdi, u"Yeni Ürün"_s));
        } else {
            QVERIFY(s.typeIntoCell(0, StokAdi, u"Ayva"_s));
        }
        s.form->urunAdi->setFocus();
        // The new row is the last insert on the connection when the focus left the grid, so
        // lastInsertId gives its key.
        const qint64 product = newRow ? s.db().baglanti.lastInsertId() : armut;
        QCOMPARE(s.stored(product, u"UrunAdi"_s).toString(),
                 newRow ? u"Yeni Ürün"_s : u"Ayva"_s);
        // Compared as a 64-bit integer variant: a NULL or another type would not match.
        QCOMPARE(s.stored(product, u"UreticiNo"_s), QVariant(qint64(0)));
        QCOMPARE(s.shop.count("Urunler"), newRow ? qint64(2) : qint64(1));
    }

    void closing_data()
    {
        QTest::addColumn<QString>("pending");
        QTest::addColumn<QStringList>("stored");

        QTest::newRow("cell still being edited") << "edit" << QStringList{"Armut Yeni", "Elma"};
        QTest::newRow("new row left empty is dropped") << "empty row" << QStringList{"Armut", "Elma"};
        QTest::newRow("new row with a name is stored") << "new row" << QStringList{"Armut", "Elma", "Kiraz"};
        QTest::newRow("nothing pending") << "" << QStringList{"Armut", "Elma"};
    }

    void closing()
    {
        QFETCH(QString, pending);
        StockList s;
        // Armut has key 1 and Elma key 2; the filter below keeps only Elma.
        const qint64 armut = s.addProduct(u"Armut"_s, u"1"_s);
        s.addProduct(u"Elma"_s, u"2"_s);
        Dataset& urunler = s.db().tableUrunler;
        QVERIFY(s.open());
        // Read before the edit, so the later check proves the reopen, not a cached row.
        QCOMPARE(urunler.text(u"UrunAdi"_s), u"Armut"_s);  // read before the edit
        if (pending == u"edit") {
            QVERIFY(s.typeIntoCell(0, StokAdi, u"Armut Yeni"_s));
        } else if (pending != u"") {
            // The new empty row goes after Armut and Elma, at row 2.
            s.form->urunlerGrid->setFocus();
            QTest::keyClick(s.form->urunlerGrid, Qt::Key_Insert);
            if (pending == u"new row")
                QVERIFY(s.typeIntoCell(2, StokAdi, u"Kiraz"_s));
        }
        // Filters left on the shared products and customers datasets, as other windows may leave
        // them; closing must clear both.
        urunler.setFilter(u"[UrunNo]='2'"_s);
        urunler.setFiltered(true);
        s.db().tableMusteriler.setFilter(u"[MusteriNo]='5'"_s);
        s.db().tableMusteriler.setFiltered(true);

        // close() returns true only if the close was accepted.
        QVERIFY(s.form->close());
        QVERIFY(!acikFormVar);
        // Read from the database by key, so it shows what closing stored, pending edits and new
        // rows included.
        const QStringList names = s.shop.firstColumn(u"SELECT UrunAdi FROM Urunler ORDER BY UrunNo"_s);
        QTEST(names, "stored");
        QVERIFY(!urunler.filtered());
        QVERIFY(!s.db().tableMusteriler.filtered());
        // The shared products dataset is open again after closing, holds exactly the stored rows
        // and reads the edited name.
        QVERIFY(urunler.isOpen());
        QCOMPARE(urunler.recordCount(), int(names.size()));
        QVERIFY(urunler.locate(u"UrunNo"_s, armut));
        QCOMPARE(urunler.text(u"UrunAdi"_s), names.first());  // reopened: sees the edit
        QVERIFY(s.dialogs.shown.isEmpty());
    }

    void kapatClosesTheWindowWithItsFrame()
    {
        TempShop shop;
        ScriptedDialogs dialogs;
        // Here the window lives in an MDI frame, as in the program, instead of standing alone.
        QMdiArea area;
        area.show();
        auto* form = new TformUrunBilgileriD(shop.db());
        QPointer<QMdiSubWindow> frame = area.addSubWindow(form);
        frame->show();
        // The window's closed signal comes from its WorkWindow base.
        QSignalSpy closed(form, &WorkWindow::closed);
        QTest::mouseClick(form->kapat, Qt::LeftButton);
        // The frame goes through a deferred deletion, so pending deletions are run before checking
        // it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Exactly one closed signal, and the frame is gone with the window.
        QCOMPARE(closed.size(), 1);
        QVERIFY(frame.isNull());
        QVERIFY(!acikFormVar);
    }

    // Three selected rows, one of them with a namesake, give one preview of exactly their three
    // labels in the grid's order, and leave no filter on the shared products object.
    void selectedProductsForLabels()
    {
        StockList s;
        // Two products share the name Elma with barcodes 2 and 4; the label for the selected one
        // must carry barcode 4.
        const qint64 armut = s.addProduct(u"Armut"_s, u"1"_s);
        s.addProduct(u"Elma"_s, u"2"_s);
        const qint64 elma = s.addProduct(u"Elma"_s, u"4"_s);
        const qint64 kiraz = s.addProduct(u"Kiraz"_s, u"3"_s);
        QVERIFY(s.open());
        DataGrid* grid = s.form->urunlerGrid;
        const auto click = [&](int row, Qt::KeyboardModifiers modifiers) {
            const QRect cell = grid->visualRect(s.form->dsUrunler->index(row, StokAdi));
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, modifiers, cell.center());
        };
        // A plain click on the last row starts a new selection; Ctrl-clicks on rows 0 and 2 add to
        // it.
        click(3, Qt::NoModifier);
        click(0, Qt::ControlModifier);
        click(2, Qt::ControlModifier);
        // The result follows the grid's row order, not the click order.
        QCOMPARE(s.form->seciliUrunler(), (QVector<qint64>{armut, elma, kiraz}));
        QTest::mouseClick(s.form->barkodBas, Qt::LeftButton);
        const auto previews = s.form->findChildren<report::ReportPreview*>();
        QCOMPARE(previews.size(), 1);
        QStringList labels;
        // Each prepared page is one label; its name text and its first barcode's data are joined
        // for comparison.
        for (const report::PreparedPage& page : previews.front()->report().pages)
            labels << page.textsOf(u"frxDBDatasetURUNLERUrunAdi"_s).front()->text + u" "_s + page.barcodes.front().data;
        QCOMPARE(labels, (QStringList{u"Armut 1"_s, u"Elma 4"_s, u"Kiraz 3"_s}));
        QVERIFY(s.dialogs.shown.isEmpty());
        // Printing labels must not leave a filter on the shared products dataset.
        QVERIFY(!s.db().tableUrunler.filtered());

        // An arrow key without Shift starts a new selection at the row it reaches.
        QTest::keyClick(grid, Qt::Key_Down);
        QCOMPARE(s.form->seciliUrunler().size(), 1);  // a keyboard move without Shift starts afresh
    }

    void wideScreenShift_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("right");

        // Expected shifts to the right in pixels: nothing at 1152, 154 at 1280 and 230 at 1920.
        QTest::newRow("1152 wide: nothing moves") << 1152 << 0;
        QTest::newRow("1280 wide") << 1280 << 154;
        QTest::newRow("1920 wide") << 1920 << 230;
    }

    void wideScreenShift()
    {
        QFETCH(int, width);
        QFETCH(int, right);
        // Positions of the 21 widgets that the shift moves, hidden ones included, in a fixed order
        // so the two lists pair up.
        const auto positions = [](TformUrunBilgileriD* f) {
            QVector<QPoint> at;
            for (QWidget* w : std::initializer_list<QWidget*>{
                     f->urunlerGrid, f->urunuSil, f->barkodBas, f->BitBtnExcel, f->buttonSatisFiyatiHesabi,
                     f->ComboKategoriler, f->ComboUreticiler, f->stokEkleKutusu, f->barkodResmi, f->kapat, f->kategoriNo,
                     f->barkodLabel, f->barkodNotu, f->secimNotu, f->urunAdiLabel, f->grupLabel, f->kategoriNoLabel, f->ureticiNoLabel,
                     f->seriNumarasi, f->temizle, f->urunAdi})
                at << w->pos();
            return at;
        };
        TempShop shop;
        ScriptedDialogs dialogs;
        // Held in an optional so one override can be replaced by another with emplace and removed
        // with reset before the checks.
        auto screen = std::make_optional<ScreenOverride>(1024);
        auto* narrow = new TformUrunBilgileriD(shop.db());
        // The windows are never shown; positions are compared as set up when each window was
        // built.
        const QVector<QPoint> before = positions(narrow);
        const QPoint boxBefore = narrow->birimMiktari->pos();
        delete narrow;
        // emplace destroys the 1024 override before the new width takes effect.
        screen.emplace(width);
        auto* wide = new TformUrunBilgileriD(shop.db());
        const QVector<QPoint> after = positions(wide);
        // The quantity box sits inside the stock addition frame, so its position relative to the
        // frame is unchanged.
        QCOMPARE(wide->birimMiktari->pos(), boxBefore);  // moves with its frame only
        delete wide;
        screen.reset();
        // Both windows were deleted directly, so the open-window flag is cleared by hand.
        acikFormVar = false;
        // Guards the comparison loop against a shortened widget list.
        QCOMPARE(after.size(), 21);
        for (int i = 0; i < after.size(); ++i)
            QCOMPARE(after[i], before[i] + QPoint(right, 0));
    }

    void exportWritesEveryProduct()
    {
        StockList s;
        // The leading zeros of this barcode must survive, so it has to be written as text; the
        // second product has negative stock, the third no barcode and no group name.
        s.addProduct(u"Şeker"_s, u"0012345"_s, 7, 1, u"Gıda"_s);
        s.addProduct(u"Çay Bardağı İnce"_s, u"8690000000001"_s, -2, 1, u"Züccaciye"_s);
        s.addProduct(u"Un"_s, QString(), 0, 1, QString());
        QVERIFY(s.open());
        // Typing "Ş" narrows the list to Şeker, yet all three products are expected in the file.
        s.typeName(u"Ş"_s);  // the export does not follow the list's search
        QTest::mouseClick(s.form->BitBtnExcel, Qt::LeftButton);

        // The name is built from the fixed day of the clock override.
        const QString path = s.exports.filePath(u"Dukkano-Stok-2026-12-09.xlsx"_s);
        QCOMPARE(s.opened, QStringList{path});
        QVERIFY(s.dialogs.shown.isEmpty());
        QVERIFY(!s.form->excelIlerleme->isVisible());
        const XlsxFile file(path);
        QVERIFY2(file.ok(), qPrintable(file.error()));
        // One title row, one header row and three product rows.
        QCOMPARE(file.lastRow(), 5);

        // isText tells a text cell from a number cell; numbers are read back with a dot as the
        // decimal mark, so 12,5 lira appears as "12.5".
        struct Expected { const char* cell; bool isText; QString text; };
        const QVector<Expected> cells = {
            {"A1", true, "Dukkano"},
            {"A2", true, "Ürün No"}, {"B2", true, "Ürün Adı"}, {"C2", true, "Barkod"}, {"D2", true, "Grup Adı"},
            {"E2", true, "Stok Birim Miktarı"}, {"F2", true, "Birim Alış Fiyatı"}, {"G2", true, "Birim Satış Fiyatı"},
            {"A3", false, "1"}, {"B3", true, "Şeker"}, {"C3", true, "0012345"}, {"D3", true, "Gıda"},
            {"E3", false, "7"}, {"F3", false, "10"}, {"G3", false, "12.5"},
            {"A4", false, "2"}, {"B4", true, "Çay Bardağı İnce"}, {"C4", true, "8690000000001"},
            {"D4", true, "Züccaciye"}, {"E4", false, "-2"}, {"F4", false, "10"}, {"G4", false, "12.5"},
            {"A5", false, "3"}, {"B5", true, "Un"}, {"E5", false, "0"},
        };
        for (const Expected& e : cells) {
            QVERIFY2(file.has(QString::fromLatin1(e.cell)), e.cell);
            QCOMPARE(file.cell(QString::fromLatin1(e.cell)).isText, e.isText);
            QCOMPARE(file.cell(QString::fromLatin1(e.cell)).text, e.text);
        }
        // Seven columns, A to G, and nothing beyond.
        QVERIFY(!file.has(u"H3"_s));
        // Width entries 2 and 5 must be at least as long as the longest name and the stock header.
        QVERIFY(file.widths().value(2) >= u"Çay Bardağı İnce"_s.size());
        QVERIFY(file.widths().value(5) >= u"Stok Birim Miktarı"_s.size());

        // A second export the same day gets a file of its own.
        s.form->BitBtnExcelClick();
        // The day's file name is taken, so the second export adds "-2".
        QCOMPARE(s.opened.last(), s.exports.filePath(u"Dukkano-Stok-2026-12-09-2.xlsx"_s));
    }

    void exportIgnoresAFilterLeftOnTheSharedProducts()
    {
        StockList s;
        s.addProduct(u"Armut"_s, u"1"_s);
        s.addProduct(u"Elma"_s, u"2"_s);
        s.addProduct(u"Kiraz"_s, u"3"_s);
        QVERIFY(s.open());
        Dataset& urunler = s.db().tableUrunler;
        // The shared dataset shows the price as text with a comma and no trailing zero.
        QCOMPARE(urunler.text(u"BirimSatisFiyati"_s), u"12,5"_s);
        // What a label print leaves behind.
        urunler.setFilter(u"[UrunAdi]='Elma'"_s);
        urunler.setFiltered(true);
        // Armut's price is edited in the grid, and moving the focus stores it before the export.
        QVERIFY(s.typeIntoCell(0, Satis, u"20"_s));
        s.form->urunAdi->setFocus();

        s.form->BitBtnExcelClick();
        QCOMPARE(s.opened.size(), 1);
        const XlsxFile file(s.opened.first());
        QVERIFY2(file.ok(), qPrintable(file.error()));
        // Three product rows plus two heading rows, whatever the filter left on the shared
        // dataset.
        QCOMPARE(file.lastRow(), 5);
        QCOMPARE(file.cell(u"B3"_s).text, u"Armut"_s);
        QCOMPARE(file.cell(u"G3"_s).text, u"20"_s);  // the grid's edit is in
        QCOMPARE(file.cell(u"B5"_s).text, u"Kiraz"_s);
    }

    void exportRefusals_data()
    {
        QTest::addColumn<bool>("products");
        QTest::addColumn<QString>("typed");

        // Both an empty shop and a search that empties the list count as having no products.
        QTest::newRow("no products") << false << "";
        QTest::newRow("list emptied by the search") << true << "x";
    }

    void exportRefusals()
    {
        QFETCH(bool, products);
        QFETCH(QString, typed);
        StockList s;
        if (products)
            s.addProduct(u"Armut"_s, u"1"_s);
        QVERIFY(s.open());
        if (!typed.isEmpty())
            s.typeName(typed);
        s.form->BitBtnExcelClick();
        // Refused with one message: the opener is never called and no file is written.
        QCOMPARE(s.dialogs.shown, QStringList{"Lütfen Önce Ürün Ekleyiniz."});
        QVERIFY(s.opened.isEmpty());
        QVERIFY(QDir(s.exports.path()).isEmpty());
    }

    void exportWithoutASpreadsheetProgramSaysWhereTheFileIs()
    {
        StockList s;
        s.addProduct(u"Armut"_s, u"1"_s);
        // The recorder now reports that no program opened the file.
        s.spreadsheetProgram = false;
        QVERIFY(s.open());
        s.form->BitBtnExcelClick();
        const QString path = s.exports.filePath(u"Dukkano-Stok-2026-12-09.xlsx"_s);
        QCOMPARE(s.opened, QStringList{path});
        QCOMPARE(s.dialogs.shown.size(), 1);
        // The message names the file's path with the platform's separators.
        QVERIFY(s.dialogs.last().contains(QDir::toNativeSeparators(path)));
        // The file was still written and reads back.
        QVERIFY(XlsxFile(path).ok());
    }

    void exportToAFolderThatCannotBeWrittenSaysSo()
    {
        StockList s;
        s.addProduct(u"Armut"_s, u"1"_s);
        QVERIFY(s.open());
        // A file where the folder should be: nothing can be written under it.
        const QString blocked = s.exports.filePath(u"dosya"_s);
        QFile(blocked).open(QIODevice::WriteOnly);
        spreadsheet::setExportFolder(blocked);
        s.form->BitBtnExcelClick();
        QCOMPARE(s.dialogs.shown.size(), 1);
        // Only the start of the message is fixed; the rest may vary.
        QVERIFY(s.dialogs.last().startsWith(u"Excel dosyası yazılamadı: "_s));
        // Nothing was handed to the opener, since no file was written.
        QVERIFY(s.opened.isEmpty());
    }
};

// The program's own application, which turns an error escaping a handler into a message.
DUKKANO_TEST_MAIN(TestUrunBilgileri)

#include "test_urunbilgileri.moc"
