// The stock entry window: the barcode look-up, returns to stock, the save of a new product with
// its checks, the group chosen by position, key filter, colours, keys and the wide-screen shift.
#include "ProgramState.h"
#include "Screen.h"
#include "TestSupport.h"
#include "SatisFiyatiHesabi.h"
#include "UrunKayit.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

using namespace dukkano;
using namespace dukkano::test;

namespace {

// Drives the product entry window through Qt Test over a temporary shop database, with scripted
// dialogs that record each message and caption and hand out queued input answers. The Entry
// fixture builds the shop, reopens the shared datasets so the window sees rows the test wrote,
// opens and activates the window, and offers helpers to type a barcode, choose a group, fill a
// whole new product and press save. storedProducts reads the Urunler table back in insertion
// order, so a test can compare rows before and after an action. Each data-driven slot takes its
// rows from the matching _data table. Every slot runs under a screen override built in init and
// dropped in cleanup.
const QString invalidReturn = u"Geçersiz Birim Miktarı Girişi. İşlem İptal Edildi."_s;

// One stored product row. The group, producer and expiry are kept as QVariant so that a null
// column can be told apart from 0, and the three prices are kept as edit text.
struct Product {
    QString barcode;
    QString name;
    QString description;
    QVariant group;
    QString groupName;
    QVariant producer;
    QVariant expiry;
    qint64 stock = 0;
    QString purchase;
    QString sale;
    QString secondPrice;
};

// A null column gives the literal text "null", so a missing price never compares equal to a zero
// price. Otherwise the stored units are turned back into edit text, so a purchase price typed as
// "2,5" reads back as "2,5".
QString moneyText(const QVariant& stored)
{
    return stored.isNull() ? u"null"_s : Money::fromUnits(stored.toLongLong()).toEditText();
}

// What the file holds, product by product.
QVector<Product> storedProducts(Veritabani& db)
{
    // Ordering by UrunNo returns the rows in insertion order, which lets returns() compare the
    // rows before and after by index.
    auto st = db.baglanti.prepare(u"SELECT SeriNumarasi, UrunAdi, UrunAciklamasi, KategoriNo, GrupAdi, UreticiNo, SonKullanmaTarihi, "
        "StoktakiBirimMiktari, BirimAlisFiyati, BirimSatisFiyati, BarkodFiyat2 FROM Urunler ORDER BY UrunNo"_s);
    QVector<Product> products;
    // Columns are taken in the order of the SELECT; only the stock is read as an integer.
    while (st.step())
        products.push_back({st.column(0).toString(), st.column(1).toString(), st.column(2).toString(), st.column(3),
                            st.column(4).toString(), st.column(5), st.column(6), st.columnInt(7),
                            moneyText(st.column(8)), moneyText(st.column(9)), moneyText(st.column(10))});
    return products;
}

// The barcode is bound as a parameter, so a barcode holding a quote, such as "86'03", is matched
// exactly as typed.
qint64 stockOf(TempShop& shop, const QString& barcode)
{
    return shop.scalar(u"SELECT StoktakiBirimMiktari FROM Urunler WHERE SeriNumarasi = ?"_s, {barcode})
        .toLongLong();
}

// Only the name is given. opens() inserts names out of alphabetical order so that the sorting of
// the producer list can be seen.
void addProducer(Veritabani& db, const QString& name)
{
    auto st = db.baglanti.prepare(u"INSERT INTO Ureticiler (UreticiAdi) VALUES (?)"_s);
    st.bind(1, name);
    st.step();
}

// A shop with the entry window open over it; the window goes before the shop.
struct Entry {
    // The destructor body runs before any member is destroyed, so the window is deleted while the
    // shop and the dialogs still exist.
    TempShop shop;
    // Records every message and caption shown, and answers input dialogs from answers queued with
    // answerInput before the action that asks.
    ScriptedDialogs dialogs;
    // QPointer becomes null if the window is deleted elsewhere, and deleting a null pointer in the
    // destructor does nothing.
    QPointer<TFormUrunKayit> form;

    ~Entry()
    {
        delete form.data();
        // The open-window flag is global; clearing it here keeps one slot's window from leaking
        // into the next, since opens() and closes() check it.
        acikFormVar = false;
    }

    Veritabani& db() { return shop.db(); }

    // The shared objects see what the test wrote, as after a start of the program.
    bool open()
    {
        // These are the products, groups and producers datasets, read by the window's look-ups and
        // combos.
        for (Dataset* shared : {&db().tableUrunler, &db().tableKategoriler, &db().tableUreticiler})
            shared->reopen();
        form = new TFormUrunKayit(db());
        form->resize(1100, 700);
        form->show();
        // focused() relies on QApplication::focusWidget, which is only set inside the active
        // window. open() returns false if activation times out, and each slot checks that with
        // QVERIFY.
        QApplication::setActiveWindow(form);
        return QTest::qWaitForWindowActive(form);
    }

