#include "gastrolux/model/savegamepeek.h"

#include "gastrolux/model/cp1252.h"
#include "gastrolux/model/linereader.h"
#include "gastrolux/model/numberformat.h"
#include "gastrolux/model/savegame.h"
#include "gastrolux/model/savegamelayout.h"
#include "gastrolux/model/texte/spielstand.h"

#include <QFileInfo>

namespace gastrolux::savegame {

namespace {

/// An archive for the record layout that reads as little as it can: a line
/// is converted only when the walk needs its value to go on (a counter) or
/// the list shows it. Conversions follow the reader's, so that every file
/// the reader takes gets through here too.
class Spaeher {
public:
    explicit Spaeher(QByteArrayView inhalt) : zeilen_(inhalt) {}

    void i16(int16_t&) { weiter(); }
    void i32(int32_t&) { weiter(); }
    void zahl(double&) { weiter(); }
    void text(QString&) { weiter(); }
    void flag(bool&) { weiter(); }
    void dynamisch(DynamicValue&) { weiter(); }
    void index(int16_t&, int, int) { weiter(); }
    void endMarke() { weiter(); }

    void datum(QDate&) {
        QByteArrayView z;
        if (naechste(z)) {
            if (const auto d = parseDatum(dekodiereCp1252(z))) {
                kopf_.datum = *d;
            } else {
                ok_ = false;
            }
        }
    }
    void geld(GameState&) {
        QByteArrayView z;
        if (naechste(z)) {
            kopf_.geld = dekodiereCp1252(z);  // as the reader gives it to the money label
        }
    }

    std::optional<int> anzahl(int16_t& v, int kapazitaet) {
        QByteArrayView z;
        if (naechste(z) && zaehler(z, v, kapazitaet)) {
            return v;
        }
        return std::nullopt;
    }
    std::optional<int> dynamischeAnzahl(int16_t& v, DynamicCount&, int kapazitaet) {
        // An empty line counts as 0, as for the reader.
        QByteArrayView z;
        if (!naechste(z)) {
            return std::nullopt;
        }
        if (!z.trimmed().isEmpty()) {
            if (zaehler(z, v, kapazitaet)) {
                return v;
            }
            return std::nullopt;
        }
        v = 0;
        return 0;
    }

    bool ok() const { return ok_; }
    const Kopf& kopf() const { return kopf_; }

private:
    bool naechste(QByteArrayView& z) {
        if (ok_ && !zeilen_.next(z)) {
            ok_ = false;
        }
        return ok_;
    }
    void weiter() {
        QByteArrayView z;
        naechste(z);
    }
    /// A counter as the reader takes it: a number, rounded to a whole one
    /// halves to even, from -1 (an empty group) to the array's last index.
    bool zaehler(QByteArrayView z, int16_t& v, int kapazitaet) {
        const auto w = parseZahl(dekodiereCp1252(z));
        if (!w || rundeGerade(*w) < -1 || rundeGerade(*w) > kapazitaet - 1) {
            ok_ = false;
            return false;
        }
        v = static_cast<int16_t>(rundeGerade(*w));
        return true;
    }

    LineReader zeilen_;
    Kopf kopf_;
    bool ok_ = true;
};

}  // namespace

std::optional<Kopf> spaeheKopf(QByteArrayView inhalt, GameState& zaehler) {
    Spaeher s(inhalt);
    if (!walkSpielstand(s, zaehler)) {
        return std::nullopt;
    }
    Kopf k = s.kopf();
    k.filialen = zaehler.FilialenAnzahl + 1;
    return k;
}

Blick blick(const QString& ordner, const QString& name, GameState& arbeit) {
    const QString pfad = dateiIn(ordner, name);
    Blick b;
    QByteArray inhalt;
    if (auto fehler = leseDatei(pfad, inhalt)) {
        b.fehler = std::move(*fehler);
        return b;
    }
    b.geschrieben = QFileInfo(pfad).lastModified();
    // The whole reader judges, into the scratch game alone: the same file
    // checks, limits and reasons as a load.
    const LadeErgebnis e = dekodiere(arbeit, inhalt, QFileInfo(pfad).fileName());
    if (!e.ok) {
        b.fehler = e.fehler;
        return b;
    }
    b.kopf = spaeheKopf(inhalt, arbeit);
    return b;
}

BlickTexte blickTexte(const Blick& b) {
    BlickTexte t;
    if (!b.kopf) {
        t.beschaedigt = true;
        t.zustand = texte::spielstand::zustandBeschaedigt();
        t.grund = b.fehler;
        return t;
    }
    t.datum = texte::spielstand::spieldatum(formatDatum(b.kopf->datum));
    t.geld = texte::spielstand::geld(b.kopf->geld);
    t.filialen = texte::spielstand::filialen(QString::number(b.kopf->filialen));
    if (b.geschrieben.isValid()) {
        t.geschrieben = texte::spielstand::gespeichertAm(
            formatDatum(b.geschrieben.date()),
            b.geschrieben.time().toString(QStringLiteral("HH:mm")));
    }
    return t;
}

}  // namespace gastrolux::savegame
