// The screens in English: a game built while the English translation is
// installed, and the German words that must no longer show on its screens.
#pragma once

#include "gastrolux/lang/sprache.h"
#include "glanzknopf/pmbutton.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QListWidget>
#include <QRegularExpression>
#include <QTextDocumentFragment>
#include <QWidget>

#include <utility>

namespace gastrolux::test {

/// Installs the English translation for the object's life and German again
/// afterwards. Build the game after it: the forms translate their texts once,
/// when they are set up.
struct AufEnglisch {
    AufEnglisch() {
        geladen = installiereSprache(Sprache::Englisch, QCoreApplication::applicationDirPath());
    }
    ~AufEnglisch() { installiereSprache(Sprache::Deutsch, {}); }
    AufEnglisch(const AufEnglisch&) = delete;
    AufEnglisch& operator=(const AufEnglisch&) = delete;
    bool geladen = false;
};

/// Common words of the game's German screens; none of them is English ("Trends"
/// and "Tutorial" are English too, so they are not here).
inline const QStringList& deutscheWoerter() {
    static const QStringList w = {
        QStringLiteral("und"),        QStringLiteral("der"),
        QStringLiteral("die"),        QStringLiteral("das"),
        QStringLiteral("Sie"),        QStringLiteral("mit"),
        QStringLiteral("für"),        QStringLiteral("nicht"),
        QStringLiteral("ist"),        QStringLiteral("wird"),
        QStringLiteral("bitte"),      QStringLiteral("Haus"),
        QStringLiteral("Filiale"),    QStringLiteral("kaufen"),
        QStringLiteral("mieten"),     QStringLiteral("Monat"),
        QStringLiteral("beenden"),    QStringLiteral("Kredit"),
        QStringLiteral("zurück"),     QStringLiteral("weiter"),
        QStringLiteral("Spiel"),      QStringLiteral("speichern"),
        QStringLiteral("laden"),      QStringLiteral("Einstellungen"),
        QStringLiteral("Hilfe"),      QStringLiteral("Schließen"),
        QStringLiteral("Meldung"),    QStringLiteral("Einnahmen"),
        QStringLiteral("Möbel"),      QStringLiteral("Optionen"),
        QStringLiteral("Willkommen"), QStringLiteral("Stadtübersicht"),
        QStringLiteral("Impressum"),  QStringLiteral("Sprache"),
        QStringLiteral("Preis"),      QStringLiteral("Speisekarte"),
        QStringLiteral("Personal"),   QStringLiteral("Einrichtung"),
        QStringLiteral("Werbung"),    QStringLiteral("Lager"),
        QStringLiteral("Geld"),       QStringLiteral("Aktien"),
        QStringLiteral("Festgeld"),   QStringLiteral("Rezept"),
        QStringLiteral("Gäste"),      QStringLiteral("Abbrechen"),
        QStringLiteral("Suchen"),     QStringLiteral("Qualität"),
        QStringLiteral("Sterne"),     QStringLiteral("Tische"),
        QStringLiteral("Stühle"),     QStringLiteral("Gesamt"),
        QStringLiteral("Anstellen"),  QStringLiteral("Entlassen"),
        QStringLiteral("Reparieren"), QStringLiteral("Zufriedenheit"),
        QStringLiteral("Kosten"),     QStringLiteral("Gericht"),
        QStringLiteral("Zustand"),    QStringLiteral("Nutzung"),
        QStringLiteral("Daten"),      QStringLiteral("Werbe"),
    };
    return w;
}

/// The object names stamm+von .. stamm+bis ("Label1".."Label8").
inline QStringList namen(const QString& stamm, int von, int bis) {
    QStringList n;
    for (int i = von; i <= bis; ++i) {
        n << stamm + QString::number(i);
    }
    return n;
}

/// The German words of `text`, compared without case. The short ones count
/// as whole words only; a longer one also inside a compound ("Verkaufspreis").
inline QStringList deutschIn(const QString& text) {
    static const QRegularExpression trenner(QStringLiteral("[^\\p{L}]+"));
    QStringList gefunden;
    for (const QString& wort : text.split(trenner, Qt::SkipEmptyParts)) {
        for (const QString& deutsch : deutscheWoerter()) {
            if (deutsch.size() < 5 ? wort.compare(deutsch, Qt::CaseInsensitive) == 0
                                   : wort.contains(deutsch, Qt::CaseInsensitive)) {
                gefunden << wort;
                break;
            }
        }
    }
    return gefunden;
}

/// Every text a player reads in `w` and its visible children, with the widget
/// that shows it: window titles, labels (rich text as plain text), buttons,
/// image buttons, list and box entries, tooltips. What the player types (text
/// fields) and documents are left out.
inline QList<std::pair<QWidget*, QString>> sichtbareTexte(QWidget* w) {
    QList<std::pair<QWidget*, QString>> l;
    QList<QWidget*> teile = w->findChildren<QWidget*>();
    teile.prepend(w);
    for (QWidget* t : teile) {
        if (t != w && !t->isVisibleTo(w)) {
            continue;
        }
        if (t->isWindow() && !t->windowTitle().isEmpty()) {
            l.append({t, t->windowTitle()});
        }
        if (auto* label = qobject_cast<QLabel*>(t)) {
            const bool reich =
                label->textFormat() == Qt::RichText ||
                (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
            l.append({t, reich ? QTextDocumentFragment::fromHtml(label->text()).toPlainText()
                               : label->text()});
        } else if (auto* b = qobject_cast<QAbstractButton*>(t)) {
            l.append({t, b->text()});
        } else if (auto* p = qobject_cast<Glanzknopf::pmbutton*>(t)) {
            l.append({t, p->Caption()});
        } else if (auto* liste = qobject_cast<QListWidget*>(t)) {
            for (int i = 0; i < liste->count(); ++i) {
                l.append({t, liste->item(i)->text()});
            }
        } else if (auto* box = qobject_cast<QComboBox*>(t)) {
            for (int i = 0; i < box->count(); ++i) {
                l.append({t, box->itemText(i)});
            }
        }
        if (!t->toolTip().isEmpty()) {
            l.append({t, t->toolTip()});
        }
    }
    return l;
}

/// What the player reads inside the shown widget `w` and finds German: one
/// line "control: text" per text with a German word. Controls named in
/// `ausser`, and what lies inside them, are left out: the rules or the
/// savegame fill them (names the player typed, recipes, people, the rules' own
/// texts).
inline QStringList deutscheTexte(QWidget* w, const QStringList& ausser = {}) {
    if (!w->isVisible()) {
        return {};
    }
    const auto ausgenommen = [&](const QWidget* t) {
        for (; t != nullptr && t != w; t = t->parentWidget()) {
            if (ausser.contains(t->objectName())) {
                return true;
            }
        }
        return false;
    };
    QStringList funde;
    for (const auto& [t, text] : sichtbareTexte(w)) {
        if (!ausgenommen(t) && !deutschIn(text).isEmpty()) {
            funde << t->objectName() + QStringLiteral(": ") + text;
        }
    }
    return funde;
}

}  // namespace gastrolux::test

/// Fails the test with every German text found inside the widget (arguments
/// as for deutscheTexte).
#define KEIN_DEUTSCH(...)                                                         \
    do {                                                                          \
        const QStringList funde = gastrolux::test::deutscheTexte(__VA_ARGS__);    \
        QVERIFY2(funde.isEmpty(), qPrintable(funde.join(QStringLiteral(" | ")))); \
    } while (false)
