// What the load list tells of a savegame before it is loaded: its date, money
// and number of branches, read from the file's lines without a game to read
// them into, when it was written, and whether the game's reader would take it.
#pragma once

#include "gastrolux/model/gamestate.h"

#include <QByteArrayView>
#include <QDate>
#include <QDateTime>
#include <QString>

#include <optional>

namespace gastrolux::savegame {

/// The lines of a savegame that the load list shows.
struct Kopf {
    QDate datum;
    QString geld;      ///< the money line as the money label would show it
    int filialen = 0;  ///< branches: FilialenAnzahl + 1
};

/// Walks the record layout over `inhalt` and converts only the counters, which
/// lead it to the groups' ends, and the lines of the branch count, the money
/// and the date: every other line is passed unread. Nothing when the walk does
/// not get that far (the file ends early, a counter lies outside its array,
/// one of those lines does not convert). Whether the file is sound is the
/// reader's to say (see blick). `zaehler` receives the counters.
std::optional<Kopf> spaeheKopf(QByteArrayView inhalt, GameState& zaehler);

/// A savegame as the load list describes it.
struct Blick {
    QDateTime geschrieben;     ///< the file's last change; invalid when unknown
    std::optional<Kopf> kopf;  ///< when the reader takes the file
    QString fehler;            ///< else the reader's reason
};

/// The savegame `name` in the save folder `ordner`: read as a load reads it,
/// judged by the whole reader (on `arbeit`, which it fills with whatever it
/// likes), so that it is refused exactly when a load would refuse it and for
/// the same reason, and its lines peeked for the list.
Blick blick(const QString& ordner, const QString& name, GameState& arbeit);

/// The texts beside the list for `b`: date, money, branches and time of
/// writing, or "beschädigt" with the reason.
struct BlickTexte {
    bool beschaedigt = false;
    QString zustand;      ///< "beschädigt", else empty
    QString datum;        ///< "Spieldatum: 17.05.2003"
    QString geld;         ///< "Geld: 4711,5 $"
    QString filialen;     ///< "Filialen: 3"
    QString geschrieben;  ///< "Gespeichert am 19.12.2026 um 14:52 Uhr"
    QString grund;        ///< the reader's reason
};
BlickTexte blickTexte(const Blick& b);

}  // namespace gastrolux::savegame
