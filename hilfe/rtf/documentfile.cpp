#include "hilfe/rtf/documentfile.h"

#include "hilfe/rtf/rtfreader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextCursor>
#include <QTextDocument>

namespace rtf {

bool loadFile(const QString& path, QTextDocument& doc) {
    QFile file(path);
    if (file.open(QIODevice::ReadOnly) && read(file.readAll(), doc)) {
        return true;
    }
    const QFileInfo info(path);
    doc.clear();
    QTextCursor c(&doc);
    QTextCharFormat titel;
    titel.setFontPointSize(14);
    titel.setFontWeight(QFont::Bold);
    c.insertText(QStringLiteral("Das Dokument ist nicht da"), titel);
    QTextCharFormat text;
    text.setFontPointSize(11);
    c.insertBlock(QTextBlockFormat(), text);
    c.insertBlock(QTextBlockFormat(), text);
    c.insertText(
        QStringLiteral("Die Datei \u201E%1\u201C konnte nicht gelesen werden. Sie gehört in "
                       "den Ordner \u201E%2\u201C. Bitte installieren Sie das Spiel "
                       "neu, damit Hilfe und Tutorial wieder zur Verfügung stehen.")
            .arg(info.fileName(), QDir::toNativeSeparators(info.absolutePath())),
        text);
    return false;
}

}  // namespace rtf
