#include "hilfe/rtf/codepages.h"

#include <array>

namespace rtf {

namespace {

// Windows-1252 at 0x80..0x9F; the five undefined bytes keep their own value.
constexpr std::array<char16_t, 32> kCp1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80..87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88..8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90..97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98..9F
};

void decode1252(std::string_view bytes, QString& out) {
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        out += QChar(b >= 0x80 && b < 0xA0 ? kCp1252High[b - 0x80] : char16_t(b));
    }
}

// Symbol fonts: bytes are glyph numbers. The few that word processors use for
// list bullets become their Unicode look-alikes; the rest read as Latin-1.
void decodeSymbol(std::string_view bytes, QString& out) {
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        switch (b) {
            case 0xB7:
                out += QChar(0x2022);
                break;  // bullet
            case 0xA7:
                out += QChar(0x25AA);
                break;  // small square
            case 0x6F:
                out += QChar(0x25E6);
                break;  // white bullet
            case 0xD8:
                out += QChar(0x27A2);
                break;  // arrowhead
            case 0xFC:
                out += QChar(0x2713);
                break;  // check mark
            default:
                out += QChar(char16_t(b));
                break;
        }
    }
}

}  // namespace

int codePageOfCharset(int charset) {
    switch (charset) {
        case 0:
            return 1252;
        case 2:
            return kSymbolCodePage;
        case 77:
            return 10000;
        case 128:
            return 932;
        case 129:
            return 949;
        case 130:
            return 1361;
        case 134:
            return 936;
        case 136:
            return 950;
        case 161:
            return 1253;
        case 162:
            return 1254;
        case 163:
            return 1258;
        case 177:
            return 1255;
        case 178:
            return 1256;
        case 186:
            return 1257;
        case 204:
            return 1251;
        case 222:
            return 874;
        case 238:
            return 1250;
        case 254:
            return 437;
        case 255:
            return 850;
        default:
            return 0;
    }
}

QStringDecoder* CodePages::decoder(int codePage) {
    auto it = decoders_.find(codePage);
    if (it != decoders_.end()) {
        return it->second.isValid() ? &it->second : nullptr;
    }
    QByteArray name;
    if (codePage == 65001) {
        name = "UTF-8";
    } else if (codePage == 10000) {
        name = "macintosh";
    } else if (codePage >= 437 && codePage < 874) {
        // The DOS code pages; 874 and the East Asian 932..950 are Windows ones.
        name = "IBM" + QByteArray::number(codePage);
    } else {
        name = "windows-" + QByteArray::number(codePage);
    }
    QStringDecoder d(name.constData());
    if (!d.isValid()) {
        d = QStringDecoder(("CP" + QByteArray::number(codePage)).constData());
    }
    it = decoders_.emplace(codePage, std::move(d)).first;
    return it->second.isValid() ? &it->second : nullptr;
}

void CodePages::decode(int codePage, std::string_view bytes, QString& out) {
    if (codePage == kSymbolCodePage) {
        decodeSymbol(bytes, out);
        return;
    }
    if (codePage != 1252 && codePage > 0) {
        if (QStringDecoder* d = decoder(codePage)) {
            d->resetState();
            out += d->decode(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
            return;
        }
    }
    decode1252(bytes, out);
}

}  // namespace rtf
