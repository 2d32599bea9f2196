// The main window: its menu and tool bar, the one-work-window rule behind every command, the
// menu's shortcuts from any window, exit, and the start-up timer.
#include "Mdiunit.h"

#include "Barkodum.h"
#include "DataGrid.h"
#include "ImageList.h"
#include "Money.h"
#include "ProgramState.h"
#include "SettingsKey.h"
#include "TestSupport.h"
#include "ReportPreview.h"
#include "SatisRaporuS.h"
#include "UrunBilgileriD.h"
#include "UrunSatis.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>

using namespace Qt::Literals::StringLiterals;

using namespace dukkano;
using dukkano::test::ScriptedDialogs;
using dukkano::test::TempShop;
using dukkano::test::typeText;

namespace {

// A shop, scripted dialogs and the main window on screen, as the program has them after start.
struct Program {
    // Declared before the form because members are built in declaration order and the form's
    // initializer reads shop.db(); below the form, the form would be handed a database not yet
    // built. It is also destroyed last, after the form.
    TempShop shop;
    // Declared before the form, so it exists for the form's whole life and outlives it on
    // destruction. Each test reads what was shown from dialogs.shown and dialogs.captions.
    ScriptedDialogs dialogs;
    TMdiForm form{shop.db()};

    // Several checks depend on the main window being on screen, such as the low-stock banner's
    // visibility and the window becoming active.
    Program() { form.show(); }

    // Finds a menu item by object name anywhere under the form. A missing name stops the whole run
    // through qFatal instead of returning null, so callers dereference the result without checking
    // it.
    QAction* item(const QString& name)
    {
        auto* action = form.findChild<QAction*>(name);
        if (!action)
            qFatal("no menu item %s", qPrintable(name));
        return action;
    }
};

// QIcon offers no comparison of its own, so both icons are rendered at the image list's square
// size and compared as images, pixel by pixel.
QImage picture(const QIcon& icon)
{
    return icon.pixmap(imageList1Size, imageList1Size).toImage();
}

// The items a user can reach by opening the menus of the menu bar.
QStringList reachableInMenuBar(const QList<QAction*>& actions)
{
    // Walks the menu bar depth first. A hidden entry is skipped together with its whole submenu,
    // so an item under the hidden "Yeni" menu counts as unreachable even if the item itself is
    // visible.
    QStringList names;
    for (QAction* action : actions) {
        if (!action->isVisible())
            continue;
        names << action->objectName();
        if (action->menu())
            names << reachableInMenuBar(action->menu()->actions());
    }
    return names;
}

// The one report preview the main window shows, all its pages prepared; null when none or more.
report::ReportPreview* onlyPreview(TMdiForm& form)
{
    // With zero or several previews it returns null, so a stray preview left by an earlier step
    // fails the caller. All pages are prepared first, so the page list read afterwards is
    // complete.
    const auto previews = form.findChildren<report::ReportPreview*>();
    if (previews.size() != 1)
        return nullptr;
    previews.front()->prepareAll();
    return previews.front();
}

// Collects, page by page and in order, the text of every object named for the product-name field.
// Three labels for "Çay", "Şeker" and "Un" give those three names in that order.
QStringList printedNames(const report::ReportPreview* preview)
{
    QStringList names;
    for (const report::PreparedPage& page : preview->report().pages)
        for (const report::PreparedText* t : page.textsOf(u"frxDBDatasetURUNLERUrunAdi"_s))
            names << t->text;
    return names;
}

// Searches top-level widgets rather than the form's children because the sale window is a window
// of its own. Invisible ones are dropped, so a closed window that has not yet been deleted is not
// counted.
QList<TFormUrunSatis*> shownSaleWindows()
{
    QList<TFormUrunSatis*> windows;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* sale = qobject_cast<TFormUrunSatis*>(w); sale && sale->isVisible())
            windows << sale;
    }
    return windows;
}

// Every command under the one-work-window rule, with its rule: A checks its item, B does not,
// C previews a report.
const QList<std::pair<QString, char>> guardedItems = {
    {"MenuYeniUrun", 'A'}, {"MenuYeniUretici", 'A'}, {"MenuYeniMusteri", 'A'},
    {"MenuUrunSatis", 'A'}, {"MenuUrunSatisIptali", 'A'}, {"MenuBugununSatislari", 'A'},
    {"menuUrunBilgileriD", 'A'}, {"MenuTumSatislar", 'A'}, {"MenuAylikOdemeler", 'A'},
    {"menuMusteriBilgileriD", 'A'}, {"MenuSatisAyrintilari", 'A'}, {"MenuYeniKategori", 'A'},
    {"menuKategoriBilgileriD", 'A'}, {"menuFiyatDegisiklikleri", 'A'}, {"Masraflar1", 'B'},
    {"MenuFrmBarkod", 'B'}, {"menuMBorclari", 'C'}, {"menuSatisRaporlari", 'A'},
    {"menuUreticiBilgileriD", 'A'},
};

} // namespace

// Each test builds its own shop and main window, so no window or database carries over from one
// test to the next. Only the globals need resetting, and init does that.
class TestMdiunit : public QObject {
    Q_OBJECT

private slots:
    // QtTest calls this before every test function and every data row. acikFormVar and the stored
    // login are globals shared by all windows, so one test leaving acikFormVar true would make the
    // next test's commands refused.
    void init()
    {
        acikFormVar = false;
        kayitliKullaniciAdi.clear();
        kayitliSifre.clear();
    }

