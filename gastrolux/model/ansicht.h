// The views of the main screen: one row per view with everything the menu,
// the branch switch, HideAll and the online help need to know about it.
// Adding a view means one row here, one form and one screen class.
#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <optional>

namespace gastrolux {

/// The current view (`Ansicht`). "Bugetübersicht" is a menu entry but no view:
/// the monthly report opens over whatever view is current.
enum class Ansicht : int8_t {
    Stadt,
    Arbeitsmarkt,
    Angestellte,
    Einrichtung,
    Speisekarte,
    Lagerzuteilung,
    Trends,
    Filialenuebersicht,
    Werbung,
    BankAktien,
    Optionen,
};

inline constexpr int kAnsichtenAnzahl = 11;

/// What the right-hand panel shows while a view is current.
enum class Seitenpanel : int8_t {
    SucheMitKnopf,   ///< the search panel with "Suchen"
    SucheOhneKnopf,  ///< the search panel's backdrop alone (views that name no panel)
    Laden,           ///< the furnishing shop
    Werbeverlauf,    ///< the advertising history
    Bank,            ///< the bank panel (buttons and stock lists)
};

struct AnsichtZeile {
    Ansicht id;
    const char* name;        ///< the view's name as the game calls it ("Bank/Aktien")
    const char* titel;       ///< the top bar's title while it is current, German (ansichtTitel)
    Seitenpanel panel;       ///< the right-hand panel
    bool folgtFiliale;       ///< refreshed when the current branch changes
    bool brauchtFiliale;     ///< refused while no branch exists
    bool haeltUhr;           ///< the clock stands still while the view is current
    const char* hilfeThema;  ///< what the online help searches for (CR LF spelled out)
    int hilfeVersatz;        ///< added to the found position
};

/// One row per view, in the order of the enum.
const std::array<AnsichtZeile, kAnsichtenAnzahl>& ansichten();
const AnsichtZeile& ansichtZeile(Ansicht a);

/// The view's name ("Stadt", "Bank/Aktien", ...).
QString ansichtName(Ansicht a);
/// The top bar's title of the view in the shown language ("Stadtübersicht").
QString ansichtTitel(Ansicht a);
/// The view of that name, if there is one.
std::optional<Ansicht> ansichtAusName(const QString& name);

/// The entries of the menu strip, top to bottom.
enum class MenuEintrag : int8_t {
    Stadtuebersicht,
    Arbeitsmarkt,
    Personaluebersicht,
    Einrichtung,
    Speisekarte,
    Lager,
    Trends,
    Bugetuebersicht,
    Filialenuebersicht,
    Werbung,
    Bank,
    Optionen,
};

inline constexpr int kMenuEintraege = 12;

/// The view a menu entry opens; none for "Bugetübersicht".
std::optional<Ansicht> ansichtVonEintrag(MenuEintrag e);

/// The key that does what a click on entry `e` does: the top row of a German
/// keyboard from the left, "1" to "9", "0", "ß" and "´", as the help names them.
QString menuTaste(MenuEintrag e);

}  // namespace gastrolux
