/*
 * Writes the chain's history as lines of words and numbers and reads it back strictly. kodiere and
 * dekodiere convert between a Verlauf and bytes, while speichere and ladeNeben add file access
 * through the savegame's own routines. In reading, Leser splits each line, checks its words and
 * keeps the first reason for a refusal, which dekodiere hands on. The two word lists fix the order
 * of the fields, so kodiere, the lists and the indices used in dekodiere have to change together,
 * along with kVersion if the format changes.
 */
#include "gastrolux/model/verlaufdatei.h"

#include "gastrolux/model/gamestate.h"
#include "gastrolux/model/linereader.h"
#include "gastrolux/model/numberformat.h"
#include "gastrolux/model/oserror.h"
#include "gastrolux/model/savegame.h"
#include "gastrolux/model/savegamefile.h"
#include "gastrolux/model/texte/verlauf.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <cmath>

namespace gastrolux::verlauf {

namespace {

const QString kEndung = QStringLiteral(".verlauf");
const QByteArray kKopf = QByteArrayLiteral("Gastrolux-Verlauf");

/// The words of the two kinds of lines, in their order; each stands before its value.
const QList<QByteArray> kMonatsWoerter = {"Monat",    "Geld",   "Einnahmen",     "Kosten",
                                          "Ergebnis", "Gaeste", "Zufriedenheit", "Filialen"};
// The position of a word decides where its value lands: felder leaves out the first one, so
// "Einnahmen" is werte[0] and "Zufriedenheit" is werte[3].
const QList<QByteArray> kFilialWoerter = {"Filiale", "Einnahmen", "Kosten", "Gaeste",
                                          "Zufriedenheit"};

// Puts the blank in front, so it can only follow a first word already written and leaves none at
// the end of the line, which naechste would read as an additional empty word.
void zahl(QByteArray& z, const char* wort, double v) {
    z += ' ';
    z += wort;
    z += ' ';
    z += formatZahl(v).toLatin1();
}

/// The lines of a file being read, each split into words, with the German
/// reason of the first line that is not as it should be.
class Leser {
public:
    Leser(QByteArrayView inhalt, const QString& datei) : zeilen_(inhalt), datei_(datei) {}

    /// The next line's words; false at the end of the file (a reason is set).
    bool naechste(QList<QByteArrayView>& woerter) {
        QByteArrayView z;
        if (!zeilen_.next(z)) {
            fehler(texte::verlauf::endetVorEnde());
            return false;
        }
        woerter.clear();
        // Each blank ends a word, so two in a row give an empty word and fail the checks later.
        // "Geld 5" gives the words at 0 to 4 and 5 to 6; then a is 7, past the size of 6, and the
        // loop ends. The words are views into the line, not copies.
        for (qsizetype a = 0; a <= z.size();) {
            qsizetype e = a;
            while (e < z.size() && z[e] != ' ') {
                ++e;
            }
            woerter.append(z.sliced(a, e - a));
            a = e + 1;
        }
        return true;
    }

    /// A line of `namen` each followed by its value: the values, read as numbers
    /// from the second on (the first is the month or the branch's slot).
    bool felder(const QList<QByteArrayView>& woerter, const QList<QByteArray>& namen,
                std::vector<double>& werte) {
        if (woerter.size() != 2 * namen.size()) {
            return falsch();
        }
        werte.clear();
        for (qsizetype i = 0; i < namen.size(); ++i) {
            if (woerter[2 * i] != namen[i]) {
                return falsch();
            }
            // The first value is not a plain amount, as in "2000-03", so the caller checks it from
            // the words itself.
            if (i == 0) {
                continue;
            }
            const auto v = parseZahl(QString::fromLatin1(woerter[2 * i + 1]));
            // Refuses text that is no number, infinities and NaN, and amounts beyond the
            // savegame's limit, before any of them can reach the charts.
            if (!v || !std::isfinite(*v) || std::fabs(*v) > savegame::kGroessterBetrag) {
                return falsch();
            }
            werte.push_back(*v);
        }
        return true;
    }

