// Writer and reader of the savegame lines, both driven by the one layout walk.
#include "gastrolux/model/savegame.h"

#include "gastrolux/model/cp1252.h"
#include "gastrolux/model/dynamicvalue.h"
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

QString zitat(QStringView zeile) {
    QString z = zeile.first(std::min<qsizetype>(zeile.size(), kZitatLaenge)).toString();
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
    void text(const QString& v) { zeile(v); }
    void flag(bool v) { zeile(v ? u"True" : u"False"); }
    void datum(const QDate& v) { zeile(formatDatum(v)); }
    void geld(const GameState& s) { zeile(s.geldText()); }
    void dynamisch(const DynamicValue& v) { zeile(v.toLine()); }

    bool anzahl(int16_t v, int kapazitaet) { return bereich(v, -1, kapazitaet - 1); }
    // The state keeps these as numbers, so they go out in the number form.
    bool dynamischeAnzahl(int16_t v, int kapazitaet) { return anzahl(v, kapazitaet); }
    void index(int16_t v, int min, int max) { bereich(v, min, max); }
    void endMarke() { zeile(kEndMarke); }

    bool ok() const { return fehler_.isEmpty(); }
    const QString& fehler() const { return fehler_; }

private:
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

    void zeile(QStringView v) {
        char* const anfang = platz(v.size() + 2);
        char* p = kodiereCp1252(v, anfang);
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

/// Splits at CR LF, a lone CR or a lone LF (a file edited on Linux). A break
/// at the very end closes the last line and opens none.
std::vector<QStringView> zerlegeZeilen(QStringView text) {
    std::vector<QStringView> zeilen;
    zeilen.reserve(text.size() / 8);
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = text[i].unicode();
        if (c != u'\r' && c != u'\n') {
            continue;
        }
        zeilen.push_back(text.sliced(start, i - start));
        if (c == u'\r' && i + 1 < n && text[i + 1] == u'\n') {
            ++i;
        }
        start = i + 1;
    }
    if (start < n) {
        zeilen.push_back(text.sliced(start));
    }
    return zeilen;
}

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
    Leser(const std::vector<QStringView>& zeilen, const QString& datei)
        : zeilen_(zeilen), datei_(datei) {}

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
        QStringView z;
        if (!naechste(z)) {
            return;
        }
        if (const auto w = parseZahl(z)) {
            v = *w;
        } else {
            beschaedigt(z, QStringLiteral("ist keine Zahl"));
        }
    }
    void text(QString& v) {
        QStringView z;
        if (naechste(z)) {
            v = z.toString();
        }
    }
    void flag(bool& v) {
        QStringView z;
        if (!naechste(z)) {
            return;
        }
        const QStringView t = z.trimmed();
        if (t.compare(u"True", Qt::CaseInsensitive) == 0) {
            v = true;
        } else if (t.compare(u"False", Qt::CaseInsensitive) == 0) {
            v = false;
        } else {
            beschaedigt(z, QStringLiteral("ist weder „True“ noch „False“"));
        }
    }
    void datum(QDate& v) {
        QStringView z;
        if (!naechste(z)) {
            return;
        }
        if (const auto d = parseDatum(z.toString())) {
            v = *d;
        } else {
            beschaedigt(z, QStringLiteral("ist kein Datum"));
        }
    }
    void geld(GameState& s) {
        QStringView z;
        if (!naechste(z)) {
            return;
        }
        // The line becomes the money label's text as it stands.
        if (!s.setGeldText(z.toString())) {
            beschaedigt(z, QStringLiteral("ist kein Geldbetrag"));
        }
    }
    void dynamisch(DynamicValue& v) {
        QStringView z;
        if (naechste(z)) {
            v = DynamicValue::fromLine(z.toString());
        }
    }

    bool anzahl(int16_t& v, int kapazitaet) {
        double w;
        if (!ganz(w, std::numeric_limits<int16_t>::min(), std::numeric_limits<int16_t>::max())) {
            return false;
        }
        return pruefeAnzahl(v, w, kapazitaet);
    }
    bool dynamischeAnzahl(int16_t& v, int kapazitaet) {
        QStringView z;
        if (!naechste(z)) {
            return false;
        }
        // An empty line is an unset value, which counts as 0 like every unset
        // number. A file with it was written with one group (0 to 0), so
        // reading one group keeps the following lines where they belong.
        if (z.trimmed().isEmpty()) {
            return pruefeAnzahl(v, 0, kapazitaet);
        }
        --pos_;
        return anzahl(v, kapazitaet);
    }
    void index(int16_t& v, int min, int max) {
        double w;
        if (!ganz(w, std::numeric_limits<int16_t>::min(), std::numeric_limits<int16_t>::max())) {
            return;
        }
        if (w < min || w > max) {
            beschaedigt(zeilen_[pos_ - 1],
                        QStringLiteral("verweist auf einen Eintrag außerhalb von %1 bis %2")
                            .arg(min)
                            .arg(max));
            return;
        }
        v = static_cast<int16_t>(w);
    }
    void endMarke() {
        QStringView z;
        if (naechste(z)) {
            endMarkeOk_ = z == kEndMarke;
        }
    }

    bool ok() const { return fehler_.isEmpty(); }
    const QString& fehler() const { return fehler_; }
    bool endMarkeOk() const { return endMarkeOk_; }

