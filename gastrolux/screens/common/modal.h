// The one way a modal screen is run: the city view hidden where the rules say
// so, the game clock held, and both put back afterwards. It also knows whether
// a modal screen is open, so that nothing from outside starts meanwhile.
#pragma once

#include <functional>
#include <vector>

class QDialog;

namespace gastrolux {

class CityView;
class GameHost;
class GameState;

/// What happens to the clock when the modal screen closes.
enum class UhrDanach {
    WieVorher,  ///< running again only if it ran before
    Starten,    ///< started in any case (the report, the welcome screen, dialogs of the options)
};

struct ModalArt {
    /// Hide the city view while the screen is open; it is shown afterwards
    /// whenever the city is still the current view.
    bool stadtVerstecken = true;
    UhrDanach uhr = UhrDanach::WieVorher;
};

class ModalRunner {
public:
    ModalRunner(GameState& s, GameHost& host) : s_(s), host_(host) {}

    void setStadt(CityView* stadt) { stadt_ = stadt; }
    GameHost& host() { return host_; }

    /// Runs `dialog` modally; returns its result.
    int ausfuehren(QDialog& dialog, ModalArt art = {});
    /// Runs `ablauf` (one or more modal screens in a row) under one hold.
    void halten(const std::function<void()>& ablauf, ModalArt art = {});

    /// No modal screen is open: a tick, a menu click or a button of the frame
    /// may start. While one is open, only what that screen itself does runs
    /// (its own rules and messages), never something from the screens beneath.
    bool frei() const { return offen_ == 0; }

    /// `f` runs each time a hold ends: the screens under the closed one are
    /// active again.
    void nachSchliessen(std::function<void()> f) { nachSchliessen_.push_back(std::move(f)); }

private:
    GameState& s_;
    GameHost& host_;
    CityView* stadt_ = nullptr;
    std::vector<std::function<void()>> nachSchliessen_;
    int offen_ = 0;  ///< modal screens open, nested ones counted
};

}  // namespace gastrolux
