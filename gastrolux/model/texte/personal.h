// What the labour market and the staff view say to the player, and the jobs'
// names as shown (the state and the savegame keep "Koch", "Service", "Aushilfe").
#pragma once

#include <QCoreApplication>
#include <QString>

namespace gastrolux::texte::personal {

/// A stored job ("Koch") as the player reads it.
inline QString beruf(const QString& gespeichert) {
    // QT_TRANSLATE_NOOP leaves the literals as they are and only marks them for the translation
    // tools, which can't see a text that reaches translate() through a variable, as it does below.
    // A job added without the macro would be missing from the translation files.
    static const char* const kBerufe[] = {
        QT_TRANSLATE_NOOP("PersonalTexte", "Koch"),
        QT_TRANSLATE_NOOP("PersonalTexte", "Service"),
        QT_TRANSLATE_NOOP("PersonalTexte", "Aushilfe"),
    };
    for (const char* b : kBerufe) {
        // The match is exact and case-sensitive: "Koch" is found, "koch" is not. QLatin1String
        // suits these names because they are pure ASCII.
        if (gespeichert == QLatin1String(b)) {
            return QCoreApplication::translate("PersonalTexte", b);
        }
    }
    // A job outside the table is shown as stored, and an empty one stays empty, so unknown entries
    // from a savegame still appear.
    return gespeichert;
}
/// The captions of a person's values.
inline QString intelligenz() {
    // Like the captions after it, this returns the bare word; value and separator are left to the
    // caller.
    return QCoreApplication::translate("PersonalTexte", "Intelligenz");
}
inline QString zuverlaessigkeit() {
    return QCoreApplication::translate("PersonalTexte", "Zuverlässigkeit");
}
inline QString kochen() {
    return QCoreApplication::translate("PersonalTexte", "Kochen");
}
inline QString servieren() {
    return QCoreApplication::translate("PersonalTexte", "Servieren");
}
inline QString motivation() {
    return QCoreApplication::translate("PersonalTexte", "Motivation");
}
inline QString zufriedenheit() {
    return QCoreApplication::translate("PersonalTexte", "Zufriedenheit");
}

/// "28 Jahre" (German says "Jahre" for any age).
inline QString alter(int jahre) {
    // The count is passed although German uses one form, so that a translation can tell one year
    // from several.
    return QCoreApplication::translate("PersonalTexte", "%n Jahre", nullptr, jahre);
}
/// `dollar` as formatDollar writes it.
inline QString gehaltsforderung(const QString& dollar) {
    return QCoreApplication::translate("PersonalTexte", "Gehaltsforderung: %1").arg(dollar);
}
inline QString gehalt(const QString& dollar) {
    return QCoreApplication::translate("PersonalTexte", "Gehalt: %1").arg(dollar);
}
// The square brackets belong to the text, as in nochKeineAngestellten, and set it off from a
// person's entry.
inline QString alleAngestellt() {
    return QCoreApplication::translate(
        "PersonalTexte",
        "[Alle Bewerber auf dem Arbeitsmarkt sind bereits angestellt. Neue Bewerber gibt es "
        "nicht.]");
}
inline QString nochKeineAngestellten() {
    return QCoreApplication::translate("PersonalTexte",
                                       "[Sie haben bisher noch keine Angestelleten]");
}

inline QString bereitsAngestellt() {
    return QCoreApplication::translate("PersonalTexte",
                                       "Dieser Bewerber wurde bereits angestellt!");
}
// Speaks of the whole market, while bereitsAngestellt refuses a single applicant.
inline QString keineBewerberMehr() {
    return QCoreApplication::translate(
        "PersonalTexte",
        "Es gibt keine Bewerber mehr. Alle Bewerber auf dem Arbeitsmarkt sind bereits angestellt!");
}
// The 200 is written out and does not follow kMaxAngestellte, so a new limit needs a new text too.
inline QString hoechstens200() {
    return QCoreApplication::translate(
        "PersonalTexte", "Sie können in einer Filiale höchstens 200 Angestellte beschäftigen!");
}
// `name` goes in as it is; with a single arg() call, a "%1" inside it is not expanded again.
inline QString angestellt(const QString& name) {
    return QCoreApplication::translate("PersonalTexte", "Sie haben %1 angestellt!").arg(name);
}
inline QString gefeuert(const QString& name) {
    return QCoreApplication::translate("PersonalTexte", "Sie haben %1 gefeuert.").arg(name);
}

}  // namespace gastrolux::texte::personal
