// The game's constant catalogues: listed companies, advertising kinds, recipes,
// furniture and the applicant names. A new game writes them into the state.
#pragma once

#include "gastrolux/model/gamestate.h"

#include <array>

namespace gastrolux {

inline constexpr int kBewerberNamen = 120;
inline constexpr int kFirmen = 16;
inline constexpr int kWerbearten = 8;
inline constexpr int kRezepte = 20;

struct FirmaEintrag {
    const char* name;
    double startkurs;
};

struct WerbeEintrag {
    const char* name;
    int32_t kosten;
};

struct RezeptEintrag {
    const char* name;
    double einkauf;
};

struct MoebelEintrag {
    const char* stuhl;
    const char* stuhlPreis;
    const char* tisch;
    const char* tischPreis;
    int16_t tischPlaetze;
};

const std::array<FirmaEintrag, kFirmen>& firmen();
const std::array<WerbeEintrag, kWerbearten>& werbearten();
const std::array<RezeptEintrag, kRezepte>& rezepte();
/// Four items per quality tier, tier 0 first.
const std::array<std::array<MoebelEintrag, 4>, kQualitaetsStufen>& moebel();
const std::array<const char*, kBewerberNamen>& bewerberNamen();

void schreibeFirmen(GameState& s);  ///< names, Schwankung, start prices, AktienAnzahl
void schreibeWerbearten(GameState& s);
void schreibeRezepte(GameState& s);  ///< names and purchase costs, RezepteAnzahl
void schreibeMoebelKataloge(GameState& s);

}  // namespace gastrolux
