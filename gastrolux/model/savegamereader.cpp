// The reader of the savegame lines. A checking walk over the running game,
// which it cannot change, converts and checks every line and keeps the values
// in the order they came; only when the whole file is valid does a second
// walk hand them to the game. A broken file so costs no copy of the game and
// leaves it as it was.
#include "gastrolux/model/savegame.h"
#include "gastrolux/model/texte/spielstand.h"

#include "gastrolux/model/cp1252.h"
#include "gastrolux/model/dynamicvalue.h"
#include "gastrolux/model/linereader.h"
#include "gastrolux/model/numberformat.h"
#include "gastrolux/model/savegamelayout.h"

#include <cmath>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

namespace gastrolux::savegame {

namespace {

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

/// The digits of a whole number that are read exactly, without a detour
/// through the general number form.
constexpr qsizetype kGenaueZiffern = 12;

/// A whole number as the game writes it; decimals are rounded to even the way
/// an integer conversion of the line always did. Nothing for a non-number.
std::optional<double> leseGanzzahl(QStringView zeile) {
    const QStringView t = zeile.trimmed();
    qsizetype i = 0;
    const bool negativ = i < t.size() && t[i] == u'-';
    if (negativ) {
        ++i;
    }
    if (i < t.size() && t.size() - i <= kGenaueZiffern) {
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

/// The same for a line of bytes. The lines the game writes (" 12 ", "-3 ")
/// are read from the bytes at once; any other goes the way of the text, so
/// both ways agree on every line.
std::optional<double> leseGanzzahl(QByteArrayView zeile) {
    const QByteArrayView t = ohneAsciiLeerzeichen(zeile);
    const qsizetype i = !t.isEmpty() && t[0] == '-' ? 1 : 0;
    if (i < t.size() && t.size() - i <= kGenaueZiffern) {
        int64_t v = 0;
        qsizetype j = i;
        while (j < t.size() && t[j] >= '0' && t[j] <= '9') {
            v = v * 10 + (t[j] - '0');
            ++j;
        }
        if (j == t.size()) {
            return static_cast<double>(i ? -v : v);
        }
    }
    return leseGanzzahl(dekodiereCp1252(zeile));
}

/// A number line: the plain form from the bytes, the rest as text.
std::optional<double> leseZahl(QByteArrayView zeile) {
    if (const auto v = parseZahlSchlicht(zeile)) {
        return v;
    }
    return parseZahl(dekodiereCp1252(zeile));
}

/// A file's values in the order of the layout, one list for each kind.
struct Werte {
    std::vector<int32_t> ganz;  ///< whole numbers, indices and counts
    std::vector<double> zahlen;
    std::vector<QString> texte;  ///< texts and the lines of dynamic counts
    std::vector<bool> flags;
    std::vector<DynamicValue> dynamisch;
    QDate datum;
    QString geld;
    bool endMarkeOk = false;
};

/// The checking walk: reads every line, refuses the file at the first line
/// that does not fit, and keeps what it read in `Werte`.
class Leser {
public:
    Leser(QByteArrayView inhalt, const QString& datei, Werte& werte)
        : zeilen_(inhalt), datei_(datei), w_(werte) {}

    void i16(const int16_t&) {
        double v;
        if (ganz(v, std::numeric_limits<int16_t>::min(), std::numeric_limits<int16_t>::max())) {
            w_.ganz.push_back(static_cast<int32_t>(v));
        }
    }
    void i32(const int32_t&) {
        double v;
        if (ganz(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max())) {
            w_.ganz.push_back(static_cast<int32_t>(v));
        }
    }
    void zahl(const double&) {
        QByteArrayView z;
        if (!zahlZeile(z)) {
            return;
        }
        if (const auto v = leseZahl(z)) {
            if (imBereich(z, *v)) {
                w_.zahlen.push_back(*v);
            }
        } else {
            beschaedigt(z, texte::spielstand::keineZahl());
        }
    }
    void text(const QString&) {
        QByteArrayView z;
        if (!naechste(z)) {
            return;
        }
        if (z.size() > kMaxTextLaenge) {
            beschaedigt(z, texte::spielstand::textZuLang(kMaxTextLaenge));
            return;
        }
        w_.texte.push_back(dekodiereCp1252(z));
    }
    void flag(const bool&) {
        QByteArrayView z;
        if (!naechste(z)) {
            return;
        }
        const QByteArrayView t = z.trimmed();
        if (t.compare("True", Qt::CaseInsensitive) == 0) {
            w_.flags.push_back(true);
        } else if (t.compare("False", Qt::CaseInsensitive) == 0) {
            w_.flags.push_back(false);
        } else {
            beschaedigt(z, texte::spielstand::wederTrueNochFalse());
        }
    }
    void datum(const QDate&) {
        QByteArrayView z;
        if (!zahlZeile(z)) {
            return;
        }
        if (const auto d = parseDatum(dekodiereCp1252(z))) {
            if (d->year() > kSpaetestesJahr) {
                beschaedigt(z, texte::spielstand::nachDemJahr(kSpaetestesJahr));
                return;
            }
            w_.datum = *d;
        } else {
            beschaedigt(z, texte::spielstand::keinDatum());
        }
    }
    void geld(const GameState&) {
        QByteArrayView z;
        if (!zahlZeile(z)) {
            return;
        }
        // The line becomes the money label's text as it stands.
        QString text = dekodiereCp1252(z);
        const auto v = parseZahl(text);
        if (!v) {
            beschaedigt(z, texte::spielstand::keinGeldbetrag());
        } else if (imBereich(z, *v)) {
            w_.geld = std::move(text);
        }
    }
    void dynamisch(const DynamicValue&) {
        // Every dynamic value stands for a number, so its line is no longer
        // than one, text or not.
        QByteArrayView z;
        if (!zahlZeile(z)) {
            return;
        }
        DynamicValue v = DynamicValue::fromLine(dekodiereCp1252(z));
        if (imBereich(z, v.toNumber())) {
            w_.dynamisch.push_back(std::move(v));
        }
    }

    std::optional<int> anzahl(const int16_t&, int kapazitaet) {
        QByteArrayView z;
        if (!naechste(z)) {
            return std::nullopt;
        }
        return anzahlAus(z, kapazitaet);
    }
    std::optional<int> dynamischeAnzahl(const int16_t&, const DynamicCount&, int kapazitaet) {
        QByteArrayView z;
        if (!naechste(z)) {
            return std::nullopt;
        }
        // An empty line is an unset value, which counts as 0 like every unset
        // number. A file with it was written with one group (0 to 0), so
        // reading one group keeps the following lines where they belong.
        const auto n =
            z.trimmed().isEmpty() ? pruefeAnzahl(z, 0, kapazitaet) : anzahlAus(z, kapazitaet);
        if (n) {
            w_.texte.push_back(dekodiereCp1252(z));
        }
        return n;
    }
    void index(const int16_t&, int min, int max) {
        QByteArrayView z;
        double v;
        if (!naechste(z) || !ganzAus(z, v, std::numeric_limits<int16_t>::min(),
                                     std::numeric_limits<int16_t>::max())) {
            return;
        }
        if (v < min || v > max) {
            beschaedigt(z, texte::spielstand::verweistAusserhalb(min, max));
            return;
        }
        w_.ganz.push_back(static_cast<int32_t>(v));
    }
    void endMarke() {
        QByteArrayView z;
        if (naechste(z)) {
            w_.endMarkeOk = z == QByteArrayView(kEndMarke);
        }
    }

    bool ok() const { return fehler_.isEmpty(); }
    const QString& fehler() const { return fehler_; }

private:
    bool naechste(QByteArrayView& z) {
        if (!ok()) {
            return false;
        }
        if (!zeilen_.next(z)) {
            fehler_ = texte::spielstand::unvollstaendig(datei_, zeilen_.count());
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
            beschaedigt(z, texte::spielstand::zuLangFuerZahl());
            return false;
        }
        return true;
    }

    /// Whether `v` lies within kGroessterBetrag; refuses the file if not.
    bool imBereich(QByteArrayView z, double v) {
        if (std::fabs(v) <= kGroessterBetrag) {
            return true;
        }
        beschaedigt(z, texte::spielstand::ausserhalbBereich(static_cast<qint64>(-kGroessterBetrag),
                                                            static_cast<qint64>(kGroessterBetrag)));
        return false;
    }

    bool ganz(double& v, double min, double max) {
        QByteArrayView z;
        return naechste(z) && ganzAus(z, v, min, max);
    }

    bool ganzAus(QByteArrayView z, double& w, double min, double max) {
        if (z.size() > kMaxZahlZeile) {
            beschaedigt(z, texte::spielstand::zuLangFuerZahl());
            return false;
        }
        const auto v = leseGanzzahl(z);
        if (!v) {
            beschaedigt(z, texte::spielstand::keineGanzeZahl());
            return false;
        }
        if (*v < min || *v > max) {
            beschaedigt(z, texte::spielstand::ausserhalbBereich(static_cast<qint64>(min),
                                                                static_cast<qint64>(max)));
            return false;
        }
        w = *v;
        return true;
    }

    std::optional<int> anzahlAus(QByteArrayView z, int kapazitaet) {
        double w;
        if (!ganzAus(z, w, std::numeric_limits<int16_t>::min(),
                     std::numeric_limits<int16_t>::max())) {
            return std::nullopt;
        }
        return pruefeAnzahl(z, w, kapazitaet);
    }

    std::optional<int> pruefeAnzahl(QByteArrayView z, double w, int kapazitaet) {
        if (w < -1 || w > kapazitaet - 1) {
            // Trusting it would read past the end of the array.
            beschaedigt(z, texte::spielstand::anzahlAusserhalb(kapazitaet - 1));
            return std::nullopt;
        }
        const int n = static_cast<int>(w);
        w_.ganz.push_back(n);
        return n;
    }

    void beschaedigt(QByteArrayView z, const QString& was) {
        fehler_ = texte::spielstand::beschaedigt(datei_, zeilen_.count(), zitat(z), was);
    }

    LineReader zeilen_;
    QString datei_;
    QString fehler_;
    Werte& w_;
};

/// The second walk: hands the checked values to the game, in the same order,
/// along the same course, since every bound it takes is one the first walk read.
class Uebertrag {
public:
    explicit Uebertrag(Werte& werte) : w_(werte) {}

    void i16(int16_t& v) { v = static_cast<int16_t>(w_.ganz[ganz_++]); }
    void i32(int32_t& v) { v = w_.ganz[ganz_++]; }
    void zahl(double& v) { v = w_.zahlen[zahl_++]; }
    void text(QString& v) { v = std::move(w_.texte[text_++]); }
    void flag(bool& v) { v = w_.flags[flag_++]; }
    void datum(QDate& v) { v = w_.datum; }
    void geld(GameState& s) {
        [[maybe_unused]] const bool ok = s.setGeldText(w_.geld);
        Q_ASSERT(ok);
    }
    void dynamisch(DynamicValue& v) { v = std::move(w_.dynamisch[dynamisch_++]); }
    std::optional<int> anzahl(int16_t& v, int) {
        i16(v);
        return v;
    }
    std::optional<int> dynamischeAnzahl(int16_t& v, DynamicCount& gelesen, int) {
        i16(v);
        gelesen.gelesen(w_.texte[text_++], v);
        return v;
    }
    void index(int16_t& v, int, int) { i16(v); }
    void endMarke() {}
    bool ok() const { return true; }

private:
    Werte& w_;
    size_t ganz_ = 0;
    size_t zahl_ = 0;
    size_t text_ = 0;
    size_t flag_ = 0;
    size_t dynamisch_ = 0;
};

}  // namespace

LadeErgebnis dekodiere(GameState& ziel, QByteArrayView inhalt, const QString& dateiName) {
    LadeErgebnis e;
    if (inhalt.size() > kMaxDateiGroesse) {
        e.fehler = zuGross(dateiName, inhalt.size());
        return e;
    }
    Werte werte;
    // A line takes at least a few bytes; the prices are most of them.
    werte.zahlen.reserve(static_cast<size_t>(inhalt.size() / 24));
    werte.ganz.reserve(static_cast<size_t>(inhalt.size() / 24));
    Leser pruefung(inhalt, dateiName, werte);
    if (!walkSpielstand(pruefung, std::as_const(ziel))) {
        e.fehler = pruefung.fehler();
        return e;
    }
    Uebertrag uebertrag(werte);
    walkSpielstand(uebertrag, ziel);
    e.ok = true;
    e.endMarkerOk = werte.endMarkeOk;
    return e;
}

}  // namespace gastrolux::savegame
