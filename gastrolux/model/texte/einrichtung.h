// What the furnishing shop and the furniture list say to the player, and the
// furniture's names as shown (the state and the savegame keep the German ones).
#pragma once

#include <QCoreApplication>
#include <QString>

namespace gastrolux::texte::einrichtung {

/// A catalogue item's German name ("Lederstuhl") as the player reads it.
inline QString moebelName(const QString& bezeichnung) {
    return QCoreApplication::translate("MoebelNamen", bezeichnung.toUtf8().constData());
}
/// The shop's entry "Lederstuhl (180$)": `preis` in whole dollars.
inline QString eintrag(const QString& bezeichnung, const QString& preis) {
    return QCoreApplication::translate("EinrichtungTexte", "%1 (%2$)").arg(bezeichnung, preis);
}
/// A piece's stored entry ("Lederstuhl (180$)") with its name as shown; an
/// entry of another form is shown as it stands.
inline QString gespeicherterEintrag(const QString& eintragText) {
    const qsizetype klammer = eintragText.lastIndexOf(QStringLiteral(" ("));
    if (klammer < 0 || !eintragText.endsWith(QStringLiteral("$)"))) {
        return moebelName(eintragText);
    }
    return eintrag(moebelName(eintragText.left(klammer)),
                   eintragText.mid(klammer + 2, eintragText.size() - klammer - 4));
}

inline QString plaetze(const QString& anzahl) {
    return QCoreApplication::translate("EinrichtungTexte", "Plätze für Stühle an den Tischen:%1")
        .arg(anzahl);
}
inline QString stuehle(const QString& anzahl) {
    return QCoreApplication::translate("EinrichtungTexte", "Anzahl Stühle: %1").arg(anzahl);
}
inline QString reparaturKosten(const QString& dollar) {
    return QCoreApplication::translate("EinrichtungTexte", "Reparaturkosten: %1").arg(dollar);
}
/// `kosten` in whole dollars.
inline QString repariert(const QString& kosten) {
    return QCoreApplication::translate("EinrichtungTexte", "Alle Möbel wurden für %1 $ repariert")
        .arg(kosten);
}

inline QString auswaehlen() {
    return QCoreApplication::translate("EinrichtungTexte", "Sie müssen ein Möbelstück auswählen!");
}
inline QString hoechstens60() {
    return QCoreApplication::translate(
        "EinrichtungTexte", "Sie können selbst mit Lager maximal 60 Möbelstücke kauften!");
}
inline QString erstTische() {
    return QCoreApplication::translate(
        "EinrichtungTexte",
        "Sie sollten bevor Sie Stühle kaufen erst einmal weitere Tische kaufen um Platz für die "
        "Stühle zu haben!");
}

}  // namespace gastrolux::texte::einrichtung
