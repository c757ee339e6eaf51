// Writing a number with 15 significant digits and reading the plain form
// with integer arithmetic and exact double operations.
#include "gastrolux/model/numberdigits.h"

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace gastrolux::digits {

namespace {

// The byte tricks below take the first digit at the lowest address.
constexpr bool kLittleEndian = std::endian::native == std::endian::little;

/// Powers of ten that are doubles exactly.
constexpr std::array<double, 23> kZehnerpotenzen = {
    1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
    1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22,
};

// ---------------------------------------------------------------------------
// Writing

/// The eight decimal digits of v (below 10^8), with leading zeros, as the
/// bytes of one word, the first digit lowest. All eight are made at once: v
/// splits into two halves of four digits, each half into two pairs, each pair
/// into two digits, every split a multiplication by a reciprocal that is exact
/// in its range (n / 100 is n * 10486 >> 20 below 43 699, n / 10 is
/// n * 103 >> 10 below 179).
uint64_t achtStellen(uint32_t v) {
    const uint64_t vier = (v / 10000) | (static_cast<uint64_t>(v % 10000) << 32);
    const uint64_t hundert = ((vier * 10486) >> 20) & 0x0000007F0000007F;
    const uint64_t zwei = hundert | ((vier - hundert * 100) << 16);
    const uint64_t zehn = ((zwei * 103) >> 10) & 0x000F000F000F000F;
    return (zehn | ((zwei - zehn * 10) << 8)) | 0x3030303030303030;
}

/// Sixteen bytes in one register, the first lowest: the text is put together
/// there and stored once, never read back piece by piece.
using Bytes16 = unsigned __int128;

/// `x` with `c` put in at byte `stelle` (1..15) and the bytes from there on
/// moved up by one.
Bytes16 fuegeEin(Bytes16 x, int stelle, char c) {
    const Bytes16 vorne = (Bytes16{1} << (8 * stelle)) - 1;
    return (x & vorne) | (Bytes16{static_cast<unsigned char>(c)} << (8 * stelle)) |
           ((x & ~vorne) << 8);
}

constexpr int kKleinsteBinaer = -27;  // 2^-27 < 10^-8
constexpr int kGroessteBinaer = 49;   // 2^50 > 10^15

/// floor(binaer * log10(2)) for |binaer| < 2600.
constexpr int dezimalexponent(int binaer) {
    return (binaer * 315653) >> 20;
}

/// For each binary exponent e, 10^(d+1), where d = dezimalexponent(e): a value
/// of that binary exponent lies in 10^d..10^(d+2) and reaches the next decade
/// at this threshold. The negative powers are not doubles exactly; a value
/// right at one is found out below and declined.
constexpr auto kSchwellen = [] {
    std::array<double, kGroessteBinaer - kKleinsteBinaer + 1> t{};
    for (int e = kKleinsteBinaer; e <= kGroessteBinaer; ++e) {
        const int d = dezimalexponent(e) + 1;
        t[e - kKleinsteBinaer] = d >= 0 ? kZehnerpotenzen[d] : 1.0 / kZehnerpotenzen[-d];
    }
    return t;
}();

}  // namespace

// The value times a power of ten 10^k that is a double exactly lies between
// 10^14 and 10^15, and the whole number nearest to that exact product is the
// 15-digit rounding of the value. The product's rounding error, which fma
// gives back exactly, is only needed where the rounded product's fraction is
// exactly one half or it lies at a decade's edge; so an exact tie, which the
// careful way decides, is found without any doubt.
int formatiere(double value, char* buf) {
    const double betrag = std::fabs(value);
    if (!kLittleEndian || !(betrag >= 1e-8 && betrag < 1e15)) {
        return 0;
    }
    // 10^hoch <= betrag < 10^(hoch+1).
    const int binaer = static_cast<int>(std::bit_cast<uint64_t>(betrag) >> 52) - 1023;
    int hoch = dezimalexponent(binaer) + (betrag >= kSchwellen[binaer - kKleinsteBinaer]);
    const int k = 14 - hoch;
    if (k < 0 || k >= static_cast<int>(kZehnerpotenzen.size())) {
        return 0;
    }
    const double hi = betrag * kZehnerpotenzen[k];
    // hi is below 2^50: adding 2^52 rounds it to a whole number, exactly, and
    // leaves the fraction's rounding visible in `rest`. (Should the rounding
    // mode not be to nearest, a rest beyond one half says so.)
    constexpr double kRunden = 0x1p52;
    const double ganz = (hi + kRunden) - kRunden;
    const double rest = hi - ganz;  // exact
    if (!(rest >= -0.5 && rest <= 0.5)) {
        return 0;
    }
    uint64_t m = static_cast<uint64_t>(ganz);
    if (rest == 0.5 || rest == -0.5 || hi == 1e14 || hi == 1e15) [[unlikely]] {
        // Whether the exact product betrag * 10^k = hi + lo lies above or
        // below the midpoint, or on it, and within the decade.
        const double lo = std::fma(betrag, kZehnerpotenzen[k], -hi);
        if ((rest == 0.5 || rest == -0.5) && lo == 0) {
            return 0;
        }
        if ((hi == 1e14 && lo < 0) || (hi == 1e15 && lo >= 0)) {
            return 0;
        }
        if (rest == 0.5 && lo > 0) {
            ++m;
        } else if (rest == -0.5 && lo < 0) {
            --m;
        }
    }
    if (hi < 1e14 || hi > 1e15) {
        return 0;  // a value right at a negative power of ten
    }
    if (m == 1000000000000000) [[unlikely]] {
        // Rounded up into the next decade; at 10^15 the form takes an exponent.
        if (hoch == 14) {
            return 0;
        }
        m = 100000000000000;
        ++hoch;
    }

    // Fifteen digits: seven above 10^8 (made as eight with a leading zero,
    // which is dropped) and eight below. The trailing zeros are the highest
    // bytes that equal '0'; the first digit is never 0, so the count stops there.
    const uint64_t oben = achtStellen(static_cast<uint32_t>(m / 100000000));
    const uint64_t unten = achtStellen(static_cast<uint32_t>(m % 100000000));
    const Bytes16 ziffern = Bytes16{oben >> 8} | (Bytes16{unten} << 56);
    constexpr uint64_t kNullen = 0x3030303030303030;
    const uint64_t u = unten ^ kNullen;
    const int n =
        15 - (u != 0 ? std::countl_zero(u) / 8 : 8 + std::countl_zero(oben ^ kNullen) / 8);

    // As %.15g writes it, with the decimal comma: below 10^-4 with an
    // exponent (a capital E, at least two digits), otherwise in full.
    char* o = buf;
    *o = '-';
    o += value < 0;
    if (hoch < -4) {
        const Bytes16 text = n > 1 ? fuegeEin(ziffern, 1, ',') : ziffern;
        std::memcpy(o, &text, sizeof text);
        o += n > 1 ? n + 1 : 1;
        const char exponent[4] = {'E', '-', '0', static_cast<char>('0' - hoch)};
        std::memcpy(o, exponent, sizeof exponent);
        o += sizeof exponent;
    } else if (hoch >= 0) {
        // Up to 15 places before the comma: the digits, then their zeros.
        const int vorKomma = hoch + 1;
        const Bytes16 text = n > vorKomma ? fuegeEin(ziffern, vorKomma, ',') : ziffern;
        std::memcpy(o, &text, sizeof text);
        o += n > vorKomma ? n + 1 : vorKomma;
    } else {
        std::memcpy(o, "0,000000", 8);
        o += 1 - hoch;
        std::memcpy(o, &ziffern, sizeof ziffern);
        o += n;
    }
    return static_cast<int>(o - buf);
}

// ---------------------------------------------------------------------------
// Reading

namespace {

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
    v = (v & 0x0F0F0F0F0F0F0F0F) * 2561 >> 8;
    v = (v & 0x00FF00FF00FF00FF) * 6553601 >> 16;
    return (v & 0x0000FFFF0000FFFF) * 42949672960001 >> 32;
}

/// Appends the decimal digits t[von..bis) to m.
template <class T>
uint64_t haengeAn(uint64_t m, T t, qsizetype von, qsizetype bis) {
    if constexpr (kLittleEndian && std::is_same_v<T, QByteArrayView>) {
        for (; bis - von >= 8; von += 8) {
            m = m * 100000000 + achtZiffern(t.data() + von);
        }
    }
    for (; von < bis; ++von) {
        m = m * 10 + (zeichen(t[von]) - u'0');
    }
    return m;
}

/// lies() for a view of UTF-16 text or of single-byte text.
template <class T>
std::optional<double> liesText(T t) {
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
    // their 15 digits at most (in the rounding to nearest that the program
    // keeps, as all the rules' arithmetic assumes). Everything else goes to
    // from_chars.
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

std::optional<double> lies(QStringView text) {
    return liesText(text);
}

std::optional<double> lies(QByteArrayView text) {
    return liesText(text);
}

}  // namespace gastrolux::digits
