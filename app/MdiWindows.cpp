// What the main window's commands open. Each returns the window it opened; nullptr means it
// opened none, and its item is then not checked.
#include "Mdiunit.h"

#include "AylikOdemeler.h"
#include "BarkodEtiketleri.h"
#include "Barkodum.h"
#include "BugununSatislari.h"
#include "FiyatDegisiklikleri.h"
#include "Guarded.h"
#include "KategoriBilgileriD.h"
#include "KategoriKayit.h"
#include "MasraflarGiderler.h"
#include "MusteriBilgileriD.h"
#include "MusteriBorclari.h"
#include "MusteriKayit.h"
#include "Raporlar.h"
#include "ReportDesigner.h"
#include "ReportPreview.h"
#include "SatisRaporuS.h"
#include "SatisAyrintilari.h"
#include "SifreDegisimi.h"
#include "SifreGirisi.h"
#include "TumSatislar.h"
#include "UreticiBilgileriD.h"
#include "UreticiKayit.h"
#include "UrunBilgileriD.h"
#include "UrunKayit.h"
#include "UrunSatis.h"
#include "UrunSatisIptali.h"
#include "UrunlereGoreS.h"
#include "Veritabani.h"
#include "WorkWindow.h"

#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace dukkano {

QWidget* TMdiForm::openUrunSatis()
{
    // A frameless on-top window of its own, not a child in the frame, yet owned by the main
    // window so that it goes when the program ends.
    auto* window = new TFormUrunSatis(m_db, m_mdiArea, this);
    connect(window, &TFormUrunSatis::closed, this, [this] { MenuUrunSatis->setChecked(false); });
    showMaximizedOnScreen(window);
    window->activateWindow();  // the cashier scans into it at once
    return window;
}

QWidget* TMdiForm::openChild(WorkWindow* window, QAction* item)
{
    QMdiSubWindow* frame = m_mdiArea->addSubWindow(window);
    frame->setAttribute(Qt::WA_DeleteOnClose);
    if (item)
        connect(window, &WorkWindow::closed, item, [item] { item->setChecked(false); });
    frame->showMaximized();
    window->setFocus();
    return window;
}

QWidget* TMdiForm::openUrunKayit() { return openChild(new TFormUrunKayit(m_db), MenuYeniUrun); }
QWidget* TMdiForm::openUreticiKayit() { return openChild(new TformUreticiKayit(m_db), MenuYeniUretici); }
QWidget* TMdiForm::openMusteriKayit() { return openChild(new TformMusteriKayit(m_db), MenuYeniMusteri); }
QWidget* TMdiForm::openUrunSatisIptali()
{
    return openChild(new TformUrunSatisIptali(m_db), MenuUrunSatisIptali);
}
QWidget* TMdiForm::openBugununSatislari()
{
    return openChild(new TformBugununSatislari(m_db), MenuBugununSatislari);
}
QWidget* TMdiForm::openUrunBilgileriD()
{
    return openChild(new TformUrunBilgileriD(m_db, frxReportbarkod), menuUrunBilgileriD);
}
// "Ürüne Göre Detay" puts the product window in the period window's place, once that has closed.
QWidget* TMdiForm::openTumSatislar()
{
    auto* window = new TformTumSatislar(m_db);
    connect(window, &TformTumSatislar::urunlereGoreIstendi, this, guarded([this, window] {
                if (window->close())
                    openChild(new TformUrunlereGoreS(m_db), menuUrunlereGoreS);
            }));
    return openChild(window, MenuTumSatislar);
}
QWidget* TMdiForm::openAylikOdemeler() { return openChild(new TformAylikOdemeler(m_db), MenuAylikOdemeler); }
QWidget* TMdiForm::openMusteriBilgileriD()
{
    return openChild(new TformMusteriBilgileriD(m_db), menuMusteriBilgileriD);
}
QWidget* TMdiForm::openSatisAyrintilari()
{
    return openChild(new TformSatisAyrintilari(m_db), MenuSatisAyrintilari);
}
QWidget* TMdiForm::openKategoriKayit() { return openChild(new TformKategoriKayit(m_db), MenuYeniKategori); }
QWidget* TMdiForm::openKategoriBilgileriD()
{
    return openChild(new TformKategoriBilgileriD(m_db), menuKategoriBilgileriD);
}
QWidget* TMdiForm::openFiyatDegisiklikleri()
{
    return openChild(new TformFiyatDegisiklikleri(m_db), menuFiyatDegisiklikleri);
}
QWidget* TMdiForm::openMasraflarGiderler() { return openChild(new TFormMasraflarGiderler(m_db), nullptr); }
QWidget* TMdiForm::openBarkodum() { return openChild(new TformBarkodum(m_db, frxReportbarkod), nullptr); }
QWidget* TMdiForm::openSatisRaporuS()
{
    return openChild(new TformSatisRaporuS(m_db, this), menuSatisRaporlari);
}
QWidget* TMdiForm::openUreticiBilgileriD()
{
    return openChild(new TformUreticiBilgileriD(m_db), menuUreticiBilgileriD);
}
QWidget* TMdiForm::openMusteriBorclari() { return openChild(new TformMusteriBorclari(m_db), nullptr); }
// The password windows stand above the sale window, which stays on top of the frame.
QWidget* TMdiForm::openSifreGirisi()
{
    auto* window = new TformSifreGirisi(*this);
    connect(window, &TformSifreGirisi::programiSonlandir, qApp, [] { QCoreApplication::exit(0); });
    window->show();
    window->activateWindow();
    return window;
}
QWidget* TMdiForm::openSifreDegisimi() { return TformSifreDegisimi::ac(this, simgeler.value(36)); }
QWidget* TMdiForm::previewMusteriler() { return report::showPreview(musteriBorclariRaporu(m_db), this); }
QWidget* TMdiForm::previewUrunler() { return report::showPreview(tumUrunlerRaporu(m_db), this); }

namespace {

// The product of the designer's sample label: the one the products object stands on, else the
// first one stored; none in an empty shop.
qint64 ornekUrunNo(Veritabani& db)
{
    if (const qint64 current = db.tableUrunler.currentKey())
        return current;
    ScopedStatement first = db.baglanti.prepare(u"select min(UrunNo) from Urunler"_s);
    return first.step() ? first.columnInt(0) : 0;
}

} // namespace

// The designer works on a copy of this run's label; only "Tamam" puts it back.
QWidget* TMdiForm::designBarkod()
{
    auto ornek = std::make_unique<Dataset>(m_db.baglanti, u"select * from Urunler WHERE UrunNo = :urun"_s);
    ornek->setReadOnly(true);
    ornek->bindValue(u":urun"_s, ornekUrunNo(m_db));
    ornek->open();
    auto* designer = new report::ReportDesigner(frxReportbarkod, yerlesikBarkodEtiketi(),
                                                {{u"frxDBDatasetURUNLER"_s, ornek.get()}}, this);
    ornek.release()->setParent(designer);
    designer->setWindowTitle(u"Barkod Tasarım ve Dizayn"_s);
    designer->setWindowFlag(Qt::WindowStaysOnTopHint);  // above the sale window
    connect(designer, &QDialog::accepted, this, [this, designer] { frxReportbarkod = designer->designed(); });
    connect(designer, &QDialog::finished, designer, &QObject::deleteLater);
    designer->open();
    return designer;
}

} // namespace dukkano
