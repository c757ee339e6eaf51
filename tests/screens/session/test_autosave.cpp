// The game saving itself after each month end, through the real main window:
// "Autosave" after the first month, the month before kept as "Autosave
// (vorher)" and loaded back from the load dialog, nothing when the player
// switched it off, a folder it cannot write to reported in the status line
// while play goes on, and a quit right after a month end that waits for the
// write under way.
#include "gastrolux/model/oserror.h"
#include "gastrolux/model/savegame.h"
#include "gastrolux/model/verlaufdatei.h"
#include "gastrolux/screens/common/settings.h"
#include "gastrolux/screens/options/loaddialog.h"
#include "gastrolux/screens/options/optionsscreen.h"
#include "gastrolux/screens/session/autosave.h"
#include "screens/businesstest.h"

#include <QListWidget>

#include <cerrno>

#include <sys/stat.h>
#include <unistd.h>

using namespace gastrolux;
using namespace gastrolux::test;

namespace {

/// A game with one branch whose month end runs the settlement.
struct SpielMitFiliale : LaufendesSpiel {
    SpielMitFiliale() {
        ohneTage(*this);
        gibFilialen(*s, 1);
    }
    QString datei(const QString& name) const {
        return savegame::dateiIn(sitzung->spielstandOrdner(), name);
    }
    void monat() {
        monatsende(*this);
        sitzung->autosave().abwarten();
    }
};

}  // namespace

class TestAutosave : public QObject {
    Q_OBJECT

private slots:
    void jedesMonatsendeSpeichert();
    void abgeschaltetBleibtDerOrdnerLeer();
    void fehlerInDerStatuszeile_data();
    void fehlerInDerStatuszeile();
    void beendenGleichNachDemMonatsende();
};

void TestAutosave::jedesMonatsendeSpeichert() {
    SpielMitFiliale spiel;
    GameState& s = *spiel.s;
    spiel.monat();
    QCOMPARE(s.Datum.day(), 1);
    const QByteArray erster = kodiert(s);
    QCOMPARE(lies(spiel.datei(savegame::autosaveName())), erster);
    // The chain's history goes beside it, as beside every savegame.
    QCOMPARE(alles(spiel.sitzung->spielstandOrdner()),
             (QStringList{"Autosave.sav", "Autosave.verlauf"}));
    const Verlauf ersterVerlauf = s.verlauf;
    QCOMPARE(ersterVerlauf.monate().size(), size_t(1));

    spiel.monat();
    const QDate zweiterMonat = s.Datum;
    QCOMPARE(lies(spiel.datei(savegame::autosaveName())), kodiert(s));
    QCOMPARE(lies(spiel.datei(savegame::autosaveVorherName())), erster);
    QCOMPARE(alles(spiel.sitzung->spielstandOrdner()),
             (QStringList{"Autosave (vorher).sav", "Autosave (vorher).verlauf", "Autosave.sav",
                          "Autosave.verlauf"}));

    // A bad month undone: the load dialog lists both, and the older one
    // brings back the game of the first month end, one day on.
    spiel.w->menuKlick(static_cast<int>(MenuEintrag::Optionen));
    auto* optionen = seiteAls<OptionsScreen>(spiel, Ansicht::Optionen);
    emit teil<Glanzknopf::pmbutton>(*optionen, QStringLiteral("Command2"))->Click();
    auto* liste = teil<QListWidget>(*optionen->ladenDialog(), QStringLiteral("List1"));
    const auto treffer = liste->findItems(savegame::autosaveVorherName(), Qt::MatchExactly);
    QCOMPARE(treffer.size(), 1);
    QCOMPARE(liste->count(), 2);
    liste->setCurrentItem(treffer.first());
    ModalPilot pilot;
    pilot.ok();  // "Spielstand wurde erfolgreich geladen!"
    emit teil<Glanzknopf::pmbutton>(*optionen->ladenDialog(), QStringLiteral("Command1"))->Click();
    QCOMPARE(pilot.offen(), 0);
    QCOMPARE(s.Datum, zweiterMonat.addMonths(-1).addDays(1));
    const QList<QByteArray> jetzt = kodiert(s).split('\n');
    const QList<QByteArray> damals = erster.split('\n');
    QCOMPARE(jetzt.size(), damals.size());
    int anders = 0;
    for (int i = 0; i < jetzt.size(); ++i) {
        anders += jetzt[i] != damals[i] ? 1 : 0;
    }
    QCOMPARE(anders, 1);                 // the date
    QCOMPARE(s.verlauf, ersterVerlauf);  // and the history of that month end
}

