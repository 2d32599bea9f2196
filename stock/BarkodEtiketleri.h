// Shelf labels: the labels of chosen products, one per page in the order asked, read through a
// query object of their own, so that no filter is left on the shared products object.
#pragma once

#include "PreparedReport.h"

#include <QVector>

class QWidget;

namespace dukkano {

class Veritabani;

namespace report {
class ReportPreview;
}

// The label the program starts with.
const report::ReportTemplate& yerlesikBarkodEtiketi();

// The labels of these products (`UrunNo`) in this order, one page each; a product no longer
// stored gets none. Nothing shared is filtered or moved.
report::PreparedReport barkodEtiketleri(Veritabani& db, const report::ReportTemplate& etiket,
                                        const QVector<qint64>& urunler);

// The labels in one preview of parent's. What will not scan is said first, once for all of
// them: barcodes that Code 128 cannot encode (printed without bars), and symbols that cover what
// is beside them on the label. nullptr when none of the products is stored any more.
report::ReportPreview* barkodEtiketleriniGoster(Veritabani& db, const report::ReportTemplate& etiket,
                                                const QVector<qint64>& urunler, QWidget* parent);

} // namespace dukkano
