// The labels run the label template once per product over one query object bound to that
// product's key: the order is the caller's, and every label is a page of its own whatever the
// design does with the band.
#include "BarkodEtiketleri.h"

#include "Dialogs.h"
#include "ReportEngine.h"
#include "ReportPreview.h"
#include "Veritabani.h"

using namespace Qt::Literals::StringLiterals;

namespace dukkano {

const report::ReportTemplate& yerlesikBarkodEtiketi()
{
    // Built on the first call and shared by every later one; C++ makes this local static's
    // initialisation run once.
    static const report::ReportTemplate etiket = report::ReportTemplate::builtIn(u"frxReportbarkod"_s);
    return etiket;
}

report::PreparedReport barkodEtiketleri(Veritabani& db, const report::ReportTemplate& etiket,
                                        const QVector<qint64>& urunler)
{
    // One query object serves every product and is rebound for each key.
    Dataset urun(db.baglanti, u"select * from Urunler WHERE UrunNo = :urun"_s);
    urun.setReadOnly(true);
    const report::ReportDatasets datasets{{u"frxDBDatasetURUNLER"_s, &urun}};
    report::PreparedReport etiketler;
    etiketler.name = etiket.name;
    for (const qint64 urunNo : urunler) {
        // Closed before rebinding so that open runs the query again with the new key.
        urun.close();
        urun.bindValue(u":urun"_s, urunNo);
        urun.open();
        // A key with no stored row adds no page.
        if (urun.isEmpty())
            continue;
        for (report::PreparedPage& page : report::prepareReport(etiket, datasets).pages) {
            // Pages are renumbered across products: if the first product gave one page, the next
            // product's first page becomes 2.
            page.number = int(etiketler.pages.size()) + 1;
            etiketler.pages.push_back(std::move(page));
        }
    }
    return etiketler;
}

namespace {

QStringList barkodUyarilari(const report::PreparedReport& etiketler)
{
    QStringList yazilamayanlar;
    bool tasan = false;
    for (const report::PreparedPage& page : etiketler.pages)
        for (const report::PreparedBarcode& barkod : page.barcodes) {
            // An empty barcode is listed as "(boş barkod)"; each failing text is listed only once.
            const QString metin = barkod.data.isEmpty() ? u"(boş barkod)"_s : barkod.data;
            if (!barkod.error.isEmpty() && !yazilamayanlar.contains(metin))
                yazilamayanlar << metin;
            // One cramped barcode anywhere is enough for the single overflow warning.
            tasan = tasan || barkod.cramped;
        }
    QStringList uyarilar;
    if (!yazilamayanlar.isEmpty())
        uyarilar << u"Şu barkodlar Code 128 ile yazılamadığı için etiketlerinde çizgi olmayacak:\n"_s
                        + yazilamayanlar.join(u'\n');
    if (tasan)
        uyarilar << u"Bazı barkodlar, çizgileri okunabilir kalacak genişlikte etikete sığmıyor; "
                    "yanlarındaki yazıların üstüne taşacaklar. Etiketler yine de basılacak."_s;
    return uyarilar;
}

} // namespace

report::ReportPreview* barkodEtiketleriniGoster(Veritabani& db, const report::ReportTemplate& etiket,
                                                const QVector<qint64>& urunler, QWidget* parent)
{
    report::PreparedReport etiketler = barkodEtiketleri(db, etiket, urunler);
    // No page means none of the products is stored any more.
    if (etiketler.pages.empty())
        return nullptr;
    // Warnings appear before the preview is shown.
    for (const QString& uyari : barkodUyarilari(etiketler))
        showMessage(uyari);
    return report::showPreview(std::move(etiketler), parent);
}

} // namespace dukkano
