// The game in English: with the English translation installed, a player walks
// the title, its credits, a new game with its welcome, every view of the menu
// and every dialog they reach, and no text on the screen holds one of the
// commonest German words of the game's screens. Texts the player types and the
// names of people are no German to find. With GASTROLUX_SCREENSHOTS set, each
// step is saved as a picture for looking at the English.
#include "gastrolux/lang/sprache.h"
#include "gastrolux/screens/common/messagebox.h"
#include "gastrolux/screens/common/namedialog.h"
#include "gastrolux/screens/common/noticebox.h"
#include "gastrolux/screens/frame/display.h"
#include "gastrolux/screens/options/loaddialog.h"
#include "gastrolux/screens/options/optionsscreen.h"
#include "gastrolux/screens/options/savedialog.h"
#include "gastrolux/screens/report/verlaufchart.h"
#include "gastrolux/screens/start/gamestart.h"
#include "gastrolux/screens/title/creditsscreen.h"
#include "gastrolux/screens/title/titlescreen.h"
#include "screens/business/englishcheck.h"
#include "screens/businesstest.h"

#include <QLabel>
#include <QListWidget>
#include <QTextBrowser>

#include <array>

using namespace gastrolux;
using namespace gastrolux::test;

namespace {

/// Collects what the walk finds: every German word on a text of ours fails the test.
struct Suche {
    QStringList fehler;
    QStringList orte;

    /// The texts `teile` at the walk's place `ort`.
    void pruefe(const QString& ort, const QList<std::pair<QWidget*, QString>>& teile) {
        orte << ort;
        for (const auto& [t, text] : teile) {
            const QStringList deutsch = deutschIn(text);
            if (deutsch.isEmpty()) {
                continue;
            }
            const QString name = t->objectName().isEmpty()
                                     ? QString::fromLatin1(t->metaObject()->className())
                                     : t->objectName();
            fehler << ort + QLatin1Char('/') + name + QStringLiteral(": \"") + text.left(80) +
                          QStringLiteral("\" (") + deutsch.join(QStringLiteral(", ")) +
                          QLatin1Char(')');
        }
    }
    void pruefe(const QString& ort, QWidget* w) { pruefe(ort, sichtbareTexte(w)); }
    void text(const QString& ort, const QString& text) {
        QLabel l(text);
        pruefe(ort, &l);
    }
};

/// The places of the walk for the menu's entries, in the menu's order.
const std::array<const char*, kMenuEintraege> kMenuOrte{
    "Stadtuebersicht",
    "Arbeitsmarkt",
    "Personaluebersicht",
    "Einrichtung",
    "Speisekarte",
    "Lager",
    "Trends",
    "Bugetuebersicht",
    "Filialenuebersicht",
    "Werbung",
    "Bank",
    "Optionen",
};

/// The main window's frame apart from the content: the top bar and the status line.
void rahmen(Suche& suche, MainWindow& w) {
    suche.pruefe(QStringLiteral("Oberer Balken"), topBar(w));
    suche.pruefe(QStringLiteral("Statuszeile"), status(w));
}

/// The content of the main window under view `ort`: everything but the frame;
/// the city's panels on the right are a place of their own.
void inhalt(Suche& suche, MainWindow& w, const QString& ort) {
    QList<std::pair<QWidget*, QString>> teile;
    QList<std::pair<QWidget*, QString>> stadtPanels;
    for (const auto& paar : sichtbareTexte(&w)) {
        QWidget* t = paar.first;
        if (t == status(w) || topBar(w)->isAncestorOf(t) || t == &w) {
            continue;
        }
        if (suchPanel(w)->isAncestorOf(t) || hausPanel(w)->isAncestorOf(t)) {
            stadtPanels << paar;
        } else {
            teile << paar;
        }
    }
    suche.pruefe(ort, teile);
    suche.pruefe(QStringLiteral("Seitenleiste Stadt"), stadtPanels);
}

/// What the charts draw: titles, legends, axes, months and the notice.
QList<std::pair<QWidget*, QString>> gemalteTexte(VerlaufChart* chart) {
    const VerlaufAnsicht& a = chart->ansicht();
    QStringList t = QStringList{a.ueberschrift, a.leer} + a.auswahl + a.monate;
    for (const VerlaufTafel& tafel : a.tafeln) {
        t << tafel.titel;
        for (const VerlaufReihe& r : tafel.reihen) {
            t << r.name;
        }
        for (const VerlaufMarke& m : tafel.marken) {
            t << m.text;
        }
    }
    QList<std::pair<QWidget*, QString>> l;
    for (const QString& text : t) {
        l.append({chart, text});
    }
    return l;
}

Glanzknopf::pmbutton* knopf(QWidget* in, const char* name) {
    return teil<Glanzknopf::pmbutton>(*in, QString::fromLatin1(name));
}

}  // namespace

class TestEnglish : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void titelUndImpressum();
    void laufendesSpiel();

private:
    /// Fails with every German text found.
    static void bericht(const Suche& suche);
};

