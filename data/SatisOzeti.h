// The figures of the sales review: a period's turnover, discounts, cost and expenses, and one
// product's units day by day, read in SQL and exact to the money unit; no shared table object is
// walked or filtered for them.
#pragma once

#include "Money.h"

#include <QDate>
#include <QVector>
#include <optional>

namespace dukkano {

class Database;

// The days from `ilk` to `son`, both included; an open end has no bound, so `Donem{}` is every
// day, undated sales included.
struct Donem {
    std::optional<QDate> ilk;
    std::optional<QDate> son;
};

struct SatisOzeti {
    qint64 satisSayisi = 0;
    Money ciro;     // the sales' totals, their discounts already taken off
    Money indirim;  // the sales' discounts
    Money maliyet;  // each sold line's units at its product's current purchase price; 0 for a deleted one
    Money masraf;   // the expenses of the same days
    Money kar() const { return ciro - maliyet; }
};

// The figures of the sales dated in the period and of its expenses. Each line's cost is rounded
// once, to the money unit, halves to even.
SatisOzeti satisOzeti(Database& db, const Donem& donem);

// A price times a quantity that may be fractional, rounded once to the money unit.
Money tutar(Money fiyat, double adet);

struct UrunGunu {
    QDate gun;
    double adet = 0;
};

struct UrunSatislari {
    bool urunVar = false;
    Money alisFiyati;   // the product's current prices
    Money satisFiyati;
    QVector<UrunGunu> gunler;  // the days with more than 0 units sold, in date order
    double toplamAdet = 0;     // all the period's units, returns in the negative included
    bool satisVar = false;     // whether the period has any dated sale at all

    Money ciro() const { return tutar(satisFiyati, toplamAdet); }
    Money kar() const { return tutar(satisFiyati - alisFiyati, toplamAdet); }
    // The profit on the purchase price in whole percent, cut toward zero; 0 for a period without
    // sales, none for a product without a purchase price or no longer stored.
    std::optional<qint64> karOrani() const;
};

// The units of one product sold on each dated day of the period, read in one grouped query.
UrunSatislari urunSatislari(Database& db, qint64 urunNo, const Donem& donem);

} // namespace dukkano
