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
        if (u == c || (u == 0 && c == 0x80u + i)) {
            return static_cast<char>(0x80 + i);
        }
    }
    return '?';
}

}  // namespace

void kodiereCp1252(QStringView text, QByteArray& ziel) {
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = text[i].unicode();
        if (c < 0x80) {
            ziel.append(static_cast<char>(c));
            continue;
        }
        // A character outside the basic plane is one character to the player,
        // so it becomes one '?', not two.
        if (QChar::isHighSurrogate(c) && i + 1 < n && text[i + 1].isLowSurrogate()) {
            ++i;
            ziel.append('?');
            continue;
        }
        ziel.append(zeichenNachByte(c));
    }
}

QByteArray kodiereCp1252(QStringView text) {
    QByteArray b;
    b.reserve(text.size());
    kodiereCp1252(text, b);
    return b;
}

QString dekodiereCp1252(QByteArrayView bytes) {
    QString s(bytes.size(), Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(s.data());
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        if (b >= 0x80 && b <= 0x9F && kObereSteuerzeichen[b - 0x80] != 0) {
            out[i] = kObereSteuerzeichen[b - 0x80];
        } else {
            out[i] = b;
        }
    }
    return s;
}

}  // namespace gastrolux