    void typeBarcode(const QString& barcode)
    {
        // The field gets focus first so that the typed keys reach it and its focus-in handling
        // runs, as it would for a user.
        form->seriNumarasi->setFocus();
        typeText(form->seriNumarasi, barcode);
    }

    // The group the user picks from the list.
    void chooseGroup(int index)
    {
        form->ComboKategoriler->setCurrentIndex(index);
        // setCurrentIndex does not emit activated, which Qt only sends on user interaction, so it
        // is emitted by hand. storesTheNewProduct shows that KategoriNo is filled in response.
        emit form->ComboKategoriler->activated(index);
    }

    // A complete new product: barcode looked up, fields filled, group chosen.
    void fillNewProduct(const QString& barcode = u"8690001"_s)
    {
        typeBarcode(barcode);
        // Return on the barcode runs the look-up. For a new barcode this sets barkodSorgulandi and
        // moves the focus to the name, so the fields after it are filled as a user would fill
        // them.
        QTest::keyClick(form->seriNumarasi, Qt::Key_Return);
        typeText(form->urunAdi, u"Çay"_s);
        chooseGroup(0);
        form->stoktakiBirimMiktari->setText(u"12"_s);
        // Prices use a comma as the decimal separator; numbersRefused shows that "2.5" is refused.
        form->birimAlisFiyati->setText(u"2,5"_s);
        form->birimSatisFiyati->setText(u"3,75"_s);
    }

    // A real mouse click goes through the button's own path, including the look-up of a barcode
    // that was not yet checked.
    void save() { QTest::mouseClick(form->kaydet, Qt::LeftButton); }

    bool isEmpty() const
    {
        // The hidden fields are included, so a reset that left a hidden value behind would be
        // caught.
        for (QLineEdit* field : {form->seriNumarasi, form->urunAdi, form->UrunAciklamasi, form->KategoriNo,
                                 form->ureticiNo, form->sonKullanmaTarihi, form->stoktakiBirimMiktari,
                                 form->birimAlisFiyati, form->birimSatisFiyati})
            if (!field->text().isEmpty())
                return false;
        // Both combos must also have nothing selected.
        return form->ComboKategoriler->currentIndex() == -1 && form->ComboUreticiler->currentIndex() == -1;
    }

    QString focused() const
    {
        // There may be no focus widget at all; an empty name is returned then.
        return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
    }
};

// The four ways the focus can leave the barcode field; each lookUp row uses one of them.
enum class Leaving { Enter, Tab, ClickIntoPrice, FocusIntoGroup };

} // namespace

// Registers Leaving as a metatype, which QTest needs in order to use it as a data column.
Q_DECLARE_METATYPE(Leaving)

class TestUrunKayit : public QObject {
    Q_OBJECT

private slots:
    // The width 1152 is the designed width; the wideScreen data expects no shift there.
    void init() { screen.emplace(1152); }
    void cleanup() { screen.reset(); }

    void opens()
    {
        Entry e;
        // Groups go in out of alphabetical order; the check below shows the combo keeps the
        // table's order.
        for (const char* name : {"Temizlik", "Gıda", "Çay"})
            addGroup(e.db(), QString::fromUtf8(name));
        for (const char* name : {"Şimşek", "Ayşe", "Can"})
            addProducer(e.db(), QString::fromUtf8(name));
        QVERIFY(e.open());
        TFormUrunKayit* f = e.form;
        QCOMPARE(f->windowTitle(), u"Stok Ekle ve İade"_s);
        QCOMPARE(f->baslik->text(), u"Stok Ekle ve İade"_s);
        QVERIFY(acikFormVar);
        QVERIFY(!f->barkodSorgulandi);
        QCOMPARE(e.focused(), u"seriNumarasi"_s);
        f->urunAdi->setFocus();
        // Focusing the form itself sends the focus back to the barcode field, even after the name
        // field had it.
        f->setFocus();  // as the main window does when it shows the window
        QCOMPARE(e.focused(), u"seriNumarasi"_s);
        // The groups in the table's own order, so that item i is record i + 1.
        QStringList groups;
        for (int i = 0; i < f->ComboKategoriler->count(); ++i)
            groups << f->ComboKategoriler->itemText(i);
        QCOMPARE(groups, QStringList({"Temizlik", "Gıda", "Çay"}));
        // No group is preselected, and the list cannot be edited, so only an existing group can be
        // picked.
        QCOMPARE(f->ComboKategoriler->currentIndex(), -1);
        QVERIFY(!f->ComboKategoriler->isEditable());
        QCOMPARE(f->ComboKategoriler->maxVisibleItems(), 20);
        QStringList producers;
        for (int i = 0; i < f->ComboUreticiler->count(); ++i)
            producers << f->ComboUreticiler->itemText(i);
        QCOMPARE(producers, QStringList({"", "Ayşe", "Can", "Şimşek"}));
        // These fields are never shown, yet isEmpty and the save still read them.
        for (QWidget* hidden : std::initializer_list<QWidget*>{f->UrunAciklamasi, f->KategoriNo, f->ureticiNo,
                                                               f->ComboUreticiler, f->sonKullanmaTarihi})
            QVERIFY(!hidden->isVisible());
        QVERIFY(f->buttonSatisFiyatiHesabi->isVisible());
    }

