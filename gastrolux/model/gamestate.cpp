/*
 * Keeps the money in step with its label text and reads the furnishing tier from a value that may
 * be text.
 */
#include "gastrolux/model/gamestate.h"

#include "gastrolux/model/numberformat.h"

namespace gastrolux {

void GameState::setGeld(double wert) {
    geldText_ = formatZahl(wert);
    // Reading the text back makes the value exactly what the label shows.
    geld_ = parseZahl(geldText_).value_or(wert);
    if (geldListener_.fn) {
        geldListener_.fn(geldText_);
    }
}

bool GameState::setGeldText(const QString& text) {
    const auto v = parseZahl(text);
    // A refused text leaves money and label as they were and does not call the listener.
    if (!v) {
        return false;
    }
    geldText_ = text;
    geld_ = *v;
    if (geldListener_.fn) {
        geldListener_.fn(geldText_);
    }
    return true;
}

int GameState::sterneStufe() const {
    const double v = Sterne.toNumber();
    // 2.7 gives tier 2; 3 and -1 fall back to 0.
    if (v >= 0 && v < kQualitaetsStufen) {
        return static_cast<int>(v);
    }
    return 0;
}

std::unique_ptr<GameState> makeGameState() {
    return std::make_unique<GameState>();
}

}  // namespace gastrolux
