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
#include "screens/businesstest.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QTextDocumentFragment>

#include <array>

using namespace gastrolux;
using namespace gastrolux::test;

namespace {

/// The commonest German words of the game's screens. English never uses them
/// as whole words ("Personal", "Trends" and "Tutorial" are English too, so
/// they are not here).
const QRegularExpression kDeutsch(
    QStringLiteral(
        "(?<!\\p{L})(und|der|die|das|mit|für|nicht|Sie|ist|wird|bitte|Filiale|Filialen|kaufen|"
        "mieten|Monat|beenden|Kredit|Kredite|zurück|weiter|Spiel|Spielstand|speichern|laden|"
        "Einstellungen|Hilfe|Abbrechen|Schließen|Meldung|Meldungen|Geld|Gäste|Zufriedenheit|"
        "Einnahmen|Lager|Werbung|Speisekarte|Möbel|Optionen|Willkommen|Stadtübersicht|"
        "Impressum|Sprache)(?!\\p{L})"),
    QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);

/// Where German is still expected in this branch because others translate it:
/// "place" for a whole place of the walk, "place/object" for one widget in it.
/// The views' screens and side panels and the rules' texts (the view titles,
/// the messages, the report's and the end screen's lines, the savegame's
/// details) are translated beside this walk; once they are, this list is
/// empty and every German word found fails.
const QStringList kNochFremd{};

/// Every text a player reads in `w` and its visible children: labels, buttons,
/// image buttons, list and box entries, the window's title. What the player
/// types (text fields) and the help documents are left out.
QList<std::pair<QWidget*, QString>> texte(QWidget* w) {
    QList<std::pair<QWidget*, QString>> l;
    QList<QWidget*> alle{w};
    alle += w->findChildren<QWidget*>();
    for (QWidget* t : alle) {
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
        } else if (auto* knopf = qobject_cast<QAbstractButton*>(t)) {
            l.append({t, knopf->text()});
        } else if (auto* bild = qobject_cast<Glanzknopf::pmbutton*>(t)) {
            l.append({t, bild->Caption()});
        } else if (auto* liste = qobject_cast<QListWidget*>(t)) {
            for (int i = 0; i < liste->count(); ++i) {
                l.append({t, liste->item(i)->text()});
            }
        } else if (auto* box = qobject_cast<QComboBox*>(t)) {
            for (int i = 0; i < box->count(); ++i) {
                l.append({t, box->itemText(i)});
            }
        }
    }
    return l;
}

/// Collects what the walk finds: German that is ours to translate fails the
/// test, German of a place in kNochFremd is listed only.
struct Suche {
    QStringList fehler;
    QStringList fremd;
    QStringList orte;

    /// The texts of `w` at the walk's place `ort`; a part of it that is a
    /// place of its own (the top bar, the status line) is named so.
    void pruefe(const QString& ort, QWidget* w, const QList<std::pair<QWidget*, QString>>& teile) {
        orte << ort;
        for (const auto& [t, text] : teile) {
            const QRegularExpressionMatch m = kDeutsch.match(text);
            if (!m.hasMatch()) {
                continue;
            }
            const QString name = t->objectName().isEmpty()
                                     ? QString::fromLatin1(t->metaObject()->className())
                                     : t->objectName();
            const QString fund = ort + QLatin1Char('/') + name + QStringLiteral(": \"") +
                                 text.left(80) + QStringLiteral("\" (") + m.captured(1) +
                                 QLatin1Char(')');
            if (kNochFremd.contains(ort) || kNochFremd.contains(ort + QLatin1Char('/') + name)) {
                fremd << fund;
            } else {
                fehler << fund;
            }
        }
        Q_UNUSED(w);
    }
    void pruefe(const QString& ort, QWidget* w) { pruefe(ort, w, texte(w)); }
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
    for (const auto& paar : texte(&w)) {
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
    suche.pruefe(ort, &w, teile);
    suche.pruefe(QStringLiteral("Seitenleiste Stadt"), &w, stadtPanels);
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
    /// Lists what was found and fails on German that is ours.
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
    for (const QString& f : suche.fremd) {
        qInfo("still German, translated elsewhere: %s", qPrintable(f));
    }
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
                suche.pruefe(QStringLiteral("Verlauf"), chart, gemalteTexte(chart));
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