    // Tab goes through the shown fields only; Enter does the same from the name on.
    void tabAndEnterOrder()
    {
        Entry e;
        addGroup(e.db(), u"Gıda"_s);
        QVERIFY(e.open());
        // The shown fields in focus order, ending at the save button; the hidden fields take no
        // part in it.
        const QStringList order{"urunAdi", "ComboKategoriler", "stoktakiBirimMiktari", "birimAlisFiyati",
                                "birimSatisFiyati", "kaydet"};
        QStringList byTab, byEnter;
        e.form->seriNumarasi->setFocus();
        for (int i = 0; i < order.size(); ++i) {
            // Six Tabs from the barcode give six stops.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            byTab << e.focused();
        }
        e.form->seriNumarasi->setFocus();
        QTest::keyClick(e.form->seriNumarasi, Qt::Key_Return);  // an empty barcode: on to the name
        byEnter << e.focused();
        // Starts from 1 because the first Return, on the barcode, was already pressed above.
        // Return is never pressed on the save button itself.
        for (int i = 1; i < order.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            byEnter << e.focused();
        }
        QCOMPARE(byTab, order);
        QCOMPARE(byEnter, order);
        // No press opened a dialog, so Return on these fields only moves the focus and runs no
        // check.
        QVERIFY(e.dialogs.shown.isEmpty());
    }

    // However the focus leaves a typed barcode, it is looked up once: a new one leads to the
    // name, a known one asks for the units taken back.
    void lookUp_data()
    {
        QTest::addColumn<Leaving>("leaving");
        QTest::addColumn<bool>("known");

        // Eight rows: each of the four ways of leaving, with a new barcode and with a known one.
        QTest::newRow("new, Enter") << Leaving::Enter << false;
        QTest::newRow("new, Tab") << Leaving::Tab << false;
        QTest::newRow("new, click into the sale price") << Leaving::ClickIntoPrice << false;
        QTest::newRow("new, into the group choice") << Leaving::FocusIntoGroup << false;
        QTest::newRow("known, Enter") << Leaving::Enter << true;
        QTest::newRow("known, Tab") << Leaving::Tab << true;
        QTest::newRow("known, click into the sale price") << Leaving::ClickIntoPrice << true;
        QTest::newRow("known, into the group choice") << Leaving::FocusIntoGroup << true;
    }

    void lookUp()
    {
        QFETCH(Leaving, leaving);
        QFETCH(bool, known);
        Entry e;
        e.shop.addProduct(u"Çay"_s, u"8690001"_s, lira("3"));
        QVERIFY(e.open());
        TFormUrunKayit* f = e.form;
        if (known)
            e.dialogs.answerInput(u"1"_s);
        e.typeBarcode(known ? u"8690001"_s : u"8690002"_s);
        switch (leaving) {
        case Leaving::Enter:
            QTest::keyClick(f->seriNumarasi, Qt::Key_Return);
            break;
        case Leaving::Tab:
            QTest::keyClick(f->seriNumarasi, Qt::Key_Tab);
            break;
        case Leaving::ClickIntoPrice:
            QTest::mouseClick(f->birimSatisFiyati, Qt::LeftButton);
            break;
        case Leaving::FocusIntoGroup:
            // Gives the combo focus with the reason a mouse click would give, without clicking it.
            f->ComboKategoriler->setFocus(Qt::MouseFocusReason);
            break;
        }

        if (known) {
            // Two dialogs appear in order: the input asking for the units, then the result
            // message.
            QCOMPARE(e.dialogs.captions, QStringList({"İade Al", "Dukkano"}));
            QCOMPARE(e.dialogs.shown.value(0), u"İade alınacak Birim Miktarını Giriniz :"_s);
            QCOMPARE(e.focused(), u"seriNumarasi"_s);
            // After a return the window is cleared and the focus goes back to the barcode for the
            // next product.
            QVERIFY(e.isEmpty());
        } else {
            QVERIFY(e.dialogs.shown.isEmpty());
            QCOMPARE(e.focused(), u"urunAdi"_s);
            QCOMPARE(f->seriNumarasi->text(), u"8690002"_s);
            // The flag records that this barcode was looked up, so leaving the field again does
            // not repeat the look-up.
            QVERIFY(f->barkodSorgulandi);
        }
    }

