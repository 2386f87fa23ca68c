#pragma once

// The one place where text becomes a number, a number becomes text, and a real becomes an integer.
// Documents and the service speak in loosely typed numbers, so every input has a defined result.

#include <QString>

#include <limits>

namespace vindemar {

inline constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

/// Reads a decimal or "0x" number between optional blanks. Empty is 0; anything else is NaN.
double toNumber(QStringView text);

/// The shortest decimal that reads back as the same number: "54", "0.1", "1e+21", "NaN".
QString numberToText(double value);

/// The nearest whole number, halves towards positive infinity.
double roundHalfUp(double value);

/// Cuts the fraction and wraps into 32 bits. NaN and the infinities give 0.
quint32 toUint32(double value);
qint32 toInt32(double value);

/// Cuts the fraction and stops at the ends of the range. NaN gives 0.
qint64 toInt64(double value);

/// True for a number that has been given: neither NaN nor 0.
constexpr bool isSet(double value)
{
    return value > 0 || value < 0;
}

} // namespace vindemar
