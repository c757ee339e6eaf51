#include "gastrolux/city/cityfile.h"

#include "gastrolux/model/newworld.h"

#include <QDir>
#include <QFile>

#include <array>
#include <limits>
#include <vector>

namespace gastrolux {

namespace {

using Datensatz = std::array<int16_t, 3>;  // X, Y, Typ as they stand in the file

struct Zeile {
    QByteArrayView text;
    int nummer;  // 1-based
};

/// Splits at CR LF, a lone CR or a lone LF. A break at the very end closes the
/// last line and opens none, so the one final break the format allows yields
/// no empty line, while a second one does.
std::vector<Zeile> zerlegeZeilen(QByteArrayView inhalt) {
    std::vector<Zeile> zeilen;
    qsizetype start = 0;
    const qsizetype n = inhalt.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char c = inhalt[i];
        if (c != '\r' && c != '\n') {
            continue;
        }
        zeilen.push_back({inhalt.sliced(start, i - start), static_cast<int>(zeilen.size()) + 1});
        if (c == '\r' && i + 1 < n && inhalt[i + 1] == '\n') {
            ++i;
        }
        start = i + 1;
    }
    if (start < n) {
        zeilen.push_back({inhalt.sliced(start), static_cast<int>(zeilen.size()) + 1});
    }
    return zeilen;
}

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
                fehlerhaft(z.text.isEmpty()
                               ? QStringLiteral("Zeile %1 ist leer.").arg(z.nummer)
                               : QStringLiteral("Zeile %1 enthält nur Leerzeichen.").arg(z.nummer));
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
            fehler =
                fehlerhaft(QStringLiteral("Zeile %1 („%2“) liegt außerhalb von -32768 bis 32767.")
                               .arg(z.nummer)
                               .arg(zitat(z.text)));
            return false;
        }
        wert = static_cast<int16_t>(v);
        return true;
    }

    QString fehlerhaft(const QString& was) const {
        return QStringLiteral("Die Stadtdatei „%1“ ist fehlerhaft: %2").arg(datei_, was);
    }

    QString keineGanzeZahl(const Zeile& z) const {
        return fehlerhaft(QStringLiteral("Zeile %1 („%2“) ist keine ganze Zahl.")
                              .arg(z.nummer)
                              .arg(zitat(z.text)));
    }

    const QString& datei() const { return datei_; }

private:
    QString datei_;
};

}  // namespace

QString stadtdateiPfad(const QString& programmOrdner) {
    return programmOrdner + QStringLiteral("/city/city01.cty");
}

bool leseStadt(QByteArrayView inhalt, const QString& dateiName, GameState& s, QString& fehler) {
    const Leser leser(dateiName);
    const std::vector<Zeile> zeilen = zerlegeZeilen(inhalt);
    if (zeilen.empty()) {
        fehler = QStringLiteral("Die Stadtdatei „%1“ ist leer.").arg(dateiName);
        return false;
    }

    // Everything goes into a scratch list first: a city that fails half way
    // must leave no buildings behind.
    std::vector<Datensatz> stadt;
    stadt.reserve(zeilen.size() / 3 + 1);
    for (size_t start = 0; start < zeilen.size(); start += 3) {
        if (stadt.size() == static_cast<size_t>(kMaxStadtGebaeude)) {
            fehler =
                QStringLiteral(
                    "Die Stadtdatei „%1“ hat mehr als %2 Gebäude: Das %3. beginnt in Zeile %4.")
                    .arg(dateiName)
                    .arg(kMaxStadtGebaeude)
                    .arg(kMaxStadtGebaeude + 1)
                    .arg(zeilen[start].nummer);
            return false;
        }
        Datensatz d{};
        const size_t vorhanden = std::min<size_t>(3, zeilen.size() - start);
        for (size_t j = 0; j < vorhanden; ++j) {
            if (!leser.zahl(zeilen[start + j], d[j], fehler)) {
                return false;
            }
        }
        if (vorhanden < 3) {
            fehler = QStringLiteral(
                         "Die Stadtdatei „%1“ ist unvollständig: Das letzte Gebäude (ab Zeile %2) "
                         "hat nur %3 von 3 Zeilen.")
                         .arg(dateiName)
                         .arg(zeilen[start].nummer)
                         .arg(vorhanden);
            return false;
        }
        // The view has no picture for any other number; refusing it here keeps
        // the drawing free of checks.
        if (d[2] < 0 || d[2] >= kGebaeudeBilder) {
            fehler = leser.fehlerhaft(
                QStringLiteral("Zeile %1 nennt das Gebäudebild %2, erlaubt sind 0 bis %3.")
                    .arg(zeilen[start + 2].nummer)
                    .arg(d[2])
                    .arg(kGebaeudeBilder - 1));
            return false;
        }
        stadt.push_back(d);
    }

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
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly)) {
        fehler = QStringLiteral("Die Stadtdatei „%1“ fehlt oder kann nicht geöffnet werden (%2).")
                     .arg(name, f.errorString());
        return false;
    }
    const QByteArray inhalt = f.readAll();
    if (f.error() != QFileDevice::NoError) {
        fehler = QStringLiteral("Die Stadtdatei „%1“ kann nicht gelesen werden (%2).")
                     .arg(name, f.errorString());
        return false;
    }
    return leseStadt(inhalt, name, s, fehler);
}

bool erzeugeStadt(GameState& s, const QString& programmOrdner, QString& fehler) {
    setzeKartenStart(s);
    return leseStadtdatei(stadtdateiPfad(programmOrdner), s, fehler);
}

}  // namespace gastrolux
