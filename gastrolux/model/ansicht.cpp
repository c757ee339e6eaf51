#include "gastrolux/model/ansicht.h"

#include <QCoreApplication>

namespace gastrolux {

namespace {

using P = Seitenpanel;

// The online help of the menu and the warehouse views searches for the heading
// with its line end, so that a mention in running text is not found first.
const std::array<AnsichtZeile, kAnsichtenAnzahl> kZeilen{{
    {.id = Ansicht::Stadt,
     .name = "Stadt",  // notr: the view's key
     .titel = QT_TRANSLATE_NOOP("AnsichtTexte", "Stadtübersicht"),
     .panel = P::SucheMitKnopf,
     .folgtFiliale = true,
     .brauchtFiliale = false,
     .haeltUhr = false,
     .hilfeThema = "Stadtübersicht",  // notr: a heading of the help
     .hilfeVersatz = -1},
    {.id = Ansicht::Arbeitsmarkt,
     .name = "Arbeitsmarkt",  // notr: the view's key
     .titel = QT_TRANSLATE_NOOP("AnsichtTexte", "Arbeitsmarkt"),
     .panel = P::SucheOhneKnopf,
     .folgtFiliale = false,
     .brauchtFiliale = true,
     .haeltUhr = false,
     .hilfeThema = "Arbeitsmarkt",  // notr: a heading of the help
     .hilfeVersatz = -1},
    {.id = Ansicht::Angestellte,
     .name = "Angestellte",  // notr: the view's key
     .titel = QT_TRANSLATE_NOOP("AnsichtTexte", "Angestellte"),
     .panel = P::SucheOhneKnopf,
     .folgtFiliale = true,
     .brauchtFiliale = true,
     .haeltUhr = false,
     .hilfeThema = "Personalübersicht",  // notr: a heading of the help
     .hilfeVersatz = -1},
    {.id = Ansicht::Einrichtung,
     .name = "Einrichtung",  // notr: the view's key
     .titel = QT_TRANSLATE_NOOP("AnsichtTexte", "Einrichtung"),
     .panel = P::Laden,
     .folgtFiliale = true,
     .brauchtFiliale = true,
     .haeltUhr = false,
     .hilfeThema = "Einrichtung",  // notr: a heading of the help
     .hilfeVersatz = -1},
    {.id = Ansicht::Speisekarte,
     .name = "Speisekarte",  // notr: the view's key
     .titel = QT_TRANSLATE_NOOP("AnsichtTexte", "Speisekarte"),
     .panel = P::SucheOhneKnopf,
     .folgtFiliale = true,
     .brauchtFiliale = true,
     .haeltUhr = false,
     .hilfeThema = "Speisekarte\r\n",  // notr: a heading of the help
     .hilfeVersatz = -5},
    {.id = Ansicht::Lagerzuteilung,
     .name = "Lagerzuteilung",  // notr: the view's key
     .titel = QT_TRANSLATE_NOOP("AnsichtTexte", "Lagerzuteilung"),
     .panel = P::SucheOhneKnopf,
     .folgtFiliale = false,
     .brauchtFiliale = true,
     .haeltUhr = false,
     .hilfeThema = "Lager einrichten\r\n",  // notr: a heading of the help
     .hilfeVersatz = -1},
    {.id = Ansicht::Trends,
     .name = "Trends",  // notr: the view's key
     .titel = QT_TRANSLATE_NOOP("AnsichtTexte", "Trends"),
     .panel = P::SucheOhneKnopf,
     .folgtFiliale = false,
     .brauchtFiliale = true,
     .haeltUhr = false,
     .hilfeThema = "Trends",  // notr: a heading of the help
     .hilfeVersatz = -1},
    {.id = Ansicht::Filialenuebersicht,
     .name = "Filialenübersicht",  // notr: the view's key
     .titel = QT_TRANSLATE_NOOP("AnsichtTexte", "Filialenübersicht"),
     .panel = P::SucheOhneKnopf,
     .folgtFiliale = true,
     .brauchtFiliale = true,
     .haeltUhr = false,
     .hilfeThema = "Restaurantübersicht",  // notr: a heading of the help
     .hilfeVersatz = -1},
    {.id = Ansicht::Werbung,
     .name = "Werbung",  // notr: the view's key
     .titel = QT_TRANSLATE_NOOP("AnsichtTexte", "Werbung"),
     .panel = P::Werbeverlauf,
     .folgtFiliale = false,
     .brauchtFiliale = true,
     .haeltUhr = false,
     .hilfeThema = "Werbung",  // notr: a heading of the help
     .hilfeVersatz = -1},
    {.id = Ansicht::BankAktien,
     .name = "Bank/Aktien",  // notr: the view's key
     .titel = QT_TRANSLATE_NOOP("AnsichtTexte", "Bank/Aktien"),
     .panel = P::Bank,
     .folgtFiliale = false,
     .brauchtFiliale = true,
     .haeltUhr = false,
     .hilfeThema = "Bank",  // notr: a heading of the help
     .hilfeVersatz = -1},
    {.id = Ansicht::Optionen,
     .name = "Optionen",  // notr: the view's key
     .titel = QT_TRANSLATE_NOOP("AnsichtTexte", "Optionen"),
     .panel = P::SucheOhneKnopf,
     .folgtFiliale = false,
     .brauchtFiliale = false,
     .haeltUhr = true,
     .hilfeThema = "Optionen",  // notr: a heading of the help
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

QString ansichtTitel(Ansicht a) {
    return QCoreApplication::translate("AnsichtTexte", ansichtZeile(a).titel);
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
    // In the strip's order, top to bottom; keys, not words.
    static constexpr std::array<const char*, kMenuEintraege> kTasten{
        "1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "ß", "´"};  // notr: keys
    const auto i = static_cast<size_t>(e);
    return i < kTasten.size() ? QString::fromUtf8(kTasten[i]) : QString();
}

}  // namespace gastrolux
