// Number formatting by picture pattern, independent of the C library locale.
#pragma once

#include <QString>

namespace vcl {

struct TFormatSettings {
    QChar decimalSeparator = u'.';
    QChar thousandSeparator = u',';

    // The user's regional separators.
    static TFormatSettings system();
    static TFormatSettings german() { return {u',', u'.'}; }
};

// The separators ausgeben and friends use; taken from the user's regional
// settings when the application starts.
TFormatSettings& FormatSettings();

// Formats value by a pattern of '0' (always a digit), '#' (a digit only when
// significant), one optional '.' and ',' anywhere in the integer part to turn
// on thousands grouping. The value is taken to 18 significant digits and then
// cut at the pattern's last decimal, rounding halves away from zero; a value
// that rounds to zero shows no sign.
QString FormatFloat(const QString& pattern, double value, const TFormatSettings& settings);
QString FormatFloat(const QString& pattern, double value);

// Truncates towards zero, clamping to the int range first so that no value a
// flight can reach (or infinity) overflows the conversion. NaN gives 0.
int TruncClamped(double value);

}  // namespace vcl
