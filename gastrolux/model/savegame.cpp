// Writer and reader of the savegame lines, both driven by the one layout walk.
#include "gastrolux/model/savegame.h"

#include "gastrolux/model/cp1252.h"
#include "gastrolux/model/dynamicvalue.h"
#include "gastrolux/model/linereader.h"
#include "gastrolux/model/numberformat.h"
#include "gastrolux/model/savegamelayout.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <vector>

namespace gastrolux::savegame {

namespace {

const QString kEndMarke = QStringLiteral("ENDOFFILE");
constexpr int kZitatLaenge = 40;
/// Far more than any number or date the game writes (" -2147483648 ",
/// "1,79769313486231E+308"), far less than would cost time to convert.
constexpr qsizetype kMaxZahlZeile = 100;

QString zitat(QByteArrayView zeile) {
    QString z = dekodiereCp1252(zeile.first(std::min<qsizetype>(zeile.size(), kZitatLaenge)));
    for (QChar& c : z) {
        if (c.category() == QChar::Other_Control) {
            c = QLatin1Char('?');
        }
    }
    if (zeile.size() > kZitatLaenge) {
        z += QStringLiteral("…");
    }
    return z;
}

// ---------------------------------------------------------------------------
// Writing

class Schreiber {
public:
    explicit Schreiber(QByteArray& ziel) : out_(ziel) {}
    /// Cuts the buffer down to what was written.
    ~Schreiber() { out_.truncate(laenge_); }

    void i16(int16_t v) { ganzzahl(v); }
    void i32(int32_t v) { ganzzahl(v); }
    void zahl(double v) {
        endlich(v);
        // Straight into the bytes: a file holds some 16000 prices. The blank
        // in front is left out for a negative number, whose sign takes its place.
        char* p = platz(kZahlPuffer + 4);
        const int n = formatZahl(v, p + 1);
        char* ende = p + 1 + n;
        if (p[1] == '-') {
            std::memmove(p, p + 1, n);
            --ende;
        } else {
            p[0] = ' ';
        }
        *ende++ = ' ';
        zeilenEnde(ende);
    }
    void text(const QString& v) { zeile(v, kMaxTextLaenge); }
    void flag(bool v) { zeile(v ? u"True" : u"False"); }
    void datum(const QDate& v) {
        const QString t = formatDatum(v);
        if (!parseDatum(t)) {
            unlesbar(QStringLiteral("ist kein gültiges Datum"));
        }
        zeile(t);
    }
    void geld(const GameState& s) {
        if (!parseZahl(s.geldText())) {
            unlesbar(QStringLiteral("ist kein Geldbetrag"));
        }
        zeile(s.geldText());
    }
    void dynamisch(const DynamicValue& v) {
        if (v.kind() == DynamicValue::Kind::Number) {
            endlich(v.toNumber());
        }
        zeile(v.toLine());
    }

    bool anzahl(int16_t v, int kapazitaet) { return bereich(v, -1, kapazitaet - 1); }
    // A count still holding what its line spelled goes out as that line, which
    // the reader took (so it is in range); a changed one in the number form.
    bool dynamischeAnzahl(int16_t v, const DynamicCount& gelesen, int kapazitaet) {
        if (const auto text = gelesen.zeileFuer(v); text && ok()) {
            zeile(*text);
            return true;
        }
        return anzahl(v, kapazitaet);
    }
    void index(int16_t v, int min, int max) { bereich(v, min, max); }
    void endMarke() { zeile(kEndMarke); }

    bool ok() const { return fehler_.isEmpty(); }
    const QString& fehler() const { return fehler_; }

private:
    // Every file written must load again. Infinity and NaN have no form the
    // reader takes, so such a state is refused instead of written. (Numbers
    // beyond kGroessterBetrag are written: the game must stay savable, and
    // only a game loaded from a file at that limit can get past it.)
    void endlich(double v) {
        if (!std::isfinite(v)) {
            unlesbar(QStringLiteral("ist keine endliche Zahl"));
        }
    }

    void unlesbar(const QString& was) {
        if (ok()) {
            fehler_ = QStringLiteral(
                          "Der Spielstand kann nicht gespeichert werden: Der Wert für Zeile %1 %2.")
                          .arg(zeilen_ + 1)
                          .arg(was);
        }
    }

