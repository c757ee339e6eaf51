// The writer of the savegame lines, driven by the layout walk the reader shares.
#include "gastrolux/model/savegame.h"
#include "gastrolux/model/texte/spielstand.h"

#include "gastrolux/model/cp1252.h"
#include "gastrolux/model/dynamicvalue.h"
#include "gastrolux/model/numberformat.h"
#include "gastrolux/model/savegamelayout.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>

namespace gastrolux::savegame {

namespace {

// ---------------------------------------------------------------------------
// Writing

class Schreiber {
public:
    explicit Schreiber(QByteArray& ziel) : out_(ziel), anfang_(ziel.data()) {}
    /// Cuts the buffer down to what was written.
    ~Schreiber() { out_.truncate(laenge_); }

    void i16(int16_t v) { ganzzahl(v); }
    void i32(int32_t v) { ganzzahl(v); }
    void zahl(double v) {
        endlich(v);
        // Straight into the bytes: a file holds some 16000 prices. The blank
        // in front is left out for a negative number, whose sign takes its place.
        // (-0 is written "0" and takes the blank.)
        char* p = platz(kZahlPuffer + 4);
        const bool negativ = v < 0;
        *p = ' ';
        p += !negativ;
        p += formatZahl(v, p);
        *p++ = ' ';
        zeilenEnde(p);
    }
    void text(const QString& v) { zeile(v, kMaxTextLaenge); }
    void flag(bool v) { zeile(v ? u"True" : u"False"); }
    void datum(const QDate& v) {
        const QString t = formatDatum(v);
        if (!parseDatum(t)) {
            unlesbar(texte::spielstand::keinGueltigesDatum());
        }
        zeile(t);
    }
    void geld(const GameState& s) {
        if (!parseZahl(s.geldText())) {
            unlesbar(texte::spielstand::keinGeldbetrag());
        }
        zeile(s.geldText());
    }
    void dynamisch(const DynamicValue& v) {
        if (v.kind() == DynamicValue::Kind::Number) {
            endlich(v.toNumber());
        }
        zeile(v.toLine());
    }

    std::optional<int> anzahl(int16_t v, int kapazitaet) {
        if (!bereich(v, -1, kapazitaet - 1)) {
            return std::nullopt;
        }
        return v;
    }
    // A count still holding what its line spelled goes out as that line, which
    // the reader took (so it is in range); a changed one in the number form.
    std::optional<int> dynamischeAnzahl(int16_t v, const DynamicCount& gelesen, int kapazitaet) {
        if (const auto text = gelesen.zeileFuer(v); text && ok()) {
            zeile(*text);
            return v;
        }
        return anzahl(v, kapazitaet);
    }
    void index(int16_t v, int min, int max) { bereich(v, min, max); }
    void endMarke() { zeile(QString::fromLatin1(kEndMarke)); }

    bool ok() const { return fehler_.isEmpty(); }
    const QString& fehler() const { return fehler_; }

private:
    // Every file written must load again. Infinity and NaN have no form the
    // reader takes, so such a state is refused instead of written. (Numbers
    // beyond kGroessterBetrag are written: the game must stay savable, and
    // only a game loaded from a file at that limit can get past it.)
    void endlich(double v) {
        if (!std::isfinite(v)) {
            unlesbar(texte::spielstand::keineEndlicheZahl());
        }
    }

    void unlesbar(const QString& was) {
        if (ok()) {
            fehler_ = texte::spielstand::wertUnlesbar(zeilen_ + 1, was);
        }
    }

    bool bereich(int16_t v, int min, int max) {
        if (!ok()) {
            return false;
        }
        if (v < min || v > max) {
            // A file with this value could not be read back; better no file.
            fehler_ = texte::spielstand::wertAusserhalb(v, zeilen_ + 1, min, max);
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
            anfang_ = out_.data();
        }
        return anfang_ + laenge_;
    }

    void zeilenEnde(char* p) {
        *p++ = '\r';
        *p++ = '\n';
        laenge_ = p - anfang_;
        ++zeilen_;
    }

    QByteArray& out_;
    char* anfang_;  ///< out_'s bytes, kept apart from the checks of QByteArray::data()
    qsizetype laenge_ = 0;
    QString fehler_;
    int zeilen_ = 0;
};

}  // namespace

QString zuGross(const QString& dateiName, qint64 bytes) {
    constexpr double kMB = 1024.0 * 1024.0;
    return texte::spielstand::zuGross(dateiName, QString::number(std::ceil(bytes / kMB), 'f', 0),
                                      QString::number(kMaxDateiGroesse / kMB, 'f', 0));
}

std::optional<QByteArray> kodiere(const GameState& s, QString& fehler) {
    QByteArray bytes;
    // Some 17000 short lines for a new game, more with a chain of branches.
    bytes.resize(qsizetype{512} * 1024);
    {
        Schreiber w(bytes);
        if (!walkSpielstand(w, s)) {
            fehler = w.fehler();
            return std::nullopt;
        }
    }
    return bytes;
}

}  // namespace gastrolux::savegame
