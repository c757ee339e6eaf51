// How tall a paragraph can become once a viewer lays it out, bounded from its
// text and formats alone, before it goes into the document: the reader adds
// these up to keep a document below the height Qt's layout can handle.
#pragma once

#include <QStringView>

class QTextBlockFormat;

namespace rtf {

/// The narrowest line either viewer lays text out in, in pixels: the game's
/// text area with its scroll bar and the document's margins leaves 543, the
/// help program's 537.
inline constexpr double kSchmalsteZeile = 500;

/// An upper bound of the height of one paragraph, in pixels, collected piece
/// by piece. It holds for any glyph width up to twice the font size: each
/// character counts one font size wide, and a line broken at word boundaries
/// is at least half full, so the text takes at most twice its width in lines;
/// each line counts 1.5 times the largest font size of the paragraph. A
/// character beyond the alphabets of Europe (U+0590 on), whose glyph may come
/// from a wider and taller font, counts a line of its own, and so does a tab,
/// a line break and a picture. The game's help and the word processors'
/// documents of the tests are laid out five to eight times lower.
class ParagraphHeight {
public:
    /// `scale`: pixels per pixel of 96 dots per inch, for screens set finer.
    explicit ParagraphHeight(double scale = 1.0) : scale_(scale) {}

    /// Text in a font of `em` pixels (the font size).
    void addText(QStringView text, double em);
    /// A picture shown `height` pixels tall.
    void addPicture(double height);
    /// The bound for the paragraph in `format`, laid out `width` pixels wide.
    double bound(const QTextBlockFormat& format, double width) const;

private:
    double scale_;
    double em_ = 0;       ///< the largest font size
    double advance_ = 0;  ///< of the characters that share lines
    double pictures_ = 0;
    qint64 characters_ = 0;
    qint64 ownLines_ = 0;  ///< tabs, breaks, pictures, other characters
    bool otherScripts_ = false;
};

}  // namespace rtf
