// Turns the 8-bit text of an RTF file into Unicode by the code page in force:
// the document's (\ansicpg, \mac, \pc, \pca) or the current font's character set.
#pragma once

#include <QString>
#include <QStringDecoder>
#include <map>
#include <string_view>

namespace rtf {

/// Pseudo code page of fonts with the symbol character set: their bytes name
/// glyphs, not letters.
constexpr int kSymbolCodePage = -2;

/// The Windows code page of an RTF font character set (\fcharsetN); 0 when the
/// set names none (the document's code page applies).
int codePageOfCharset(int charset);

class CodePages {
public:
    /// Decodes `bytes` in `codePage`; an unknown code page reads as Windows-1252.
    void decode(int codePage, std::string_view bytes, QString& out);

private:
    QStringDecoder* decoder(int codePage);
    std::map<int, QStringDecoder> decoders_;
};

}  // namespace rtf