    // Enter once more does nothing until the barcode changes.
    void lookedUpOnce()
    {
        Entry e;
        // The known barcode is "123", so typing "12" gives a new barcode that raises no dialog.
        e.shop.addProduct(u"Çay"_s, u"123"_s, lira("3"));
        QVERIFY(e.open());
        TFormUrunKayit* f = e.form;
        e.typeBarcode(u"12"_s);
        QTest::keyClick(f->seriNumarasi, Qt::Key_Return);
        QCOMPARE(e.focused(), u"urunAdi"_s);
        f->seriNumarasi->setFocus();
        QTest::keyClick(f->seriNumarasi, Qt::Key_Return);
        // This time the focus stays on the barcode instead of moving to the name, as the first
        // press did.
        QCOMPARE(e.focused(), u"seriNumarasi"_s);
        QTest::keyClick(f->urunAdi, Qt::Key_Tab);  // nor does entering another field
        QVERIFY(e.dialogs.shown.isEmpty());

        f->seriNumarasi->setFocus();
        // End and then "3" make the text "123", the known barcode. The change clears the look-up
        // flag, so the next Return asks again.
        QTest::keyClick(f->seriNumarasi, Qt::Key_End);
        typeText(f->seriNumarasi, u"3"_s);
        // No answer stands for cancelling the input dialog.
        e.dialogs.answerInput(std::nullopt);
        QTest::keyClick(f->seriNumarasi, Qt::Key_Return);
        // A cancelled question ends with the invalid-amount message and changes no stock.
        QCOMPARE(e.dialogs.shown, QStringList({"İade alınacak Birim Miktarını Giriniz :", invalidReturn}));
    }

    // The answer is a whole number with an optional sign; anything else changes nothing. In
    // every case the window is left empty for the next barcode.
    void returns_data()
    {
        QTest::addColumn<QString>("barcode");
        QTest::addColumn<std::optional<QString>>("answer");
        QTest::addColumn<qint64>("change");
        QTest::addColumn<QString>("message");

        // A sign is allowed either way: "+2" adds 2 and "-3" takes 3 away.
        QTest::newRow("5") << "8690002" << std::optional<QString>("5") << qint64(5)
                           << "Şeker Stoğa Ait 5 Adet İade Alındı.";
        QTest::newRow("-3") << "8690002" << std::optional<QString>("-3") << qint64(-3)
                            << "Şeker Stoğa Ait -3 Adet İade Alındı.";
        QTest::newRow("+2") << "8690002" << std::optional<QString>("+2") << qint64(2)
                            << "Şeker Stoğa Ait 2 Adet İade Alındı.";
        // The product found by a barcode holding a quote is named in the message.
        QTest::newRow("a barcode with a quote") << "86'03" << std::optional<QString>("4") << qint64(4)
                                                << "Kahve Stoğa Ait 4 Adet İade Alındı.";
        // A fraction, an empty answer, letters, a 20-digit number beyond the 64-bit range and a
        // cancel all give the invalid message and a change of 0.
        QTest::newRow("2,5") << "8690002" << std::optional<QString>("2,5") << qint64(0) << invalidReturn;
        QTest::newRow("empty") << "8690002" << std::optional<QString>("") << qint64(0) << invalidReturn;
        QTest::newRow("letters") << "8690002" << std::optional<QString>("beş") << qint64(0) << invalidReturn;
        QTest::newRow("too large") << "8690002" << std::optional<QString>("99999999999999999999") << qint64(0)
                                   << invalidReturn;
        QTest::newRow("cancelled") << "8690002" << std::optional<QString>() << qint64(0) << invalidReturn;
    }

    void returns()
    {
        QFETCH(QString, barcode);
        QFETCH(std::optional<QString>, answer);
        QFETCH(qint64, change);
        Entry e;
        // The test expects every product to start with 20 in stock, as stockOf is compared with 20
        // + change.
        e.shop.addProduct(u"Çay"_s, u"8690001"_s, lira("3"), lira("2"), 20);
        e.shop.addProduct(u"Şeker"_s, u"8690002"_s, lira("30"), lira("25"), 20);
        e.shop.addProduct(u"Kahve"_s, u"86'03"_s, lira("90"), lira("70"), 20);
        // Taken before the window opens, so nothing the window does is in the snapshot.
        const QVector<Product> before = storedProducts(e.db());
        QVERIFY(e.open());
        e.dialogs.answerInput(answer);
        e.typeBarcode(barcode);
        QTest::keyClick(e.form->seriNumarasi, Qt::Key_Return);

        // Exactly the question and the result, with no further message.
        QCOMPARE(e.dialogs.shown.size(), 2);
        QTEST(e.dialogs.last(), "message");
        QCOMPARE(stockOf(e.shop, barcode), 20 + change);
        QVector<Product> expected = before;
        for (Product& p : expected)
            if (p.barcode == barcode)
                p.stock += change;
        const QVector<Product> after = storedProducts(e.db());
        for (int i = 0; i < after.size(); ++i)
            QCOMPARE(after[i].stock, expected[i].stock);
        // A return never adds a row.
        QCOMPARE(after.size(), before.size());
        QVERIFY(e.isEmpty());
        QCOMPARE(e.focused(), u"seriNumarasi"_s);
        // The flag is cleared and the products dataset is left unfiltered and in Browse, so no
        // filter or edit from the look-up remains.
        QVERIFY(!e.form->barkodSorgulandi);
        QVERIFY(!e.db().tableUrunler.filtered());
        QCOMPARE(e.db().tableUrunler.state(), Dataset::State::Browse);
    }

