// Finding a topic in a help document the way its search texts are written:
// every paragraph end counts as the two characters CR LF, so a search text may
// end in a line break and an offset counts those characters too.
#pragma once

#include <QString>

class QTextDocument;

namespace rtf {

/// Finds the first occurrence of `text` (exact, case-sensitive) and returns the
/// document position `offset` characters from its start; a position inside a
/// CR LF is the end of that paragraph, and the result is kept inside the
/// document. -1 when the text does not occur.
int findTopic(const QTextDocument& doc, const QString& text, int offset);

}  // namespace rtf
