/*
 * Converts between text, doubles and integers without throwing. `toNumber` strips blanks and one
 * sign before it reads the digits, and the 32-bit conversions build on the 64-bit one.
 */
#include "platform/core/Number.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace vindemar {

namespace {

constexpr double Infinity = std::numeric_limits<double>::infinity();

double readHexadecimal(QStringView digits)
{
    double value = 0;
    for (const QChar digit : digits) {
        const qsizetype index = QStringView(u"0123456789abcdef").indexOf(digit.toLower());
        if (index < 0)
            return NaN;
        // "ff" gives 15, then 15 * 16 + 15 = 255.
        value = value * 16 + static_cast<double>(index);
    }
    return digits.isEmpty() ? NaN : value;
}

double readUnsigned(QStringView text)
{
    if (text == u"Infinity")
        return Infinity;
    if (text.startsWith(u"0x", Qt::CaseInsensitive))
        return readHexadecimal(text.mid(2));
    // Qt would also take "inf", "nan" and a second sign.
    if (text.isEmpty() || !(text.front().isDigit() || text.front() == u'.'))
        return NaN;

    bool isNumber = false;
    const double value = text.toDouble(&isNumber);
    // Qt reports an overflow as a failure but still returns infinity, so "1e999" counts as
    // Infinity.
    return isNumber || std::isinf(value) ? value : NaN;
}

} // namespace

double toNumber(QStringView text)
{
    text = text.trimmed();
    if (text.isEmpty())
        return 0;
    // A lone "-" leaves an empty text, which reads as NaN.
    if (text.front() == u'-')
        return -readUnsigned(text.mid(1));
    return readUnsigned(text.front() == u'+' ? text.mid(1) : text);
}

QString numberToText(double value)
{
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value > 0 ? "Infinity" : "-Infinity";
    // Catches negative zero as well, which would otherwise keep its sign.
    if (value == 0)
        return "0";

    const double magnitude = std::abs(value);
    if (magnitude >= 1e-6 && magnitude < 1e21)
        return QString::number(value, 'f', QLocale::FloatingPointShortest);
    // Qt writes at least two exponent digits, so 1e-7 comes as "1e-07" and loses the zero here.
    return QString::number(value, 'e', QLocale::FloatingPointShortest).replace("e-0", "e-");
}

double roundHalfUp(double value)
{
    const double below = std::floor(value);
    // -2.5 has -3 below it at a distance of 0.5, which gives -2. Adding 0.5 before the floor would
    // lift the largest double under 0.5 to 1.
    return value - below >= 0.5 ? below + 1 : below;
}

quint32 toUint32(double value)
{
    // The remainder keeps its sign and fits 64 bits: 4294967301 gives 5, and -1 wraps to
    // 4294967295.
    return std::isfinite(value) ? static_cast<quint32>(toInt64(std::fmod(value, 0x1p32))) : 0;
}

qint32 toInt32(double value)
{
    return static_cast<qint32>(toUint32(value));
}

qint64 toInt64(double value)
{
    if (std::isnan(value))
        return 0;
    // 2^63 is one more than the type holds, and casting a real that is out of range is undefined.
    if (value >= 0x1p63)
        return std::numeric_limits<qint64>::max();
    return static_cast<qint64>(std::max(value, -0x1p63));
}

} // namespace vindemar