    bool bereich(int16_t v, int min, int max) {
        if (!ok()) {
            return false;
        }
        if (v < min || v > max) {
            // A file with this value could not be read back; better no file.
            fehler_ = QStringLiteral(
                          "Der Spielstand kann nicht gespeichert werden: Der Wert %1 für Zeile %2 "
                          "liegt außerhalb von %3 bis %4.")
                          .arg(v)
                          .arg(zeilen_ + 1)
                          .arg(min)
                          .arg(max);
            return false;
        }
        ganzzahl(v);
        return true;
    }

    void ganzzahl(int64_t v) {
        char* p = platz(24);
        if (v >= 0) {
            *p++ = ' ';
        }
        p = std::to_chars(p, p + 21, v).ptr;
        *p++ = ' ';
        zeilenEnde(p);
    }

    /// One line of text, cut to `hoechstens` bytes: the reader refuses a
    /// longer one, and every file written must load again.
    void zeile(QStringView v, qsizetype hoechstens = std::numeric_limits<qsizetype>::max()) {
        char* const anfang = platz(v.size() + 2);
        char* p = kodiereCp1252(v, anfang);
        p = anfang + std::min<qsizetype>(p - anfang, hoechstens);
        // A line break inside a text would shift every following line; the
        // game's inputs cannot produce one, but a file must never break.
        for (char* q = anfang; q != p; ++q) {
            if (*q == '\r' || *q == '\n') {
                *q = ' ';
            }
        }
        zeilenEnde(p);
    }

    /// Room for `n` more bytes at the end of what was written. Growing the
    /// buffer by hand keeps the per-line cost of QByteArray::append away.
    char* platz(qsizetype n) {
        if (laenge_ + n > out_.size()) {
            out_.resize(std::max<qsizetype>(2 * out_.size(), laenge_ + n + 4096));
        }
        return out_.data() + laenge_;
    }

    void zeilenEnde(char* p) {
        *p++ = '\r';
        *p++ = '\n';
        laenge_ = p - out_.data();
        ++zeilen_;
    }

    QByteArray& out_;
    qsizetype laenge_ = 0;
    QString fehler_;
    int zeilen_ = 0;
};

// ---------------------------------------------------------------------------
// Reading

/// A whole number as the game writes it; decimals are rounded to even the way
/// an integer conversion of the line always did. Nothing for a non-number.
std::optional<double> leseGanzzahl(QStringView zeile) {
    const QStringView t = zeile.trimmed();
    qsizetype i = 0;
    const bool negativ = i < t.size() && t[i] == u'-';
    if (negativ) {
        ++i;
    }
    if (i < t.size() && t.size() - i <= 12) {
        int64_t v = 0;
        qsizetype j = i;
        while (j < t.size() && t[j] >= u'0' && t[j] <= u'9') {
            v = v * 10 + (t[j].unicode() - u'0');
            ++j;
        }
        if (j == t.size()) {
            return static_cast<double>(negativ ? -v : v);
        }
    }
    const auto z = parseZahl(t);
    if (!z) {
        return std::nullopt;
    }
    return rundeGerade(*z);
}

class Leser {
public:
    Leser(QByteArrayView inhalt, const QString& datei) : zeilen_(inhalt), datei_(datei) {}

