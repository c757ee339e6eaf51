#include "gastrolux/model/numberformat.h"

#include <QLocale>

#include <array>
#include <bit>
#include <cfenv>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <type_traits>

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

/// Powers of ten that are doubles exactly.
constexpr std::array<double, 23> kZehnerpotenzen = {
    1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
    1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22,
};

/// Writes a number of `n` significant digits `d` times 10^hoch as %.15g does:
/// with an exponent below 10^-4 and from 10^15 on, otherwise in full; the
/// decimal comma and a capital E make it German. `d` holds 32 digits, the
/// ones after the n-th all '0', so that every part is copied in one piece of
/// 16 bytes, and `buf` has its kZahlPuffer bytes.
int schreibeAllgemein(bool negativ, const char* d, int n, int hoch, char* buf) {
    char* o = buf;
    *o = '-';
    o += negativ;
    if (hoch < -4 || hoch >= 15) {
        *o++ = d[0];
        if (n > 1) {
            *o++ = ',';
            std::memcpy(o, d + 1, 16);
            o += n - 1;
        }
        *o++ = 'E';
        *o++ = hoch < 0 ? '-' : '+';
        const int betrag = hoch < 0 ? -hoch : hoch;
        if (betrag >= 100) {
            *o++ = static_cast<char>('0' + betrag / 100);
        }
        *o++ = static_cast<char>('0' + betrag / 10 % 10);
        *o++ = static_cast<char>('0' + betrag % 10);
    } else if (hoch >= 0) {
        // Up to 15 places before the comma: the digits, then their zeros.
        const int ganz = hoch + 1;
        std::memcpy(o, d, 16);
        o += ganz;
        if (n > ganz) {
            *o++ = ',';
            std::memcpy(o, d + ganz, 16);
            o += n - ganz;
        }
    } else {
        std::memcpy(o, "0,000000", 8);
        o += 1 - hoch;
        std::memcpy(o, d, 16);
        o += n;
    }
    return static_cast<int>(o - buf);
}

/// The eight decimal digits of v (below 10^8) at `d`, with leading zeros. All
/// eight are made at once in one 64-bit word: v splits into two halves of
/// four digits, each half into two pairs, each pair into two digits, every
/// split a multiplication by a reciprocal that is exact in its range (n / 100
/// is n * 10486 >> 20 below 43 699, n / 10 is n * 103 >> 10 below 179).
void achtStellen(uint32_t v, char* d) {
    const uint64_t vier = (v / 10000) | (static_cast<uint64_t>(v % 10000) << 32);
    const uint64_t hundert = ((vier * 10486) >> 20) & 0x0000007F0000007F;
    const uint64_t zwei = hundert | ((vier - hundert * 100) << 16);
    const uint64_t zehn = ((zwei * 103) >> 10) & 0x000F000F000F000F;
    uint64_t ziffern = (zehn | ((zwei - zehn * 10) << 8)) | 0x3030303030303030;
    if constexpr (std::endian::native == std::endian::big) {
        ziffern = __builtin_bswap64(ziffern);
    }
    std::memcpy(d, &ziffern, sizeof ziffern);
}

/// The general format of a value from 10^-8 to below 10^15, or 0 for any other
/// and for an exact tie. The value times a power of ten 10^k that is a double
/// exactly lies between 10^14 and 10^15; the product's rounding error comes
/// back exactly from fma, so the whole number nearest to the exact product,
/// which is the 15-digit rounding of the value, is found without any doubt,
/// and so is an exact tie, which is the locale's to decide.
int festesFormat(double value, char* buf) {
    const double betrag = std::fabs(value);
    if (!(betrag >= 1e-8 && betrag < 1e15)) {
        return 0;
    }
    // 10^hoch <= betrag < 10^(hoch+1); the estimate from the binary exponent
    // is at most one too small.
    const int binaer = static_cast<int>(std::bit_cast<uint64_t>(betrag) >> 52) - 1023;
    int hoch = (binaer * 315653) >> 20;  // floor(binaer * log10(2)) for |binaer| < 2600
    double hi = 0;
    double lo = 0;
    for (int versuch = 0; versuch < 2; ++versuch) {
        const int k = 14 - hoch;
        if (k < 0 || k > static_cast<int>(kZehnerpotenzen.size()) - 1) {
            return 0;
        }
        hi = betrag * kZehnerpotenzen[k];
        lo = std::fma(betrag, kZehnerpotenzen[k], -hi);  // exactly betrag * 10^k - hi
        // The exact product is hi + lo; is it below 10^15?
        if (hi < 1e15 || (hi == 1e15 && lo < 0)) {
            break;
        }
        ++hoch;
    }
    const bool unter = hi < 1e14 || (hi == 1e14 && lo < 0);
    const bool ueber15 = hi > 1e15 || (hi == 1e15 && lo >= 0);
    if (unter || ueber15) {
        return 0;  // cannot happen with the estimate above; better safe
    }
    // hi is below 2^50, so its fraction is a multiple of 2^-3 and the
    // comparison with one half is exact; lo is below half a unit of hi and
    // only matters when the fraction is exactly one half.
    uint64_t m = static_cast<uint64_t>(hi);
    const double ueber = (hi - static_cast<double>(m)) - 0.5;
    if (ueber == 0 && lo == 0) {
        return 0;
    }
    if (ueber > 0 || (ueber == 0 && lo > 0)) {
        ++m;
    }
    if (m == 1000000000000000) {
        m = 100000000000000;
        ++hoch;
    }
    // Fifteen digits: seven above 10^8 (written as eight with a leading
    // zero), eight below, and zeros after them.
    char z[1 + 32];
    achtStellen(static_cast<uint32_t>(m / 100000000), z);
    achtStellen(static_cast<uint32_t>(m % 100000000), z + 8);
    std::memset(z + 16, '0', sizeof z - 16);
    const char* d = z + 1;
    int n = 15;
    while (n > 1 && d[n - 1] == '0') {
        --n;
    }
    return schreibeAllgemein(value < 0, d, n, hoch, buf);
}

