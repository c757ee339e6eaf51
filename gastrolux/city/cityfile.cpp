#include "gastrolux/city/cityfile.h"

#include "gastrolux/city/texte/stadtdatei.h"
#include "gastrolux/model/linereader.h"
#include "gastrolux/model/newworld.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <array>
#include <cerrno>
#include <cstring>
#include <limits>
#include <vector>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace gastrolux {

namespace {

using Datensatz = std::array<int16_t, 3>;  // X, Y, Typ as they stand in the file

struct Zeile {
    QByteArrayView text;
    qsizetype nummer = 0;  // 1-based
};

bool istLeerzeichen(char c) {
    return c == ' ' || c == '\t';
}

/// The line as the message quotes it: short and without control characters.
QString zitat(QByteArrayView text) {
    QString z = QString::fromLatin1(text.first(std::min<qsizetype>(text.size(), 40)));
    for (QChar& c : z) {
        if (c.category() == QChar::Other_Control) {
            c = QLatin1Char('?');
        }
    }
    if (text.size() > 40) {
        z += QStringLiteral("…");
    }
    return z;
}

class Leser {
public:
    explicit Leser(const QString& dateiName) : datei_(dateiName) {}

    bool zahl(const Zeile& z, int16_t& wert, QString& fehler) const {
        qsizetype a = 0;
        qsizetype e = z.text.size();
        while (a < e && istLeerzeichen(z.text[a])) {
            ++a;
        }
        while (e > a && istLeerzeichen(z.text[e - 1])) {
            --e;
        }
        if (a == e) {
            fehler =
                fehlerhaft(z.text.isEmpty() ? texte::stadtdatei::zeileLeer(z.nummer)
                                            : texte::stadtdatei::zeileNurLeerzeichen(z.nummer));
            return false;
        }
        qsizetype i = a;
        const bool negativ = z.text[i] == '-';
        if (z.text[i] == '-' || z.text[i] == '+') {
            ++i;
        }
        if (i == e) {
            fehler = keineGanzeZahl(z);
            return false;
        }
        // Accumulated in 64 bits and capped, so that a long run of digits
        // counts as out of range instead of overflowing.
        int64_t betrag = 0;
        for (; i < e; ++i) {
            const char c = z.text[i];
            if (c < '0' || c > '9') {
                fehler = keineGanzeZahl(z);
                return false;
            }
            betrag = std::min<int64_t>(betrag * 10 + (c - '0'), 1'000'000);
        }
        const int64_t v = negativ ? -betrag : betrag;
        if (v < std::numeric_limits<int16_t>::min() || v > std::numeric_limits<int16_t>::max()) {
            fehler = fehlerhaft(texte::stadtdatei::ausserhalb16Bit(z.nummer, zitat(z.text)));
            return false;
        }
        wert = static_cast<int16_t>(v);
        return true;
    }

    QString fehlerhaft(const QString& was) const {
        return texte::stadtdatei::fehlerhaft(datei_, was);
    }

    QString keineGanzeZahl(const Zeile& z) const {
        return fehlerhaft(texte::stadtdatei::keineGanzeZahl(z.nummer, zitat(z.text)));
    }

    const QString& datei() const { return datei_; }

private:
    QString datei_;
};

QString keineDatei(const QString& name) {
    return texte::stadtdatei::keineDatei(name);
}

}  // namespace

QString stadtdateiPfad(const QString& programmOrdner) {
    return programmOrdner + QStringLiteral("/city/city01.cty");
}

