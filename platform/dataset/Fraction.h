// An exact rational number for chains of percentages over prices: multiplied and divided
// without any rounding, and rounded once when it becomes money or a shown figure.
#pragma once

#include "Money.h"

#include <QString>
#include <QStringView>
#include <optional>

namespace dukkano {

class Fraction {
public:
    __extension__ using Wide = __int128;

    constexpr Fraction() = default;
    Fraction(qint64 whole) : m_num(whole) {}  // implicit: a whole number is a fraction
    static Fraction of(Money amount);
    // A Turkish decimal text as Money::parse accepts it ("1.234,5", "-3", "12,345678"), with
    // every decimal it has; nullopt for anything else.
    static std::optional<Fraction> parse(QStringView text);

    bool isZero() const { return m_num == 0; }
    bool isNegative() const { return m_num < 0; }

    // Throw DataError beyond 128 bits, and on a division by zero.
    Fraction operator+(const Fraction& o) const;
    Fraction operator-(const Fraction& o) const;
    Fraction operator*(const Fraction& o) const;
    Fraction operator/(const Fraction& o) const;
    bool operator==(const Fraction& o) const = default;

    // The nearest 1/10000 lira, halves to even; throws DataError beyond Money's range.
    Money toMoney() const;
    // "229,50", "-12,34": two decimals, halves away from zero, no thousands dots.
    QString toTwoDecimals() const;

private:
    Fraction(Wide num, Wide den);
    Wide m_num = 0;
    Wide m_den = 1;  // always positive, no factor shared with m_num
};

} // namespace dukkano
