// Reads RTF documents, as word processors write them, into a QTextDocument:
// text in its code page, character and paragraph formatting, tables, field
// results and PNG/JPEG pictures. Any input is safe to read: damaged, truncated
// or hostile files give whatever text could be recovered, never a crash or hang.
#pragma once

#include <QByteArrayView>

class QTextDocument;

namespace rtf {

/// Replaces the content of `doc` with the document in `data`. Returns false,
/// leaving `doc` empty, when `data` does not begin like an RTF file ("{\rtf").
bool read(QByteArrayView data, QTextDocument& doc);

}  // namespace rtf