    // Returns false so that a check can report the line and fail in one statement. The number is
    // the reader's count, so it must be called before the next line is fetched.
    bool falsch() {
        fehler(texte::verlauf::zeileNichtZuLesen(zeilen_.count()));
        return false;
    }
    void fehler(const QString& was) {
        // The first reason stays. Callers may therefore add a general one after a failed step
        // without covering the more exact one, such as a file that ends too early.
        if (fehler_.isEmpty()) {
            fehler_ = texte::verlauf::nichtGezeigt(datei_, was);
        }
    }
    const QString& fehler() const { return fehler_; }

private:
    LineReader zeilen_;
    QString datei_;
    QString fehler_;
};

}  // namespace

QString dateiIn(const QString& ordner, const QString& name) {
    return ordner + QLatin1Char('/') + name + kEndung;
}

QString neben(const QString& savegamePfad) {
    QString p = savegamePfad;
    // Only the exact lower-case ending is replaced; any other name keeps all its characters and
    // gets the new ending behind them.
    if (p.endsWith(QStringLiteral(".sav"))) {
        p.chop(4);
    }
    return p + kEndung;
}

QByteArray kodiere(const Verlauf& v) {
    QByteArray z = kKopf + ' ' + QByteArray::number(kVersion) + "\r\n";
    for (const VerlaufMonat& m : v.monate()) {
        // The day is left out, since a month is always dated to its first; dekodiere puts "-01"
        // back.
        z += "Monat " + m.monat.toString(QStringLiteral("yyyy-MM")).toLatin1();
        zahl(z, "Geld", m.geld);
        zahl(z, "Einnahmen", m.einnahmen);
        zahl(z, "Kosten", m.kosten);
        zahl(z, "Ergebnis", m.ergebnis);
        zahl(z, "Gaeste", m.gaeste);
        zahl(z, "Zufriedenheit", m.zufriedenheit);
        // The count tells the reader how many branch lines belong to this month. A month without
        // branches writes 0 and none follow.
        z += " Filialen " + QByteArray::number(qsizetype(m.filialen.size())) + "\r\n";
        for (size_t i = 0; i < m.filialen.size(); ++i) {
            const VerlaufFiliale& f = m.filialen[i];
            z += "Filiale " + QByteArray::number(qsizetype(i));
            zahl(z, "Einnahmen", f.einnahmen);
            zahl(z, "Kosten", f.kosten);
            zahl(z, "Gaeste", f.gaeste);
            zahl(z, "Zufriedenheit", f.zufriedenheit);
            z += "\r\n";
        }
    }
    return z + "Ende\r\n";
}

std::optional<QString> dekodiere(QByteArrayView inhalt, const QString& dateiName, Verlauf& ziel) {
    Leser l(inhalt, dateiName);
    QList<QByteArrayView> w;
    // The order matters: w[0] may be looked at only once a line was read and has two words.
    if (!l.naechste(w) || w.size() != 2 || w[0] != kKopf) {
        l.fehler(texte::verlauf::keineVerlaufsdatei());
        return l.fehler();
    }
    bool zahlOk = false;
    const int version = w[1].toByteArray().toInt(&zahlOk);
    if (!zahlOk || version < 1) {
        l.fehler(texte::verlauf::keineVerlaufsdatei());
        return l.fehler();
    }
    if (version > kVersion) {
        l.fehler(texte::verlauf::neuereFassung(version, kVersion));
        return l.fehler();
    }
    // Collected apart from ziel, so that a bad line far down leaves the caller's history as it
    // was.
    Verlauf neu;
    std::vector<double> werte;
    int monate = 0;
    for (;;) {
        if (!l.naechste(w)) {
            return l.fehler();
        }
        // Only this line ends the reading well. A file cut off between two months would otherwise
        // pass for a shorter but complete history.
        if (w.size() == 1 && w[0] == "Ende") {
            break;
        }
        if (!l.felder(w, kMonatsWoerter, werte)) {
            return l.fehler();
        }
        VerlaufMonat m;
        m.monat = QDate::fromString(QString::fromLatin1(w[1]) + QStringLiteral("-01"),
                                    QStringLiteral("yyyy-MM-dd"));
        // Index 6 is "Filialen", the seventh value after the month. It is copied here because the
        // branch lines below reuse werte.
        const double filialen = werte[6];
        // The count must be a whole number, so 2.5 is refused. The month is counted last, and the
        // 121st makes the file unreadable; anhaengen would silently drop the oldest instead.
        if (!m.monat.isValid() || filialen < 0 || filialen > kMaxFilialen ||
            filialen != std::floor(filialen) || ++monate > Verlauf::kMaxMonate) {
            l.falsch();
            return l.fehler();
        }
        m.geld = werte[0];
        m.einnahmen = werte[1];
        m.kosten = werte[2];
        m.ergebnis = werte[3];
        m.gaeste = werte[4];
        m.zufriedenheit = werte[5];
        for (int i = 0; i < int(filialen); ++i) {
            // The slots must run 0, 1, 2 without a gap, because a branch's position in the vector
            // is its slot. If naechste or felder has already set a reason, falsch leaves it in
            // place.
            if (!l.naechste(w) || !l.felder(w, kFilialWoerter, werte) ||
                w[1] != QByteArray::number(i)) {
                l.falsch();
                return l.fehler();
            }
            // Follows the field order of VerlaufFiliale: revenue, costs, guests, satisfaction.
            m.filialen.push_back({werte[0], werte[1], werte[2], werte[3]});
        }
        neu.anhaengen(std::move(m));
    }
    ziel = std::move(neu);
    return std::nullopt;
}

bool speichere(const Verlauf& v, const QString& ordner, const QString& name, QString& fehler) {
    const QString datei = name + kEndung;
    // An empty result means success; fehler is written only on failure and otherwise keeps its old
    // text.
    const auto f = savegame::schreibeSicher(ordner, datei, kodiere(v));
    if (!f) {
        return true;
    }
    fehler = savegame::schreibFehlerText(*f, ordner, texte::verlauf::nichtGespeichert(datei));
    return false;
}

std::optional<QString> ladeNeben(const QString& savegamePfad, Verlauf& ziel) {
    // Emptied first, so that every return below leaves no months of a game loaded earlier.
    ziel.leeren();
    const QString pfad = neben(savegamePfad);
    const QString name = QFileInfo(pfad).fileName();
    QByteArray inhalt;
    if (const auto f = savegame::leseSicher(pfad, kMaxBytes, inhalt)) {
        switch (f->art) {
            case savegame::Lesefehler::Oeffnen:
                // Only a missing file is normal and stays silent; any other failure to open, such
                // as missing rights, is reported.
                if (f->nummer == ENOENT) {
                    return std::nullopt;  // a game saved before there were histories
                }
                return texte::verlauf::nichtGezeigt(name, systemFehlerText(f->nummer));
            case savegame::Lesefehler::Lesen:
                return texte::verlauf::nichtGezeigt(name, systemFehlerText(f->nummer));
            case savegame::Lesefehler::KeineDatei:
                return texte::verlauf::nichtGezeigt(name, texte::verlauf::keineGewoehnlicheDatei());
            case savegame::Lesefehler::ZuGross:
                // The limit is given in whole megabytes: 4194304 / 1048576 is 4.
                return texte::verlauf::nichtGezeigt(
                    name, texte::verlauf::groesserAls(kMaxBytes / (qint64{1024} * 1024)));
        }
    }
    // On a refusal dekodiere does not touch ziel, so it stays empty as set above.
    return dekodiere(inhalt, name, ziel);
}

}  // namespace gastrolux::verlauf
