// Reads RTF documents, as word processors write them, into a QTextDocument:
// text in its code page, character and paragraph formatting, tables, field
// results and PNG/JPEG pictures. Any input is safe to read: damaged, truncated
// or hostile files give whatever text could be recovered, never a crash or hang.
#pragma once

#include <QByteArrayView>
#include <QtGlobal>

class QTextDocument;

namespace rtf {

/// Pixels of all pictures of one document together: 64 Mi, which take
/// 256 MiB at 32 bits per pixel. A help document needs a few screenshots; a
/// picture beyond this share (or one above 16 Mi pixels) is shown as a small
/// grey placeholder and never decoded.
inline constexpr qint64 kMaxBildPixel = 64LL * 1024 * 1024;

/// Table cells of one document together, counting those that pad short rows.
/// A help document's tables (price lists, overviews) have some tens of rows.
/// Qt lays out a table cell about ten times slower than a paragraph, and a
/// whole table at a time, again for each width the view tries while it shows
/// its scroll bar; 2000 cells take a tenth of a second. Rows beyond them are
/// shown as paragraphs with the cells apart by tabs, so no text is lost.
inline constexpr qint64 kMaxTabellenZellen = 2000;

/// Paragraphs (and table cells) of one document. Each takes some 500 bytes
/// and a few microseconds once laid out; the game's help has a few hundred.
/// Reading stops at this many, and a note at the end says so.
inline constexpr int kMaxAbsaetze = 50000;

/// The height, in pixels, up to which a document is read. Qt lays a document
/// without pages out as one page of 8 388 607 pixels (its largest fixed-point
/// coordinate) and loops without end on a line below that. So the reader adds
/// up a bound of each paragraph's height in the narrowest viewer
/// (ParagraphHeight) and stops before this many, with a note at the end; the
/// bound keeps the true height below the loop even where it falls short. The
/// game's help is 6 123 pixels tall (its bound: 43 567).
inline constexpr double kMaxDokumentHoehe = 4'000'000;

/// Replaces the content of `doc` with the document in `data`. Returns false,
/// leaving `doc` empty, when `data` does not begin like an RTF file ("{\rtf").
bool read(QByteArrayView data, QTextDocument& doc);

}  // namespace rtf
