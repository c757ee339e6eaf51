// Fuzz target for a help document as the game's text viewer shows it: read into
// a document whose layout is already attached at the width of the viewer's text
// area, so that whatever the reader changes is laid out as it goes; then the
// whole document laid out at that width and again beside the scroll bar (as the
// view does once it finds the text longer than itself), and the caret put at the
// end and at a topic. What this target is for is the slow input: reading and
// laying out must grow with the file's size, and an input that makes them grow
// faster shows up as a libFuzzer timeout (scripts/fuzz.sh sets -timeout).
#include "harness.h"
#include "hilfe/rtf/rtfreader.h"
#include "hilfe/rtf/topicsearch.h"
#include "textharness.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <cmath>

namespace {

// The viewer's text area is 573 pixels wide and has no frame; its vertical
// scroll bar takes 14 of them when it shows.
constexpr qreal kBreite = 573;
constexpr qreal kBreiteMitLeiste = 573 - 14;
constexpr qreal kRand = 8;  // the viewers' document margin

/// Lays `doc` out completely at `breite` and returns its height.
qreal hoehe(QTextDocument& doc, qreal breite) {
    doc.setTextWidth(breite);
    const QSizeF groesse = doc.documentLayout()->documentSize();
    if (!std::isfinite(groesse.height()) || groesse.height() < 0) {
        gastrolux::fuzz::verletzt("the laid out document has no sensible height",
                                  QString::number(groesse.height()));
    }
    return groesse.height();
}

/// Where the view scrolls to show the caret at `pos`.
void zeigeStelle(const QTextDocument& doc, int pos) {
    const QTextBlock b = doc.findBlock(pos);
    if (!b.isValid()) {
        gastrolux::fuzz::verletzt("no paragraph at a position inside the document",
                                  QString::number(pos));
    }
    const QRectF r = doc.documentLayout()->blockBoundingRect(b);
    if (!std::isfinite(r.top()) || !std::isfinite(r.bottom())) {
        gastrolux::fuzz::verletzt("a paragraph has no place", QString::number(pos));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    gastrolux::fuzz::textAnwendung();
    const QByteArrayView eingabe(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QTextDocument doc;
    doc.setDocumentMargin(kRand);
    // The layout exists before the first character is read.
    doc.setTextWidth(kBreite);
    doc.documentLayout();
    rtf::read(eingabe, doc);

    hoehe(doc, kBreite);
    hoehe(doc, kBreiteMitLeiste);

    // The online help: the caret goes to the end, then to the topic.
    zeigeStelle(doc, doc.characterCount() - 1);
    const int p = rtf::findTopic(doc, QStringLiteral("Bank"), -1);
    if (p < -1 || p >= doc.characterCount()) {
        gastrolux::fuzz::verletzt("topic search left the document", QString::number(p));
    }
    if (p >= 0) {
        zeigeStelle(doc, p);
    }
    return 0;
}
