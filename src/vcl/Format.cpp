/*
 * Turns a double into text by a picture pattern, and a double into an int without overflow.
 * FormatFloat parses the pattern into digit counts, expands the magnitude into decimal digits,
 * then rounds, trims and pads those digits as text, so no further floating-point arithmetic
 * disturbs them. Sign and separators go in last. The overload without settings reads one shared,
 * changeable set of separators, so a change there affects later calls.
 */
#include "Format.h"

#include <QLocale>

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <stdexcept>
#include <string>

namespace vcl {

TFormatSettings TFormatSettings::system()
{
    const QLocale locale = QLocale::system();
    const QString decimal = locale.decimalPoint();
    const QString group = locale.groupSeparator();
    TFormatSettings settings;
    // A separator is stored as one QChar, so an empty or longer locale string leaves the default
    // in place.
    if (decimal.size() == 1)
        settings.decimalSeparator = decimal.front();
    if (group.size() == 1)
        settings.thousandSeparator = group.front();
    return settings;
}

TFormatSettings& FormatSettings()
{
    // Filled from the system locale on the first call; later calls return the same object,
    // including any changes callers made to it.
    static TFormatSettings settings = TFormatSettings::system();
    return settings;
}

namespace {

struct Pattern {
    int minIntegerDigits = 0;
    int decimals = 0;     // digit places after the point
    int minDecimals = 0;  // of those, the leading '0' places always shown
    bool grouping = false;
};

Pattern parsePattern(const QString& text)
{
    Pattern pattern;
    bool afterPoint = false;
    bool decimalZerosEnded = false;
    for (const QChar c : text) {
        if (c == u'.') {
            if (afterPoint)
                throw std::invalid_argument("pattern with two decimal points");
            afterPoint = true;
        } else if (c == u',') {
            if (!afterPoint)
                pattern.grouping = true;
        } else if (c == u'0' || c == u'#') {
            // After the point, only zeros before the first '#' are mandatory: "0.0#" gives
            // decimals 2 and minDecimals 1.
            if (afterPoint) {
                ++pattern.decimals;
                if (c == u'0' && !decimalZerosEnded)
                    pattern.minDecimals = pattern.decimals;
                else
                    decimalZerosEnded = true;
            } else if (c == u'0' || pattern.minIntegerDigits > 0) {
                // Once a '0' has been seen, a following '#' counts as mandatory too: "#,##0" needs
                // one integer digit, "0##" three.
                ++pattern.minIntegerDigits;
            }
        } else {
            throw std::invalid_argument("unsupported pattern character in " + text.toStdString());
        }
    }
    return pattern;
}

// The value's magnitude as 18 significant decimal digits and the decimal
// exponent of the first one: value = 0.d1d2...d18 * 10^exponent.
struct Decimal {
    std::string digits;
    int exponent = 0;
};

Decimal toDecimal(double magnitude)
{
    Decimal decimal;
    if (magnitude == 0.0) {
        decimal.digits = std::string(18, '0');
        decimal.exponent = 1;
        return decimal;
    }
    char buffer[64];
    // Precision 17 puts 17 digits after the point, 18 in all. 1234.5 has the scientific exponent
    // 3, so it is stored as digits 12345000... with exponent 4.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific, 17);
    const std::string text(buffer, result.ptr);  // "d.ddddde+XX"
    const auto e = text.find('e');
    decimal.digits = text.substr(0, 1) + text.substr(2, e - 2);
    decimal.exponent = std::stoi(text.substr(e + 1)) + 1;
    return decimal;
}

}  // namespace

QString FormatFloat(const QString& patternText, double value, const TFormatSettings& settings)
{
    const Pattern pattern = parsePattern(patternText);
    // Infinity and NaN have no digits or exponent to split, so they must leave before toDecimal. A
    // bad pattern still throws for them.
    if (!std::isfinite(value))
        return std::isnan(value) ? QStringLiteral("NAN") : (value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF"));

    Decimal decimal = toDecimal(std::fabs(value));

    // Keep the digits up to the pattern's last decimal place; the first digit
    // cut off decides the rounding.
    const int kept = decimal.exponent + pattern.decimals;
    std::string digits;  // integer digits followed by exactly `decimals` digits
    int integerDigits = std::max(decimal.exponent, 0);
    // At least one zero lies between the last kept place and the first significant digit, so the
    // result is zero: 0.004 with one decimal gives kept = -1.
    if (kept < 0) {
        digits.assign(std::size_t(pattern.decimals), '0');
        integerDigits = 0;
    } else {
        std::string padded = decimal.digits;
        if (decimal.exponent < 0)
            padded.insert(0, std::size_t(-decimal.exponent), '0');
        const int keptInPadded = std::max(decimal.exponent, 0) + pattern.decimals;
        // The digit that decides the rounding must exist, even for 1e20, whose 21 integer digits
        // exceed the 18 stored.
        if (int(padded.size()) < keptInPadded + 1)
            padded.append(std::size_t(keptInPadded + 1 - int(padded.size())), '0');
        // The expanded binary value decides: 2.675 is held as 2.67499..., so two decimals give
        // 2.67.
        const bool roundUp = padded[std::size_t(keptInPadded)] >= '5';
        digits = padded.substr(0, std::size_t(keptInPadded));
        if (roundUp) {
            int i = int(digits.size()) - 1;
            for (; i >= 0 && digits[std::size_t(i)] == '9'; --i)
                digits[std::size_t(i)] = '0';
            if (i >= 0) {
                ++digits[std::size_t(i)];
            } else {
                // Every kept digit was 9, or none was kept: 9.996 with two decimals turns 999 into
                // 1000, read as 10.00.
                digits.insert(0, 1, '1');
                ++integerDigits;
            }
        }
    }

    std::string integerPart = digits.substr(0, std::size_t(integerDigits));
    std::string fraction = digits.substr(std::size_t(integerDigits));
    // Zeros go first and the pattern's minimum is restored below, so "#.##" shows 0.5 as ".5" and
    // zero as an empty string.
    integerPart.erase(0, std::min(integerPart.find_first_not_of('0'), integerPart.size()));
    while (int(fraction.size()) > pattern.minDecimals && !fraction.empty() && fraction.back() == '0')
        fraction.pop_back();
    if (int(integerPart.size()) < pattern.minIntegerDigits)
        integerPart.insert(0, std::size_t(pattern.minIntegerDigits - int(integerPart.size())), '0');

    const bool isZero =
        integerPart.find_first_not_of('0') == std::string::npos && fraction.find_first_not_of('0') == std::string::npos;

    QString out;
    out.reserve(int(integerPart.size() + fraction.size()) + 8);
    if (value < 0 && !isZero)
        out += u'-';
    for (std::size_t i = 0; i < integerPart.size(); ++i) {
        // Counts the digits still to come, padding zeros included: 5 under "0,000" gives "0,005"
        // with a comma separator.
        if (pattern.grouping && i > 0 && (integerPart.size() - i) % 3 == 0)
            out += settings.thousandSeparator;
        out += QChar(integerPart[i]);
    }
    if (!fraction.empty()) {
        out += settings.decimalSeparator;
        out += QLatin1StringView(fraction.data(), qsizetype(fraction.size()));
    }
    return out;
}

QString FormatFloat(const QString& pattern, double value)
{
    return FormatFloat(pattern, value, FormatSettings());
}

int TruncClamped(double value)
{
    // NaN passes through std::clamp unchanged, and converting it to int is undefined.
    if (std::isnan(value))
        return 0;
    const double clamped = std::clamp(value, double(INT_MIN), double(INT_MAX));
    return int(clamped);
}

}  // namespace vcl
