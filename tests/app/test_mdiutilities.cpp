// The main window's utilities: the background picture and its settings, the database backup
// from the menu, and the help and about windows.
#include "AboutBox.h"
#include "ArkaPlanResmi.h"
#include "Clock.h"
#include "Mdiunit.h"
#include "ProgramState.h"
#include "SettingsKey.h"
#include "TestSupport.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMdiArea>
#include <QPushButton>
#include <QStandardPaths>
#include <QtTest>

using namespace dukkano;
using dukkano::test::ScriptedDialogs;
using dukkano::test::TempShop;

namespace {

// Every stored setting in these tests is read and written under this one key, so what a test
// stores before start is what the window reads, and what the window saves at close is what the
// checks read back.
const QString anahtar = u"Software\\NUREV\\Dukkano1_5"_s;
// Expected both when a stored picture path no longer exists and when a chosen file cannot be read
// as a picture.
const QString resimKayboldu = u"Arka Plan Resmi Silinmiş Veya Konumu Değiştirilmiş !"_s;

// Reads one stored value by name; the tests call it after close to see what the window saved.
QString kayitli(const QString& ad) { return SettingsKey(anahtar).value(ad); }

// A picture file of one colour, or a file that is no picture.
QString resimYaz(const QString& klasor, const QString& ad, QColor renk)
{
    // The file is placed under klasor, so each picture sits in the shop folder the test made.
    const QString dosya = QDir(klasor).filePath(ad);
    // An invalid QColor() (as passed for bozuk.jpg) takes the other branch and writes plain text,
    // which then fails to load as a picture despite its .jpg name.
    if (renk.isValid()) {
        QImage resim(40, 30, QImage::Format_RGB32);
        resim.fill(renk);
        // QImage::save picks the format from the suffix, so a .jpg is stored lossily: the red file
        // reads back as red 254, while a .bmp keeps the exact colour.
        resim.save(dosya);
    } else {
        QFile file(dosya);
        file.open(QIODevice::WriteOnly);
        file.write("resim değil");
    }
    return dosya;
}

// The files are filled with one colour, so the top-left pixel stands for the whole picture.
QColor renk(const ArkaPlanResmi* resim) { return resim->resim().pixelColor(0, 0); }

// The main window made on the settings the test stored first.
struct Program {
    TempShop shop;
    ScriptedDialogs dialogs;
    // Stays null until baslat, so a test can write picture files and settings before the window
    // exists.
    std::unique_ptr<TMdiForm> form;

    void baslat(const QStringList& ayarlar = {})
    {
        // Takes ayarlar as name/value pairs: {"ResimGoster", "Evet", "ResimYolu", path} stores two
        // values; the i + 1 bound drops an unpaired last entry.
        for (int i = 0; i + 1 < ayarlar.size(); i += 2)
            SettingsKey(anahtar).setValue(ayarlar[i], ayarlar[i + 1]);
        // Built only after the settings are stored, since the checks right after start expect the
        // window to have applied them.
        form = std::make_unique<TMdiForm>(shop.db());
        form->show();
    }
};

} // namespace

class TestMdiUtilities : public QObject {
    Q_OBJECT

private slots:
    // Runs before every test and fixes the clock, so backup names, which carry the day, come out
    // the same on every run.
    void init()
    {
        acikFormVar = false;
        Clock::set(QDateTime(QDate(2026, 12, 9), QTime(10, 30)));
    }
    void cleanup() { Clock::set(QDateTime()); }

    void pictureSettingsAtStartAndClose_data()
    {
        QTest::addColumn<QString>("goster");  // "ResimGoster" stored
        QTest::addColumn<QString>("resim");   // "good", "missing", or nothing stored
        QTest::addColumn<bool>("gorunur");
        QTest::addColumn<QStringList>("mesajlar");
        QTest::addColumn<QString>("kapanista");  // "ResimGoster" stored at close

        // With nothing stored the picture is hidden and no message shows, yet "Hayır" is written
        // at close.
        QTest::newRow("first start") << "" << "" << false << QStringList{} << "Hayır";
        QTest::newRow("shown") << "Evet" << "good" << true << QStringList{} << "Evet";
        QTest::newRow("hidden") << "Hayır" << "good" << false << QStringList{} << "Hayır";
        // Only the exact text "Evet" shows the picture; the lowercase "evet" counts as hidden and
        // is saved back as "Hayır".
        QTest::newRow("anything else hides") << "evet" << "good" << false << QStringList{} << "Hayır";
        // A stored path to a file that is gone gives the message once, hides the picture, and
        // turns the stored setting to "Hayır".
        QTest::newRow("file gone") << "Evet" << "missing" << false << QStringList{resimKayboldu} << "Hayır";
    }

