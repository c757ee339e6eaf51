// Loading a help document from its file, with a German notice in its place when
// the file is missing or unreadable, so that a viewer never shows an empty page.
#pragma once

#include <QString>

class QTextDocument;

namespace rtf {

/// Reads the RTF file at `path` into `doc`. When the file is missing or holds no
/// RTF, `doc` holds a notice naming the file instead and the result is false.
bool loadFile(const QString& path, QTextDocument& doc);

}  // namespace rtf