    void i16(int16_t& v) {
        double w;
        if (ganz(w, std::numeric_limits<int16_t>::min(), std::numeric_limits<int16_t>::max())) {
            v = static_cast<int16_t>(w);
        }
    }
    void i32(int32_t& v) {
        double w;
        if (ganz(w, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max())) {
            v = static_cast<int32_t>(w);
        }
    }
    void zahl(double& v) {
        QByteArrayView z;
        if (!zahlZeile(z)) {
            return;
        }
        if (const auto w = parseZahl(dekodiereCp1252(z))) {
            if (imBereich(z, *w)) {
                v = *w;
            }
        } else {
            beschaedigt(z, QStringLiteral("ist keine Zahl"));
        }
    }
    void text(QString& v) {
        QByteArrayView z;
        if (!naechste(z)) {
            return;
        }
        if (z.size() > kMaxTextLaenge) {
            beschaedigt(z,
                        QStringLiteral("ist als Text länger als %1 Zeichen").arg(kMaxTextLaenge));
            return;
        }
        v = dekodiereCp1252(z);
    }
    void flag(bool& v) {
        QByteArrayView z;
        if (!naechste(z)) {
            return;
        }
        const QByteArrayView t = z.trimmed();
        if (t.compare("True", Qt::CaseInsensitive) == 0) {
            v = true;
        } else if (t.compare("False", Qt::CaseInsensitive) == 0) {
            v = false;
        } else {
            beschaedigt(z, QStringLiteral("ist weder „True“ noch „False“"));
        }
    }
    void datum(QDate& v) {
        QByteArrayView z;
        if (!zahlZeile(z)) {
            return;
        }
        if (const auto d = parseDatum(dekodiereCp1252(z))) {
            if (d->year() > kSpaetestesJahr) {
                beschaedigt(z, QStringLiteral("liegt nach dem 31.12.%1").arg(kSpaetestesJahr));
                return;
            }
            v = *d;
        } else {
            beschaedigt(z, QStringLiteral("ist kein Datum"));
        }
    }
    void geld(GameState& s) {
        QByteArrayView z;
        if (!zahlZeile(z)) {
            return;
        }
        // The line becomes the money label's text as it stands.
        const QString text = dekodiereCp1252(z);
        const auto w = parseZahl(text);
        if (!w) {
            beschaedigt(z, QStringLiteral("ist kein Geldbetrag"));
        } else if (imBereich(z, *w) && !s.setGeldText(text)) {
            beschaedigt(z, QStringLiteral("ist kein Geldbetrag"));
        }
    }
    void dynamisch(DynamicValue& v) {
        // Every dynamic value stands for a number, so its line is no longer
        // than one, text or not.
        QByteArrayView z;
        if (!zahlZeile(z)) {
            return;
        }
        const DynamicValue w = DynamicValue::fromLine(dekodiereCp1252(z));
        if (imBereich(z, w.toNumber())) {
            v = w;
        }
    }

    bool anzahl(int16_t& v, int kapazitaet) {
        QByteArrayView z;
        if (!naechste(z)) {
            return false;
        }
        return anzahlAus(z, v, kapazitaet);
    }
    bool dynamischeAnzahl(int16_t& v, DynamicCount& gelesen, int kapazitaet) {
        QByteArrayView z;
        if (!naechste(z)) {
            return false;
        }
        // An empty line is an unset value, which counts as 0 like every unset
        // number. A file with it was written with one group (0 to 0), so
        // reading one group keeps the following lines where they belong.
        const bool ok =
            z.trimmed().isEmpty() ? pruefeAnzahl(z, v, 0, kapazitaet) : anzahlAus(z, v, kapazitaet);
        if (ok) {
            gelesen.gelesen(dekodiereCp1252(z), v);
        }
        return ok;
    }
    void index(int16_t& v, int min, int max) {
        QByteArrayView z;
        double w;
        if (!naechste(z) || !ganzAus(z, w, std::numeric_limits<int16_t>::min(),
                                     std::numeric_limits<int16_t>::max())) {
            return;
        }
        if (w < min || w > max) {
            beschaedigt(z, QStringLiteral("verweist auf einen Eintrag außerhalb von %1 bis %2")
                               .arg(min)
                               .arg(max));
            return;
        }
        v = static_cast<int16_t>(w);
    }
    void endMarke() {
        QByteArrayView z;
        if (naechste(z)) {
            endMarkeOk_ = z == kEndMarke.toLatin1();
        }
    }

    bool ok() const { return fehler_.isEmpty(); }
    const QString& fehler() const { return fehler_; }
    bool endMarkeOk() const { return endMarkeOk_; }

private:
    bool naechste(QByteArrayView& z) {
        if (!ok()) {
            return false;
        }
        if (!zeilen_.next(z)) {
            fehler_ = QStringLiteral(
                          "Der Spielstand „%1“ ist unvollständig: Die Datei endet nach Zeile %2, "
                          "vor der Endmarke „ENDOFFILE“.")
                          .arg(datei_)
                          .arg(zeilen_.count());
            return false;
        }
        return true;
    }

    /// The next line, which must hold a number or a date: a line far longer
    /// than any of them is refused before anything tries to convert it.
    bool zahlZeile(QByteArrayView& z) {
        if (!naechste(z)) {
            return false;
        }
        if (z.size() > kMaxZahlZeile) {
            beschaedigt(z, QStringLiteral("ist für eine Zahl zu lang"));
            return false;
        }
        return true;
    }

    /// Whether `w` lies within kGroessterBetrag; refuses the file if not.
    bool imBereich(QByteArrayView z, double w) {
        if (std::fabs(w) <= kGroessterBetrag) {
            return true;
        }
        beschaedigt(z, QStringLiteral("passt nicht in den Bereich %1 bis %2")
                           .arg(static_cast<qint64>(-kGroessterBetrag))
                           .arg(static_cast<qint64>(kGroessterBetrag)));
        return false;
    }