    // The row the save writes, field by field; the group is the one at the chosen position,
    // whatever its number.
    void storesTheNewProduct()
    {
        Entry e;
        const qint64 gone = addGroup(e.db(), u"Eski"_s);
        addGroup(e.db(), u"Gıda"_s);
        const qint64 icecek = addGroup(e.db(), u"İçecek"_s);
        // With the first group deleted, the numbers of the two that remain no longer follow their
        // positions in the combo. Choosing position 1 must therefore store İçecek's own number.
        e.db().baglanti.exec(u"DELETE FROM Kategoriler WHERE KategoriNo = %1"_s.arg(gone));
        QVERIFY(e.open());
        TFormUrunKayit* f = e.form;
        e.fillNewProduct(u"8690009"_s);
        e.chooseGroup(1);
        // KategoriNo takes the chosen group's number when the group is activated, before any save.
        QCOMPARE(f->KategoriNo->text(), QString::number(icecek));
        e.save();

        // A single confirmation and no other message.
        QCOMPARE(e.dialogs.shown, QStringList{"Yeni Stok Kaydedildi."});
        const QVector<Product> stored = storedProducts(e.db());
        QCOMPARE(stored.size(), 1);
        const Product& p = stored.first();
        QCOMPARE(p.barcode, u"8690009"_s);
        QCOMPARE(p.name, u"Çay"_s);
        // The hidden description is stored as an empty string.
        QCOMPARE(p.description, QString());
        QCOMPARE(p.group.toLongLong(), icecek);
        QCOMPARE(p.groupName, u"İçecek"_s);
        QCOMPARE(p.producer.toLongLong(), 0);
        // The hidden producer is stored as 0, not null, while the expiry stays null.
        QVERIFY(!p.producer.isNull());
        QVERIFY(p.expiry.isNull());
        QCOMPARE(p.stock, 12);
        QCOMPARE(p.purchase, u"2,5"_s);
        QCOMPARE(p.sale, u"3,75"_s);
        // The second price column gets the same value as the sale price.
        QCOMPARE(p.secondPrice, u"3,75"_s);
        QVERIFY(e.isEmpty());
        QCOMPARE(e.focused(), u"seriNumarasi"_s);
        // After a save the window is cleared and the flag reset, as after a return.
        QVERIFY(!f->barkodSorgulandi);
    }

    void barcodeLength_data()
    {
        QTest::addColumn<QString>("barcode");
        QTest::addColumn<bool>("accepted");
        // At least three characters are needed; letters are accepted.
        QTest::newRow("two characters") << "12" << false;
        QTest::newRow("100") << "100" << true;
        QTest::newRow("ABC") << "ABC" << true;
    }

    void barcodeLength()
    {
        QFETCH(QString, barcode);
        QFETCH(bool, accepted);
        Entry e;
        addGroup(e.db(), u"Gıda"_s);
        QVERIFY(e.open());
        e.fillNewProduct(barcode);
        e.save();
        if (accepted) {
            QCOMPARE(e.dialogs.shown, QStringList{"Yeni Stok Kaydedildi."});
            QCOMPARE(storedProducts(e.db()).value(0).barcode, barcode);
        } else {
            QCOMPARE(e.dialogs.shown,
                     QStringList{"Lütfen Geçerli Bir BARKOD No Giriniz. En az üç basamaklı olmalı, Örn. ( 100 )"});
            QCOMPARE(e.focused(), u"seriNumarasi"_s);
            // The whole barcode is selected, so the next typing replaces it.
            QCOMPARE(e.form->seriNumarasi->selectedText(), barcode);
            QVERIFY(storedProducts(e.db()).isEmpty());
        }
    }

    // Each check in turn: its message, where the focus goes, and nothing written or cleared.
    void saveChecks_data()
    {
        QTest::addColumn<QString>("blank");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focused");

        // Temizle clears everything; the barcode is checked first, so only its message appears.
        QTest::newRow("everything: the barcode first")
            << "all" << "Lütfen Geçerli Bir BARKOD No Giriniz. En az üç basamaklı olmalı, Örn. ( 100 )"
            << "seriNumarasi";
        QTest::newRow("name") << "urunAdi" << "Lütfen Stok Adını Giriniz." << "urunAdi";
        QTest::newRow("group") << "group" << "Lütfen Bir Kategori Seçiniz." << "ComboKategoriler";
        QTest::newRow("stock") << "stoktakiBirimMiktari" << "Lütfen Stok Miktarını Giriniz." << "stoktakiBirimMiktari";
        QTest::newRow("purchase price") << "birimAlisFiyati" << "Lütfen Alış Fiyatını Giriniz." << "birimAlisFiyati";
        QTest::newRow("sale price") << "birimSatisFiyati" << "Lütfen Satış Fiyatını Giriniz." << "birimSatisFiyati";
        QTest::newRow("group deleted meanwhile") << "deleted group" << "Lütfen Geçerli Bir Kategori No Giriniz."
                                                 << "ComboKategoriler";
    }

