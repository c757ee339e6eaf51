// Where savegames live and how they reach the disk: names, the folder listing,
// and the file operations around the encoded bytes. The file operations are
// POSIX calls, so that every failure comes with its errno and the player reads
// its reason in German.
#include "gastrolux/model/savegamefile.h"
#include "gastrolux/model/texte/spielstand.h"

#include "gastrolux/model/oserror.h"
#include "gastrolux/model/savegame.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <array>
#include <cerrno>
#include <filesystem>
#include <functional>
#include <mutex>
#include <system_error>
#include <utility>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace gastrolux::savegame {

namespace detail {

SchreibAufruf schreibAufruf = ::write;

int schreibeAlles(int fd, QByteArrayView bytes) {
    const char* p = bytes.data();
    qsizetype rest = bytes.size();
    while (rest > 0) {
        const ssize_t n = schreibAufruf(fd, p, static_cast<size_t>(rest));
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        if (n == 0) {
            // A file that takes nothing and says nothing would keep this loop
            // going for ever.
            return EIO;
        }
        p += n;
        rest -= n;
    }
    return 0;
}

}  // namespace detail

namespace {

const QString kEndung = QStringLiteral(".sav");
/// A save in progress is written to a new file of its own that ends in this
/// and is renamed when done; whatever else ends in it is a leftover.
constexpr QByteArrayView kTmpEndung = ".sav.tmp";

/// Windows gives these names to devices, with any ending and in any case:
/// "con.sav" cannot be created there.
bool istGeraetename(const QString& name) {
    static const std::array<QString, 6> kFest = {
        QStringLiteral("CON"), QStringLiteral("PRN"),    QStringLiteral("AUX"),
        QStringLiteral("NUL"), QStringLiteral("CONIN$"), QStringLiteral("CONOUT$")};
    const QString stamm = name.section(QLatin1Char('.'), 0, 0).trimmed().toUpper();
    for (const QString& g : kFest) {
        if (stamm == g) {
            return true;
        }
    }
    // COM0..COM9 and LPT0..LPT9, also with the superscript digits 1, 2 and 3.
    static const QString kZiffern = QStringLiteral("0123456789\u00B9\u00B2\u00B3");
    return stamm.size() == 4 && (stamm.startsWith(u"COM") || stamm.startsWith(u"LPT")) &&
           kZiffern.contains(stamm.back());
}

/// Characters that change how a name looks without being seen themselves:
/// zero-width and direction marks, line and paragraph separators.
bool istUnsichtbar(char32_t c) {
    const QChar::Category k = QChar::category(c);
    return k == QChar::Other_Format || k == QChar::Separator_Line ||
           k == QChar::Separator_Paragraph;
}

/// An open file descriptor, closed when it goes out of scope.
class Datei {
public:
    explicit Datei(int fd = -1) : fd_(fd) {}
    Datei(const Datei&) = delete;
    Datei& operator=(const Datei&) = delete;
    ~Datei() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    int fd() const { return fd_; }
    explicit operator bool() const { return fd_ >= 0; }
    /// Closes it now; the errno of a failed close, else 0. A file system on
    /// the network may tell only here that the disk was full.
    int schliesse() {
        const int fd = std::exchange(fd_, -1);
        return fd >= 0 && ::close(fd) != 0 ? errno : 0;
    }

private:
    int fd_;
};

/// Removes, in the folder open as `ordner`, what a save cut short by a crash or
/// a power cut left behind. unlinkat removes a link itself, never what it
/// points to, and a broken link as well; a folder of such a name stays.
void raeumeAuf(int ordner) {
    const int kopie = ::fcntl(ordner, F_DUPFD_CLOEXEC, 0);
    DIR* d = kopie >= 0 ? ::fdopendir(kopie) : nullptr;
    if (d == nullptr) {
        if (kopie >= 0) {
            ::close(kopie);
        }
        return;
    }
    std::vector<QByteArray> reste;
    while (const dirent* e = ::readdir(d)) {
        const QByteArrayView n(e->d_name);
        if (n.size() > kTmpEndung.size() && n.endsWith(kTmpEndung)) {
            reste.emplace_back(n.toByteArray());
        }
    }
    ::closedir(d);
    for (const QByteArray& r : reste) {
        struct stat st {};
        if (::fstatat(ordner, r.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0 &&
            !S_ISDIR(st.st_mode)) {
            ::unlinkat(ordner, r.constData(), 0);
        }
    }
}

/// Folder listings remove the leftovers of cut-short saves; a save running
/// meanwhile on another thread must not lose its fresh file to that. Every
/// change to a save folder happens under this lock.
std::mutex ordnerSperre;

void raeumeAuf(const QString& ordner) {
    const std::lock_guard<std::mutex> gesperrt(ordnerSperre);
    const Datei d(
        ::open(QFile::encodeName(ordner).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (d) {
        raeumeAuf(d.fd());
    }
}

/// A fresh name for the file a save writes first: hidden, random, and ending
/// in kTmpEndung so that a leftover is known as one.
QByteArray tmpName() {
    static constexpr char kZeichen[] =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QByteArray n(".save-");
    for (int i = 0; i < 10; ++i) {
        n += kZeichen[QRandomGenerator::global()->bounded(int(sizeof(kZeichen) - 1))];
    }
    return n + kTmpEndung.toByteArray();
}

/// Opens a new file in the folder `ordner` under a fresh name (returned in
/// `name`) for writing. O_EXCL refuses whatever already bears the name,
/// a link included, so nothing is ever written through a link planted there.
/// The mode leaves the rest to the umask, as for any file the player makes.
Datei legeNeuAn(int ordner, QByteArray& name, int& fehlernummer) {
    for (int versuch = 0; versuch < 100; ++versuch) {
        name = tmpName();
        const int fd = ::openat(ordner, name.constData(),
                                O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0) {
            return Datei(fd);
        }
        if (errno != EEXIST && errno != EINTR) {
            fehlernummer = errno;
            return Datei();
        }
    }
    fehlernummer = EEXIST;
    return Datei();
}

}  // namespace

QString speicherOrdner(const QString& programmOrdner) {
    return programmOrdner + QStringLiteral("/save");
}

QString pfad(const QString& programmOrdner, const QString& name) {
    return dateiIn(speicherOrdner(programmOrdner), name);
}

QString dateiIn(const QString& ordner, const QString& name) {
    return ordner + QLatin1Char('/') + name + kEndung;
}

std::optional<QString> pruefeName(const QString& name) {
    if (name.trimmed().isEmpty()) {
        return texte::spielstand::nameFehlt();
    }
    if (name.size() > kMaxNamensLaenge) {
        return texte::spielstand::nameZuLang(kMaxNamensLaenge);
    }
    // The name becomes part of a path: it must not lead out of the save folder
    // or use a character that some file system refuses.
    static const QString kVerboten = QStringLiteral("\\/:*?\"<>|");
    for (qsizetype i = 0; i < name.size(); ++i) {
        const QChar c = name[i];
        char32_t zeichen = c.unicode();
        if (c.isHighSurrogate() && i + 1 < name.size() && name[i + 1].isLowSurrogate()) {
            zeichen = QChar::surrogateToUcs4(c, name[++i]);
        } else if (c.isSurrogate()) {
            // Half a character: the file system would store something else.
            return texte::spielstand::nameUngueltigesZeichen();
        }
        if (kVerboten.contains(c)) {
            return texte::spielstand::nameVerboteneZeichen();
        }
        if (QChar::category(zeichen) == QChar::Other_Control) {
            return texte::spielstand::nameSteuerzeichen();
        }
        if (istUnsichtbar(zeichen)) {
            return texte::spielstand::nameUnsichtbar();
        }
    }
    if (name.contains(QStringLiteral(".."))) {
        return texte::spielstand::namePunktPunkt();
    }
    // A leading dot hides the file on Linux and macOS: it would be missing from the list.
    if (name.startsWith(QLatin1Char('.'))) {
        return texte::spielstand::namePunktVorn();
    }
    // Windows drops a trailing dot or blank, so the file would carry another name.
    if (name.endsWith(QLatin1Char('.')) || name.endsWith(QLatin1Char(' '))) {
        return texte::spielstand::namePunktHinten();
    }
    if (istGeraetename(name)) {
        return texte::spielstand::nameGeraet(name);
    }
    return std::nullopt;
}

QStringList spielstaende(const QString& programmOrdner) {
    return spielstaendeIn(speicherOrdner(programmOrdner));
}

QStringList spielstaendeIn(const QString& ordner) {
    raeumeAuf(ordner);
    const QStringList dateien = QDir(ordner).entryList(
        {QStringLiteral("*.sav")}, QDir::Files | QDir::CaseSensitive, QDir::Unsorted);
    QStringList namen;
    for (const QString& d : dateien) {
        if (d.size() > kEndung.size()) {
            namen << d.chopped(kEndung.size());
        }
    }
    return namen;
}

std::optional<Schreibfehler> schreibeSicher(const QString& ordner, const QString& datei,
                                            QByteArrayView bytes, const QString& vorher) {
    const std::lock_guard<std::mutex> gesperrt(ordnerSperre);
    std::error_code ec;
    std::filesystem::create_directories(QFile::encodeName(ordner).toStdString(), ec);
    if (ec) {
        return Schreibfehler{true, ec.value()};
    }
    auto scheitern = [](int nummer) { return Schreibfehler{false, nummer}; };
    // Everything below happens relative to the folder opened once.
    const Datei ord(
        ::open(QFile::encodeName(ordner).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!ord) {
        return scheitern(errno);
    }
    raeumeAuf(ord.fd());

    // The older file stays untouched until the new one is complete on the
    // disk; the rename then replaces it in one step.
    QByteArray tmp;
    int nummer = 0;
    Datei f = legeNeuAn(ord.fd(), tmp, nummer);
    if (!f) {
        return scheitern(nummer);
    }
    auto verwerfen = [&](int grund) {
        f.schliesse();
        ::unlinkat(ord.fd(), tmp.constData(), 0);
        return scheitern(grund);
    };
    if ((nummer = detail::schreibeAlles(f.fd(), bytes)) != 0) {
        return verwerfen(nummer);
    }
    if (::fsync(f.fd()) != 0) {
        return verwerfen(errno);
    }
    if ((nummer = f.schliesse()) != 0) {
        return verwerfen(nummer);
    }
    const QByteArray name = QFile::encodeName(datei);
    if (!vorher.isEmpty()) {
        // Only a regular file moves on to the older name, and rename(2) moves
        // the name alone: nothing is read or written through a link. A link
        // or a folder planted under the target's name is not carried over;
        // a link under the older name is replaced like any file.
        struct stat st {};
        if (::fstatat(ord.fd(), name.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISREG(st.st_mode) &&
            ::renameat(ord.fd(), name.constData(), ord.fd(),
                       QFile::encodeName(vorher).constData()) != 0) {
            return verwerfen(errno);
        }
    }
    // rename(2) replaces the name itself and never follows it: where
    // "<name>.sav" is a link, the link gives way to the new regular file, and
    // whatever it pointed to stays as it was. A savegame is always a regular
    // file in the save folder.
    if (::renameat(ord.fd(), tmp.constData(), ord.fd(), name.constData()) != 0) {
        return verwerfen(errno);
    }
    // Makes the rename survive a power cut: "saved" means on the disk.
    if (::fsync(ord.fd()) != 0) {
        return scheitern(errno);
    }
    return std::nullopt;
}

bool speichere(const GameState& s, const QString& ordner, const QString& name, QString& fehler) {
    if (const auto nein = pruefeName(name)) {
        fehler = *nein;
        return false;
    }
    const std::optional<QByteArray> bytes = kodiere(s, fehler);
    if (!bytes) {
        return false;
    }
    const QString datei = name + kEndung;
    const auto f = schreibeSicher(ordner, datei, *bytes);
    if (!f) {
        return true;
    }
    fehler = schreibFehlerText(*f, ordner, texte::spielstand::nichtGespeichert(datei));
    return false;
}

QString schreibFehlerText(const Schreibfehler& f, const QString& ordner,
                          const QString& dateiNicht) {
    if (f.ordner) {
        return texte::spielstand::ordnerNichtAngelegt(QDir::toNativeSeparators(ordner),
                                                      systemFehlerText(f.nummer));
    }
    return texte::spielstand::mitGrund(dateiNicht, systemFehlerText(f.nummer));
}

QString autosaveName() {
    return QStringLiteral("Autosave");
}

QString autosaveVorherName() {
    return QStringLiteral("Autosave (vorher)");
}

bool speichereAutosave(QByteArrayView bytes, const QString& ordner, QString& grund) {
    const auto f =
        schreibeSicher(ordner, autosaveName() + kEndung, bytes, autosaveVorherName() + kEndung);
    if (!f) {
        return true;
    }
    grund = systemFehlerText(f->nummer);
    return false;
}

LadeErgebnis lade(GameState& ziel, const QString& pfad) {
    QByteArray inhalt;
    if (auto fehler = leseDatei(pfad, inhalt)) {
        LadeErgebnis e;
        e.fehler = std::move(*fehler);
        return e;
    }
    return dekodiere(ziel, inhalt, QFileInfo(pfad).fileName());
}

std::optional<Lesefehler> leseSicher(const QString& pfad, qint64 maxBytes, QByteArray& inhalt) {
    auto fehler = [](Lesefehler::Art art, int nummer = 0) { return Lesefehler{art, nummer, 0}; };
    // A file may be a link; what counts is what it leads to, and that must
    // be a regular file: a device or a pipe would never end or never answer.
    // It is looked at before it is opened, since opening a device may do
    // something, and again once it is open, in case it was swapped meanwhile.
    const QByteArray p = QFile::encodeName(pfad);
    struct stat st {};
    if (::stat(p.constData(), &st) != 0) {
        return fehler(Lesefehler::Oeffnen, errno);
    }
    if (!S_ISREG(st.st_mode)) {
        return fehler(Lesefehler::KeineDatei);
    }
    // O_NONBLOCK: a file on a disk reads the same with it, and a kernel file
    // that would wait for data (such as /proc/kmsg) fails at once instead.
    const Datei f(::open(p.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!f) {
        return fehler(Lesefehler::Oeffnen, errno);
    }
    if (::fstat(f.fd(), &st) != 0) {
        return fehler(Lesefehler::Lesen, errno);
    }
    if (!S_ISREG(st.st_mode)) {
        return fehler(Lesefehler::KeineDatei);
    }
    if (st.st_size > maxBytes) {
        return Lesefehler{Lesefehler::ZuGross, 0, st.st_size};
    }
    // Never more than one byte beyond the limit, should the file grow while
    // it is read: the reader refuses it then.
    inhalt = QByteArray(static_cast<qsizetype>(st.st_size) + 1, Qt::Uninitialized);
    qsizetype gelesen = 0;
    for (;;) {
        if (gelesen == inhalt.size()) {
            if (inhalt.size() > maxBytes) {
                break;
            }
            inhalt.resize(std::min<qsizetype>(2 * inhalt.size(), maxBytes + 1));
        }
        const ssize_t n =
            ::read(f.fd(), inhalt.data() + gelesen, static_cast<size_t>(inhalt.size() - gelesen));
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return fehler(Lesefehler::Lesen, errno);
        }
        if (n == 0) {
            break;
        }
        gelesen += n;
    }
    inhalt.truncate(gelesen);
    return std::nullopt;
}

std::optional<QString> leseDatei(const QString& pfad, QByteArray& inhalt) {
    const auto f = leseSicher(pfad, kMaxDateiGroesse, inhalt);
    if (!f) {
        return std::nullopt;
    }
    const QString name = QFileInfo(pfad).fileName();
    switch (f->art) {
        case Lesefehler::Oeffnen:
            return texte::spielstand::nichtGeoeffnet(name, systemFehlerText(f->nummer));
        case Lesefehler::Lesen:
            return texte::spielstand::nichtGelesen(name, systemFehlerText(f->nummer));
        case Lesefehler::KeineDatei:
            return texte::spielstand::keineDatei(name);
        case Lesefehler::ZuGross:
            break;
    }
    return zuGross(name, f->groesse);
}

}  // namespace gastrolux::savegame
