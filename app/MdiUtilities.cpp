// The main window's own utilities: the background picture, the low-stock banner (`tukenenStokBandi`),
// the database backup, and the help and about windows.
#include "Mdiunit.h"

#include "AboutBox.h"
#include "ArkaPlanResmi.h"
#include "Clock.h"
#include "DataError.h"
#include "Dialogs.h"
#include "SettingsKey.h"
#include "Veritabani.h"
#include "Yedekleme.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMdiArea>
#include <QProgressDialog>
#include <QPushButton>
#include <QStandardPaths>

using namespace Qt::Literals::StringLiterals;

namespace dukkano {
namespace {

const QString ayarAnahtari = u"Software\\NUREV\\Dukkano1_5"_s;
const QString resimKayboldu = u"Arka Plan Resmi Silinmiş Veya Konumu Değiştirilmiş !"_s;

// Shows progress once the work outlasts half a second; the user's clicks and keys wait until
// it is done, so that nothing else starts in the middle of it.
class Ilerleme {
public:
    Ilerleme(const QString& yazi, QWidget* parent) : m_kutu(yazi, QString(), 0, 100, parent)
    {
        m_kutu.setWindowTitle(u"Dukkano"_s);
        m_kutu.setWindowModality(Qt::NonModal);  // a modal one would take clicks before it shows
        m_kutu.setCancelButton(nullptr);
        m_kutu.setMinimumDuration(500);
        QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~Ilerleme() { QApplication::restoreOverrideCursor(); }
    Ilerleme(const Ilerleme&) = delete;
    Ilerleme& operator=(const Ilerleme&) = delete;

    void adim(int yapilan, int toplam)
    {
        m_kutu.setMaximum(toplam);
        m_kutu.setValue(yapilan);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }

private:
    QProgressDialog m_kutu;
};

} // namespace

void TMdiForm::applyPictureSettings()
{
    if (!arkaPlanResmi) {
        arkaPlanResmi = new ArkaPlanResmi(m_mdiArea->viewport());
        borclarNoktasi->raise();  // the hot spot stays clickable over the picture
    }
    SettingsKey ayarlar(ayarAnahtari);
    const bool goster = ayarlar.value(u"ResimGoster"_s) == u"Evet"_s;
    arkaPlanResmi->setVisible(goster);
    menuResimGosterme->setChecked(!goster);
    resimDosyasi = ayarlar.value(u"ResimYolu"_s);
    if (!resimDosyasi.isEmpty() && !arkaPlanResmi->yukle(resimDosyasi)) {
        showMessage(resimKayboldu);
        menuResimGosterme->setChecked(true);
        arkaPlanResmi->hide();
    }
}

void TMdiForm::storePictureSettings()
{
    SettingsKey(ayarAnahtari).setValues({{u"ResimYolu"_s, resimDosyasi},
                                         {u"ResimGoster"_s, menuResimGosterme->isChecked() ? u"Hayır"_s : u"Evet"_s}});
}

// A picture that cannot be read leaves the one shown before, and the file kept for the next
// start, as they were.
void TMdiForm::menuResimSecClick()
{
    const QString baslangic = resimDosyasi.isEmpty()
                                  ? QStandardPaths::writableLocation(QStandardPaths::PicturesLocation)
                                  : resimDosyasi;
    const std::optional<QString> secilen = dialogs().openFileName(
        u"Arka Plan Resmi Seç"_s, baslangic,
        u"All (*.jpg *.jpeg *.bmp);;JPEG Image File (*.jpg);;JPEG Image File (*.jpeg);;Bitmaps (*.bmp)"_s);
    const QString dosya = secilen.value_or(resimDosyasi);
    if (dosya.isEmpty())
        return;
    if (!arkaPlanResmi->yukle(dosya)) {
        showMessage(resimKayboldu);
        return;
    }
    resimDosyasi = dosya;
}

void TMdiForm::menuResimGostermeClick()
{
    arkaPlanResmi->setVisible(!menuResimGosterme->isChecked());
}

void TMdiForm::VeritabannYedekle1Click()
{
    const QString klasor = QFileInfo(m_db.baglanti.path()).absoluteDir().filePath(u"Yedek"_s);
    const std::optional<QString> secilen = dialogs().saveFileName(
        u"Veritabanını Yedekle"_s, QDir(klasor).filePath(u"veritabani"_s), u"VeriTabanı Yedekleme (*.mdb)"_s);
    if (!secilen || secilen->isEmpty())
        return;
    try {
        Ilerleme ilerleme(u"Veritabanı yedekleniyor..."_s, this);
        veritabaniniYedekle(m_db.baglanti, yedekDosyaAdi(*secilen, Clock::today()),
                            [&ilerleme](int kopyalanan, int toplam) { ilerleme.adim(kopyalanan, toplam); });
    } catch (const DataError&) {
        showMessage(u"HATA! Şuanda işleminizi gerçekleştiremiyoruz."_s);
        return;
    }
    showMessage(u" Veritabanınız başarılı bir şekilde yedeklendi."_s);
}

void TMdiForm::dukkanoyardimClick()
{
    if (!yardimKonulari) {
        yardimKonulari = new TYardimKonulari(simgeler.value(42), this);
        // Its "Tamam" closes the about window too.
        connect(yardimKonulari->tamamButton, &QPushButton::clicked, this, [this] {
            if (hakkindaKutusu)
                hakkindaKutusu->hide();
        });
    }
    yardimKonulari->goster();
}

void TMdiForm::programHakknda1Click()
{
    if (!hakkindaKutusu)
        hakkindaKutusu = new TAboutBox(simgeler.value(2), this);
    hakkindaKutusu->goster();
}

} // namespace dukkano