void TestAutosave::abgeschaltetBleibtDerOrdnerLeer() {
    SpielMitFiliale spiel;
    Einstellungen e = spiel.sitzung->einstellungen().werte();
    e.autosave = false;
    spiel.sitzung->einstellungen().setzen(e);
    spiel.monat();
    QCOMPARE(spiel.s->Datum.day(), 1);
    QCOMPARE(alles(spiel.sitzung->spielstandOrdner()), QStringList{});
}

void TestAutosave::fehlerInDerStatuszeile_data() {
    QTest::addColumn<bool>("schreibgeschuetzt");
    QTest::addColumn<int>("fehlernummer");
    // Below a file no folder can be made, whoever runs the game.
    QTest::newRow("Ordner unter einer Datei") << false << int(ENOTDIR);
    QTest::newRow("schreibgeschützter Ordner") << true << int(EACCES);
}

void TestAutosave::fehlerInDerStatuszeile() {
    QFETCH(bool, schreibgeschuetzt);
    QFETCH(int, fehlernummer);
    if (schreibgeschuetzt && ::geteuid() == 0) {
        QSKIP("root may write into any folder");
    }
    SpielMitFiliale spiel;
    const QString wurzel = spiel.spielstaende.path();
    QFile datei(wurzel + QStringLiteral("/eine Datei"));
    QVERIFY(datei.open(QIODevice::WriteOnly));
    datei.close();
    QString ordner = datei.fileName() + QStringLiteral("/save");
    if (schreibgeschuetzt) {
        ordner = wurzel + QStringLiteral("/nur lesen");
        QVERIFY(QDir().mkpath(ordner));
        QVERIFY(::chmod(QFile::encodeName(ordner).constData(), 0555) == 0);
    }
    spiel.sitzung->setSpielstandOrdner(ordner);
    const QStringList vorher = alles(wurzel);

    ModalPilot pilot;
    pilot.druecke(QStringLiteral("Schließen"));  // the report, and no box after it
    monatBeenden(*spiel.w);
    spiel.sitzung->autosave().abwarten();
    QCOMPARE(pilot.offen(), 0);
    QCOMPARE(pilot.gesehen.size(), 1);
    QCOMPARE(status(*spiel.w)->text(), Autosave::fehlerZeile(systemFehlerText(fehlernummer)));
    foto(spiel.w.get(), QStringLiteral("autosave-fehler"));
    // The line outlasts a pointer passing over the content area.
    zeigerBei(*spiel.w, {300, 300});
    QCOMPARE(status(*spiel.w)->text(), Autosave::fehlerZeile(systemFehlerText(fehlernummer)));
    QVERIFY(spiel.sitzung->uhrLaeuft());
    QCOMPARE(spiel.beendet, 0);
    QCOMPARE(alles(wurzel), vorher);
    if (schreibgeschuetzt) {
        QCOMPARE(alles(ordner), QStringList{});
        ::chmod(QFile::encodeName(ordner).constData(), 0755);
    }
}

void TestAutosave::beendenGleichNachDemMonatsende() {
    // The program ends without destructors, its writer thread with it: a
    // quit the moment the report is closed must not cut the autosave short.
    SpielMitFiliale spiel;
    GameState& s = *spiel.s;
    spiel.monat();
    const QByteArray erster = kodiert(s);
    QStringList amEnde;
    QByteArray autosaveAmEnde;
    QByteArray verlaufAmEnde;
    spiel.sitzung->setBeendenAktion([&] {
        amEnde = alles(spiel.sitzung->spielstandOrdner());
        autosaveAmEnde = lies(spiel.datei(savegame::autosaveName()));
        verlaufAmEnde =
            lies(spiel.sitzung->spielstandOrdner() + QStringLiteral("/Autosave.verlauf"));
        ++spiel.beendet;
    });
    monatsende(spiel);  // the second month's autosave is on its way
    spiel.sitzung->beenden();
    QCOMPARE(spiel.beendet, 1);
    QCOMPARE(amEnde, (QStringList{"Autosave (vorher).sav", "Autosave (vorher).verlauf",
                                  "Autosave.sav", "Autosave.verlauf"}));
    QCOMPARE(autosaveAmEnde, kodiert(s));
    QVERIFY(autosaveAmEnde != erster);
    QCOMPARE(verlaufAmEnde, verlauf::kodiere(s.verlauf));
}

QTEST_MAIN(TestAutosave)
#include "test_autosave.moc"
