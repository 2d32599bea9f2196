// Price writes: the bulk change of sale prices by a percentage (and its undo), and a product's
// purchase and sale price written by key.
#pragma once

#include "Fraction.h"
#include "Money.h"

#include <functional>
#include <optional>

namespace dukkano {

class Database;

// The factor of a change of `oran` percent, (100 + oran) / 100; its undo divides by it.
Fraction zamCarpani(const Fraction& oran);

// How far a long write has come: rows done of all.
using IlerlemeBildirimi = std::function<void(int yapilan, int toplam)>;

// Multiplies the sale price of every product (no group given) or of the products of one group
// by `carpan`, each rounded once to the money unit, halves to even; prices not set stay unset.
// One transaction: every price changes or none does (DataError). Answers how many products it
// went through.
int satisFiyatlariniCarp(Database& db, std::optional<qint64> kategoriNo, const Fraction& carpan,
                         const IlerlemeBildirimi& ilerleme = {});

// Writes a product's purchase and sale price; false when no product has that key.
bool urunFiyatlariniYaz(Database& db, qint64 urunNo, Money alisFiyati, Money satisFiyati);

} // namespace dukkano
