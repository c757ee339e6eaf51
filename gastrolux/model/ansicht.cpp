#include "gastrolux/model/ansicht.h"

namespace gastrolux {

namespace {

using P = Seitenpanel;

// The online help of the menu and the warehouse views searches for the heading
// with its line end, so that a mention in running text is not found first.
const std::array<AnsichtZeile, kAnsichtenAnzahl> kZeilen{{
    {.id = Ansicht::Stadt,
     .name = "Stadt",
     .titel = "Stadtübersicht",
     .panel = P::SucheMitKnopf,
     .folgtFiliale = true,
     .brauchtFiliale = false,
     .haeltUhr = false,
     .hilfeThema = "Stadtübersicht",
     .hilfeVersatz = -1},
    {.id = Ansicht::Arbeitsmarkt,
     .name = "Arbeitsmarkt",
     .titel = "Arbeitsmarkt",
     .panel = P::SucheOhneKnopf,
     .folgtFiliale = false,
     .brauchtFiliale = true,
     .haeltUhr = false,
     .hilfeThema = "Arbeitsmarkt",
     .hilfeVersatz = -1},
    {.id = Ansicht::Angestellte,
     .name = "Angestellte",
     .titel = "Angestellte",
     .panel = P::SucheOhneKnopf,
     .folgtFiliale = true,
     .brauchtFiliale = true,
     .haeltUhr = false,
     .hilfeThema = "Personalübersicht",
     .hilfeVersatz = -1},
    {.id = Ansicht::Einrichtung,
     .name = "Einrichtung",
     .titel = "Einrichtung",
     .panel = P::Laden,
     .folgtFiliale = true,
     .brauchtFiliale = true,
     .haeltUhr = false,
     .hilfeThema = "Einrichtung",
     .hilfeVersatz = -1},
    {.id = Ansicht::Speisekarte,
     .name = "Speisekarte",
     .titel = "Speisekarte",
     .panel = P::SucheOhneKnopf,
     .folgtFiliale = true,
     .brauchtFiliale = true,
     .haeltUhr = false,
     .hilfeThema = "Speisekarte\r\n",
     .hilfeVersatz = -5},
    {.id = Ansicht::Lagerzuteilung,
     .name = "Lagerzuteilung",
     .titel = "Lagerzuteilung",
     .panel = P::SucheOhneKnopf,
     .folgtFiliale = false,
     .brauchtFiliale = true,
     .haeltUhr = false,
     .hilfeThema = "Lager einrichten\r\n",
     .hilfeVersatz = -1},
    {.id = Ansicht::Trends,
     .name = "Trends",
     .titel = "Trends",
     .panel = P::SucheOhneKnopf,
     .folgtFiliale = false,
     .brauchtFiliale = true,
     .haeltUhr = false,
     .hilfeThema = "Trends",
     .hilfeVersatz = -1},
    {.id = Ansicht::Filialenuebersicht,
     .name = "Filialenübersicht",
     .titel = "Filialenübersicht",
     .panel = P::SucheOhneKnopf,
     .folgtFiliale = true,
     .brauchtFiliale = true,
     .haeltUhr = false,
     .hilfeThema = "Restaurantübersicht",
     .hilfeVersatz = -1},
    {.id = Ansicht::Werbung,
     .name = "Werbung",
     .titel = "Werbung",
     .panel = P::Werbeverlauf,
     .folgtFiliale = false,
     .brauchtFiliale = true,
     .haeltUhr = false,
     .hilfeThema = "Werbung",
     .hilfeVersatz = -1},
    {.id = Ansicht::BankAktien,
     .name = "Bank/Aktien",
     .titel = "Bank/Aktien",
     .panel = P::Bank,
     .folgtFiliale = false,
     .brauchtFiliale = true,
     .haeltUhr = false,
     .hilfeThema = "Bank",
     .hilfeVersatz = -1},
    {.id = Ansicht::Optionen,
     .name = "Optionen",
     .titel = "Optionen",
     .panel = P::SucheOhneKnopf,
     .folgtFiliale = false,
     .brauchtFiliale = false,
     .haeltUhr = true,
     .hilfeThema = "Optionen",
     .hilfeVersatz = -1},
}};

}  // namespace

const std::array<AnsichtZeile, kAnsichtenAnzahl>& ansichten() {
    return kZeilen;
}

const AnsichtZeile& ansichtZeile(Ansicht a) {
    return kZeilen[static_cast<size_t>(a)];
}

QString ansichtName(Ansicht a) {
    return QString::fromUtf8(ansichtZeile(a).name);
}

std::optional<Ansicht> ansichtAusName(const QString& name) {
    for (const AnsichtZeile& z : kZeilen) {
        if (name == QString::fromUtf8(z.name)) {
            return z.id;
        }
    }
    return std::nullopt;
}

std::optional<Ansicht> ansichtVonEintrag(MenuEintrag e) {
    switch (e) {
        case MenuEintrag::Stadtuebersicht:
            return Ansicht::Stadt;
        case MenuEintrag::Arbeitsmarkt:
            return Ansicht::Arbeitsmarkt;
        case MenuEintrag::Personaluebersicht:
            return Ansicht::Angestellte;
        case MenuEintrag::Einrichtung:
            return Ansicht::Einrichtung;
        case MenuEintrag::Speisekarte:
            return Ansicht::Speisekarte;
        case MenuEintrag::Lager:
            return Ansicht::Lagerzuteilung;
        case MenuEintrag::Trends:
            return Ansicht::Trends;
        case MenuEintrag::Bugetuebersicht:
            return std::nullopt;
        case MenuEintrag::Filialenuebersicht:
            return Ansicht::Filialenuebersicht;
        case MenuEintrag::Werbung:
            return Ansicht::Werbung;
        case MenuEintrag::Bank:
            return Ansicht::BankAktien;
        case MenuEintrag::Optionen:
            return Ansicht::Optionen;
    }
    return std::nullopt;
}

QString menuTaste(MenuEintrag e) {
    // In the strip's order, top to bottom.
    static constexpr std::array<const char*, kMenuEintraege> kTasten{"1", "2", "3", "4", "5", "6",
                                                                     "7", "8", "9", "0", "ß", "´"};
    const auto i = static_cast<size_t>(e);
    return i < kTasten.size() ? QString::fromUtf8(kTasten[i]) : QString();
}

}  // namespace gastrolux