    void pictureSettingsAtStartAndClose()
    {
        QFETCH(QString, goster);
        QFETCH(QString, resim);
        QFETCH(bool, gorunur);
        QFETCH(QStringList, mesajlar);
        Program program;
        QString yol;
        // For rows with nothing stored, yol stays empty, so an empty ResimYolu is stored and
        // expected back at close.
        if (resim == "good")
            yol = resimYaz(program.shop.folder(), u"deniz.jpg"_s, Qt::blue);
        else if (resim == "missing")
            yol = program.shop.folder() + u"/silindi.jpg"_s;
        program.baslat({u"ResimGoster"_s, goster, u"ResimYolu"_s, yol});
        TMdiForm& form = *program.form;

        QCOMPARE(program.dialogs.shown, mesajlar);
        QCOMPARE(form.arkaPlanResmi->isVisible(), gorunur);
        // The menu mark means "do not show", so it is always the opposite of the picture's
        // visibility.
        QCOMPARE(form.menuResimGosterme->isChecked(), !gorunur);
        // In the "hidden" row the picture is still loaded though not shown; only an unreadable
        // path leaves it null.
        QCOMPARE(form.arkaPlanResmi->resim().isNull(), resim != "good");
        // The picture covers exactly the MDI area's viewport.
        QCOMPARE(form.arkaPlanResmi->geometry(), form.mdiArea()->viewport()->rect());

        form.close();
        QTEST(kayitli(u"ResimGoster"_s), "kapanista");
        // The path is saved back as it was stored, even when the file was missing.
        QCOMPARE(kayitli(u"ResimYolu"_s), yol);
    }

    // "Resim Gösterme" toggles its own mark and hides the picture while marked; what is stored
    // at close follows the mark.
    void showingToggles()
    {
        Program program;
        program.baslat({u"ResimGoster"_s, u"Evet"_s,
                        u"ResimYolu"_s, resimYaz(program.shop.folder(), u"a.bmp"_s, Qt::red)});
        TMdiForm& form = *program.form;
        form.menuResimGosterme->trigger();
        QVERIFY(form.menuResimGosterme->isChecked());
        QVERIFY(!form.arkaPlanResmi->isVisible());
        form.menuResimGosterme->trigger();
        QVERIFY(!form.menuResimGosterme->isChecked());
        QVERIFY(form.arkaPlanResmi->isVisible());
        // A third toggle leaves the mark on, so "Hayır" is what close must store.
        form.menuResimGosterme->trigger();
        form.close();
        QCOMPARE(kayitli(u"ResimGoster"_s), u"Hayır"_s);
    }

    void choosingAPicture()
    {
        Program program;
        program.baslat();
        TMdiForm& form = *program.form;
        const QString kirmizi = resimYaz(program.shop.folder(), u"kirmizi.jpg"_s, Qt::red);
        const QString yesil = resimYaz(program.shop.folder(), u"yesil.bmp"_s, Qt::green);
        const QString bozuk = resimYaz(program.shop.folder(), u"bozuk.jpg"_s, QColor());

        // Cancelled with nothing chosen before: nothing happens.
        program.dialogs.answerFile(std::nullopt);
        form.menuResimSec->trigger();
        // With no picture chosen before, the file dialog opens in the user's pictures folder.
        QCOMPARE(program.dialogs.fileStart, QStandardPaths::writableLocation(QStandardPaths::PicturesLocation));
        QCOMPARE(program.dialogs.fileFilter,
                 u"All (*.jpg *.jpeg *.bmp);;JPEG Image File (*.jpg);;JPEG Image File (*.jpeg);;Bitmaps (*.bmp)"_s);
        QVERIFY(form.arkaPlanResmi->resim().isNull());

        program.dialogs.answerFile(kirmizi);
        form.menuResimSec->trigger();
        QCOMPARE(renk(form.arkaPlanResmi).red(), 254);
        // baslat() stored no settings, so the picture stays hidden after it is chosen.
        QVERIFY(!form.arkaPlanResmi->isVisible());  // choosing does not change whether it is shown

        // A file that is no picture: the message, and the picture before stays.
        program.dialogs.answerFile(bozuk);
        form.menuResimSec->trigger();
        QCOMPARE(program.dialogs.shown.last(), resimKayboldu);
        QCOMPARE(renk(form.arkaPlanResmi).red(), 254);
        // The dialog for the broken file opened at the last picture that loaded.
        QCOMPARE(program.dialogs.fileStart, kirmizi);

        program.dialogs.answerFile(yesil);
        form.menuResimSec->trigger();
        QCOMPARE(renk(form.arkaPlanResmi), QColor(Qt::green));
        program.dialogs.answerFile(std::nullopt);
        form.menuResimSec->trigger();
        // Cancelling after a picture was loaded keeps it.
        QCOMPARE(renk(form.arkaPlanResmi), QColor(Qt::green));

        form.close();
        QCOMPARE(kayitli(u"ResimYolu"_s), yesil);
        // Only the broken file gave the message; cancels gave none.
        QCOMPARE(program.dialogs.shown.count(resimKayboldu), 1);
    }