    // Each row's tag is the item's object name. An icon of -1 means the item has no icon, and
    // "shown" means the item can be reached through visible menus.
    void menuItems_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("hint");
        QTest::addColumn<QString>("shortcut");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<int>("icon");

        // Under the hidden "Yeni" and "Satışlar" menus nothing is shown.
        QTest::newRow("MenuYeniUrun") << "Stok Ekle && İADE" << "Stok Ekle && İADE" << "Ctrl+U" << false << 0;
        QTest::newRow("MenuYeniUretici") << "Üretici" << "Yeni Üretici" << "" << false << 1;
        QTest::newRow("MenuYeniMusteri") << "Müşteri" << "Yeni Müşteri" << "Ctrl+M" << false << 9;
        // Carries Ctrl+C but has neither a hint nor an icon.
        QTest::newRow("RestorantCafe") << "Restorant & Cafe" << "" << "Ctrl+C" << false << -1;
        QTest::newRow("MenuCikis") << "Çıkış" << "" << "" << false << 7;
        QTest::newRow("MenuUrunSatis") << "Ürün Satış-POS" << "Ürün Satış-POS" << "Ctrl+S" << false << 2;
        QTest::newRow("MenuUrunSatisIptali") << "Stok Satış İptali" << "Stok Satış İptali" << "Ctrl+X" << false << 3;
        // Its Ctrl+C belongs to "Restorant & Cafe", the first item bearing it.
        QTest::newRow("MenuBugununSatislari") << "Günün Özeti" << "" << "" << false << 4;
        QTest::newRow("menuUrunBilgileriD") << "Stok Detay" << "Stok Detay" << "" << false << 5;
        QTest::newRow("menuGazeteSatislari") << "Gazete Satışları" << "" << "" << false << -1;
        QTest::newRow("menuUrunlereGoreS") << "Ürünlere Göre Satışlar" << "" << "" << false << 17;
        QTest::newRow("MenuTumSatislar") << "Satış Detay" << "Satış Detay" << "" << false << 6;
        // Shares picture 1 with "Üretici".
        QTest::newRow("MenuAylikOdemeler") << "Cari Liste ve Borç" << "Cari Liste ve Borç" << "" << true << 1;
        QTest::newRow("menuMusteriBilgileriD") << "Cari Listesi" << "" << "" << false << 20;
        QTest::newRow("MenuSatisAyrintilari") << "Satış Ayrıntıları" << "Satış Ayrıntıları" << "" << true << 38;
        QTest::newRow("MenuYeniKategori") << "Grup Ekle" << "" << "" << true << 40;
        QTest::newRow("menuKategoriBilgileriD") << "Grup Bilgileri " << "" << "" << true << 41;
        QTest::newRow("menuFiyatDegisiklikleri") << "Toplu Fiyat Değişiklikleri" << "" << "" << false << 8;
        QTest::newRow("Masraflar1") << "Masraflar && Giderler" << "" << "" << true << 30;
        QTest::newRow("MenuFrmBarkod") << "Barkod BAS" << "Barkod BAS" << "" << false << 26;
        // The hint is pinned exactly as the item carries it, even though it differs from the
        // caption.
        QTest::newRow("menuMBorclari") << "Müşteri Borçları Raporu" << "Müşteri Raporları Raporu" << "" << true << 33;
        QTest::newRow("menuSatisRaporlari") << "Satışlar Raporu" << "Satış Raporu" << "" << true << 29;
        QTest::newRow("mrnlerRaporu1") << "Tüm Ürünler Raporu" << "" << "" << true << 23;
        QTest::newRow("BarkodTasarla1") << "Barkod Tasarım ve Dizayn" << "" << "" << true << 12;
        QTest::newRow("menuUreticiBilgileriD") << "Mağaza için Fiş Ayarı" << "" << "" << true << 34;
        QTest::newRow("VeritabannYedekle1") << "Veritabanını Yedekle" << "" << "" << true << 37;
        QTest::newRow("MenuArkaPlanResmi") << "Arka Plan Resmi" << "" << "" << true << 21;
        QTest::newRow("menuResimSec") << "Resim Seç" << "Arka Plan Resmi Seç" << "" << true << 18;
        QTest::newRow("menuResimGosterme") << "Resim Gösterme" << "" << "" << true << -1;
        QTest::newRow("menuAcilisSifresi") << "Açılış Şifresi" << "" << "" << true << 36;
        QTest::newRow("dukkanoyardim") << "Yardım Konuları" << "" << "" << true << 42;
        QTest::newRow("programHakknda1") << "Program Hakkında" << "" << "" << true << 19;
    }

    // When an item has a shortcut, it must be an application-wide one so it also works from other
    // top-level windows. Otherwise only its absence is checked.
    void menuItems()
    {
        QFETCH(QString, caption);
        QFETCH(QString, hint);
        QFETCH(QString, shortcut);
        QFETCH(bool, shown);
        QFETCH(int, icon);
        Program program;
        QAction* item = program.item(QString::fromUtf8(QTest::currentDataTag()));

        QCOMPARE(item->text(), caption);
        QCOMPARE(item->statusTip(), hint);
        QCOMPARE(item->shortcut(), QKeySequence(shortcut));
        if (!shortcut.isEmpty())
            QCOMPARE(item->shortcutContext(), Qt::ApplicationShortcut);
        // Visibility is judged by what a user can reach from the bar, not by the item's own
        // isVisible flag.
        QCOMPARE(reachableInMenuBar(program.form.menuBar()->actions()).contains(item->objectName()), shown);
        if (icon < 0) {
            QVERIFY(item->icon().isNull());
        } else {
            // The image list entry must offer exactly one size, the list's square size, before its
            // pixels are compared with the item's icon.
            QCOMPARE(program.form.simgeler.value(icon).availableSizes(),
                     QList<QSize>{QSize(imageList1Size, imageList1Size)});
            QCOMPARE(picture(item->icon()), picture(program.form.simgeler.value(icon)));
        }
    }

    void menus_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QStringList>("items");

        QTest::newRow("MenuYeni") << "Yeni" << QStringList{"MenuYeniUrun", "MenuYeniMusteri", "RestorantCafe", "MenuCikis"};
        QTest::newRow("MenuSatislar") << "Satışlar"
            << QStringList{"MenuUrunSatis", "MenuUrunSatisIptali", "N1", "MenuBugununSatislari",
                           "menuUrunBilgileriD", "menuUrunlereGoreS", "N7", "MenuTumSatislar"};
        QTest::newRow("MenuMusteriTakip") << "   Cari Takip   " << QStringList{"MenuAylikOdemeler", "MenuSatisAyrintilari"};
        QTest::newRow("MenuDegisiklikler") << "   Seçenekler   "
            << QStringList{"MenuYeniKategori", "menuKategoriBilgileriD", "Masraflar1"};
        QTest::newRow("Raporlar1") << "   Raporlar   " << QStringList{"menuMBorclari", "menuSatisRaporlari", "mrnlerRaporu1"};
        QTest::newRow("Ayarlar1") << "Ayarlar"
            << QStringList{"BarkodTasarla1", "menuUreticiBilgileriD", "VeritabannYedekle1",
                           "MenuArkaPlanResmi", "menuAcilisSifresi"};
        QTest::newRow("MenuArkaPlanResmi") << "Arka Plan Resmi" << QStringList{"menuResimSec", "menuResimGosterme"};
        QTest::newRow("menuYardim") << "   Yardım   " << QStringList{"dukkanoyardim", "programHakknda1"};
    }

    // Compares the menu's full ordered list of action object names, so an entry that is added,
    // removed or moved fails. Titles are compared exactly, including their padding blanks.
    void menus()
    {
        QFETCH(QString, caption);
        QFETCH(QStringList, items);
        Program program;
        auto* menu = program.form.findChild<QMenu*>(QString::fromUtf8(QTest::currentDataTag()));
        QVERIFY(menu);

        QCOMPARE(menu->title(), caption);
        QStringList names;
        for (QAction* action : menu->actions())
            names << action->objectName();
        QCOMPARE(names, items);
    }

    // The hidden "Yeni" and "Satışlar" menus drop out, and the rest appear in the bar's own order
    // under a right-to-left layout.
    void menuBarShowsTheVisibleMenusRightToLeft()
    {
        Program program;
        QMenuBar* bar = program.form.menuBar();
        QStringList captions;
        for (QAction* action : bar->actions()) {
            if (action->isVisible())
                captions << action->text();
        }
        QCOMPARE(captions, (QStringList{"   Cari Takip   ", "   Seçenekler   ", "   Raporlar   ",
                                        "Ayarlar", "   Yardım   "}));
        QCOMPARE(bar->layoutDirection(), Qt::RightToLeft);
    }

    void toolBar_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("hint");
        QTest::addColumn<int>("icon");
        QTest::addColumn<QString>("item");

        QTest::newRow("stokEkleButonu") << "Stok Ekle && İADE" << "Stok Ekle && İADE" << 0 << "MenuYeniUrun";
        QTest::newRow("musteriButonu") << "Müşteri" << "Yeni Müşteri" << 9 << "MenuYeniMusteri";
        QTest::newRow("urunSatisButonu") << "Ürün Satış-POS" << "Ürün Satış-POS" << 2 << "MenuUrunSatis";
        QTest::newRow("satisIptaliButonu") << "Stok Satış İptali" << "Stok Satış İptali" << 3 << "MenuUrunSatisIptali";
        QTest::newRow("gununOzetiButonu") << "Günün Özeti" << "" << 4 << "MenuBugununSatislari";
        QTest::newRow("satisDetayButonu") << "Satış Detay" << "Satış Detay" << 6 << "MenuTumSatislar";
        QTest::newRow("stokDetayButonu") << "Stok Detay" << "Stok Detay" << 5 << "menuUrunBilgileriD";
        QTest::newRow("cikisButonu") << "Çıkış" << "" << 7 << "MenuCikis";
    }

    // With acikFormVar set, every guarded item refuses. This proves that a click goes through the
    // menu item and its guard and that the item fires exactly once.
    void toolBar()
    {
        QFETCH(QString, caption);
        QFETCH(QString, hint);
        QFETCH(int, icon);
        QFETCH(QString, item);
        Program program;
        auto* button = program.form.aracCubugu->findChild<QToolButton*>(QString::fromUtf8(QTest::currentDataTag()));
        QVERIFY(button);

        QCOMPARE(button->text(), caption);
        QCOMPARE(button->toolTip(), hint);
        QCOMPARE(picture(button->icon()), picture(program.form.simgeler.value(icon)));
        // Fixed at 96 by 72, with the text under the icon.
        QCOMPARE(button->size(), QSize(96, 72));
        QCOMPARE(button->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);

        // The button runs its menu item, guard and all.
        acikFormVar = true;
        QSignalSpy ran(program.item(item), &QAction::triggered);
        // Answering no to the exit question keeps the program, and so the test, running.
        if (item == "MenuCikis")
            program.dialogs.answerQuestion(false);
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(ran.count(), 1);
        QCOMPARE(program.dialogs.shown, item == "MenuCikis"
                     ? QStringList{"Çıkış Yapmak İstediğinizden Emin misiniz ?"}
                     : QStringList{acikFormMesaji});
    }

    void toolBarHasSeparatorsAroundEveryButton()
    {
        Program program;
        QStringList layout;
        for (QAction* action : program.form.aracCubugu->actions()) {
            // The separator branch comes first, so a widget that is not a tool button is never
            // dereferenced.
            auto* button = qobject_cast<QToolButton*>(program.form.aracCubugu->widgetForAction(action));
            layout << (action->isSeparator() ? u"|"_s : button->objectName());
        }
        QCOMPARE(layout, (QStringList{"|", "stokEkleButonu", "|", "musteriButonu", "|", "urunSatisButonu", "|",
                                      "satisIptaliButonu", "|", "gununOzetiButonu", "|", "satisDetayButonu", "|",
                                      "stokDetayButonu", "|", "cikisButonu", "|"}));
    }

    // Every guarded item expects the refusal. The second list holds items with no guard, and items
    // that show nothing blocking.
    void commandsWhileWorkWindowOpen_data()
    {
        QTest::addColumn<bool>("refused");
        for (const auto& [name, rule] : guardedItems)
            QTest::newRow(qPrintable(name)) << true;
        // No guard, or no action at all: never refused.
        for (const char* name : {"BarkodTasarla1", "VeritabannYedekle1",
                                 "menuAcilisSifresi", "menuResimSec", "dukkanoyardim",
                                 "programHakknda1", "RestorantCafe", "menuUrunlereGoreS",
                                 "menuGazeteSatislari"})
            QTest::newRow(name) << false;
    }

    void commandsWhileWorkWindowOpen()
    {
        QFETCH(bool, refused);
        Program program;
        QAction* item = program.item(QString::fromUtf8(QTest::currentDataTag()));
        const auto windowsBefore = QApplication::topLevelWidgets().size();
        acikFormVar = true;
        // Backup and picture choice open a file chooser. Answering with no file stops those
        // commands there.
        const bool choosesAFile = item == program.form.VeritabannYedekle1 || item == program.form.menuResimSec;
        if (choosesAFile)
            program.dialogs.answerFile(std::nullopt);

        item->trigger();

        // Whether refused or not, the item stays unchecked, acikFormVar stays set, and no MDI
        // sub-window opens.
        QVERIFY(!item->isChecked());
        QVERIFY(acikFormVar);
        QCOMPARE(program.form.mdiArea()->subWindowList().size(), 0);
        if (refused) {
            QCOMPARE(program.dialogs.shown, QStringList{acikFormMesaji});
            // The refusal box carries the program name as its caption, and no new top-level window
            // appears.
            QCOMPARE(program.dialogs.captions, QStringList{"Dukkano"});
            QCOMPARE(QApplication::topLevelWidgets().size(), windowsBefore);
        } else {
            // The password, help and about windows stand on their own; the file choosers open.
            QCOMPARE(program.dialogs.shown.size(), choosesAFile ? 1 : 0);
        }
    }

    // Only rule-A items are tried with a work window open. The single extra row tries
    // MenuUrunSatis with no work window, to show the checked state alone is enough.
    void checkedItemDoesNothing_data()
    {
        QTest::addColumn<bool>("workWindowOpen");
        for (const auto& [name, rule] : guardedItems) {
            if (rule == 'A')
                QTest::newRow(qPrintable(name + " (work window open)")) << true;
        }
        QTest::newRow("MenuUrunSatis (no work window)") << false;
    }

    // A checked item stands for its window already being open. Triggering it again must show
    // nothing, open no window and leave the item checked.
    void checkedItemDoesNothing()
    {
        QFETCH(bool, workWindowOpen);
        Program program;
        // Keeps the tag up to its first blank: "MenuUrunSatis (no work window)" gives
        // "MenuUrunSatis".
        const QString name = QString::fromUtf8(QTest::currentDataTag()).section(' ', 0, 0);
        QAction* item = program.item(name);
        item->setChecked(true);
        acikFormVar = workWindowOpen;
        const auto windowsBefore = QApplication::topLevelWidgets().size();

        item->trigger();

        QCOMPARE(program.dialogs.shown, QStringList{});
        QVERIFY(item->isChecked());
        QCOMPARE(QApplication::topLevelWidgets().size(), windowsBefore);
    }

    // Ctrl+C expects no box because "Restorant & Cafe" is not guarded.
    void shortcutsFromTextFieldOfAnotherWindow_data()
    {
        QTest::addColumn<QKeySequence>("keys");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QStringList>("shown");

        const QStringList refused{acikFormMesaji};
        QTest::newRow("Ctrl+U") << QKeySequence("Ctrl+U") << "MenuYeniUrun" << refused;
        QTest::newRow("Ctrl+M") << QKeySequence("Ctrl+M") << "MenuYeniMusteri" << refused;
        QTest::newRow("Ctrl+S") << QKeySequence("Ctrl+S") << "MenuUrunSatis" << refused;
        QTest::newRow("Ctrl+X, not cut") << QKeySequence("Ctrl+X") << "MenuUrunSatisIptali" << refused;
        QTest::newRow("Ctrl+C, not copied") << QKeySequence("Ctrl+C") << "RestorantCafe" << QStringList{};
    }

    // The sale window is a top-level window of its own, full of text fields; the menu's keys
    // must still reach the main window's menu and not cut, copy or delete the field's text.
    void shortcutsFromTextFieldOfAnotherWindow()
    {
        QFETCH(QKeySequence, keys);
        QFETCH(QString, item);
        QFETCH(QStringList, shown);
        Program program;
        // A separate top-level window whose line edit has its text selected, and a clipboard
        // holding a known value. If the line edit handled the key, the text would be cut or the
        // clipboard overwritten.
        QWidget other;
        auto* field = new QLineEdit(u"Çay 2,50"_s, &other);
        (new QVBoxLayout(&other))->addWidget(field);
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        field->setFocus();
        field->selectAll();
        QGuiApplication::clipboard()->setText(u"önceki"_s);
        acikFormVar = true;
        QStringList ran;
        // Every action of the form records its own name when it fires, so the check below also
        // proves that no second item ran.
        for (QAction* action : program.form.findChildren<QAction*>())
            connect(action, &QAction::triggered, this, [&ran, action] { ran << action->objectName(); });

        // Sends only the first key combination of the sequence.
        QTest::keyClick(field, keys[0].key(), keys[0].keyboardModifiers());

        QCOMPARE(ran, QStringList{item});
        QCOMPARE(program.dialogs.shown, shown);
        // An unchanged text and clipboard show the key went to the menu item, not to the line
        // edit's cut or copy.
        QCOMPARE(field->text(), u"Çay 2,50"_s);
        QCOMPARE(QGuiApplication::clipboard()->text(), u"önceki"_s);
    }

    void shortcutsWaitForAModalWindow()
    {
        Program program;
        QWidget modal;
        // An application-modal window blocks the main window, so Ctrl+X must not reach the menu
        // item.
        modal.setWindowModality(Qt::ApplicationModal);
        auto* field = new QLineEdit(&modal);
        modal.show();
        QVERIFY(QTest::qWaitForWindowActive(&modal));
        QSignalSpy ran(program.form.MenuUrunSatisIptali, &QAction::triggered);

        QTest::keyClick(field, Qt::Key_X, Qt::ControlModifier);

        QCOMPARE(ran.count(), 0);
    }

    // The sale window opens at start without checking its item; once it is closed,
    // "Ürün Satış-POS" opens a new one under its one-work-window guard.
    void saleWindowAndItsMenuItem()
    {
        Program program;
        // The start-up path opens the sale window as a frameless, stay-on-top top-level window. It
        // sets acikFormVar but leaves the item unchecked.
        QPointer<QWidget> first = program.form.openUrunSatis();
        QVERIFY(first);
        QVERIFY(first->isWindow());
        QVERIFY(first->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(first->windowFlags().testFlag(Qt::FramelessWindowHint));
        QVERIFY(acikFormVar);
        QVERIFY(!program.form.MenuUrunSatis->isChecked());
        QVERIFY(QTest::qWaitForWindowActive(first));

        // While the first sale window is open, Ctrl+S is refused and no second window opens.
        QTest::keyClick(first, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(program.dialogs.shown, QStringList{acikFormMesaji});
        QCOMPARE(shownSaleWindows().size(), 1);

        // Closing the sale window clears acikFormVar. Only then does the menu item open a new one
        // and check itself.
        first->close();
        QVERIFY(!acikFormVar);
        // Forgets the earlier refusal so the next check sees only new boxes.
        program.dialogs.clear();
        program.form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&program.form));
        QTest::keyClick(&program.form, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(program.dialogs.shown, QStringList{});
        QCOMPARE(shownSaleWindows().size(), 1);
        QVERIFY(shownSaleWindows().first() != first);
        QVERIFY(program.form.MenuUrunSatis->isChecked());

        // The item is now checked, so the tool bar button does nothing and opens no second window.
        program.form.urunSatisButonu->click();
        QCOMPARE(program.dialogs.shown, QStringList{});
        QCOMPARE(shownSaleWindows().size(), 1);

        // Closing the window that was opened through the item unchecks it again and clears
        // acikFormVar.
        shownSaleWindows().first()->close();
        QVERIFY(!program.form.MenuUrunSatis->isChecked());
        QVERIFY(!acikFormVar);
    }

    void exitQuestion_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("Evet ends the program") << true;
        QTest::newRow("Hayır leaves everything as it was") << false;
    }

    void exitQuestion()
    {
        QFETCH(bool, yes);
        Program program;
        // A filter left on the shared products object. A confirmed exit must switch it off, and a
        // refused one must leave it on.
        program.shop.db().tableUrunler.setFilter(u"[StoktakiBirimMiktari]<=10"_s);
        program.shop.db().tableUrunler.setFiltered(true);
        // The answer is queued before the question is asked.
        program.dialogs.answerQuestion(yes);

        bool quitRequested = false;
        if (yes) {
            // Run the command inside the event loop, so that ending the program ends the loop.
            QTimer::singleShot(0, program.form.MenuCikis, &QAction::trigger);
            // Bounds the wait, so an exit that never quits cannot hang the run.
            QTimer giveUp;
            connect(&giveUp, &QTimer::timeout, qApp, &QCoreApplication::quit);
            giveUp.start(5000);
            QCoreApplication::exec();
            quitRequested = giveUp.isActive();
        } else {
            program.form.MenuCikis->trigger();
        }

        QCOMPARE(program.dialogs.shown, QStringList{"Çıkış Yapmak İstediğinizden Emin misiniz ?"});
        QCOMPARE(program.dialogs.captions, QStringList{"ÇIKIŞ"});
        QCOMPARE(quitRequested, yes);
        QCOMPARE(program.form.isVisible(), !yes);
        // Closing switches the product filter off.
        QCOMPARE(program.shop.db().tableUrunler.filtered(), !yes);
    }

    void startupTimer_data()
    {
        // Each value is either stored under the program's settings key or, when invalid, left
        // unset.
        QTest::addColumn<QVariant>("storedName");  // an invalid variant: nothing stored
        QTest::addColumn<QVariant>("storedPassword");

        QTest::newRow("first start, nothing stored") << QVariant() << QVariant();
        QTest::newRow("user name only") << QVariant("kasa") << QVariant();
        QTest::newRow("password only") << QVariant() << QVariant("1234");
        QTest::newRow("empty values") << QVariant("") << QVariant("");
        QTest::newRow("Turkish letters and blanks kept") << QVariant(" Şükrü ") << QVariant("İğ ı 9 ");
    }

    void startupTimer()
    {
        QFETCH(QVariant, storedName);
        QFETCH(QVariant, storedPassword);
        TempShop shop;
        {
            // The key exists only inside this block, and the values are written before the window
            // is created.
            SettingsKey key(u"Software\\NUREV\\Dukkano1_5"_s);
            if (storedName.isValid())
                key.setValue(u"KullaniciAdi"_s, storedName.toString());
            if (storedPassword.isValid())
                key.setValue(u"Sifre"_s, storedPassword.toString());
        }
        // Preset to a known value, so a timer that fails to read the settings is caught. An
        // unstored value must come back as the empty string from an invalid variant.
        kayitliKullaniciAdi = u"önceki"_s;
        kayitliSifre = u"önceki"_s;
        ScriptedDialogs dialogs;
        TMdiForm form(shop.db());

        QVERIFY(form.acilisZamanlayici);
        // The timer exists right after construction and is gone once it has fired, so it runs once
        // and only after the window is built.
        QTRY_VERIFY(!form.acilisZamanlayici);  // fired once and freed

        QCOMPARE(kayitliKullaniciAdi, storedName.toString());
        QCOMPARE(kayitliSifre, storedPassword.toString());
        QCOMPARE(dialogs.shown, QStringList{});
    }

    // Constructing the main window clears acikFormVar, sets the currency text back to "TL " with
    // its trailing blank, and gives the window its own barcode label, 78 by 38.
    void creationResetsProgramState()
    {
        TempShop shop;
        acikFormVar = true;
        setCurrencyText(u"$"_s);
        TMdiForm form(shop.db());

        QVERIFY(!acikFormVar);
        QCOMPARE(currencyText(), u"TL "_s);
        QCOMPARE(form.frxReportbarkod.name, u"frxReportbarkod"_s);
        QCOMPARE(form.frxReportbarkod.page.orientedSize(), QSizeF(78, 38));
    }

    void windowAtStart()
    {
        Program program;
        TMdiForm& form = program.form;
        QCOMPARE(form.windowTitle(), u"Dukkano"_s);
        QVERIFY(form.windowFlags().testFlag(Qt::FramelessWindowHint));
        QVERIFY(form.windowState().testFlag(Qt::WindowMaximized));
        QVERIFY(form.mdiArea());
        QVERIFY(form.tukenenStokBandi->isHidden());
        // The debt hot spot is a four-blank label on the MDI viewport, at the left edge, with a
        // pointing-hand cursor.
        QCOMPARE(form.borclarNoktasi->text(), u"    "_s);
        QCOMPARE(form.borclarNoktasi->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(form.borclarNoktasi->parentWidget(), form.mdiArea()->viewport());
        QCOMPARE(form.borclarNoktasi->x(), 0);
        QCOMPARE(form.statusPanel->alignment(), Qt::AlignCenter);
    }

    // The report commands preview their lists; the stock list is every product whatever filter
    // another window left on the shared products object, and it opens beside a work window.
    void reportCommandsPreview_data()
    {
        // The product filter "[UrunNo]=2" is left on the shared object, yet the stock report must
        // still print all three products. The work-window row shows that the stock report is not
        // guarded.
        QTest::addColumn<QString>("item");
        QTest::addColumn<bool>("workWindowOpen");
        QTest::addColumn<QString>("reportName");
        QTest::newRow("Tüm Ürünler Raporu") << "mrnlerRaporu1" << false << "frxReportuRUNLER";
        QTest::newRow("Tüm Ürünler Raporu beside a work window") << "mrnlerRaporu1" << true << "frxReportuRUNLER";
        QTest::newRow("Müşteri Borçları Raporu") << "menuMBorclari" << false << "frxReportMusteriler";
    }

    void reportCommandsPreview()
    {
        QFETCH(QString, item);
        QFETCH(bool, workWindowOpen);
        QFETCH(QString, reportName);
        Program program;
        program.shop.addProduct(u"Çay"_s, u"1"_s, Money::fromLira(1));
        program.shop.addProduct(u"Şeker"_s, u"2"_s, Money::fromLira(1));
        program.shop.addProduct(u"Un"_s, u"3"_s, Money::fromLira(1));
        Dataset& urunler = program.shop.db().tableUrunler;
        urunler.reopen();
        urunler.setFilter(u"[UrunNo]=2"_s);
        urunler.setFiltered(true);
        acikFormVar = workWindowOpen;

        program.item(item)->trigger();

        QCOMPARE(program.dialogs.shown, QStringList{});
        report::ReportPreview* preview = onlyPreview(program.form);
        QVERIFY(preview);
        QCOMPARE(preview->report().name, reportName);
        if (item == QLatin1String("mrnlerRaporu1"))
            QCOMPARE(printedNames(preview), (QStringList{"Çay", "Şeker", "Un"}));
        // Previewing checks no item and leaves acikFormVar as it was.
        QVERIFY(!program.item(item)->isChecked());
        QCOMPARE(acikFormVar, workWindowOpen);
    }

    // Both label paths print this run's label of the main window and leave no filter behind:
    // "Tüm Ürünler Raporu" afterwards lists every product.
    void labelsLeaveEveryProductToTheStockReport()
    {
        Program program;
        program.shop.addProduct(u"Çay"_s, u"1"_s, Money::fromLira(1));
        program.shop.addProduct(u"Şeker"_s, u"2"_s, Money::fromLira(1));
        program.shop.addProduct(u"Un"_s, u"3"_s, Money::fromLira(1));
        program.shop.db().tableUrunler.reopen();
        // Renames the first object of this window's label. The printed names then read "Etiket"
        // only if the window's own label is used.
        std::get<report::TextObject>(program.form.frxReportbarkod.bands.front().objects.front()).text = u"Etiket"_s;
        // Assumes exactly one MDI sub-window is open: the one the item just opened.
        const auto workWindow = [&] { return program.form.mdiArea()->subWindowList().front()->widget(); };

        program.item(u"menuUrunBilgileriD"_s)->trigger();
        auto* stokListesi = qobject_cast<TformUrunBilgileriD*>(workWindow());
        QVERIFY(stokListesi);
        // All three rows are selected, so one label per product comes out: "Etiket" three times.
        stokListesi->urunlerGrid->selectAll();
        stokListesi->barkodBas->click();
        QCOMPARE(printedNames(onlyPreview(program.form)), (QStringList{"Etiket", "Etiket", "Etiket"}));
        stokListesi->kapat->click();
        // The previews belong to the list window, so closing it removes them, though only once
        // deletion is processed.
        QTRY_VERIFY(program.form.findChildren<report::ReportPreview*>().isEmpty());  // gone with their window

        program.item(u"MenuFrmBarkod"_s)->trigger();
        auto* etiketPenceresi = qobject_cast<TformBarkodum*>(workWindow());
        QVERIFY(etiketPenceresi);
        // Barcode "2" followed by Return prints a single label.
        typeText(etiketPenceresi->BarkodGetir, u"2"_s);
        QTest::keyClick(etiketPenceresi->BarkodGetir, Qt::Key_Return);
        QCOMPARE(onlyPreview(program.form)->report().pages.size(), size_t(1));
        etiketPenceresi->close();
        QTRY_VERIFY(program.form.findChildren<report::ReportPreview*>().isEmpty());

        // Neither label path may leave a filter on the shared products, or the stock report would
        // list fewer than three.
        QVERIFY(!program.shop.db().tableUrunler.filtered());
        program.item(u"mrnlerRaporu1"_s)->trigger();
        QCOMPARE(printedNames(onlyPreview(program.form)), (QStringList{"Çay", "Şeker", "Un"}));
        QCOMPARE(program.dialogs.shown, QStringList{});
    }

    // The sales report options open as an MDI work window. This checks the item and sets
    // acikFormVar. Cancelling undoes both, once the close is processed.
    void salesReportOptionsOpenAsWorkWindow()
    {
        Program program;
        QAction* item = program.item(u"menuSatisRaporlari"_s);
        item->trigger();
        QCOMPARE(program.form.mdiArea()->subWindowList().size(), 1);
        auto* options = qobject_cast<TformSatisRaporuS*>(program.form.mdiArea()->subWindowList().front()->widget());
        QVERIFY(options);
        QCOMPARE(options->windowTitle(), u"Satış Raporu Seçenekleri"_s);
        QVERIFY(item->isChecked());
        QVERIFY(acikFormVar);
        options->iptalButton->click();
        QTRY_VERIFY(!item->isChecked());
        QVERIFY(!acikFormVar);
    }

    // The banner appears when any stock is 10 or below, negative stock included. 11 does not
    // count, and neither does a null stock.
    void lowStockBanner_data()
    {
        QTest::addColumn<QVariantList>("stocks");  // a null stock is empty
        QTest::addColumn<bool>("shown");
        QTest::newRow("one at exactly 10") << QVariantList{50, 10, 11} << true;
        QTest::newRow("all at 11 or more") << QVariantList{11, 50} << false;
        QTest::newRow("below zero") << QVariantList{50, -2} << true;
        QTest::newRow("empty stock") << QVariantList{QVariant(), 50} << false;
        QTest::newRow("no products") << QVariantList{} << false;
    }

    void lowStockBanner()
    {
        QFETCH(QVariantList, stocks);
        QFETCH(bool, shown);
        TempShop shop;
        for (const QVariant& stock : stocks) {
            const qint64 urunNo = shop.addProduct(u"Ürün"_s, QString(), Money::fromLira(1));
            // Writes the raw stock through SQL, so a null value can be stored.
            shop.scalar(u"UPDATE Urunler SET StoktakiBirimMiktari = ? WHERE UrunNo = ?"_s, {stock, urunNo});
        }
        TMdiForm form(shop.db());
        form.show();
        QCOMPARE(form.tukenenStokBandi->isVisible(), shown);
        // Checking the stock at start-up leaves no filter behind.
        QVERIFY(!shop.db().tableUrunler.filtered());
    }

    // The banner swaps its colours every second, previews the products running out without
    // leaving a filter on the shared products, and closes with its small picture.
    void lowStockBannerBlinksPreviewsAndCloses()
    {
        TempShop shop;
        ScriptedDialogs dialogs;
        // Stocks of 3, 40 and 10, so "Çay" and "Un" are running out.
        shop.addProduct(u"Çay"_s, u"1"_s, Money::fromLira(1), Money(), 3);
        shop.addProduct(u"Şeker"_s, u"2"_s, Money::fromLira(1), Money(), 40);
        shop.addProduct(u"Un"_s, u"3"_s, Money::fromLira(1), Money(), 10);
        TMdiForm started(shop.db());
        started.show();
        QLabel* banner = started.tukenenStokBandi;
        QVERIFY(banner->isVisible());
        QCOMPARE(banner->text(), u"DİKKAT!  Tükenmekte olan ürünleriniz bulunmakta."_s);
        QCOMPARE(banner->toolTip(), u"Göz atmak için tıklayın!"_s);
        QVERIFY(started.tukenenStokZamanlayici->isActive());
        QCOMPARE(started.tukenenStokZamanlayici->interval(), 1000);
        const QColor background = banner->palette().color(QPalette::Window);
        QCOMPARE(background, started.palette().color(QPalette::Window));
        // At first the background matches the window and the text is blue (81, 168, 255). Each
        // tick swaps the two colours, so two ticks restore the start.
        QCOMPARE(banner->palette().color(QPalette::WindowText), QColor(81, 168, 255));
        started.tukenenStokZamanlayiciTimer();
        QCOMPARE(banner->palette().color(QPalette::Window), QColor(81, 168, 255));
        QCOMPARE(banner->palette().color(QPalette::WindowText), background);
        started.tukenenStokZamanlayiciTimer();
        QCOMPARE(banner->palette().color(QPalette::Window), background);

        // Clicking the banner previews only the products at or below the threshold.
        QTest::mouseClick(banner, Qt::LeftButton);
        report::ReportPreview* preview = onlyPreview(started);
        QVERIFY(preview);
        QCOMPARE(printedNames(preview), (QStringList{"Çay", "Un"}));
        QVERIFY(!shop.db().tableUrunler.filtered());
        preview->close();
        // The preview is gone once closed. The full stock report then lists all three products,
        // which proves no filter was left.
        QTRY_COMPARE(started.findChildren<report::ReportPreview*>().size(), 0);
        started.mrnlerRaporu1->trigger();
        QCOMPARE(printedNames(onlyPreview(started)), (QStringList{"Çay", "Şeker", "Un"}));

        // The close picture hides only the banner. The stock report preview opened before stays
        // open.
        QTest::mouseClick(started.bandiKapatResmi, Qt::LeftButton);
        QVERIFY(banner->isHidden());
        QCOMPARE(started.findChildren<report::ReportPreview*>().size(), 1);
        QCOMPARE(dialogs.shown, QStringList{});
    }

    // The hidden label answers only when no work window is open, and never with a box.
    void hotSpotIsSilentWhileWorkWindowOpen()
    {
        // With a work window open, clicking the hot spot shows no box and opens no sub-window.
        Program program;
        acikFormVar = true;
        QTest::mouseClick(program.form.borclarNoktasi, Qt::LeftButton);
        QCOMPARE(program.dialogs.shown, QStringList{});
        QCOMPARE(program.form.mdiArea()->subWindowList().size(), 0);
    }
};

// Creates the application object and runs every private slot, each with its data rows.
QTEST_MAIN(TestMdiunit)
#include "test_mdiunit.moc"
