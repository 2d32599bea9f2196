// The copy is made and checked under a temporary name in the target folder, and only a rename,
// atomic on the same file system, puts it in place of an older backup.
#include "Yedekleme.h"

#include "TurkishCollation.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <cstdio>
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

namespace dukkano {
namespace {

constexpr int adimSayfasi = 1024;  // pages per step, between two reports of progress

DataError yedekHatasi(const QString& neden)
{
    return DataError(u"Veritabanı yedeklenemedi: %1"_s.arg(neden));
}

// The same file under any name: hard links and symbolic links included.
bool ayniDosya(const QString& a, const QString& b)
{
    struct stat sa {}, sb {};
    return ::stat(QFile::encodeName(a).constData(), &sa) == 0 && ::stat(QFile::encodeName(b).constData(), &sb) == 0
           && sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

// The copy's own connection, closed whatever happens.
class Kopya {
public:
    explicit Kopya(const QString& dosya)
    {
        if (sqlite3_open_v2(QFile::encodeName(dosya).constData(), &m_handle, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
            throw yedekHatasi(u"yedek dosyası açılamadı."_s);
        // Its indexes are in the Turkish order; the check reads them.
        registerTurkish(m_handle);
    }
    ~Kopya() { sqlite3_close(m_handle); }
    Kopya(const Kopya&) = delete;
    Kopya& operator=(const Kopya&) = delete;
    sqlite3* handle() const { return m_handle; }
    QString hata() const { return QString::fromUtf8(sqlite3_errmsg(m_handle)); }

private:
    sqlite3* m_handle = nullptr;
};

void kopyala(Database& db, Kopya& kopya, const YedekIlerlemesi& ilerleme)
{
    sqlite3_backup* yedek = sqlite3_backup_init(kopya.handle(), "main", db.handle(), "main");
    if (!yedek)
        throw yedekHatasi(kopya.hata());
    int sonuc = SQLITE_OK;
    try {
        while (sonuc == SQLITE_OK) {
            sonuc = sqlite3_backup_step(yedek, adimSayfasi);
            if (ilerleme && (sonuc == SQLITE_OK || sonuc == SQLITE_DONE)) {
                const int toplam = sqlite3_backup_pagecount(yedek);
                ilerleme(toplam - sqlite3_backup_remaining(yedek), toplam);
            }
        }
    } catch (...) {
        sqlite3_backup_finish(yedek);
        throw;
    }
    const int bitis = sqlite3_backup_finish(yedek);
    if (sonuc != SQLITE_DONE || bitis != SQLITE_OK)
        throw yedekHatasi(kopya.hata());
}

void denetle(Kopya& kopya)
{
    sqlite3_stmt* st = nullptr;
    QString cevap;
    if (sqlite3_prepare_v2(kopya.handle(), "PRAGMA quick_check", -1, &st, nullptr) == SQLITE_OK
        && sqlite3_step(st) == SQLITE_ROW)
        cevap = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
    sqlite3_finalize(st);
    if (cevap != u"ok"_s)
        throw yedekHatasi(u"yedek denetimden geçmedi."_s);
}

// So that the new name survives a power cut as well as the data under it.
void klasoruDiskeYaz(const QString& klasor)
{
    const int fd = ::open(QFile::encodeName(klasor).constData(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

QString yedekDosyaAdi(const QString& secilenAd, const QDate& gun)
{
    return secilenAd + gun.toString(u"dd.MM.yyyy"_s) + u".mdb"_s;
}

void veritabaniniYedekle(Database& db, const QString& hedef, const YedekIlerlemesi& ilerleme)
{
    if (ayniDosya(db.path(), hedef))
        throw yedekHatasi(u"açık olan dosyanın üzerine yedek alınamaz."_s);
    const QString klasor = QFileInfo(hedef).absolutePath();
    QTemporaryFile gecici(QDir(klasor).filePath(u".%1-XXXXXX.yedek"_s.arg(QFileInfo(hedef).fileName())));
    if (!gecici.open())
        throw yedekHatasi(u"hedef klasöre yazılamıyor."_s);
    gecici.close();
    {
        Kopya kopya(gecici.fileName());
        kopyala(db, kopya, ilerleme);
        denetle(kopya);
    }
    if (std::rename(QFile::encodeName(gecici.fileName()).constData(), QFile::encodeName(hedef).constData()) != 0)
        throw yedekHatasi(u"yedek dosyasına ad verilemedi."_s);
    gecici.setAutoRemove(false);
    klasoruDiskeYaz(klasor);
}

} // namespace dukkano
