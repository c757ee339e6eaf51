// German number and date texts as the game shows and saves them: the general
// number format (shortest form, at most 15 significant digits, decimal comma,
// no group separator) and the rounding helpers that keep values in step with it.
#pragma once

#include <QByteArrayView>
#include <QDate>
#include <QString>
#include <QStringView>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

namespace gastrolux {

/// The general number format: 6000 -> "6000", 12.5 -> "12,5", -0.25 -> "-0,25".
QString formatZahl(double value);

/// Room formatZahl needs in a buffer of its own.
inline constexpr int kZahlPuffer = 48;
/// The same text written into `buf` (kZahlPuffer bytes, no terminator), for
/// writers of many numbers; returns its length.
int formatZahl(double value, char* buf);

/// An amount of money as the game writes it after a caption: "1203 $".
QString formatDollar(double betrag);

/// Parses a number written in the general format (decimal comma, blanks around
/// allowed). Returns nothing for text that is not a number.
std::optional<double> parseZahl(QStringView text);

/// The same for bytes in the plain form the game writes
/// ([-]digits[,digits][E[+-]digits], ASCII blanks around), read without a
/// detour through a QString: the same value wherever it finds one. Nothing
/// for any other text, even where parseZahl would find a number, so that a
/// reader of many numbers falls back to parseZahl for the rare rest.
std::optional<double> parseZahlSchlicht(QByteArrayView text);

/// `text` without the ASCII blanks (space, tab, line and page breaks) around it.
QByteArrayView ohneAsciiLeerzeichen(QByteArrayView text);

/// Parses a whole number (blanks around allowed); nothing for anything else.
std::optional<qint64> parseGanzzahl(QStringView text);

/// Rounds to 15 significant digits, the precision the money label keeps.
double runde15(double value);

/// Rounds to the nearest whole number, halves to the even neighbour, as
/// nearbyint does in its default mode (sign of zero included). Inline and
/// without branches on the value: the settlement rounds every branch's
/// numbers with it.
inline double rundeGerade(double value) {
    // Right in any rounding mode, without asking for it: truncation toward
    // zero is the one conversion no mode changes, and the fraction it leaves
    // is exact. (A value from 2^52 on is whole already.)
    if (!(std::fabs(value) < 0x1p52)) {
        return value;
    }
    const auto ganz = static_cast<int64_t>(value);
    const double rest = value - static_cast<double>(ganz);
    const bool ungerade = (ganz & 1) != 0;
    const int64_t r = ganz + ((rest > 0.5) | ((rest == 0.5) & ungerade)) -
                      ((rest < -0.5) | ((rest == -0.5) & ungerade));
    // Rounding never crosses zero, so the value's sign is the result's, and
    // a value that rounds to zero keeps it.
    return std::copysign(static_cast<double>(r), value);
}

/// Stores a computed value into a 16-bit field: nearest whole number, halves to
/// even. When the result does not fit, the field keeps its old value and the
/// call returns false.
inline bool speichere16(int16_t& feld, double wert) {
    if (!std::isfinite(wert)) {
        return false;
    }
    const double r = rundeGerade(wert);
    if (r < std::numeric_limits<int16_t>::min() || r > std::numeric_limits<int16_t>::max()) {
        return false;
    }
    feld = static_cast<int16_t>(r);
    return true;
}

/// Same rule for 32-bit fields.
inline bool speichere32(int32_t& feld, double wert) {
    if (!std::isfinite(wert)) {
        return false;
    }
    const double r = rundeGerade(wert);
    if (r < std::numeric_limits<int32_t>::min() || r > std::numeric_limits<int32_t>::max()) {
        return false;
    }
    feld = static_cast<int32_t>(r);
    return true;
}

/// Floor, as the game's Int() of a non-negative or negative value.
inline double Int(double value) {
    return std::floor(value);
}

/// "01.03.2000"
QString formatDatum(const QDate& date);
std::optional<QDate> parseDatum(const QString& text);

}  // namespace gastrolux