    void backupFromTheMenu_data()
    {
        QTest::addColumn<QString>("ad");  // as chosen, under the shop's folder; empty: cancelled
        QTest::addColumn<QString>("dosya");
        QTest::addColumn<QStringList>("mesajlar");

        const QString tamam = u" Veritabanınız başarılı bir şekilde yedeklendi."_s;
        QTest::newRow("chosen name") << "veritabani" << "veritabani09.12.2026.mdb" << QStringList{tamam};
        // The name is kept as chosen and the day plus ".mdb" is appended, so an existing .mdb
        // suffix is doubled.
        QTest::newRow("name with .mdb") << "kopya.mdb" << "kopya.mdb09.12.2026.mdb" << QStringList{tamam};
        // The folder "yok" does not exist, so the copy fails, the error message shows, and no file
        // is checked.
        QTest::newRow("folder missing") << "yok/veritabani" << ""
                                        << QStringList{u"HATA! Şuanda işleminizi gerçekleştiremiyoruz."_s};
        QTest::newRow("cancelled") << "" << "" << QStringList{};
    }

    void backupFromTheMenu()
    {
        QFETCH(QString, ad);
        QFETCH(QString, dosya);
        QFETCH(QStringList, mesajlar);
        Program program;
        // One product is added so the copy can be opened and shown to hold it.
        program.shop.addProduct(u"Çay"_s, u"101"_s, test::lira("3"));
        program.baslat();
        program.dialogs.answerFile(ad.isEmpty() ? std::nullopt : std::optional(program.shop.folder() + u"/"_s + ad));

        program.form->VeritabannYedekle1->trigger();

        // "Veritabanını Yedekle" is recorded first in every row, cancel included, followed by the
        // outcome message if any.
        QCOMPARE(program.dialogs.shown, QStringList{"Veritabanını Yedekle"} + mesajlar);
        QCOMPARE(program.dialogs.fileStart, QDir(program.shop.folder()).filePath(u"Yedek/veritabani"_s));
        QCOMPARE(program.dialogs.fileFilter, u"VeriTabanı Yedekleme (*.mdb)"_s);
        if (!dosya.isEmpty()) {
            // Opening the copy and reading the product back shows it is a working database, not an
            // empty file.
            Veritabani kopya(QDir(program.shop.folder()).filePath(dosya));
            auto st = kopya.baglanti.prepare(u"SELECT UrunAdi FROM Urunler"_s);
            QVERIFY(st.step());
            QCOMPARE(st.column(0).toString(), u"Çay"_s);
        }
    }

    // Shown without waiting and brought forward when shown already; each is made once, and
    // "Tamam" of the help topics hides the about window too.
    void helpAndAbout()
    {
        Program program;
        program.baslat();
        TMdiForm& form = *program.form;

        form.programHakknda1->trigger();
        // QPointer turns null if the box is destroyed, so the later checks would catch a box
        // deleted on hide.
        QPointer<TAboutBox> hakkinda = form.hakkindaKutusu;
        QVERIFY(hakkinda && hakkinda->isVisible());
        QCOMPARE(hakkinda->windowTitle(), u"Dukkano"_s);
        // Not modal, so the main window stays usable while it is open.
        QVERIFY(!hakkinda->isModal());
        form.programHakknda1->trigger();
        // A second trigger brings the same box forward instead of making another.
        QCOMPARE(form.findChildren<TAboutBox*>().size(), 1);

        form.dukkanoyardim->trigger();
        TYardimKonulari* yardim = form.yardimKonulari;
        QVERIFY(yardim && yardim->isVisible());
        QCOMPARE(yardim->windowTitle(), u"Program Yardım Konuları"_s);
        QStringList satirlar;
        for (QLabel* label : yardim->findChildren<QLabel*>())
            if (!label->text().isEmpty())
                satirlar << label->text();
        for (const char* satir : {"Kısa Yollar", " Yeni Ürün Ekle = Ctrl + U", " Müşteri Ekle = Ctrl + M",
                                  "Ürün Satış/POS = Ctrl + S", "İade/Satış İptali = Ctrl + X",
                                  "Bizi tercih ettiğiniz için teşekkürler..."})
            QVERIFY2(satirlar.contains(QString::fromUtf8(satir)), satir);
        // The Tamam button is the default, so Enter in the help window presses it.
        QVERIFY(yardim->kisaYollar->font().bold());
        QVERIFY(yardim->tamamButton->isDefault());

        yardim->tamamButton->click();
        QVERIFY(!yardim->isVisible());
        // Tamam hides the about window as well as the help window.
        QVERIFY(!hakkinda->isVisible());
        form.programHakknda1->trigger();
        // Reopening after the hide reuses the same box object.
        QCOMPARE(form.hakkindaKutusu, hakkinda);
        QVERIFY(hakkinda->isVisible());
        QCOMPARE(program.dialogs.shown, QStringList{});
    }
};

DUKKANO_TEST_MAIN(TestMdiUtilities)
#include "test_mdiutilities.moc"