inline char16_t zeichen(QChar c) {
    return c.unicode();
}
inline char16_t zeichen(char c) {
    return static_cast<unsigned char>(c);
}

/// Eight ASCII digits at `p` as one number, all at once.
uint64_t achtZiffern(const char* p) {
    uint64_t v;
    std::memcpy(&v, p, sizeof v);
    if constexpr (std::endian::native == std::endian::big) {
        v = __builtin_bswap64(v);
    }
    v = (v & 0x0F0F0F0F0F0F0F0F) * 2561 >> 8;
    v = (v & 0x00FF00FF00FF00FF) * 6553601 >> 16;
    return (v & 0x0000FFFF0000FFFF) * 42949672960001 >> 32;
}

/// Appends the decimal digits t[von..bis) to m.
template <class T>
uint64_t haengeAn(uint64_t m, T t, qsizetype von, qsizetype bis) {
    if constexpr (std::is_same_v<T, QByteArrayView>) {
        for (; bis - von >= 8; von += 8) {
            m = m * 100000000 + achtZiffern(t.data() + von);
        }
    }
    for (; von < bis; ++von) {
        m = m * 10 + (zeichen(t[von]) - u'0');
    }
    return m;
}

/// A number in the plain form the game writes ([-]digits[,digits][E[+-]digits]),
/// converted without the locale; nothing for any other shape. `T` is a view
/// of UTF-16 text or of single-byte text.
template <class T>
std::optional<double> schnellesLesen(T t) {
    const qsizetype n = t.size();
    if (n >= 64) {
        return std::nullopt;
    }
    qsizetype i = 0;
    auto ziffern = [&] {
        const qsizetype start = i;
        while (i < n && zeichen(t[i]) >= u'0' && zeichen(t[i]) <= u'9') {
            ++i;
        }
        return i > start;
    };
    const bool negativ = i < n && zeichen(t[i]) == u'-';
    if (negativ) {
        ++i;
    }
    const qsizetype ganzAnfang = i;
    if (!ziffern()) {
        return std::nullopt;
    }
    const qsizetype ganzEnde = i;
    qsizetype bruchAnfang = i;
    if (i < n && zeichen(t[i]) == u',') {
        bruchAnfang = ++i;
        if (!ziffern()) {
            return std::nullopt;
        }
    }
    const qsizetype bruchEnde = i;
    int hoch = 0;
    bool kurzerExponent = true;
    if (i < n && (zeichen(t[i]) == u'E' || zeichen(t[i]) == u'e')) {
        ++i;
        const bool minus = i < n && zeichen(t[i]) == u'-';
        if (i < n && (minus || zeichen(t[i]) == u'+')) {
            ++i;
        }
        const qsizetype start = i;
        if (!ziffern()) {
            return std::nullopt;
        }
        kurzerExponent = i - start <= 4;
        if (kurzerExponent) {
            hoch = static_cast<int>(haengeAn(0, t, start, i));
            hoch = minus ? -hoch : hoch;
        }
    }
    if (i != n) {
        return std::nullopt;
    }
    // The digits as one whole number m times a power of ten. When both are
    // doubles exactly (m of at most 53 bits, a power of at most 22), one
    // multiplication or division gives the correctly rounded value, as
    // from_chars would; that holds for every price and amount of a game, with
    // their 15 digits at most. Everything else goes to from_chars.
    const qsizetype bruch = bruchEnde - bruchAnfang;
    if (kurzerExponent && (ganzEnde - ganzAnfang) + bruch <= 19) {
        const uint64_t m =
            haengeAn(haengeAn(0, t, ganzAnfang, ganzEnde), t, bruchAnfang, bruchEnde);
        const int exponent = hoch - static_cast<int>(bruch);
        constexpr uint64_t kGenau = uint64_t{1} << 53;
        const int grenze = static_cast<int>(kZehnerpotenzen.size()) - 1;
        if (m <= kGenau && exponent >= -grenze && exponent <= grenze) {
            const double v = exponent >= 0 ? static_cast<double>(m) * kZehnerpotenzen[exponent]
                                           : static_cast<double>(m) / kZehnerpotenzen[-exponent];
            return negativ ? -v : v;
        }
    }
    char buf[64];
    for (qsizetype k = 0; k < n; ++k) {
        const char c = static_cast<char>(zeichen(t[k]));
        buf[k] = c == ',' ? '.' : c;
    }
    double v = 0;
    const auto r = std::from_chars(buf, buf + n, v);
    if (r.ec != std::errc() || r.ptr != buf + n || !std::isfinite(v)) {
        return std::nullopt;
    }
    return v;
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
        std::memcpy(buf, text, n);
        return n;
    }
    // A savegame holds some 16000 prices, so the common case must not go
    // through QLocale; the locale stays the reference for the rare rest.
    if (const int n = festesFormat(value, buf)) {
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
    if (auto schnell = schnellesLesen(t)) {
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
    return schnellesLesen(ohneAsciiLeerzeichen(text));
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

double rundeGerade(double value) {
    // nearbyint follows the current rounding mode, which is to-nearest-even
    // unless someone changed it; make sure of it here.
    const int old = std::fegetround();
    if (old != FE_TONEAREST) {
        std::fesetround(FE_TONEAREST);
    }
    const double r = std::nearbyint(value);
    if (old != FE_TONEAREST) {
        std::fesetround(old);
    }
    return r;
}

bool speichere16(int16_t& feld, double wert) {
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

bool speichere32(int32_t& feld, double wert) {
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
