// The opening password: its digest in the settings, the login window with the commands and the
// counter locked while it asks, and the change window.
#include "AcilisSifresi.h"
#include "Mdiunit.h"
#include "ProgramState.h"
#include "SettingsKey.h"
#include "SifreDegisimi.h"
#include "SifreGirisi.h"
#include "TestSupport.h"
#include "UrunSatis.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QToolBar>
#include <QtTest>

using namespace dukkano;
using dukkano::test::resetProgramState;
using dukkano::test::ScriptedDialogs;
using dukkano::test::TempShop;
using dukkano::test::typeText;

namespace {

// Both helpers below and Program read and write the user name and password under this one settings
// key, so what a window stores is what the next Program reads at start.
const QString anahtar = u"Software\\NUREV\\Dukkano1_5"_s;
// sifreTurSayisi, the count used when none is passed, is checked on its own in
// emptyMeansNoPassword.
constexpr int azTur = 1000;  // digests made by the tests: the count travels in the text

// Both values go in a single setValues call; Program calls this before TMdiForm exists so the
// start-up timer finds them.
void kaydet(const QString& kullanici, const QString& sifre)
{
    SettingsKey(anahtar).setValues({{u"KullaniciAdi"_s, kullanici}, {u"Sifre"_s, sifre}});
}

// Reads one stored value back, so a test can see what a window wrote without going through the
// windows.
QString kayitli(const QString& ad) { return SettingsKey(anahtar).value(ad); }

// Raw bytes of the settings file, so a test can search them for a password's plain text and prove
// only a digest was written.
QByteArray ayarDosyasi()
{
    QFile file(SettingsKey(anahtar).fileName());
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

// The program after start with the sale window in front, the stored values read by the start-up
// timer and the login window open when they call for it.
struct Program {
    TempShop shop;
    ScriptedDialogs dialogs;
    std::unique_ptr<TMdiForm> form;
    // QPointer turns null when the window is deleted, which the login and close tests rely on.
    QPointer<TFormUrunSatis> satis;
    // Null when no login window was opened, and null again once it has closed; QTRY_VERIFY(!giris)
    // waits on exactly that.
    QPointer<TformSifreGirisi> giris;

    // Order matters: the values are stored first, the sale window is opened before the timer fires
    // so it is there to be locked, and only then is the login window looked up.
    Program(const QString& kullanici, const QString& sifre)
    {
        kaydet(kullanici, sifre);
        form = std::make_unique<TMdiForm>(shop.db());
        form->show();
        satis = qobject_cast<TFormUrunSatis*>(form->openUrunSatis());
        // qWaitFor polls with events processed, up to five seconds by default; qFatal stops the
        // whole run, since every check after this assumes start-up finished.
        if (!QTest::qWaitFor([this] { return !form->acilisZamanlayici; }))
            qFatal("the start-up timer did not fire");
        giris = form->findChild<TformSifreGirisi*>();
    }

    // Each field is cleared before typing, so a second call replaces the earlier text instead of
    // adding to it.
    void yaz(const QString& kullanici, const QString& sifre)
    {
        giris->tkAdi->clear();
        typeText(giris->tkAdi, kullanici);
        giris->tsifre->clear();
        typeText(giris->tsifre, sifre);
    }

    // The commands the login window locks, and those it leaves usable.
    QList<QAction*> kilitlenenler() const
    {
        QList<QAction*> items{form->MenuYeniUrun, form->MenuYeniMusteri, form->MenuUrunSatis,
                              form->MenuUrunSatisIptali, form->MenuCikis, form->MenuAylikOdemeler,
                              form->MenuYeniKategori, form->menuMBorclari, form->mrnlerRaporu1,
                              form->dukkanoyardim, form->BarkodTasarla1, form->menuUreticiBilgileriD,
                              form->menuResimSec, form->menuResimGosterme, form->menuAcilisSifresi};
        // A menu's own action is checked too, so a whole menu counts as locked, not only its
        // entries.
        for (QMenu* menu : {form->MenuYeni, form->MenuSatislar, form->MenuMusteriTakip, form->MenuDegisiklikler,
                            form->Raporlar1, form->MenuArkaPlanResmi})
            items << menu->menuAction();
        return items;
    }

    // kilitli true: each listed command, the toolbar and the sale window are disabled and
    // borclarNoktasi hidden; false: the reverse.
    void kilitliMi(bool kilitli) const
    {
        // The object name goes into the failure message, so a failure names the command left in
        // the wrong state.
        for (QAction* item : kilitlenenler())
            QVERIFY2(item->isEnabled() != kilitli, qPrintable(item->objectName()));
        QCOMPARE(form->aracCubugu->isEnabled(), !kilitli);
        QCOMPARE(satis->isEnabled(), !kilitli);
        QCOMPARE(form->borclarNoktasi->isHidden(), kilitli);
        // Backup and the about command are absent from the list and stay enabled in both states.
        QVERIFY(form->VeritabannYedekle1->isEnabled());
        QVERIFY(form->programHakknda1->isEnabled());
    }
};

} // namespace

class TestSifre : public QObject {
    Q_OBJECT

private slots:
    // Qt calls init before each test function and before each data row, so no row sees state left
    // by another.
    void init() { resetProgramState(); }

