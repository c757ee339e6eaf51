#include "hilfe/rtf/documentfile.h"

#include "hilfe/rtf/rtfreader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include <cerrno>
#include <cmath>
#include <cstring>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace rtf {

namespace {

/// A sentence of the notice, in the shown language (marked for lupdate where it stands).
QString satz(const char* deutsch) {
    return QCoreApplication::translate("Hilfedokument", deutsch);
}

/// Reads the regular file at `path` into `inhalt`, at most `maxBytes` of it.
/// Returns why it cannot, as a sentence about the file ("Sie fehlt."),
/// or an empty text when `inhalt` holds the file.
QString leseDatei(const QString& path, qint64 maxBytes, QByteArray& inhalt) {
    QFile f;
#ifdef Q_OS_UNIX
    // Opened without waiting, so that a pipe with no writer or a device that
    // never answers cannot block; anything but a regular file is refused by
    // what the open file is, not by what its name was a moment before.
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        const int fehler = errno;
        if (fehler == ENOENT || fehler == ENOTDIR) {
            return satz(QT_TRANSLATE_NOOP("Hilfedokument", "Sie fehlt."));
        }
        return satz(QT_TRANSLATE_NOOP("Hilfedokument", "Sie kann nicht geöffnet werden (%1)."))
            .arg(QString::fromLocal8Bit(std::strerror(fehler)));
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return satz(QT_TRANSLATE_NOOP("Hilfedokument", "Sie ist keine gewöhnliche Datei."));
    }
    const qint64 groesse = st.st_size;
    if (!f.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return satz(QT_TRANSLATE_NOOP("Hilfedokument", "Sie kann nicht geöffnet werden (%1)."))
            .arg(f.errorString());
    }
#else
    const QFileInfo info(path);
    if (!info.exists()) {
        return satz(QT_TRANSLATE_NOOP("Hilfedokument", "Sie fehlt."));
    }
    if (!info.isFile()) {
        return satz(QT_TRANSLATE_NOOP("Hilfedokument", "Sie ist keine gewöhnliche Datei."));
    }
    f.setFileName(path);
    if (!f.open(QIODevice::ReadOnly)) {
        return satz(QT_TRANSLATE_NOOP("Hilfedokument", "Sie kann nicht geöffnet werden (%1)."))
            .arg(f.errorString());
    }
    const qint64 groesse = f.size();
#endif
    auto zuGross = [maxBytes](qint64 bytes) {
        constexpr double kMB = 1024.0 * 1024.0;
        return satz(QT_TRANSLATE_NOOP(
                        "Hilfedokument",
                        "Sie ist mit %1 MB zu groß; ein Hilfedokument hat höchstens %2 MB."))
            .arg(QString::number(std::ceil(double(bytes) / kMB), 'f', 0),
                 QString::number(double(maxBytes) / kMB, 'f', 0));
    };
    if (groesse > maxBytes) {
        return zuGross(groesse);
    }
    // One byte more than the file had, to see whether it grew beyond the limit
    // since.
    inhalt = f.read(groesse + 1);
    if (f.error() != QFileDevice::NoError) {
        inhalt.clear();
        return satz(QT_TRANSLATE_NOOP("Hilfedokument", "Sie kann nicht gelesen werden (%1)."))
            .arg(f.errorString());
    }
    if (inhalt.size() > maxBytes) {
        const qint64 bytes = inhalt.size();
        inhalt.clear();
        return zuGross(bytes);
    }
    return {};
}

void hinweis(QTextDocument& doc, const QString& path, const QString& grund) {
    const QFileInfo info(path);
    doc.clear();
    QTextCursor c(&doc);
    QTextCharFormat titel;
    titel.setFontPointSize(14);
    titel.setFontWeight(QFont::Bold);
    c.insertText(satz(QT_TRANSLATE_NOOP("Hilfedokument", "Das Dokument kann nicht gezeigt werden")),
                 titel);
    QTextCharFormat text;
    text.setFontPointSize(11);
    c.insertBlock(QTextBlockFormat(), text);
    c.insertBlock(QTextBlockFormat(), text);
    c.insertText(satz(QT_TRANSLATE_NOOP("Hilfedokument",
                                        "Die Datei „%1“ konnte nicht gelesen werden. %2 Sie gehört "
                                        "in den Ordner „%3“. Bitte installieren Sie das Spiel neu, "
                                        "damit Hilfe und Tutorial wieder zur Verfügung stehen."))
                     .arg(info.fileName(), grund, QDir::toNativeSeparators(info.absolutePath())),
                 text);
}

}  // namespace

std::unique_ptr<QTextDocument> loadFile(const QString& path, bool* gelesen) {
    auto doc = std::make_unique<QTextDocument>();
    QByteArray inhalt;
    QString grund = leseDatei(path, kMaxDokumentBytes, inhalt);
    if (grund.isEmpty() && !read(inhalt, *doc)) {
        grund = satz(QT_TRANSLATE_NOOP("Hilfedokument", "Sie ist kein RTF-Dokument."));
    }
    if (!grund.isEmpty()) {
        hinweis(*doc, path, grund);
    }
    if (gelesen) {
        *gelesen = grund.isEmpty();
    }
    return doc;
}

void zeige(QTextEdit& view, std::unique_ptr<QTextDocument> doc) {
    // The view's first document belongs to its inner text control, which
    // deletes it when it gets another; every later one was given to the view
    // here, and goes when the next comes.
    QPointer<QTextDocument> alt = view.document();
    doc->setDefaultFont(view.font());
    doc->setParent(&view);
    view.setDocument(doc.release());
    if (alt && alt->parent() == &view) {
        delete alt;
    }
}

}  // namespace rtf
