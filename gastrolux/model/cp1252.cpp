/*
 * Converts text to Windows-1252 bytes and back, both ways out of one 32-entry table for
 * 0x80..0x9F; every other byte equals its code point. The pointer version of the encoder does the
 * work, and the two QByteArray versions end up in it. The decoder turns the table into a 256-entry
 * one on its first call.
 */
#include "gastrolux/model/cp1252.h"

#include <array>

namespace gastrolux {

namespace {

// 0x80..0x9F; 0 marks the five undefined bytes.
constexpr std::array<char16_t, 32> kObereSteuerzeichen = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80..87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,       // 88..8F
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90..97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,  // 98..9F
};

char zeichenNachByte(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
        return static_cast<char>(c);
    }
    for (int i = 0; i < 32; ++i) {
        const char16_t u = kObereSteuerzeichen[i];
        // A zero entry stands for the control character of its own number, so U+0081 gives byte
        // 0x81, while U+20AC matches entry 0 and gives 0x80.
        if (u == c || (u == 0 && c == 0x80u + i)) {
            return static_cast<char>(0x80 + i);
        }
    }
    return '?';
}

}  // namespace

char* kodiereCp1252(QStringView text, char* out) {
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = text[i].unicode();
        if (c < 0x80) {
            *out++ = static_cast<char>(c);
        } else if (QChar::isHighSurrogate(c) && i + 1 < n && text[i + 1].isLowSurrogate()) {
            // A character outside the basic plane is one character to the
            // player, so it becomes one '?', not two.
            ++i;
            *out++ = '?';
        } else {
            *out++ = zeichenNachByte(c);
        }
    }
    return out;
}

void kodiereCp1252(QStringView text, QByteArray& ziel) {
    const qsizetype alt = ziel.size();
    // Grows to the upper bound of one byte per UTF-16 unit; the cut below drops what surrogate
    // pairs left over.
    ziel.resize(alt + text.size());
    char* const anfang = ziel.data() + alt;
    ziel.truncate(alt + (kodiereCp1252(text, anfang) - anfang));
}

QByteArray kodiereCp1252(QStringView text) {
    QByteArray b;
    b.reserve(text.size());
    kodiereCp1252(text, b);
    return b;
}

QString dekodiereCp1252(QByteArrayView bytes) {
    // One lookup per byte: a savegame is some 400 KB.
    static const std::array<char16_t, 256> tabelle = [] {
        std::array<char16_t, 256> t{};
        for (int b = 0; b < 256; ++b) {
            const bool belegt = b >= 0x80 && b <= 0x9F && kObereSteuerzeichen[b - 0x80] != 0;
            t[b] = belegt ? kObereSteuerzeichen[b - 0x80] : static_cast<char16_t>(b);
        }
        return t;
    }();
    QString s(bytes.size(), Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(s.data());
    // Unsigned, because a byte from 0x80 up would be a negative index where char is signed.
    const auto* in = reinterpret_cast<const unsigned char*>(bytes.data());
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        out[i] = tabelle[in[i]];
    }
    return s;
}

}  // namespace gastrolux