    // uyar is whether the typed text must match; the comparison is exact, so letter case, a
    // trailing blank and dotless ı against i all make it fail.
    void digest_data()
    {
        QTest::addColumn<QString>("sifre");
        QTest::addColumn<QString>("yazilan");
        QTest::addColumn<bool>("uyar");

        QTest::newRow("same") << "Gizli Ş1" << "Gizli Ş1" << true;
        QTest::newRow("other letter case") << "Gizli Ş1" << "gizli ş1" << false;
        QTest::newRow("trailing blank counts") << "Gizli Ş1" << "Gizli Ş1 " << false;
        QTest::newRow("dotless i is no i") << "kılıç" << "kiliç" << false;
        QTest::newRow("empty typed") << "Gizli Ş1" << "" << false;
    }

    void digest()
    {
        QFETCH(QString, sifre);
        QFETCH(QString, yazilan);
        QFETCH(bool, uyar);

        const QString ozet = sifreOzeti(sifre, azTur);
        // The digest text is "pbkdf2-sha256$" followed by the count, here 1000, and a further '$'.
        QVERIFY(ozet.startsWith(u"pbkdf2-sha256$1000$"_s));
        QVERIFY(!ozet.contains(sifre));
        // duzMetinSifre is what tells a stored digest from a password kept as typed.
        QVERIFY(!duzMetinSifre(ozet));
        QCOMPARE(sifreUyuyor(ozet, yazilan), uyar);
        // Two digests of one password differ, so stored values are checked with sifreUyuyor, never
        // by comparing text.
        QVERIFY(sifreOzeti(sifre, azTur) != ozet);  // salted
        // A password an older version stored as typed still compares exactly.
        QVERIFY(duzMetinSifre(sifre));
        QCOMPARE(sifreUyuyor(sifre, yazilan), uyar);
    }

    // An empty stored value means no password: its digest is empty, it is not taken as plain text,
    // and only an empty typed value matches it.
    void emptyMeansNoPassword()
    {
        QCOMPARE(sifreOzeti(QString()), QString());
        QVERIFY(!duzMetinSifre(QString()));
        QVERIFY(sifreUyuyor(QString(), QString()));
        QVERIFY(!sifreUyuyor(QString(), u"x"_s));
        // section(u'$', 1, 1) picks the text between the first and second '$'; with no count
        // passed it must equal sifreTurSayisi.
        QCOMPARE(sifreOzeti(u"parola"_s).section(u'$', 1, 1).toInt(), sifreTurSayisi);
    }

