// The city as a view of the main screen: the city view in the content area
// with the search panel's "Suchen" beside it.
#pragma once

#include "gastrolux/screens/common/viewscreen.h"

namespace gastrolux {

class CityView;
class HousePanel;
class SearchPanel;
class GameState;

class CityPage : public ViewScreen {
public:
    CityPage(GameState& s, CityView& stadt, SearchPanel& suche, HousePanel& haus)
        : s_(s), stadt_(stadt), suche_(suche), haus_(haus) {}

    Ansicht ansicht() const override { return Ansicht::Stadt; }
    void zeigen() override;
    void verstecken() override;
    /// After a branch switch the map scrolls to the branch's house; after a
    /// menu choice it keeps its place.
    void filialeGewechselt(bool nachMenue) override;

private:
    GameState& s_;
    CityView& stadt_;
    SearchPanel& suche_;
    HousePanel& haus_;
};

}  // namespace gastrolux
