// The reports bind their query objects under the dataset names the templates read; the shop's
// name comes from the current record of the receipt header, as on the receipt.
#include "Raporlar.h"

#include "AzalanStok.h"
#include "Veritabani.h"

using namespace Qt::Literals::StringLiterals;

namespace dukkano {
namespace {

using Objects = std::vector<std::unique_ptr<Dataset>>;

// Each object is created, made read-only, given its bound values before open() and kept in
// objects; the returned reference stays valid when the vector grows, since the Dataset itself
// lives on the heap behind its unique_ptr.
Dataset& opened(Objects& objects, Veritabani& db, const QString& select,
                std::initializer_list<std::pair<QString, QVariant>> values = {})
{
    auto& dataset = objects.emplace_back(std::make_unique<Dataset>(db.baglanti, select));
    dataset->setReadOnly(true);
    for (const auto& [name, value] : values)
        dataset->bindValue(name, value);
    dataset->open();
    return *dataset;
}

std::unique_ptr<report::ReportPreparation> urunRaporu(Veritabani& db, const QString& select,
                                                      std::initializer_list<std::pair<QString, QVariant>> values)
{
    Objects objects;
    Dataset& urunler = opened(objects, db, select, values);
    // The objects are moved into the preparation, so the datasets its names point at live as long
    // as it does; the producers' table is the shared one and is not owned.
    return std::make_unique<report::ReportPreparation>(
        report::ReportTemplate::builtIn(u"frxReportuRUNLER"_s),
        report::ReportDatasets{{u"frxDBDatasetURUNLER"_s, &urunler}, {u"frxDBDatasetureticiler"_s, &db.tableUreticiler}},
        std::move(objects));
}

} // namespace

std::unique_ptr<report::ReportPreparation> tumUrunlerRaporu(Veritabani& db)
{
    return urunRaporu(db, u"select * from Urunler"_s, {});
}

std::unique_ptr<report::ReportPreparation> azalanStokRaporu(Veritabani& db)
{
    // Products whose stock is at or below the limit of AzalanStok.h; the limit is bound as a
    // value, not written into the query text.
    return urunRaporu(db, u"select * from Urunler WHERE StoktakiBirimMiktari <= :sinir"_s,
                      {{u":sinir"_s, azalanStokSiniri}});
}

std::unique_ptr<report::ReportPreparation> musteriBorclariRaporu(Veritabani& db)
{
    Objects objects;
    Dataset& musteriler = opened(objects, db, u"select * from Musteriler"_s);
    return std::make_unique<report::ReportPreparation>(
        report::ReportTemplate::builtIn(u"frxReportMusteriler"_s),
        report::ReportDatasets{{u"frxDBDatasetMusteriler"_s, &musteriler},
                               {u"frxDBDatasetureticiler"_s, &db.tableUreticiler}},
        std::move(objects));
}

std::unique_ptr<report::ReportPreparation> satisRaporu(Veritabani& db, qint64 musteriNo, QDate ilk, QDate son)
{
    Objects objects;
    Dataset& musteri = opened(objects, db, u"select * from Musteriler WHERE MusteriNo = :musteri"_s,
                              {{u":musteri"_s, musteriNo}});
    // The :musteri value is bound again, as each object has its own parameters. Both days are
    // bound as yyyy-MM-dd text and compared with >= and <=, so sales on ilk and on son are both
    // included.
    Dataset& satislar = opened(objects, db,
                               u"select * from Satislar WHERE MusteriNo = :musteri AND SatisTarihi >= :ilk "
                               "AND SatisTarihi <= :son"_s,
                               {{u":musteri"_s, musteriNo},
                                {u":ilk"_s, ilk.toString(Qt::ISODate)},
                                {u":son"_s, son.toString(Qt::ISODate)}});
    // Three names: the customer and sales objects belong to the preparation, the producers' table
    // does not.
    return std::make_unique<report::ReportPreparation>(
        report::ReportTemplate::builtIn(u"frxReportSatisRaporu"_s),
        report::ReportDatasets{{u"frxDBDatasetMusteriler"_s, &musteri},
                               {u"frxDBDatasetsatislar"_s, &satislar},
                               {u"frxDBDatasetureticiler"_s, &db.tableUreticiler}},
        std::move(objects));
}

} // namespace dukkano
