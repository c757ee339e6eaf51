// Fuzz target for the savegame reader. A refused input must leave the running
// game as it was; an accepted one must be written again into a file that loads
// back to the same bytes, so that no loadable game can be saved into a broken file.
#include "gastrolux/model/savegame.h"
#include "harness.h"

#include <memory>

using namespace gastrolux;

namespace {

/// A running game with values no input is likely to repeat, so that a
/// refused load which still touched it shows up in the comparison.
std::unique_ptr<GameState> laufendesSpiel() {
    auto s = makeGameState();
    s->setGeld(4711.5);
    s->Datum = QDate(2003, 5, 17);
    s->KreditSumme = 1234.25;
    s->AktienAnzahl = -1;
    s->DepotAnzahl = 0;
    s->Depot[0] = {7, 3, 99.5};
    s->FilialenAnzahl = 0;
    s->Filialen[0].Name = QStringLiteral("Laufendes Spiel");
    s->Filialen[0].AngestelltenAnzahl = -1;
    s->Filialen[0].GerichtAnzahl = -1;
    s->Filialen[0].StuhlAnzahl = -1;
    s->Filialen[0].TischAnzahl = -1;
    s->HausAnzahl = 1;
    s->Haeuser[1] = {3, 400, 500, 0, 900, 50000, 650};
    s->LagerAnzahl = -1;
    return s;
}

QByteArray schreibe(const GameState& s, const char* was) {
    QString fehler;
    const auto bytes = savegame::kodiere(s, fehler);
    if (!bytes) {
        fuzz::verletzt(was, fehler);
    }
    return *bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::unique_ptr<GameState> basis = laufendesSpiel();
    static const QByteArray basisDatei = schreibe(*basis, "the running game cannot be written");

    // Games reused from input to input: a game is megabytes, and fresh ones
    // for every input would cost far more than the reading. A refused input
    // leaves `s` as the running game; an accepted one is undone at the end.
    static const std::unique_ptr<GameState> s = std::make_unique<GameState>(*basis);
    static const std::unique_ptr<GameState> t = makeGameState();

    const QByteArrayView eingabe(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const auto e = savegame::dekodiere(*s, eingabe, QStringLiteral("fuzz.sav"));
    if (!e.ok) {
        if (e.fehler.isEmpty()) {
            fuzz::verletzt("a refused file gives no reason", QString());
        }
        if (schreibe(*s, "the running game cannot be written after a refusal") != basisDatei) {
            fuzz::verletzt("a refused file changed the running game", e.fehler);
        }
        return 0;
    }

    const QByteArray neu = schreibe(*s, "a loaded game cannot be saved");
    *t = *basis;
    const auto zurueck = savegame::dekodiere(*t, neu, QStringLiteral("neu.sav"));
    if (!zurueck.ok || !zurueck.endMarkerOk) {
        fuzz::verletzt("a file the game wrote does not load", zurueck.fehler);
    }
    if (schreibe(*t, "a reloaded game cannot be saved") != neu) {
        fuzz::verletzt("a saved game loads back differently", QString());
    }
    *s = *basis;
    return 0;
}
