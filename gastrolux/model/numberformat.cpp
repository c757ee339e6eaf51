#include "gastrolux/model/numberformat.h"

#include "gastrolux/model/numberdigits.h"

#include <QLocale>

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

namespace gastrolux {

namespace {

const QLocale& deutsch() {
    static const QLocale locale = [] {
        QLocale l(QLocale::German, QLocale::Germany);
        l.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
        return l;
    }();
    return locale;
}

}  // namespace

namespace {

/// True when the value might lie exactly halfway between two 15-digit
/// decimals. Only then can the shortest correctly rounded form and the
/// locale's rounding (halves away from zero) disagree. A tie needs a decimal
/// expansion that ends at the 16th significant digit, so the value must be a
/// multiple of 2^-n for the number n of decimals that digit sits at; the n
/// taken here is a little too large, which only lets more values through.
bool koennteGleichstandSein(double value) {
    const int binaer = std::ilogb(value);
    const int dezimal = static_cast<int>(std::floor(binaer * 0.30102999566398120)) - 1;
    const int n = 16 - dezimal;
    const double skaliert = std::ldexp(value, n);
    return skaliert == std::floor(skaliert);
}

/// The German general format of a value into `buf`, or 0 where the quick
/// path cannot be sure to agree with the locale.
int schnellesFormat(double value, char* buf) {
    if (!std::isfinite(value) || koennteGleichstandSein(value)) {
        return 0;
    }
    const auto r = std::to_chars(buf, buf + kZahlPuffer, value, std::chars_format::general, 15);
    if (r.ec != std::errc()) {
        return 0;
    }
    // %.15g and the German general format differ only in the decimal comma
    // and the capital E of the exponent.
    for (char* p = buf; p != r.ptr; ++p) {
        if (*p == '.') {
            *p = ',';
        } else if (*p == 'e') {
            *p = 'E';
        }
    }
    return static_cast<int>(r.ptr - buf);
}

}  // namespace

int formatZahl(double value, char* buf) {
    if (value == 0.0) {
        buf[0] = '0';  // also for -0.0
        return 1;
    }
    // Rounded to 15 digits, the largest doubles would become 1,79769313486232E+308,
    // which lies above every double, so the text could never be read back.
    // Above the largest 15-digit number that is a double, that number is written.
    constexpr double kGroessteDarstellbare = 1.79769313486231e308;
    if (std::abs(value) > kGroessteDarstellbare && std::isfinite(value)) {
        const char* text = value < 0 ? "-1,79769313486231E+308" : "1,79769313486231E+308";
        const int n = static_cast<int>(std::strlen(text));
        // The buffer takes the characters without an end mark: its length is returned.
        std::memcpy(buf, text, n);  // NOLINT(bugprone-not-null-terminated-result)
        return n;
    }
    // A savegame holds some 16000 prices, so the common case must not go
    // through QLocale; the locale stays the reference for the rare rest. The
    // library's 15-digit conversion takes the values the first quick way
    // declines (but for ties, which only the locale rounds as the game does).
    if (const int n = digits::formatiere(value, buf)) {
        return n;
    }
    if (const int n = schnellesFormat(value, buf)) {
        return n;
    }
    // QLocale writes "1,5E+20"; the game's general format uses the same shape.
    const QByteArray text = deutsch().toString(value, 'g', 15).toLatin1();
    const int n = static_cast<int>(std::min<qsizetype>(text.size(), kZahlPuffer));
    std::memcpy(buf, text.constData(), n);
    return n;
}

QString formatZahl(double value) {
    char buf[kZahlPuffer];
    const int n = formatZahl(value, buf);
    return QString::fromLatin1(buf, n);
}

QString formatDollar(double betrag) {
    return formatZahl(betrag) + QStringLiteral(" $");
}

std::optional<double> parseZahl(QStringView text) {
    const QStringView t = text.trimmed();
    if (t.isEmpty()) {
        return std::nullopt;
    }
    if (auto schnell = digits::lies(t)) {
        return schnell;
    }
    bool ok = false;
    const double v = deutsch().toDouble(t, &ok);
    if (!ok || !std::isfinite(v)) {
        return std::nullopt;
    }
    return v;
}

QByteArrayView ohneAsciiLeerzeichen(QByteArrayView text) {
    auto leer = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    qsizetype a = 0;
    qsizetype e = text.size();
    while (a < e && leer(text[a])) {
        ++a;
    }
    while (e > a && leer(text[e - 1])) {
        --e;
    }
    return text.sliced(a, e - a);
}

std::optional<double> parseZahlSchlicht(QByteArrayView text) {
    return digits::lies(ohneAsciiLeerzeichen(text));
}

std::optional<qint64> parseGanzzahl(QStringView text) {
    const QStringView t = text.trimmed();
    bool ok = false;
    const qint64 v = t.toLongLong(&ok, 10);
    if (!ok) {
        return std::nullopt;
    }
    return v;
}

double runde15(double value) {
    if (!std::isfinite(value) || value == 0.0) {
        return value;
    }
    return parseZahl(formatZahl(value)).value_or(value);
}

QString formatDatum(const QDate& date) {
    return date.toString(QStringLiteral("dd.MM.yyyy"));
}

std::optional<QDate> parseDatum(const QString& text) {
    const QDate d = QDate::fromString(text.trimmed(), QStringLiteral("dd.MM.yyyy"));
    if (!d.isValid()) {
        return std::nullopt;
    }
    return d;
}

}  // namespace gastrolux
