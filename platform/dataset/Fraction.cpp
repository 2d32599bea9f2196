/*
 * Exact rational arithmetic for price calculations. The private constructor reduces every value to
 * a positive denominator that shares no factor with the numerator, so the defaulted == compares
 * values. Operators build numerators and denominators through checked 128-bit products and sums,
 * which throw DataError instead of wrapping. Rounding happens only on output: to money units with
 * halves to even, or to two shown decimals with halves away from zero.
 */
#include "Fraction.h"

#include "DataError.h"

#include <limits>

using namespace Qt::Literals::StringLiterals;

namespace dukkano {
namespace {

using Wide = Fraction::Wide;

Wide magnitude(Wide v) { return v < 0 ? -v : v; }

Wide gcd(Wide a, Wide b)
{
    a = magnitude(a);
    b = magnitude(b);
    // Euclid's algorithm on magnitudes. gcd(0, d) is d, so a zero numerator reduces to 0/1.
    while (b != 0) {
        const Wide r = a % b;
        a = b;
        b = r;
    }
    return a;
}

[[noreturn]] void tooLarge()
{
    throw DataError(u"Hesaplanan tutar çok büyük."_s);
}

Wide times(Wide a, Wide b)
{
    Wide r;
    if (__builtin_mul_overflow(a, b, &r))
        tooLarge();
    return r;
}

Wide plus(Wide a, Wide b)
{
    Wide r;
    if (__builtin_add_overflow(a, b, &r))
        tooLarge();
    return r;
}

// num / den rounded to a whole number: halves to even, or away from zero.
Wide rounded(Wide num, Wide den, bool halvesToEven)
{
    // Division truncates toward zero, so the remainder keeps num's sign, and twice its magnitude
    // against den decides the rounding. For 5/2, q=2 and twiceRest equals den, so the result stays
    // 2 with halves to even but becomes 3 away from zero; -5/2 becomes -3 away from zero.
    Wide q = num / den;
    const Wide twiceRest = magnitude(num % den) * 2;
    const bool up = twiceRest > den || (twiceRest == den && (!halvesToEven || q % 2 != 0));
    if (up)
        q += num < 0 ? -1 : 1;
    return q;
}

QString digitsOf(Wide v)
{
    QString digits;
    do {
        digits.prepend(QChar(u'0' + int(v % 10)));
        v /= 10;
    } while (v != 0);
    return digits;
}

} // namespace

Fraction::Fraction(Wide num, Wide den)
{
    if (den == 0)
        throw DataError(u"Sıfıra bölme."_s);
    if (den < 0) {
        num = -num;
        den = -den;
    }
    const Wide common = gcd(num, den);
    m_num = common > 1 ? num / common : num;
    m_den = common > 1 ? den / common : den;
}

Fraction Fraction::of(Money amount)
{
    return Fraction(Wide(amount.units()), Wide(Money::unitsPerLira));
}

std::optional<Fraction> Fraction::parse(QStringView text)
{
    // Only texts that Money::parse accepts get here, and the loop below treats every character
    // other than comma and dot as a digit. Dots are skipped, and each digit after the comma
    // multiplies den by ten: "1.234,5" gives 12345/10, which reduces to 2469/2.
    if (!Money::parse(text))
        return std::nullopt;
    QStringView t = text.trimmed();
    const bool negative = t.startsWith(u'-');
    if (negative)
        t = t.mid(1);
    Wide num = 0, den = 1;
    bool afterComma = false;
    int digits = 0;
    for (QChar c : t) {
        if (c == u',') {
            afterComma = true;
        } else if (c != u'.') {
            // With at most 30 digits, num stays below 10^30, well inside __int128, so num * 10
            // cannot overflow.
            if (++digits > 30)
                return std::nullopt;  // far more than any price field holds
            num = num * 10 + (c.unicode() - u'0');
            if (afterComma)
                den *= 10;
        }
    }
    return Fraction(negative ? -num : num, den);
}

Fraction Fraction::operator+(const Fraction& o) const
{
    return Fraction(plus(times(m_num, o.m_den), times(o.m_num, m_den)), times(m_den, o.m_den));
}

Fraction Fraction::operator-(const Fraction& o) const
{
    return *this + Fraction(-o.m_num, o.m_den);
}

Fraction Fraction::operator*(const Fraction& o) const
{
    // Cross-cancelling first keeps the products small.
    const Wide a = gcd(m_num, o.m_den), b = gcd(o.m_num, m_den);
    const Wide ca = a > 1 ? a : 1, cb = b > 1 ? b : 1;
    return Fraction(times(m_num / ca, o.m_num / cb), times(m_den / cb, o.m_den / ca));
}

Fraction Fraction::operator/(const Fraction& o) const
{
    if (o.m_num == 0)
        throw DataError(u"Sıfıra bölme."_s);
    return *this * Fraction(o.m_den, o.m_num);
}

Money Fraction::toMoney() const
{
    const Wide units = rounded(times(m_num, Money::unitsPerLira), m_den, true);
    if (magnitude(units) > Wide(std::numeric_limits<qint64>::max()))
        tooLarge();
    return Money::fromUnits(qint64(units));
}

QString Fraction::toTwoDecimals() const
{
    const Wide cents = rounded(times(m_num, 100), m_den, false);
    const Wide m = magnitude(cents);
    // Cents below ten get a leading zero, so 1205 cents shows as "12,05".
    const QString text = digitsOf(m / 100) + u',' + (m % 100 < 10 ? u"0"_s : QString()) + digitsOf(m % 100);
    return cents < 0 ? u'-' + text : text;
}

} // namespace dukkano
