#include "NumberFormat.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace num {

namespace {

// Large enough for any double in fixed notation with up to 30 decimals.
using CharBuffer = std::array<char, 400>;

// The characters of `value` at the end of `buffer`'s text, and their count
// (0 when they do not fit).
int toBuffer(CharBuffer& buffer, double value, std::chars_format format, int precision) {
    const auto result =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, format, precision);
    return result.ec == std::errc() ? int(result.ptr - buffer.data()) : 0;
}

QString toChars(double value, std::chars_format format, int precision) {
    CharBuffer buffer; // no need to clear it: only what to_chars wrote is read
    const int n = toBuffer(buffer, value, format, precision);
    return n > 0 ? QString::fromLatin1(buffer.data(), n) : QStringLiteral("?");
}

// The nearest whole number as a double, a half to the even neighbour; NaN and
// the infinities stay as they are. Exact: a double of 2^52 or more is whole,
// and below that the fraction value - floor(value) is a double itself.
double nearestEven(double value) {
    if (!std::isfinite(value))
        return value;
    const double floorValue = std::floor(value);
    const double diff = value - floorValue;
    if (diff > 0.5)
        return floorValue + 1.0;
    if (diff < 0.5)
        return floorValue;
    return std::fmod(floorValue, 2.0) == 0.0 ? floorValue : floorValue + 1.0;
}

} // namespace

QString padLeft(const QString& text, int width) {
    return text.size() >= width ? text : QString(width - text.size(), QLatin1Char(' ')) + text;
}

QString cut(const QString& text, int n) {
    return text.size() <= n ? text : text.left(n);
}

QString fixed(double value, int width, int decimals) {
    if (!std::isfinite(value))
        return padLeft(std::isnan(value)
                           ? QStringLiteral("NAN")
                           : (value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF")),
                       width);
    // std::to_chars with a precision behaves as printf in the "C" locale:
    // exact value, round half to even, never a comma.
    CharBuffer buffer;
    const int n = toBuffer(buffer, value, std::chars_format::fixed, decimals < 0 ? 0 : decimals);
    if (n == 0)
        return padLeft(QStringLiteral("?"), width);
    // The blanks and the digits made as one text: the reports format
    // millions of numbers.
    const int blanks = std::max(0, width - n);
    QString text(blanks + n, Qt::Uninitialized);
    QChar* out = text.data();
    for (int i = 0; i < blanks; ++i)
        *out++ = QLatin1Char(' ');
    for (int i = 0; i < n; ++i)
        *out++ = QLatin1Char(buffer[std::size_t(i)]);
    return text;
}

long long roundHalfEven(double value) {
    // Done by hand rather than by std::nearbyint, whose result follows the
    // current rounding mode.
    const double r = nearestEven(value);
    if (std::isnan(r))
        return 0;
    // 2^63 is a double; every double below it (and from -2^63 up) fits.
    constexpr double kTwo63 = 9223372036854775808.0;
    if (r >= kTwo63)
        return std::numeric_limits<long long>::max();
    if (r < -kTwo63)
        return std::numeric_limits<long long>::min();
    return static_cast<long long>(r);
}

QString intText(double value, int width) {
    double r = nearestEven(value);
    if (r == 0.0)
        r = 0.0; // -0.4 rounds to -0, which is written "0"
    return fixed(r, width, 0);
}

QString general(double value, int maxChars) {
    if (!std::isfinite(value))
        return cut(fixed(value, 0, 0), maxChars);
    QString text = toChars(value, std::chars_format::general, 15);
    // C writes "1e-05"; keep the exponent short and upper case ("1E-5").
    const int e = text.indexOf(QLatin1Char('e'));
    if (e >= 0) {
        QString mantissa = text.left(e);
        QString exponent = text.mid(e + 1);
        const bool negative = exponent.startsWith(QLatin1Char('-'));
        exponent.remove(0, 1);
        while (exponent.size() > 1 && exponent.startsWith(QLatin1Char('0')))
            exponent.remove(0, 1);
        text = mantissa + QStringLiteral("E") + (negative ? QStringLiteral("-") : QString()) +
               exponent;
    }
    return cut(text, maxChars);
}

} // namespace num