    bool ganz(double& w, double min, double max) {
        QByteArrayView z;
        return naechste(z) && ganzAus(z, w, min, max);
    }

    bool ganzAus(QByteArrayView z, double& w, double min, double max) {
        if (z.size() > kMaxZahlZeile) {
            beschaedigt(z, QStringLiteral("ist für eine Zahl zu lang"));
            return false;
        }
        const auto v = leseGanzzahl(dekodiereCp1252(z));
        if (!v) {
            beschaedigt(z, QStringLiteral("ist keine ganze Zahl"));
            return false;
        }
        if (*v < min || *v > max) {
            beschaedigt(z, QStringLiteral("passt nicht in den Bereich %1 bis %2")
                               .arg(static_cast<qint64>(min))
                               .arg(static_cast<qint64>(max)));
            return false;
        }
        w = *v;
        return true;
    }

    bool anzahlAus(QByteArrayView z, int16_t& v, int kapazitaet) {
        double w;
        if (!ganzAus(z, w, std::numeric_limits<int16_t>::min(),
                     std::numeric_limits<int16_t>::max())) {
            return false;
        }
        return pruefeAnzahl(z, v, w, kapazitaet);
    }

    bool pruefeAnzahl(QByteArrayView z, int16_t& v, double w, int kapazitaet) {
        if (w < -1 || w > kapazitaet - 1) {
            // Trusting it would read past the end of the array.
            beschaedigt(
                z, QStringLiteral("ist als Anzahl außerhalb von -1 bis %1").arg(kapazitaet - 1));
            return false;
        }
        v = static_cast<int16_t>(w);
        return true;
    }

    void beschaedigt(QByteArrayView z, const QString& was) {
        fehler_ = QStringLiteral("Der Spielstand „%1“ ist beschädigt: Zeile %2 („%3“) %4.")
                      .arg(datei_)
                      .arg(zeilen_.count())
                      .arg(zitat(z), was);
    }

    LineReader zeilen_;
    QString datei_;
    QString fehler_;
    bool endMarkeOk_ = false;
};

}  // namespace

QString zuGross(const QString& dateiName, qint64 bytes) {
    constexpr double kMB = 1024.0 * 1024.0;
    return QStringLiteral(
               "Der Spielstand „%1“ ist mit %2 MB zu groß; ein Spielstand hat höchstens %3 MB.")
        .arg(dateiName, QString::number(std::ceil(bytes / kMB), 'f', 0),
             QString::number(kMaxDateiGroesse / kMB, 'f', 0));
}

std::optional<QByteArray> kodiere(const GameState& s, QString& fehler) {
    QByteArray bytes;
    // Some 17000 short lines for a new game, more with a chain of branches.
    bytes.resize(512 * 1024);
    {
        Schreiber w(bytes);
        if (!walkSpielstand(w, s)) {
            fehler = w.fehler();
            return std::nullopt;
        }
    }
    return bytes;
}

LadeErgebnis dekodiere(GameState& ziel, QByteArrayView inhalt, const QString& dateiName,
                       GameState& arbeit) {
    LadeErgebnis e;
    if (inhalt.size() > kMaxDateiGroesse) {
        e.fehler = zuGross(dateiName, inhalt.size());
        return e;
    }
    // A first reading into the scratch game checks the whole file. The walk's
    // course depends on nothing but the file's lines, so the second reading,
    // into the running game, takes the same course and cannot fail: a broken
    // file changes nothing, and the places a good one does not name keep their
    // values.
    Leser pruefung(inhalt, dateiName);
    if (!walkSpielstand(pruefung, arbeit)) {
        e.fehler = pruefung.fehler();
        return e;
    }
    Leser r(inhalt, dateiName);
    const bool ok = walkSpielstand(r, ziel);
    Q_ASSERT(ok);
    e.ok = ok;
    e.fehler = r.fehler();
    e.endMarkerOk = r.endMarkeOk();
    return e;
}

LadeErgebnis dekodiere(GameState& ziel, QByteArrayView inhalt, const QString& dateiName) {
    const auto arbeit = makeGameState();
    return dekodiere(ziel, inhalt, dateiName, *arbeit);
}

}  // namespace gastrolux::savegame