void TestEnglish::initTestCase() {
    QStandardPaths::setTestModeEnabled(true);
    // The build's translation lies beside the test programs.
    QVERIFY(installiereSprache(Sprache::Englisch, QCoreApplication::applicationDirPath()));
    QVERIFY(aktuelleSprache() == Sprache::Englisch);
}

void TestEnglish::cleanupTestCase() {
    installiereSprache(Sprache::Deutsch, {});
}

void TestEnglish::bericht(const Suche& suche) {
    QVERIFY2(suche.fehler.isEmpty(), qPrintable(suche.fehler.join(QLatin1Char('\n'))));
}

void TestEnglish::titelUndImpressum() {
    Suche suche;
    TitleScreen titel(datenOrdner());
    titel.show();
    foto(&titel, QStringLiteral("en_titel"));
    suche.pruefe(QStringLiteral("Titel"), &titel);
    titel.zeigeWarten(QCoreApplication::translate(
        "gastrolux::GameStart", "Ein neues Spiel wird gestartet. Bitte warten..."));
    suche.pruefe(QStringLiteral("Titel beim Start"), &titel);
    QCOMPARE(titel.warteText()->text(), QStringLiteral("Starting a new game. Please wait..."));

    CreditsScreen impressum(datenOrdner(), &titel);
    impressum.show();
    foto(&titel, QStringLiteral("en_impressum"));
    suche.pruefe(QStringLiteral("Impressum"), &impressum);
    // The names stay as they are.
    QVERIFY(impressum.zeilen().join(QLatin1Char('\n')).contains(QStringLiteral("Lukas Weiß")));
    impressum.hide();

    suche.text(QStringLiteral("Auflösung"), aufloesungsMeldung());
    suche.text(QStringLiteral("Kein Bildschirm"), keinBildschirmMeldung());
    suche.text(QStringLiteral("Startfehler"), GameStart::startFehler(QStringLiteral("x")));
    QCOMPARE(GameStart::startFehler(QStringLiteral("kaputt")),
             QStringLiteral("A DirectX7 error has occurred. Sub:14_Load. Error:kaputt Please let "
                            "me know (support@gastrolux.example.org)"));
    bericht(suche);
    QVERIFY(suche.orte.size() >= 6);
}

