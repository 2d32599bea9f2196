// The backup of the shop file ("Veritabanını Yedekle"), taken from the open connection.
#pragma once

#include "Database.h"

#include <QDate>
#include <QString>
#include <functional>

namespace dukkano {

// Pages copied so far and pages in all.
using YedekIlerlemesi = std::function<void(int kopyalanan, int toplam)>;

// The backup's file name: the chosen name, the day as dd.MM.yyyy, then ".mdb"
// (".../veritabani" on 9 December 2026 gives ".../veritabani09.12.2026.mdb").
QString yedekDosyaAdi(const QString& secilenAd, const QDate& gun);

// Copies the open database to `hedef` with SQLite's online backup, so that every committed sale
// is in the copy however the file is journalled: first into a temporary file beside `hedef`,
// checked with PRAGMA quick_check, then renamed over `hedef`. Throws DataError; on any failure a
// file already named `hedef` stays as it was. A target that is the open file itself is refused.
void veritabaniniYedekle(Database& db, const QString& hedef, const YedekIlerlemesi& ilerleme = {});

} // namespace dukkano
