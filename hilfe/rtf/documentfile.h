// Loading a help document from its file, with a notice in its place when
// the file cannot be shown, so that a viewer never shows an empty page; and
// handing the document to a viewer's text area.
#pragma once

#include <QString>
#include <QtGlobal>
#include <memory>

class QTextDocument;
class QTextEdit;

namespace rtf {

/// The largest help document read, in bytes. The game's help has some 40 KB,
/// its tutorial 13 KB; a hundred times that leaves room for a help with many
/// screenshots (some 100 to 300 KB each in RTF's hex), and even the costliest
/// file of this size (a format change for every letter) is read and laid out
/// in a few seconds.
inline constexpr qint64 kMaxDokumentBytes = qint64{4} * 1024 * 1024;

/// A new document holding the RTF file at `path`. Only a regular file is read,
/// without ever waiting on a pipe or a device, and only up to
/// kMaxDokumentBytes. When the file is missing, no regular file, too large or
/// no RTF, the document holds a notice naming the file and the reason
/// instead, and `gelesen` (when given) is set false.
std::unique_ptr<QTextDocument> loadFile(const QString& path, bool* gelesen = nullptr);

/// Shows `doc` in `view` in place of its document, in the view's font. The
/// view owns it from then on; the document it showed before is deleted.
/// The document is laid out once, here, and not while it was read.
void zeige(QTextEdit& view, std::unique_ptr<QTextDocument> doc);

}  // namespace rtf