    void loginLocksCommandsAndCounter()
    {
        Program program(u"kasa"_s, sifreOzeti(u"Gizli Ş1"_s, azTur));
        QVERIFY(program.giris);
        // The expected title starts with a blank.
        QCOMPARE(program.giris->windowTitle(), u" Şifre Girişi"_s);
        // The user name comes in filled from the settings and the password field empty and masked;
        // the Giriş button is the default, so Return triggers it.
        QCOMPARE(program.giris->tkAdi->text(), u"kasa"_s);
        QCOMPARE(program.giris->tsifre->text(), QString());
        QCOMPARE(program.giris->tsifre->echoMode(), QLineEdit::Password);
        QVERIFY(program.giris->girisButton->isDefault());
        program.kilitliMi(true);

        // The menu's keys open nothing, not even from a field of the login window.
        QStringList ran;
        // Every action of the form records its triggering, so a Ctrl shortcut reaching any command
        // would show up in ran.
        for (QAction* action : program.form->findChildren<QAction*>())
            connect(action, &QAction::triggered, this, [&ran, action] { ran << action->objectName(); });
        for (Qt::Key key : {Qt::Key_U, Qt::Key_M, Qt::Key_S, Qt::Key_X})
            QTest::keyClick(program.giris->tsifre, key, Qt::ControlModifier);
        QCOMPARE(ran, QStringList{});
        QCOMPARE(program.form->mdiArea()->subWindowList().size(), 0);

        // Only the case differs from the stored password, so this login must fail.
        program.yaz(u"kasa"_s, u"gizli ş1"_s);
        // The spy is set up before any click so an early end signal is counted.
        QSignalSpy sonlandir(program.giris, &TformSifreGirisi::programiSonlandir);
        program.giris->girisButton->click();
        // One message with the program caption; the window stays with the typed text kept, eight
        // characters shown as eight asterisks.
        QCOMPARE(program.dialogs.shown, QStringList{"Yanlış Kullanıcı Adı Veya Şifre ! "});
        QCOMPARE(program.dialogs.captions, QStringList{"Dukkano"});
        QVERIFY(program.giris);
        QCOMPARE(program.giris->tsifre->text(), u"gizli ş1"_s);
        QCOMPARE(program.giris->tsifre->displayText(), u"********"_s);
        program.kilitliMi(true);

        program.yaz(u"kasa"_s, u"Gizli Ş1"_s);
        // Return in the password field logs in through the default button; QTRY_VERIFY keeps
        // events running so a deletion done later from the event loop is also seen.
        QTest::keyClick(program.giris->tsifre, Qt::Key_Return);
        QTRY_VERIFY(!program.giris);
        // A good login emits no end signal and adds no message to the one shown before.
        QCOMPARE(sonlandir.count(), 0);
        QCOMPARE(program.dialogs.shown.size(), 1);
        program.kilitliMi(false);
    }

    // biter is whether programiSonlandir must fire once: the close box and Esc let the user in on
    // right values, wrong values end the program, and İptal ends it even with right values.
    void closingTheLogin_data()
    {
        QTest::addColumn<QString>("kullanici");
        QTest::addColumn<QString>("sifre");
        QTest::addColumn<QString>("nasil");
        QTest::addColumn<bool>("biter");

        QTest::newRow("close box, right values") << "kasa" << "Gizli Ş1" << "close" << false;
        QTest::newRow("close box, wrong password") << "kasa" << "Gizli" << "close" << true;
        QTest::newRow("close box, empty values") << "" << "" << "close" << true;
        QTest::newRow("Esc, right values") << "kasa" << "Gizli Ş1" << "esc" << false;
        QTest::newRow("Esc, wrong user name") << "Kasa" << "Gizli Ş1" << "esc" << true;
        QTest::newRow("İptal, right values") << "kasa" << "Gizli Ş1" << "iptal" << true;
    }

    void closingTheLogin()
    {
        QFETCH(QString, kullanici);
        QFETCH(QString, sifre);
        QFETCH(QString, nasil);
        QFETCH(bool, biter);
        Program program(u"kasa"_s, sifreOzeti(u"Gizli Ş1"_s, azTur));
        program.yaz(kullanici, sifre);
        QSignalSpy sonlandir(program.giris, &TformSifreGirisi::programiSonlandir);

        // nasil picks the way out: the close box, Esc in the user name field, or the İptal button.
        if (nasil == "close")
            program.giris->close();
        else if (nasil == "esc")
            QTest::keyClick(program.giris->tkAdi, Qt::Key_Escape);
        else
            program.giris->iptalButton->click();

        QCOMPARE(sonlandir.count(), biter ? 1 : 0);
        QCOMPARE(program.dialogs.shown, QStringList{});
        // After an end only the sale window is checked, and it must still be disabled.
        if (!biter)
            program.kilitliMi(false);
        else
            QCOMPARE(program.satis->isEnabled(), false);
    }

    // The user name alone switches the login on; an empty password field then lets the user in.
    void userNameWithoutPassword()
    {
        // An empty stored password with a user name set still brings up the login window.
        Program program(u"kasa"_s, QString());
        QVERIFY(program.giris);
        // The user name is prefilled and the password field left empty, which matches the empty
        // stored password.
        program.giris->girisButton->click();
        QTRY_VERIFY(!program.giris);
        QCOMPARE(program.dialogs.shown, QStringList{});
        program.kilitliMi(false);
    }