    void saveChecks()
    {
        QFETCH(QString, blank);
        Entry e;
        const qint64 group = addGroup(e.db(), u"Gıda"_s);
        QVERIFY(e.open());
        TFormUrunKayit* f = e.form;
        e.fillNewProduct();
        if (blank == QLatin1String("all")) {
            f->TemizleClick();
        } else if (blank == QLatin1String("group")) {
            // Both the combo and the hidden number are cleared, so neither can supply a group.
            f->ComboKategoriler->setCurrentIndex(-1);
            f->KategoriNo->clear();
        } else if (blank == QLatin1String("deleted group")) {
            // The group is removed after the window has loaded it, so the combo still offers it
            // but its number no longer exists.
            e.db().baglanti.exec(u"DELETE FROM Kategoriler WHERE KategoriNo = %1"_s.arg(group));
        } else {
            // The row's first column is the object name of the field to clear.
            f->findChild<QLineEdit*>(blank)->clear();
        }
        // Kept so that the test can show a refused save clears nothing.
        const QString nameBefore = f->urunAdi->text();
        e.save();

        // Exactly one message, since the checks stop at the first that fails.
        QCOMPARE(e.dialogs.shown.size(), 1);
        QTEST(e.dialogs.last(), "message");
        QTEST(e.focused(), "focused");
        QVERIFY(storedProducts(e.db()).isEmpty());
        // Browse state means no insert was left pending.
        QCOMPARE(e.db().tableUrunler.state(), Dataset::State::Browse);
        QCOMPARE(f->urunAdi->text(), nameBefore);
    }

    // A quantity or price that is no number is refused by name before anything is written; so
    // is a fraction of a unit. The row stored after mending it is the only one.
    void numbersRefused_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");