private:
    bool naechste(QStringView& z) {
        if (!ok()) {
            return false;
        }
        if (pos_ >= zeilen_.size()) {
            fehler_ = QStringLiteral(
                          "Der Spielstand „%1“ ist unvollständig: Die Datei endet nach Zeile %2, "
                          "vor der Endmarke „ENDOFFILE“.")
                          .arg(datei_)
                          .arg(zeilen_.size());
            return false;
        }
        z = zeilen_[pos_++];
        return true;
    }

    bool ganz(double& w, double min, double max) {
        QStringView z;
        if (!naechste(z)) {
            return false;
        }
        const auto v = leseGanzzahl(z);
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

    bool pruefeAnzahl(int16_t& v, double w, int kapazitaet) {
        if (w < -1 || w > kapazitaet - 1) {
            // Trusting it would read past the end of the array.
            beschaedigt(
                zeilen_[pos_ - 1],
                QStringLiteral("ist als Anzahl außerhalb von -1 bis %1").arg(kapazitaet - 1));
            return false;
        }
        v = static_cast<int16_t>(w);
        return true;
    }

    void beschaedigt(QStringView z, const QString& was) {
        fehler_ = QStringLiteral("Der Spielstand „%1“ ist beschädigt: Zeile %2 („%3“) %4.")
                      .arg(datei_)
                      .arg(pos_)
                      .arg(zitat(z), was);
    }

    const std::vector<QStringView>& zeilen_;
    QString datei_;
    size_t pos_ = 0;
    QString fehler_;
    bool endMarkeOk_ = false;
};

}  // namespace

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

LadeErgebnis dekodiere(GameState& ziel, QByteArrayView inhalt, const QString& dateiName) {
    const QString text = dekodiereCp1252(inhalt);
    const std::vector<QStringView> zeilen = zerlegeZeilen(text);

    // The file is read into a copy of the running game, so that the places it
    // does not name keep their values and a broken file changes nothing.
    auto kopie = std::make_unique<GameState>(ziel);
    Leser r(zeilen, dateiName);
    LadeErgebnis e;
    if (!walkSpielstand(r, *kopie)) {
        e.fehler = r.fehler();
        return e;
    }
    // The copy carries no money listener; ziel keeps its own through the move.
    ziel = std::move(*kopie);
    ziel.setGeldText(ziel.geldText());
    e.ok = true;
    e.endMarkerOk = r.endMarkeOk();
    return e;
}

}  // namespace gastrolux::savegame