void TestEnglish::laufendesSpiel() {
    Suche suche;
    LaufendesSpiel spiel;
    MainWindow& w = *spiel.w;
    rahmen(suche, w);
    QCOMPARE(status(w)->text(), QStringLiteral("Welcome to Gastrolux"));
    for (int e = 0; e < MenuStrip::kEintraege; ++e) {
        suche.text(QStringLiteral("Menüleiste"), MenuStrip::statusText(e));
    }

    // The welcome screen as a new game shows it.
    {
        ModalPilot pilot;
        pilot.dann([&](QWidget* d) {
            foto(&w, QStringLiteral("en_willkommen"));
            suche.pruefe(QStringLiteral("Willkommen"), d);
            emit knopf(d, "Schliessen")->Click();
        });
        w.begruessen();
        QCOMPARE(pilot.offen(), 0);
    }

    // Without a branch: the refusal of a view that needs one, and of the arrows.
    {
        ModalPilot pilot;
        for (int i = 0; i < 2; ++i) {
            pilot.dann([&, i](QWidget* d) {
                foto(&w, QStringLiteral("en_ohne_filiale_%1").arg(i));
                suche.pruefe(QStringLiteral("Hinweis ohne Filiale"), d);
                emit knopf(d, "OK")->Click();
            });
        }
        w.menuKlick(static_cast<int>(MenuEintrag::Arbeitsmarkt));
        filialeWechseln(w, true);
        QCOMPARE(pilot.offen(), 0);
        QCOMPARE(spiel.meldungen().size(), 2);
    }

    gibFilialen(*spiel.s, 1);
    spiel.s->Filialen[0].Name = QStringLiteral("Bella Roma");
    spiel.sitzung->host().geaendert(Bereich::Filialen);
    ohneTage(spiel);

    // Every view of the menu, the report aside.
    for (int e = 0; e < kMenuEintraege; ++e) {
        const auto ziel = ansichtVonEintrag(static_cast<MenuEintrag>(e));
        if (!ziel) {
            continue;
        }
        w.menuKlick(e);
        QVERIFY(spiel.s->Ansicht == *ziel);
        const QString ort = QStringLiteral("Ansicht ") + QString::fromLatin1(kMenuOrte[size_t(e)]);
        foto(&w, QStringLiteral("en_ansicht_%1").arg(e));
        rahmen(suche, w);
        inhalt(suche, w, ort);
    }

    // The top bar's hints.
    for (const char* bild : {"Image16", "Image17"}) {
        emit teil<PictureArea>(*topBar(w), QString::fromLatin1(bild))->bewegt({5, 5});
        suche.pruefe(QStringLiteral("Statuszeile"), status(w));
        QVERIFY(!status(w)->text().isEmpty());
    }

    // The monthly report, its messages and its charts.
    {
        ModalPilot pilot(spiel.uhr());
        pilot
            .dann([&](QWidget* d) {
                foto(&w, QStringLiteral("en_bericht"));
                suche.pruefe(QStringLiteral("Monatsbericht"), d);
                emit knopf(d, "WichtigeMeldungen")->Click();
            })
            .dann([&](QWidget* d) {
                foto(&w, QStringLiteral("en_meldungsliste"));
                suche.pruefe(QStringLiteral("Meldungsliste"), d);
                emit knopf(d, "OK")->Click();
            })
            .dann([&](QWidget* d) { emit knopf(d, "VerlaufKnopf")->Click(); })
            .dann([&](QWidget* d) {
                foto(&w, QStringLiteral("en_verlauf"));
                suche.pruefe(QStringLiteral("Verlauf"), d);
                auto* chart = teil<VerlaufChart>(*d);
                suche.pruefe(QStringLiteral("Verlauf"), gemalteTexte(chart));
                emit knopf(d, "Schliessen")->Click();
            })
            .dann([&](QWidget* d) { emit knopf(d, "Schliessen")->Click(); });
        w.menuKlick(static_cast<int>(MenuEintrag::Bugetuebersicht));
        QCOMPARE(pilot.offen(), 0);
    }

    // The options and every dialog they open.
    w.menuKlick(static_cast<int>(MenuEintrag::Optionen));
    auto* optionen = teil<OptionsScreen>(w);
    foto(&w, QStringLiteral("en_optionen"));
    inhalt(suche, w, QStringLiteral("Optionen"));
    {
        emit knopf(optionen, "Command1")->Click();
        auto* speichern = teil<SaveDialog>(*optionen);
        QVERIFY(speichern->isVisible());
        foto(&w, QStringLiteral("en_speichern"));
        suche.pruefe(QStringLiteral("Speichern"), speichern);
        speichern->hide();
        emit knopf(optionen, "Command2")->Click();
        auto* laden = teil<LoadDialog>(*optionen);
        QVERIFY(laden->isVisible());
        foto(&w, QStringLiteral("en_laden"));
        suche.pruefe(QStringLiteral("Laden"), laden);
        laden->hide();
    }
    const struct {
        const char* knopf;
        const char* ort;
        const char* zu;  ///< the dialog's own way out
    } dialoge[] = {
        {"Command9", "Einstellungen", "Command2"},
        {"Command3", "Impressum", "OK"},
        {"Command6", "Cheats", "Command2"},
        {"Command7", "Firmenerfolg", nullptr},
        {"Command4", "Hilfe", nullptr},
        {"Command5", "Tutorial", nullptr},
    };
    for (const auto& dlg : dialoge) {
        ModalPilot pilot;
        pilot.dann([&](QWidget* d) {
            foto(&w, QStringLiteral("en_") + QString::fromLatin1(dlg.ort).toLower());
            suche.pruefe(QString::fromLatin1(dlg.ort), d);
            if (auto* text = d->findChild<QTextBrowser*>()) {
                // The document is the help's; the viewer's own texts are checked.
                QVERIFY(!text->toPlainText().isEmpty());
            }
            if (dlg.zu) {
                emit knopf(d, dlg.zu)->Click();
            } else {
                static_cast<QDialog*>(d)->reject();
            }
        });
        emit knopf(optionen, dlg.knopf)->Click();
        QCOMPARE(pilot.offen(), 0);
    }
    {
        ModalPilot pilot;
        pilot.dann([&](QWidget* d) {
            foto(&w, QStringLiteral("en_beenden"));
            suche.pruefe(QStringLiteral("Beenden-Frage"), d);
            static_cast<QMessageBox*>(d)->button(QMessageBox::No)->click();
        });
        emit knopf(optionen, "Command8")->Click();
        QCOMPARE(pilot.offen(), 0);
        QCOMPARE(spiel.beendet, 0);
    }

    // The online help over the city.
    w.menuKlick(static_cast<int>(MenuEintrag::Stadtuebersicht));
    {
        ModalPilot pilot;
        pilot.dann([&](QWidget* d) {
            foto(&w, QStringLiteral("en_onlinehilfe"));
            suche.pruefe(QStringLiteral("Onlinehilfe"), d);
            static_cast<QDialog*>(d)->reject();
        });
        onlineHilfe(w);
        QCOMPARE(pilot.offen(), 0);
    }

    // The small dialogs the views open: the names of a restaurant and of a
    // warehouse, the note about money, and the game's message box.
    for (const NameDialog::Art art : {NameDialog::Art::Restaurant, NameDialog::Art::Lager}) {
        NameDialog name(art, &w);
        name.show();
        suche.pruefe(QStringLiteral("Name"), &name);
    }
    NoticeBox hinweis(&w);
    hinweis.show();
    suche.pruefe(QStringLiteral("Geldhinweis"), &hinweis);
    hinweis.hide();
    MessageBoxDialog box(&w);
    box.setzeText(QStringLiteral("Bella Roma"));
    box.show();
    suche.pruefe(QStringLiteral("Meldung"), &box);
    box.hide();

    qInfo("walked: %s", qPrintable(suche.orte.join(QStringLiteral(", "))));
    bericht(suche);
}

QTEST_MAIN(TestEnglish)
#include "test_english.moc"
