/*
 * Passes showing and hiding on to the city view, bringing back the search button first. A branch
 * switch displays the branch's house, provided FilialenAnzahl is not negative.
 */
#include "gastrolux/screens/city/citypage.h"

#include "gastrolux/city/cityview.h"
#include "gastrolux/model/gamestate.h"
#include "gastrolux/screens/city/housepanel.h"
#include "gastrolux/screens/city/searchpanel.h"

#include "glanzknopf/pmbutton.h"

namespace gastrolux {

void CityPage::zeigen() {
    suche_.suchenKnopf()->show();
    stadt_.zeigen();
}

void CityPage::verstecken() {
    stadt_.verstecken();
}

void CityPage::filialeGewechselt(bool nachMenue) {
    if (!nachMenue && s_.FilialenAnzahl >= 0) {
        haus_.showHaus(s_.aktFiliale().HausNr);
    }
}

}  // namespace gastrolux