    // İptal must make the running event loop return 0.
    void iptalEndsTheProgram()
    {
        Program program(u"kasa"_s, u"1234"_s);
        // A zero-delay timer clicks only once exec below has started the loop.
        QTimer::singleShot(0, program.giris->iptalButton, &QPushButton::click);
        QTimer giveUp;
        // If nothing ends the loop within five seconds it is left with 1, so the comparison fails
        // instead of hanging.
        connect(&giveUp, &QTimer::timeout, qApp, [] { QCoreApplication::exit(1); });
        giveUp.start(5000);
        QCOMPARE(QCoreApplication::exec(), 0);
    }

    // A password stored as typed by an older version lets the user in once, and is then kept
    // only as a digest.
    void plainPasswordIsReplacedAfterLogin()
    {
        // A value stored as typed, not a digest.
        Program program(u"kasa"_s, u"Eski Şifre"_s);
        program.yaz(u"kasa"_s, u"Eski Şifre"_s);
        program.giris->girisButton->click();
        QTRY_VERIFY(!program.giris);

        // The settings file must no longer hold the old text at all, and the new value must be a
        // digest that still matches it.
        QVERIFY(!ayarDosyasi().contains("Eski"));
        QVERIFY(!duzMetinSifre(kayitli(u"Sifre"_s)));
        QVERIFY(sifreUyuyor(kayitli(u"Sifre"_s), u"Eski Şifre"_s));
        // Replacing the password leaves the user name as it was.
        QCOMPARE(kayitli(u"KullaniciAdi"_s), u"kasa"_s);
    }

    void changeWindow_data()
    {
        QTest::addColumn<QString>("eski");     // stored before
        QTest::addColumn<QString>("mevcut");   // typed as the current password
        QTest::addColumn<QString>("yeni");
        QTest::addColumn<QString>("dogrula");
        QTest::addColumn<QString>("mesaj");    // empty: stored and closed

        const QString yanlis = u"Eski Sifrenizi Yanlış Girdiniz. Lütfen Kontrol Edin !"_s;
        const QString farkli = u"Girdiğiniz Şifreler Farklı. Lütfen Kontrol Edin !"_s;
        // With nothing stored, the current field must be left empty; typing anything there gives
        // the wrong-password message.
        QTest::newRow("first password, current left empty") << "" << "" << "Yeni Ş2" << "Yeni Ş2" << "";
        QTest::newRow("digest stored, right current") << "digest" << "Gizli Ş1" << "Yeni Ş2" << "Yeni Ş2" << "";
        QTest::newRow("plain stored, right current") << "Gizli Ş1" << "Gizli Ş1" << "Yeni Ş2" << "Yeni Ş2" << "";
        // An empty new password with an empty confirmation is accepted and stores an empty value,
        // which turns the password off.
        QTest::newRow("password switched off") << "digest" << "Gizli Ş1" << "" << "" << "";
        QTest::newRow("wrong current, matching new") << "digest" << "gizli ş1" << "Yeni Ş2" << "Yeni Ş2" << yanlis;
        QTest::newRow("first password, current typed") << "" << "x" << "Yeni Ş2" << "Yeni Ş2" << yanlis;
        QTest::newRow("new ones differ") << "digest" << "Gizli Ş1" << "Yeni Ş2" << "Yeni Ş3" << farkli;
    }

