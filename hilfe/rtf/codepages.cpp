/*
 * Decodes runs of 8-bit text by code page number. A font's character set is first mapped to such a
 * number; decode() then handles symbol fonts by a small table, Windows-1252 by the game's own
 * routine and other pages by a Qt decoder looked up by name. Decoders are kept per CodePages
 * object, so a page is looked up by name only once.
 */
#include "hilfe/rtf/codepages.h"

#include "gastrolux/model/cp1252.h"

namespace rtf {

namespace {

// Symbol fonts: bytes are glyph numbers. The few that word processors use for
// list bullets become their Unicode look-alikes; the rest read as Latin-1.
void decodeSymbol(std::string_view bytes, QString& out) {
    for (const char c : bytes) {
        // Plain char may be signed; without the cast a byte such as 0xB7 could be negative and
        // match no case.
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

// For example, 238 gives 1250 and 204 gives 1251. Sets not listed, such as 1, give 0, which
// decode() itself would read as Windows-1252, so the caller has to put in the document's page.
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

// Returns null when Qt has no decoder for the page. The pointer stays valid as the cache grows,
// because map entries do not move.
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
        // So 1250 becomes "windows-1250", while 850 became "IBM850" above.
        name = "windows-" + QByteArray::number(codePage);
    }
    QStringDecoder d(name.constData());
    if (!d.isValid()) {
        // Second try under the other common spelling, for example "CP932" after "windows-932".
        d = QStringDecoder(("CP" + QByteArray::number(codePage)).constData());
    }
    // Failures are stored too, as invalid decoders, so an unknown page is not searched for again
    // on each run of text.
    it = decoders_.emplace(codePage, std::move(d)).first;
    return it->second.isValid() ? &it->second : nullptr;
}

void CodePages::decode(int codePage, std::string_view bytes, QString& out) {
    if (codePage == kSymbolCodePage) {
        decodeSymbol(bytes, out);
        return;
    }
    // Page 0, negative numbers and pages without a decoder fall through to Windows-1252.
    if (codePage != 1252 && codePage > 0) {
        if (QStringDecoder* d = decoder(codePage)) {
            // The decoder is shared between calls; an incomplete character at the end of one run
            // must not spill into the next. The bytes of a multi-byte character therefore have to
            // come in one call.
            d->resetState();
            out += d->decode(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
            return;
        }
    }
    // Windows-1252; the five bytes it leaves undefined keep their own value.
    out += gastrolux::dekodiereCp1252(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
}

}  // namespace rtf
