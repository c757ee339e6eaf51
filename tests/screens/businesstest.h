// Helpers of the business screens' tests: a game with branches on offered houses
// or written into a running game, the month's end with its report closed, the
// screens as the main window registered them, and pictures of the main window for
// looking at the screens.
#pragma once

#include "gastrolux/model/numberformat.h"
#include "gastrolux/screens/city/searchpanel.h"
#include "gastrolux/screens/common/viewscreen.h"
#include "gastrolux/screens/frame/topbar.h"
#include "screens/screentest.h"
#include "support/builders.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QPainter>

namespace gastrolux::test {

/// Gives the game n branches on the first n houses on offer; the first is current.
inline void gibFilialen(GameState& s, int n) {
    int h = 1;
    for (int i = 0; i < n; ++i) {
        while (s.Haeuser[h].Angebot == kNichtAngeboten) {
            ++h;
        }
        s.Haeuser[h].Angebot = kNichtAngeboten;
        s.Filialen[i].Name = QStringLiteral("Haus %1").arg(i + 1);
        s.Filialen[i].HausNr = static_cast<int16_t>(h);
        s.Filialen[i].Kunden = 650;
        s.Filialen[i].GerichtAnzahl = -1;
    }
    s.FilialenAnzahl = static_cast<int16_t>(n - 1);
    s.AktFiliale = 0;
}

/// Runs the clock to the first of the next month, answering every message box
/// with "OK" and closing the monthly report.
inline void monatsende(LaufendesSpiel& spiel) {
    ModalPilot pilot;
    for (int n = 0; n < 12; ++n) {
        pilot.dann([](QWidget* d) {
            if (auto* b = knopfMit(d, QStringLiteral("Schließen"))) {
                emit b->Click();
            } else if (auto* ok = knopfMit(d, QStringLiteral("OK"))) {
                emit ok->Click();
            }
        });
    }
    monatBeenden(*spiel.w);
    QVERIFY(spiel.beendet == 0);
}

/// The screen of view `a` as its class.
template <class T>
T* seiteAls(LaufendesSpiel& spiel, Ansicht a) {
    T* seite = dynamic_cast<T*>(ansichtSeite(*spiel.w, a));
    if (!seite) {
        qFatal("no screen for the view");
    }
    return seite;
}

/// Lets the clock run without days passing: a day's incident would open a
/// message nobody answers in the middle of a test.
inline void ohneTage(LaufendesSpiel& spiel) {
    QObject::disconnect(&timer2(*spiel.sitzung), &QTimer::timeout, nullptr, nullptr);
}

/// A branch in house `haus` of the real city, made the current one.
inline Filiale& eroeffneFiliale(LaufendesSpiel& spiel, const QString& name, int miete = 1200,
                                int kaufpreis = 52000, int haus = 3) {
    GameState& s = *spiel.s;
    const int i = ++s.FilialenAnzahl;
    Filiale& f = s.Filialen[i];
    f = Filiale{};
    f.Name = name;
    f.HausNr = static_cast<int16_t>(haus);
    f.AngestelltenAnzahl = -1;
    f.GerichtAnzahl = -1;
    s.Haeuser[haus].Angebot = kNichtAngeboten;
    s.Haeuser[haus].Miete = miete;
    s.Haeuser[haus].Kaufpreis = kaufpreis;
    s.AktFiliale = static_cast<int16_t>(i);
    spiel.sitzung->host().geaendert(Bereich::Filialen);
    // The player found the house through "Suchen", which takes the first hint away.
    suchPanel(*spiel.w)->hinweisWeg();
    return f;
}

/// The content screen the main window shows for view `a`.
template <typename Screen>
Screen* seite(LaufendesSpiel& spiel, Ansicht a) {
    auto* seite = dynamic_cast<Screen*>(ansichtSeite(*spiel.w, a));
    if (!seite) {
        qFatal("no screen registered for the view");
    }
    return seite;
}

/// The control `name` inside w; fails the test when it is missing.
template <class T>
T* kind(QWidget* w, const char* name) {
    T* c = w->findChild<T*>(QString::fromLatin1(name));
    if (!c) {
        qFatal("missing control %s", name);
    }
    return c;
}

inline void foto(QWidget& fenster, const QString& name) {
    foto(&fenster, name);
}

}  // namespace gastrolux::test