        QTest::newRow("stock in letters") << "stoktakiBirimMiktari" << "on iki"
                                          << "Stoktaki Miktarı bir sayı olmalıdır (Örn. 12). Kayıt yapılmadı.";
        // The key filter lets "5,25" be typed (see stockKeyFilter), but the save refuses a
        // fractional unit.
        QTest::newRow("fractional stock")
            << "stoktakiBirimMiktari" << "5,25"
            << "Stoktaki Miktarı tam sayı olmalıdır; stok adedi kesirli olamaz (Örn. 5). Kayıt yapılmadı.";
        // A dot is not taken as the decimal separator for a price.
        QTest::newRow("purchase price with a dot") << "birimAlisFiyati" << "2.5"
                                                   << "Birim Alış Fiyatı bir tutar olmalıdır (Örn. 12,50). Kayıt yapılmadı.";
        QTest::newRow("sale price in letters") << "birimSatisFiyati" << "üç lira"
                                               << "Birim Satış Fiyatı bir tutar olmalıdır (Örn. 12,50). Kayıt yapılmadı.";
        QTest::newRow("sale price with two commas") << "birimSatisFiyati" << "3,7,5"
                                                    << "Birim Satış Fiyatı bir tutar olmalıdır (Örn. 12,50). Kayıt yapılmadı.";
    }

    void numbersRefused()
    {
        QFETCH(QString, field);
        QFETCH(QString, text);
        Entry e;
        addGroup(e.db(), u"Gıda"_s);
        QVERIFY(e.open());
        TFormUrunKayit* f = e.form;
        e.fillNewProduct();
        auto* edit = f->findChild<QLineEdit*>(field);
        edit->setText(text);
        e.save();

        QCOMPARE(e.dialogs.shown.size(), 1);
        QTEST(e.dialogs.last(), "message");
        QCOMPARE(e.focused(), field);
        // The bad text is left selected so it can be typed over.
        QCOMPARE(edit->selectedText(), text);
        QVERIFY(storedProducts(e.db()).isEmpty());
        QCOMPARE(e.db().tableUrunler.state(), Dataset::State::Browse);

        // The same value that fillNewProduct typed, so the row can be checked against 12, "2,5"
        // and "3,75".
        const QString mended = field == QLatin1String("stoktakiBirimMiktari") ? u"12"_s
                               : field == QLatin1String("birimAlisFiyati")    ? u"2,5"_s
                                                                                : u"3,75"_s;
        edit->setText(mended);
        e.save();
        QCOMPARE(e.dialogs.last(), u"Yeni Stok Kaydedildi."_s);
        const QVector<Product> stored = storedProducts(e.db());
        // One row, so the refused save left nothing behind for the second save to post.
        QCOMPARE(stored.size(), 1);
        QCOMPARE(stored.first().stock, 12);
        QCOMPARE(stored.first().purchase, u"2,5"_s);
        QCOMPARE(stored.first().sale, u"3,75"_s);
    }

    // A name too long for its column is refused by the data layer; no row is left to be
    // posted by the next write.
    void overlongNameLeavesNoRow()
    {
        Entry e;
        addGroup(e.db(), u"Gıda"_s);
        QVERIFY(e.open());
        e.fillNewProduct();
        // 51 characters; the data layer's message names the UrunAdi column.
        e.form->urunAdi->setText(QString(51, u'x'));
        e.save();
        QCOMPARE(e.dialogs.shown.size(), 1);
        QVERIFY(e.dialogs.last().contains(u"UrunAdi"_s));
        QCOMPARE(e.db().tableUrunler.state(), Dataset::State::Browse);
        e.form->urunAdi->setText(u"Çay"_s);
        // After the name is shortened, the save stores exactly one row rather than two.
        e.save();
        QCOMPARE(storedProducts(e.db()).size(), 1);
    }

    // Going straight to "Kaydet" after a known barcode is a return, not a second product.
    void kaydetLooksUpAnUncheckedBarcode_data()
    {
        QTest::addColumn<QString>("barcode");
        QTest::addColumn<int>("products");
        QTest::newRow("known barcode: a return") << "8690001" << 1;
        QTest::newRow("new barcode: saved") << "8690002" << 2;
    }

    void kaydetLooksUpAnUncheckedBarcode()
    {
        QFETCH(QString, barcode);
        QFETCH(int, products);
        Entry e;
        addGroup(e.db(), u"Gıda"_s);
        e.shop.addProduct(u"Çay"_s, u"8690001"_s, lira("3"));
        QVERIFY(e.open());
        TFormUrunKayit* f = e.form;
        // "99" is new, so the Return inside fillNewProduct looks it up and sets the flag.
        e.fillNewProduct(u"99"_s);
        f->seriNumarasi->setFocus();
        // Replacing the text clears the flag, so the save has to look the barcode up itself.
        f->seriNumarasi->setText(barcode);
        QVERIFY(!f->barkodSorgulandi);
        if (products == 1)
            e.dialogs.answerInput(u"2"_s);
        e.save();
        QCOMPARE(storedProducts(e.db()).size(), products);
        // The known barcode gets the answer 2 added, making 22; a new barcode leaves the existing
        // product at 20 and adds a second row.
        QCOMPARE(stockOf(e.shop, u"8690001"_s), products == 1 ? 22 : 20);
        // The window is cleared in both cases.
        QVERIFY(e.isEmpty());
    }

    void stockKeyFilter_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("text");

        // A comma is allowed once and not first; letters and a minus are dropped. Going by the row
        // names, the marks in the data stand for backspace and a move to the start of the text.
        QTest::newRow("a fraction can be typed") << "5,25" << "5,25";
        QTest::newRow("no leading comma") << ",5" << "5";
        QTest::newRow("no second comma") << "5,2,5" << "5,25";
        QTest::newRow("no letters") << "1a2" << "12";
        QTest::newRow("no minus") << "-5" << "5";
        QTest::newRow("backspace") << "12⌫" << "1";
        QTest::newRow("comma at the start") << "12⇤," << "12";
    }

    void stockKeyFilter()
    {
        QFETCH(QString, keys);
        Entry e;
        QVERIFY(e.open());
        e.form->stoktakiBirimMiktari->setFocus();
        // play turns the data's key string into key presses on the field.
        play(e.form->stoktakiBirimMiktari, keys);
        QTEST(e.form->stoktakiBirimMiktari->text(), "text");
    }

    void stockPaste_data()
    {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("text");

        // A pasted text is taken whole or refused whole; "1.250" passes, while text holding
        // letters or a minus leaves the field empty.
        QTest::newRow("a quantity") << "1.250" << "1.250";
        QTest::newRow("letters refused whole") << "12 adet" << "";
        QTest::newRow("a minus refused whole") << "-5" << "";
    }

    void stockPaste()
    {
        QFETCH(QString, pasted);
        Entry e;
        QVERIFY(e.open());
        e.form->stoktakiBirimMiktari->setFocus();
        pasteText(e.form->stoktakiBirimMiktari, pasted);
        QTEST(e.form->stoktakiBirimMiktari->text(), "text");
    }

    void barcodeColours()
    {
        Entry e;
        QVERIFY(e.open());
        QLineEdit* barcode = e.form->seriNumarasi;
        // Dark green with yellow text while the barcode has focus.
        QCOMPARE(barcode->palette().color(QPalette::Base), QColor(Qt::darkGreen));
        QCOMPARE(barcode->palette().color(QPalette::Text), QColor(Qt::yellow));
        e.form->urunAdi->setFocus();
        // Red when the focus leaves it; the text stays yellow.
        QCOMPARE(barcode->palette().color(QPalette::Base), QColor(Qt::red));
        QCOMPARE(barcode->palette().color(QPalette::Text), QColor(Qt::yellow));
        barcode->setFocus();
        QCOMPARE(barcode->palette().color(QPalette::Base), QColor(Qt::darkGreen));
    }

    // The calculator wants a group first; a second press brings the open one forward.
    void calculatorButton()
    {
        Entry e;
        addGroup(e.db(), u"Gıda"_s);
        QVERIFY(e.open());
        // Called directly rather than by a click; with no group chosen it shows one message and
        // sends the focus to the combo.
        e.form->buttonSatisFiyatiHesabiClick();
        QCOMPARE(e.dialogs.shown, QStringList{"Lütfen Önce Ürün Kategorisini Seçin."});
        QCOMPARE(e.focused(), u"ComboKategoriler"_s);
        e.chooseGroup(0);
        e.form->buttonSatisFiyatiHesabiClick();
        // fiyatHesabi holds the open calculator; the QPointer shows whether it was later deleted.
        QPointer<TformSatisFiyatiHesabi> calculator = e.form->fiyatHesabi;
        QVERIFY(calculator && calculator->isVisible());
        e.form->buttonSatisFiyatiHesabiClick();
        // The second press reuses the same calculator: there is still one child of that type and
        // no extra dialog.
        QCOMPARE(e.form->fiyatHesabi, calculator);
        QCOMPARE(e.form->findChildren<TformSatisFiyatiHesabi*>().size(), 1);
        QCOMPARE(e.dialogs.shown.size(), 1);
        e.form->close();  // closes its calculator first
        // After the window closes, the calculator is either deleted or hidden.
        QVERIFY(!calculator || !calculator->isVisible());
    }

    void wideScreen_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<QPoint>("shift");
        QTest::newRow("1152: as designed") << 1152 << QPoint(0, 0);
        // At wider screens every moved widget is expected at its designed position plus this
        // offset.
        QTest::newRow("1280") << 1280 << QPoint(154, 22);
        QTest::newRow("1366") << 1366 << QPoint(164, 23);
    }

    void wideScreen()
    {
        QFETCH(int, width);
        QFETCH(QPoint, shift);
        QVector<QPoint> designed;
        QVector<QPoint> hidden;
        // The eighteen widgets expected to move; the hidden description and group number keep
        // their places.
        const auto moved = [](TFormUrunKayit* f) {
            return QVector<QWidget*>{f->baslik, f->barkodResmi, f->barkodLabel, f->seriNumarasi, f->urunAdiLabel, f->urunAdi,
                                     f->grupLabel, f->ComboKategoriler, f->miktarLabel, f->stoktakiBirimMiktari, f->alisFiyatiLabel,
                                     f->birimAlisFiyati, f->satisFiyatiLabel, f->birimSatisFiyati, f->kaydet, f->Temizle,
                                     f->kapatButton, f->buttonSatisFiyatiHesabi};
        };
        {
            // This first window lives in its own scope, so it is deleted and the open-window flag
            // cleared before the screen override is replaced.
            Entry e;
            QVERIFY(e.open());
            for (QWidget* w : moved(e.form))
                designed << w->pos();
            hidden << e.form->UrunAciklamasi->pos() << e.form->KategoriNo->pos();
        }
        // Replaces the override, so the second window is laid out for the new width.
        screen.emplace(width);
        Entry e;
        QVERIFY(e.open());
        const QVector<QWidget*> widgets = moved(e.form);
        QCOMPARE(widgets.size(), 18);
        for (int i = 0; i < widgets.size(); ++i)
            QCOMPARE(widgets[i]->pos(), designed[i] + shift);
        QCOMPARE(e.form->UrunAciklamasi->pos(), hidden[0]);
        QCOMPARE(e.form->KategoriNo->pos(), hidden[1]);
    }

    void closes()
    {
        Entry e;
        QVERIFY(e.open());
        // Filters set on four shared datasets, including the sales table, which the window does
        // not show. Closing must clear all four.
        const std::pair<Dataset*, QString> filters[] = {{&e.db().tableUrunler, "[UrunNo]=1"},
                                                        {&e.db().tableKategoriler, "[KategoriNo]=1"},
                                                        {&e.db().tableUreticiler, "[UreticiNo]=1"},
                                                        {&e.db().tableSatislar, "[SatisNo]=-1"}};
        for (const auto& [shared, filter] : filters) {
            shared->setFilter(filter);
            shared->setFiltered(true);
        }
        QSignalSpy closed(e.form.data(), &WorkWindow::closed);
        // Escape in any field closes the window; the closed signal fires once and the open-window
        // flag is cleared.
        QTest::keyClick(e.form->urunAdi, Qt::Key_Escape);
        QCOMPARE(closed.count(), 1);
        QVERIFY(!acikFormVar);
        for (const auto& [shared, filter] : filters)
            QVERIFY(!shared->filtered());
    }

private:
    // Optional, so that it can be reset between slots and replaced in the middle of wideScreen.
    std::optional<ScreenOverride> screen;
};

// Supplies the test program's main for this class.
DUKKANO_TEST_MAIN(TestUrunKayit)

#include "test_urunkayit.moc"
