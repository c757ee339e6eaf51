// Windows-1252, the code page savegames are written in on every platform, so
// that a file moves between Windows and Linux unchanged.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace gastrolux {

/// Appends the text in Windows-1252; a character the code page lacks becomes '?'.
void kodiereCp1252(QStringView text, QByteArray& ziel);
QByteArray kodiereCp1252(QStringView text);
/// Writes the text to `out`, which has room for text.size() bytes (never more
/// are needed); returns the end of what was written.
char* kodiereCp1252(QStringView text, char* out);

/// Reads Windows-1252 bytes. The five bytes the code page leaves undefined come
/// back as the control characters of the same number, so they survive a round trip.
QString dekodiereCp1252(QByteArrayView bytes);

}  // namespace gastrolux