    void changeWindow()
    {
        QFETCH(QString, eski);
        QFETCH(QString, mevcut);
        QFETCH(QString, yeni);
        QFETCH(QString, dogrula);
        QFETCH(QString, mesaj);
        TempShop shop;
        ScriptedDialogs dialogs;
        // The word digest makes the stored value a digest of "Gizli Ş1"; any other value is stored
        // exactly as given, empty included.
        const QString stored = eski == "digest" ? sifreOzeti(u"Gizli Ş1"_s, azTur) : eski;
        kaydet(u"eski kullanıcı"_s, stored);
        QPointer<TformSifreDegisimi> window = TformSifreDegisimi::ac(nullptr, QIcon());
        QCOMPARE(window->windowTitle(), u" Şifreleme ve Değiştirme"_s);
        // The window starts with an empty user name field although a name is stored.
        QCOMPARE(window->tkAdi->text(), QString());

        // The name has a trailing blank; it is stored with the blank, as the check further down
        // shows.
        typeText(window->tkAdi, u"Şükrü "_s);
        typeText(window->tsifre, mevcut);
        typeText(window->ysifre, yeni);
        typeText(window->ysifred, dogrula);
        // Return in the last field submits the form.
        QTest::keyClick(window->ysifred, Qt::Key_Return);

        // A rejected change shows one message, keeps the window open, moves focus to the current
        // password field for a wrong current password or to the confirmation otherwise, and stores
        // nothing.
        if (!mesaj.isEmpty()) {
            QCOMPARE(dialogs.shown, QStringList{mesaj});
            QVERIFY(window);
            QCOMPARE(window->focusWidget(), mesaj.startsWith(u"Eski") ? window->tsifre : window->ysifred);
            QCOMPARE(kayitli(u"Sifre"_s), stored);
            QCOMPARE(kayitli(u"KullaniciAdi"_s), u"eski kullanıcı"_s);
            // The window is closed here because the test returns early.
            window->close();
            return;
        }
        QCOMPARE(dialogs.shown, QStringList{});
        QTRY_VERIFY(!window);
        QCOMPARE(kayitli(u"KullaniciAdi"_s), u"Şükrü "_s);
        // An empty new password leaves an empty stored value; otherwise the stored value matches
        // the new password and the settings file holds neither plain text.
        if (yeni.isEmpty()) {
            QCOMPARE(kayitli(u"Sifre"_s), QString());
        } else {
            QVERIFY(sifreUyuyor(kayitli(u"Sifre"_s), yeni));
            QVERIFY(!ayarDosyasi().contains("Yeni"));
            QVERIFY(!ayarDosyasi().contains("Gizli"));
        }
    }

    // İptal closes the window without storing anything, even when both new fields match.
    void changeWindowCancelStoresNothing()
    {
        TempShop shop;
        ScriptedDialogs dialogs;
        kaydet(u"kasa"_s, QString());
        QPointer<TformSifreDegisimi> window = TformSifreDegisimi::ac(nullptr, QIcon());
        typeText(window->ysifre, u"a"_s);
        typeText(window->ysifred, u"a"_s);
        window->iptalButton->click();
        QTRY_VERIFY(!window);
        QCOMPARE(kayitli(u"Sifre"_s), QString());

        window = TformSifreDegisimi::ac(nullptr, QIcon());
        // Clicking the help picture shows the first-password hint with its own caption; Esc then
        // closes the window.
        QTest::mouseClick(window->yardimResmi, Qt::LeftButton);
        QCOMPARE(dialogs.shown, QStringList{"İlk Şifreleme Kısmında Şifre kısmını boş bırakınız."});
        QCOMPARE(dialogs.captions, QStringList{" Zazovarara Satış Fişi"});
        QCOMPARE(window->yardimResmi->toolTip(), u"Yardım için Tıklayın!"_s);
        QTest::keyClick(window->tkAdi, Qt::Key_Escape);
        QTRY_VERIFY(!window);
    }

    // A change made from the login window counts from the next start: the login still compares
    // against the password read at start.
    void changeFromLoginCountsAtNextStart()
    {
        // The password read at start is a digest of "Eski"; the link in the login window opens the
        // change window as a child of the form.
        Program program(u"kasa"_s, sifreOzeti(u"Eski"_s, azTur));
        QTest::mouseClick(program.giris->sifreDegistirLinki, Qt::LeftButton);
        QPointer<TformSifreDegisimi> change = program.form->findChild<TformSifreDegisimi*>();
        QVERIFY(change);
        typeText(change->tkAdi, u"kasa"_s);
        typeText(change->tsifre, u"Eski"_s);
        typeText(change->ysifre, u"Yeni"_s);
        typeText(change->ysifred, u"Yeni"_s);
        change->tamamButton->click();
        QTRY_VERIFY(!change);

        program.yaz(u"kasa"_s, u"Yeni"_s);
        program.giris->girisButton->click();
        // "Yeni" is refused here and "Eski" still lets the user in, although the stored value now
        // matches "Yeni".
        QCOMPARE(program.dialogs.shown, QStringList{"Yanlış Kullanıcı Adı Veya Şifre ! "});
        program.yaz(u"kasa"_s, u"Eski"_s);
        program.giris->girisButton->click();
        QTRY_VERIFY(!program.giris);
        QVERIFY(sifreUyuyor(kayitli(u"Sifre"_s), u"Yeni"_s));
    }
};

DUKKANO_TEST_MAIN(TestSifre)
#include "test_sifre.moc"
