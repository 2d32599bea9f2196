// The shop file's backup: taken from the open connection, checked, and put in place only whole.
#include "Clock.h"
#include "SatisKaydi.h"
#include "TestSupport.h"
#include "Yedekleme.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

using namespace dukkano;
using namespace dukkano::test;

namespace {

// A committed sale of two units of "Çay" at 3 lira; returns its SatisNo.
qint64 satisYap(TempShop& shop, qint64 urunNo)
{
    // Builds a one-line basket and saves it as a cash sale (customer 0), so each call lowers the
    // product's stock by 2.
    Dataset sepet(shop.db().baglanti, u"GeciciSatilanUrunler"_s);
    sepet.open();
    sepet.append();
    sepet.setValue(u"UrunNo"_s, urunNo);
    sepet.setValue(u"UrunAdi"_s, u"Çay"_s);
    sepet.setValue(u"BirimAdedi"_s, 2);
    sepet.setValue(u"BirimSatisFiyati"_s, lira("3"));
    sepet.setValue(u"UrunSatisTutari"_s, lira("6"));
    sepet.post();
    return satisiKaydet(shop.db(), sepet, TamamlananSatis{lira("6"), std::nullopt, 0});
}

// Reads a whole file, so a test can compare its bytes with the content written before.
QByteArray icerik(const QString& dosya)
{
    QFile file(dosya);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

} // namespace

class TestYedekleme : public QObject {
    Q_OBJECT
private slots:
    void init() { Clock::set(QDateTime(QDate(2026, 12, 9), QTime(10, 30))); }
    void cleanup() { Clock::set(QDateTime()); }

    // The day, as dd.MM.yyyy, and ".mdb" are appended to the chosen name, even when that name
    // already ends in ".mdb".
    void fileName_data()
    {
        QTest::addColumn<QString>("secilen");
        QTest::addColumn<QString>("beklenen");
        QTest::newRow("plain name") << "/yedek/veritabani" << "/yedek/veritabani09.12.2026.mdb";
        QTest::newRow("name ending in .mdb") << "/yedek/dukkan.mdb" << "/yedek/dukkan.mdb09.12.2026.mdb";
    }
    void fileName()
    {
        QFETCH(QString, secilen);
        QTEST(yedekDosyaAdi(secilen, Clock::today()), "beklenen");
    }

    // A sale just committed may still sit in the write-ahead log beside the file: the copy holds
    // it all the same, and opens as a shop.
    void copyHoldsTheSaleJustCommitted()
    {
        TempShop shop;
        const qint64 cay = shop.addProduct(u"Çay"_s, u"101"_s, lira("3"), Money(), 10);
        const qint64 satisNo = satisYap(shop, cay);
        QTemporaryDir hedefKlasor;
        const QString hedef = hedefKlasor.filePath(u"veritabani09.12.2026.mdb"_s);
        QList<std::pair<int, int>> adimlar;

        // The callback gets pages copied and the total; the last call must report both equal.
        veritabaniniYedekle(shop.db().baglanti, hedef, [&](int kopyalanan, int toplam) {
            adimlar.append({kopyalanan, toplam});
        });

        // QDir::Hidden is included so a hidden temporary file left beside the copy would also show
        // up.
        QCOMPARE(QDir(hedefKlasor.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"veritabani09.12.2026.mdb"});
        // The copy opens as a shop and holds the sale: its total in units, one line, and stock at
        // 10 - 2 = 8.
        Veritabani kopya(hedef);
        auto st = kopya.baglanti.prepare(u"SELECT ToplamTutar, (SELECT count(*) FROM SatilanUrunler WHERE SatisNo = ?), "
                                          "(SELECT StoktakiBirimMiktari FROM Urunler WHERE UrunNo = ?) FROM Satislar WHERE SatisNo = ?"_s);
        st.bind(1, satisNo);
        st.bind(2, cay);
        st.bind(3, satisNo);
        QVERIFY(st.step());
        QCOMPARE(st.columnInt(0), lira("6").units());
        QCOMPARE(st.columnInt(1), 1);
        QCOMPARE(st.columnInt(2), 8);
        QVERIFY(!adimlar.isEmpty());
        QCOMPARE(adimlar.last().first, adimlar.last().second);
    }

    // Backing up twice on a day under the same name replaces the first copy with a whole new one.
    void secondBackupReplacesTheFirst()
    {
        TempShop shop;
        const qint64 cay = shop.addProduct(u"Çay"_s, u"101"_s, lira("3"), Money(), 10);
        QTemporaryDir hedefKlasor;
        const QString hedef = hedefKlasor.filePath(u"yedek.mdb"_s);
        satisYap(shop, cay);
        veritabaniniYedekle(shop.db().baglanti, hedef);
        satisYap(shop, cay);
        veritabaniniYedekle(shop.db().baglanti, hedef);

        // The second copy holds both sales, so it is a new copy of the live file, not the first
        // one kept.
        Veritabani kopya(hedef);
        auto st = kopya.baglanti.prepare(u"SELECT count(*) FROM Satislar"_s);
        QVERIFY(st.step());
        QCOMPARE(st.columnInt(0), 2);
    }

    // A backup that fails half way leaves the older copy of that name as it was, and no
    // temporary file behind.
    void olderCopySurvivesAFailure()
    {
        TempShop shop;
        shop.addProduct(u"Çay"_s, u"101"_s, lira("3"), Money(), 10);
        QTemporaryDir hedefKlasor;
        const QString hedef = hedefKlasor.filePath(u"yedek.mdb"_s);
        // An existing copy with known bytes, to be compared after the failed backup.
        QFile eski(hedef);
        QVERIFY(eski.open(QIODevice::WriteOnly));
        eski.write("eski yedek");
        eski.close();

        // The callback throws on its first call, so the backup fails part way and the DataError
        // reaches the caller.
        QVERIFY_THROWS_EXCEPTION(DataError, veritabaniniYedekle(shop.db().baglanti, hedef, [](int, int) {
            throw DataError(u"Disk dolu."_s);
        }));

        QCOMPARE(icerik(hedef), QByteArray("eski yedek"));
        QCOMPARE(QDir(hedefKlasor.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"yedek.mdb"});
    }

    void liveFileIsRefused_data()
    {
        QTest::addColumn<bool>("link");
        QTest::newRow("its own name") << false;
        QTest::newRow("a link to it") << true;
    }
    // The target is the live shop file, or a link to it; both are refused with DataError.
    void liveFileIsRefused()
    {
        QFETCH(bool, link);
        TempShop shop;
        shop.addProduct(u"Çay"_s, u"101"_s, lira("3"), Money(), 10);
        QString hedef = shop.databasePath();
        if (link) {
            hedef = shop.folder() + u"/baglanti.mdb"_s;
            QVERIFY(QFile::link(shop.databasePath(), hedef));
        }

        QVERIFY_THROWS_EXCEPTION(DataError, veritabaniniYedekle(shop.db().baglanti, hedef));

        // The live file still takes writes afterwards and is still not a link.
        shop.addProduct(u"Süt"_s, u"102"_s, lira("4"), Money(), 1);
        QCOMPARE(shop.count(u"Urunler"_s), 2);
        QCOMPARE(QFileInfo(shop.databasePath()).isSymLink(), false);
    }
};

QTEST_MAIN(TestYedekleme)
#include "test_yedekleme.moc"
