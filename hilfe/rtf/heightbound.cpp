/*
 * Sums up the text and pictures of one paragraph and turns the sums into a height its layout
 * should stay within. addText and addPicture only collect; bound reads the sums without changing
 * them. Nothing resets them, so each paragraph needs a fresh object.
 */
#include "hilfe/rtf/heightbound.h"

#include <QTextBlockFormat>

#include <algorithm>
#include <cmath>

namespace rtf {

void ParagraphHeight::addText(QStringView text, double em) {
    // Taken before the loop, so that an empty text still sets the font size and a paragraph
    // without characters counts one line.
    em_ = std::max(em_, em);
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == u'\u200B') {
            continue;  // a place to break that takes no room
        }
        ++characters_;
        if (u == u'\t' || u == u'\u2028') {
            ++ownLines_;
        } else if (u < 0x0590) {
            advance_ += em;
        } else {
            // Dashes and curly quotes (U+2014, U+201C) land here too; one such character doubles
            // the natural line height of the whole paragraph.
            ++ownLines_;
            otherScripts_ = true;
        }
    }
}

void ParagraphHeight::addPicture(double height) {
    ++characters_;
    ++ownLines_;
    pictures_ += std::max(height, 0.0);
}

double ParagraphHeight::bound(const QTextBlockFormat& format, double width) const {
    const double room =
        width - format.leftMargin() - format.rightMargin() - std::max(0.0, format.textIndent());
    double lines = 1 + double(ownLines_);
    if (room >= std::max(em_, 1.0)) {
        // 100 letters of 12 pixels in 500 pixels of room: ceil(2400 / 500) = 5 lines more, 6 in
        // all, at 18 pixels each.
        lines += std::ceil(2 * advance_ / room);
    } else {
        lines += double(characters_);  // every character may need a line of its own
    }
    const double natural = (otherScripts_ ? 3.0 : 1.5) * em_;
    const double value = format.lineHeight();
    double line = natural;
    switch (format.lineHeightType()) {
        case QTextBlockFormat::FixedHeight:
            line = value;
            break;
        case QTextBlockFormat::MinimumHeight:
            line = std::max(value, natural);
            break;
        case QTextBlockFormat::ProportionalHeight:
            line = natural * std::max(value, 100.0) / 100;
            break;
        case QTextBlockFormat::LineDistanceHeight:
            line = natural + std::max(value, 0.0);
            break;
        default:
            break;
    }
    return scale_ * (std::max(0.0, format.topMargin()) + std::max(0.0, format.bottomMargin()) +
                     lines * std::max(line, 0.0) + pictures_);
}

}  // namespace rtf
