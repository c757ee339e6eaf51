// The keys that scroll a help viewer's text while its focus sink holds the
// keyboard: the arrows up and down by a line, Page Up and Page Down by a page,
// Home and End to either end.
#pragma once

class QAbstractScrollArea;
class QKeyEvent;
class QWidget;

namespace rtf {

/// Scrolls `text` for the key of `e`. True when it was one of those keys.
bool blaettere(QAbstractScrollArea& text, const QKeyEvent& e);

/// Passes the scrolling keys that reach `fokus` (the focus sink) on to `text`,
/// so that the text scrolls although it never takes the focus itself.
void leiteBlaetterTastenUm(QWidget& fokus, QAbstractScrollArea& text);

}  // namespace rtf