bool leseStadt(QByteArrayView inhalt, const QString& dateiName, GameState& s, QString& fehler) {
    const Leser leser(dateiName);
    // Line by line: a file that breaks the format is refused where it does,
    // and no more than 999 records are ever held, however long the file is.
    LineReader zeilen(inhalt);
    Zeile z;
    auto naechste = [&] {
        if (!zeilen.next(z.text)) {
            return false;
        }
        z.nummer = zeilen.count();
        return true;
    };
    if (!naechste()) {
        fehler = texte::stadtdatei::leer(dateiName);
        return false;
    }

    // Everything goes into a scratch list first: a city that fails half way
    // must leave no buildings behind.
    std::vector<Datensatz> stadt;
    do {
        if (stadt.size() == static_cast<size_t>(kMaxStadtGebaeude)) {
            fehler = texte::stadtdatei::zuVieleGebaeude(dateiName, kMaxStadtGebaeude,
                                                        kMaxStadtGebaeude + 1, z.nummer);
            return false;
        }
        const qsizetype start = z.nummer;
        Datensatz d{};
        for (int j = 0; j < 3; ++j) {
            if (j > 0 && !naechste()) {
                fehler = texte::stadtdatei::unvollstaendig(dateiName, start, j);
                return false;
            }
            if (!leser.zahl(z, d[j], fehler)) {
                return false;
            }
        }
        // The view has no picture for any other number; refusing it here keeps
        // the drawing free of checks.
        if (d[2] < 0 || d[2] >= kGebaeudeBilder) {
            fehler = leser.fehlerhaft(
                texte::stadtdatei::gebaeudebild(z.nummer, d[2], kGebaeudeBilder - 1));
            return false;
        }
        stadt.push_back(d);
    } while (naechste());

    Haus& null = s.Haeuser[0];
    null.X = 0;
    null.Y = 0;
    null.Typ = 0;
    for (size_t k = 0; k < stadt.size(); ++k) {
        Haus& h = s.Haeuser[k + 1];
        h.X = stadt[k][0];
        h.Y = stadt[k][1];
        h.Typ = stadt[k][2];
    }
    // The last record lands one past HausAnzahl: stored, but never drawn,
    // offered or saved. The game has always counted its city that way.
    s.HausAnzahl = static_cast<int16_t>(stadt.size() - 1);
    return true;
}

bool leseStadtdatei(const QString& pfad, GameState& s, QString& fehler) {
    const QString name = QDir::toNativeSeparators(pfad);
    auto zuGross = [&name](qint64 bytes) {
        return texte::stadtdatei::zuGross(name, (bytes + 1023) / 1024, kMaxStadtdateiBytes / 1024);
    };
    QFile f;
    qint64 groesse = 0;
#ifdef Q_OS_UNIX
    // Opened without waiting, so that a pipe with no writer cannot hold up the
    // start; what the open file is decides, not what its name was a moment before.
    const int fd =
        ::open(QFile::encodeName(pfad).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        fehler = texte::stadtdatei::fehlt(name, QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        fehler = keineDatei(name);
        return false;
    }
    groesse = st.st_size;
    if (!f.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        fehler = texte::stadtdatei::fehlt(name, f.errorString());
        return false;
    }
#else
    if (QFileInfo::exists(pfad) && !QFileInfo(pfad).isFile()) {
        fehler = keineDatei(name);
        return false;
    }
    f.setFileName(pfad);
    if (!f.open(QIODevice::ReadOnly)) {
        fehler = texte::stadtdatei::fehlt(name, f.errorString());
        return false;
    }
    groesse = f.size();
#endif
    if (groesse > kMaxStadtdateiBytes) {
        fehler = zuGross(groesse);
        return false;
    }
    // One byte more than the file had, to see whether it grew beyond the limit since.
    const QByteArray inhalt = f.read(groesse + 1);
    if (f.error() != QFileDevice::NoError) {
        fehler = texte::stadtdatei::nichtGelesen(name, f.errorString());
        return false;
    }
    if (inhalt.size() > kMaxStadtdateiBytes) {
        fehler = zuGross(inhalt.size());
        return false;
    }
    return leseStadt(inhalt, name, s, fehler);
}

bool erzeugeStadt(GameState& s, const QString& programmOrdner, QString& fehler) {
    setzeKartenStart(s);
    return leseStadtdatei(stadtdateiPfad(programmOrdner), s, fehler);
}

}  // namespace gastrolux
