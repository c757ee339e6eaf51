#include "gastrolux/sim/clock.h"

#include "gastrolux/model/numberformat.h"
#include "gastrolux/model/trends.h"
#include "gastrolux/sim/incidents.h"
#include "gastrolux/sim/settlement.h"
#include "gastrolux/sim/texte/uhr.h"

#include <algorithm>
#include <array>

namespace gastrolux {

namespace {

/// The speeds' day lengths in ms, slowest first; their captions are in texte::uhr.
constexpr std::array<int, 4> kStufen{6000, 4000, 2000, 1000};

constexpr int kKlickflaeche = 43;  ///< the click area is 3 pixels wider than the bar
constexpr int kStufeBreite = 10;   ///< one level's segment of the fill

/// RAII flag for the tick in progress.
class TickLaeuft {
public:
    explicit TickLaeuft(bool& flag) : flag_(flag) { flag_ = true; }
    ~TickLaeuft() { flag_ = false; }
    TickLaeuft(const TickLaeuft&) = delete;
    TickLaeuft& operator=(const TickLaeuft&) = delete;

private:
    bool& flag_;
};

}  // namespace

Tempo startTempo() {
    return Tempo{};
}

Tempo tempoNachKlick(const Tempo& bisher, int x) {
    x = std::clamp(x, 0, kKlickflaeche - 1);
    // The click area's last three pixels, beyond the drawn bar, belong to the
    // last segment: the bar has four levels and no fifth.
    const int stufe = std::min(x / kStufeBreite + 1, static_cast<int>(kStufen.size()));
    Tempo t = bisher;
    t.fuellung = stufe * kStufeBreite;
    t.intervall = kStufen[stufe - 1];
    t.beschriftung = texte::uhr::tempo(stufe);
    return t;
}

int tempoVorschau(int x) {
    const int stufe = static_cast<int>(Int(x / double(kStufeBreite))) + 1;
    return std::clamp(stufe, 1, static_cast<int>(kStufen.size())) * kStufeBreite;
}

QString monatsName(int monat) {
    return texte::uhr::monat(monat);
}

QString datumText(const QDate& datum) {
    return texte::uhr::datum(QString::number(datum.day()), monatsName(datum.month()),
                             QString::number(datum.year()).rightJustified(4, QLatin1Char('0')));
}

Spieluhr::Spieluhr(GameState& s, GameHost& host, RandomSource& rnd, const BankWerte& bank,
                   Monatsbericht& bericht)
    : s_(s), host_(host), rnd_(rnd), bank_(bank), bericht_(bericht) {}

bool Spieluhr::tick() {
    if (beendet_ || imTick_) {
        return !beendet_;
    }
    TickLaeuft laeuft(imTick_);

    const int tag = s_.Datum.day();
    if (tag == 5 || tag == 16 || tag == 27) {
        // The price histories end at index 999; the pointer stays on the last day.
        if (s_.KursTag < kKursTage - 1) {
            ++s_.KursTag;
        }
        if (s_.Ansicht == Ansicht::BankAktien) {
            host_.geaendert(Bereich::Kurs);
        }
    }

    // Judged on the money at the start of the day: a settlement that leaves the
    // player broke ends the game only on the next tick, after its report.
    if (s_.geld() < -1000) {
        host_.meldung(texte::uhr::pleite());
        beendet_ = true;
        host_.beenden();
        return false;
    }

    taeglicherVorfall(s_, host_, rnd_);

    const int monat = s_.Datum.month();
    s_.Datum = s_.Datum.addDays(1);
    if (s_.Datum.month() != monat) {
        monatsende();
    }

    host_.geaendert(Bereich::Datum);
    return true;
}

void Spieluhr::monatsende() {
    Berechne(s_, rnd_);
    host_.geaendert(Bereich::Trends);
    if (s_.FilialenAnzahl < 0) {
        return;
    }
    host_.uhrStopp();
    Rechne(s_, host_, rnd_, bank_, bericht_);
    s_.verlauf.anhaengen(bericht_.zahlen);
    host_.stadtVerstecken();
    host_.zeigeMonatsbericht();
    host_.uhrStart();
}

bool Spieluhr::tempoKlick(int x) {
    tempo_ = tempoNachKlick(tempo_, x);
    // The bar shows the new speed before the day runs, so a box that day opens
    // stands over the new caption.
    host_.geaendert(Bereich::Tempo);
    return tick();
}

bool Spieluhr::monatBeenden() {
    if (imTick_ || !s_.Datum.isValid()) {
        return !beendet_;
    }
    const int monat = s_.Datum.month();
    while (!beendet_ && s_.Datum.month() == monat) {
        tick();
    }
    return !beendet_;
}

}  // namespace gastrolux
