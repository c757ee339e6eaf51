// The savegame file: its exact layout, a played game surviving a round trip
// byte for byte, a Windows-1252 fixture, damaged files refused with the running
// game untouched, loading into a running game, names and write failures.
#include "gastrolux/model/cp1252.h"
#include "gastrolux/model/newworld.h"
#include "gastrolux/model/oserror.h"
#include "gastrolux/model/savegame.h"
#include "support/testsupport.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#ifdef Q_OS_UNIX
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#endif

using namespace gastrolux;
using gastrolux::test::kodiert;
using gastrolux::test::lies;
using gastrolux::test::SeededRandom;

namespace {

// GASTROLUX_FIXTURES has to be a string literal supplied by the build, because it is joined with
// the rest of the path at compile time.
const QString kFixture = QStringLiteral(GASTROLUX_FIXTURES "/savegame/gaststaette.sav");

// Stands in for the town generator through NewWorldHooks, so the houses are the same for any seed.
// Slots 1 to 60 are filled while HausAnzahl is 59. The file holds slots 0 to HausAnzahl, that is
// sixty houses including the untouched slot 0, and house 60 stays out of it. The line constants
// below depend on this count.
bool kleineStadt(GameState& s, QString&) {
    setzeKartenStart(s);
    for (int k = 1; k <= 60; ++k) {
        // Twelve houses to a row: house 13 gets X = 300 + 1 * 200 = 500 and Y = 300 + 1 * 180 =
        // 480. The largest values are 2500 and 1200, well inside 16 bits.
        s.Haeuser[k].X = static_cast<int16_t>(300 + (k % 12) * 200);
        s.Haeuser[k].Y = static_cast<int16_t>(300 + (k / 12) * 180);
        s.Haeuser[k].Typ = static_cast<int16_t>(k % 10);
    }
    s.HausAnzahl = 59;
    return true;
}

// The seeded generator drives the new world, while the houses come from kleineStadt. Tests load
// into games made with another seed than the one that was saved, so a value the reader leaves out
// can show up as a difference.
std::unique_ptr<GameState> neuesSpiel(uint64_t seed) {
    auto s = makeGameState();
    SeededRandom rnd(seed);
    NewWorldHooks hooks;
    hooks.stadtErzeugen = kleineStadt;
    setupNewWorld(*s, rnd, hooks);
    return s;
}

// Copies an applicant into a staff slot and marks both the copy and the original as taken. The
// flag is set on each because the copy is made first. AngestelltenAnzahl is not touched: the
// caller must set it to the highest slot used, or the writer leaves the employee out.
void stelleEin(GameState& s, int filiale, int platz, int bewerber) {
    Angestellter a = s.Bewerber[bewerber];
    s.Bewerber[bewerber].Vergeben = true;
    a.Vergeben = true;
    a.Zufriedenheit = 50;
    a.Motivation = 50;
    s.Filialen[filiale].Angestellte[platz] = a;
}

/// A game after some months: three branches with staff, menus (one edited and
/// emptied, one never edited), furniture, warehouses, shares and a loan.
std::unique_ptr<GameState> gespieltesSpiel() {
    // The fixed seed matters: gespielteDatei keeps one encoding of this game, and other tests
    // build the game anew and expect the same contents. Most counts set below name the highest
    // slot in use, so 0 means one entry and -1 none.
    auto s = neuesSpiel(1);
    // KursTag is not part of the file. Tests use 250 to tell a game's own value from the 10 of a
    // new game.
    s->KursTag = 250;
    // The damaged-file table finds the money line by its text "1234,56", so a change here must be
    // made there too.
    s->setGeld(1234.56);
    s->Datum = QDate(2001, 7, 31);
    // A dynamic value held as text is written just as it stands, here "7,8", while a number such
    // as the next one gets the number form " 12,5 " with blanks around it.
    s->KreditZins = DynamicValue::text(QStringLiteral("7,8"));
    s->AnBankGezahlt = DynamicValue::number(12.5);
    s->KreditSumme = 2000;
    s->KreditVerlust = 156;
    s->FestgeldWert = 3150;
    s->FestgeldMonate = 5;
    s->FestgeldZins = 2;
    s->FestgeldSumme = 3000;
    s->WerbeVersuche = 3;
    s->WerbeAusgaben = 3500;
    s->ZufPersonal[0] = 61;
    s->ZufEinrichtung[0] = 70;
    s->ZufPreise[0] = 1.23456789012345;
    s->ZufPreise[1] = -0.5;
    // Two entries of four lines each; kZeileHausAnzahl counts on exactly these eight lines.
    s->AltMoebelAnzahl = 1;
    s->AltMoebelListe[0] = {1, 2, 3, 4};
    s->AltMoebelListe[1] = {-5, 6, 7, 8};

    // Two lots of three lines each, which kZeileAktienAnzahl counts on: 8 + 2 * 3 + 1 = 15.
    s->DepotAnzahl = 1;
    s->Depot[0] = {40, 3, 71.25};
    s->Depot[1] = {15, 12, 109.875};

    // Highest branch index, so branches 0, 1 and 2 go into the file.
    s->FilialenAnzahl = 2;
    s->AktFiliale = 1;
    Filiale& a = s->Filialen[0];
    a.Name = QStringLiteral("Gaststätte Hübner");
    a.HausNr = 5;
    s->Haeuser[5].Angebot = kNichtAngeboten;
    s->Haeuser[5].Miete = 0;  // bought
    a.Kunden = 812;
    // Not in the file: after a load into a new game this is 0 again, and the round trip checks
    // that.
    a.GaesteMonat = 900;
    a.AngestelltenAnzahl = 2;
    for (int j = 0; j < 3; ++j) {
        stelleEin(*s, 0, j, j);
    }
    // For dishes, chairs and tables the count is the number of entries, yet the writer still runs
    // from slot 0 up to and including the count. Three dishes therefore write four slots, and slot
    // 4 is the first one left out.
    a.GerichtAnzahl = 3;
    for (int j = 0; j < 3; ++j) {
        a.Gerichte[j] = s->Rezepte[j * 5];
        a.Gerichte[j].Trend.clear();
        a.Gerichte[j].Verkauf = 9.99 + j;
    }
    a.Gerichte[3].Name = QStringLiteral("Restposten");  // one past the count: saved
    a.Gerichte[4].Name = QStringLiteral("Nie gespeichert");
    a.StuhlAnzahl = 4;
    for (int j = 0; j < 4; ++j) {
        // The last value goes 100, 65, 30, -5, so the fourth chair carries a negative condition
        // through the round trip.
        a.Stuehle[j] = {QStringLiteral("Lederstuhl (180$)"), 3, static_cast<int16_t>(100 - j * 35)};
    }
    // Slot 4 equals StuhlAnzahl, so this leftover is written and must come back on loading.
    a.Stuehle[4].Name = QStringLiteral("Alter Stuhl");
    a.TischAnzahl = 2;
    a.Tische[0] = {QStringLiteral("großer Holztisch (240$)"), 1, 97, 4};
    a.Tische[1] = {QStringLiteral("kleiner Glastisch (480$)"), 3, 100, 2};

    Filiale& b = s->Filialen[1];
    b.Name = QStringLiteral("Zur Linde");
    b.HausNr = 9;
    b.AngestelltenAnzahl = 0;
    // Applicant 7 differs from the three hired for the first branch.
    // ladenImLaufendenSpielBehaeltDenRest checks later that this applicant is still marked as
    // taken.
    stelleEin(*s, 1, 0, 7);
    b.GerichtAnzahl = 0;  // edited and emptied: its first slot is still written
    // The round trip expects this recipe's name, "Lasagne", in slot 0 of a menu whose count is 0.
    b.Gerichte[0] = s->Rezepte[18];

    Filiale& c = s->Filialen[2];
    c.Name = QStringLiteral("Café Ü");
    c.HausNr = 11;
    // A count of -1 writes no dish slot at all, so this name must be gone after a round trip,
    // unlike the one in the emptied menu above.
    c.Gerichte[0].Name = QStringLiteral("Nie bearbeitet");  // GerichtAnzahl stays -1

    // Slot 3 lies beyond FilialenAnzahl 2 and must not reach the file.
    s->Filialen[3].Name = QStringLiteral("Hinter dem Zähler");

    s->LagerAnzahl = 1;
    s->Lagerhaeuser[0] = {13, QStringLiteral("Lager Nord"), 0};
    // The typographic quotes are outside Latin-1 but have single bytes in Windows-1252, 0x84 and
    // 0x93, so they test the code page as well as the layout.
    s->Lagerhaeuser[1] = {14, QStringLiteral("Lager „Süd“"), -1};
    s->Lagerhaeuser[2].Name = QStringLiteral("Nicht im Spielstand");
    return s;
}

/// The played game's file, made once: several tables start from it.
const QByteArray& gespielteDatei() {
    // Built on the first call and then shared by reference. Tests that damage the file work on the
    // list zeilenVon makes from it, so the shared bytes stay as they are.
    static const QByteArray datei = kodiert(*gespieltesSpiel());
    return datei;
}

// Splits a file into lines without their breaks: "a\r\nb\r\n" first gives "a\r", "b\r" and an
// empty rest, then "a" and "b". One empty piece at the end is dropped, no more, so an empty last
// line that has its own line break is kept.
QByteArrayList zeilenVon(const QByteArray& b) {
    QByteArrayList z = b.split('\n');
    if (!z.isEmpty() && z.last().isEmpty()) {
        z.removeLast();
    }
    for (QByteArray& zeile : z) {
        if (zeile.endsWith('\r')) {
            zeile.chop(1);
        }
    }
    return z;
}

// The reverse of zeilenVon for a file that ends with a line break. An empty list would give a
// single "\r\n", which is one empty line and not an empty file; beschaedigteDateien handles that
// case itself.
QByteArray ausZeilen(const QByteArrayList& z) {
    return z.join("\r\n") + "\r\n";
}

// Line numbers of the played game's file, counted along the layout: two lots,
// sixteen companies, two legacy entries, sixty houses.
constexpr int kZeileDepotAnzahl = 8;
constexpr int kZeileAktienAnzahl = kZeileDepotAnzahl + 2 * 3 + 1;
constexpr int kZeileAnBankGezahlt = kZeileAktienAnzahl + 16 * 1003 + 1;
constexpr int kZeileAltMoebelAnzahl = kZeileAnBankGezahlt + 4 + 300;
constexpr int kZeileHausAnzahl = kZeileAltMoebelAnzahl + 4 + 2 * 4;
constexpr int kZeileAktFiliale = kZeileHausAnzahl + 60 * 7 + 1;
constexpr int kZeileFilialenAnzahl = kZeileAktFiliale + 1;

}  // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows for the
// slot of the same name. Tests compare whole games by encoding them, which covers just what the
// file holds. Fields outside the file, such as KursTag, GaesteMonat and Bewerber, need checks of
// their own.
class TestSavegame : public QObject {
    Q_OBJECT

private slots:
    // --- the file's layout ------------------------------------------------------

    void kleinerSpielstandZeileFuerZeile() {
        // Starts from a bare state without setupNewWorld and gives the groups few entries, so the
        // whole expected file can be written out by hand. Numbers are expected with a decimal
        // comma, a blank after them, and a blank or a minus sign in front: 0.5 becomes " 0,5 " and
        // -0.25 becomes "-0,25 ".
        auto s = makeGameState();
        s->FestgeldWert = 3150;
        s->FestgeldMonate = 5;
        s->FestgeldZins = 2;
        s->KreditSumme = 2000;
        s->KreditVerlust = 0.5;
        s->FestgeldSumme = 3000;
        s->DepotAnzahl = 0;
        s->Depot[0] = {40, 3, 71.25};
        // No companies: the count line "-1 " stands alone, and AnBankGezahlt follows at once.
        s->AktienAnzahl = -1;
        s->AnBankGezahlt = DynamicValue::number(12.5);
        s->KreditZins = DynamicValue::text(QStringLiteral("7,8"));
        s->WerbeVersuche = 3;
        s->WerbeAusgaben = 3500;
        s->ZufPersonal[0] = 61;
        s->ZufEinrichtung[0] = 70;
        s->ZufPreise[0] = 1.5;
        // Index 99 is the last of the hundred groups. Filling the first and the last group shows
        // both the length of the run and that the three arrays are interleaved index by index, not
        // written one after the other.
        s->ZufPersonal[99] = -2;
        s->ZufEinrichtung[99] = 3;
        s->ZufPreise[99] = -0.25;
        s->AltMoebelAnzahl = 0;
        // Four different values, because the file does not keep the order of the fields: it holds
        // 1, 3, 4, 2.
        s->AltMoebelListe[0] = {1, 2, 3, 4};
        s->Sterne = DynamicValue::number(2);
        s->HausAnzahl = 0;
        // The seven values differ from one another, so two exchanged lines would show up. The
        // file's order is not that of this initialiser: 1000 comes first, and 3, first here, comes
        // fifth.
        s->Haeuser[0] = {3, 1200, 450, 1000, 0, 61000, 2500};
        s->FilialenAnzahl = 0;
        Filiale& f = s->Filialen[0];
        f.Name = QStringLiteral("Zur Linde");
        f.AngestelltenAnzahl = 0;
        f.Angestellte[0] = {true, 1080, QStringLiteral("Koch"),         88, 20, 62, 70, 50,
                            50,   34,   QStringLiteral("Jürgen Müller")};
        f.GerichtAnzahl = 0;
        f.Gerichte[0] = {QStringLiteral("Lasagne"), 8.38, 0, QString()};
        // Belongs to the branch but is expected after its dishes, not beside its name.
        f.Kunden = 650;
        f.StuhlAnzahl = 1;
        // With StuhlAnzahl 1 the untouched slot 1 is written too, as an empty name and two zeros.
        f.Stuehle[0] = {QStringLiteral("Lederstuhl (180$)"), 3, -5};
        f.TischAnzahl = 0;
        f.Tische[0] = {QStringLiteral("großer Holztisch (240$)"), 1, 97, 4};
        s->setGeld(-1000.5);
        s->Datum = QDate(2001, 7, 31);
        s->LagerAnzahl = 0;
        s->Lagerhaeuser[0] = {0, QStringLiteral("Lager Süd"), -1};

        // deposit and loan totals; one lot; no companies; bank and advertising
        QStringList erwartet = {" 3150 ", " 5 ", " 2 ",     " 2000 ", " 0,5 ", " 3000 ",
                                " 0 ",    " 0 ", " 71,25 ", " 40 ",   " 3 ",   "-1 ",
                                " 12,5 ", "7,8", " 3 ",     " 3500 "};
        // Adds 300 lines, three for each index.
        for (int i = 0; i < 100; ++i) {
            if (i == 0) {
                erwartet += {" 61 ", " 70 ", " 1,5 "};
            } else if (i == 99) {
                erwartet += {"-2 ", " 3 ", "-0,25 "};
            } else {
                erwartet += {" 0 ", " 0 ", " 0 "};
            }
        }
        // legacy count, two unset values, Sterne; the legacy entry as first,
        // third, fourth, second value
        erwartet += {" 0 ", "", "", " 2 ", " 1 ", " 3 ", " 4 ", " 2 "};
        // HausAnzahl, then Angebot, Kunden, X, Miete, Typ, Y, Kaufpreis
        erwartet += {" 0 ", " 1000 ", " 2500 ", " 1200 ", " 0 ", " 3 ", " 450 ", " 61000 "};
        // AktFiliale, FilialenAnzahl; Reserve2, HausNr, Name, AngestelltenAnzahl
        erwartet += {" 0 ", " 0 ", " 0 ", " 0 ", "Zur Linde", " 0 "};
        // The flag is written as the word "True" without blanks, and texts too go in bare; the
        // numbers keep their blanks.
        erwartet += {" 34 ",          "True", " 70 ", " 88 ", " 1080 ", " 50 ",
                     "Jürgen Müller", " 20 ", "Koch", " 50 ", " 62 "};
        // each count writes one slot past its entries: one dish slot for the
        // emptied menu, two chair slots for one chair, one table slot for none
        erwartet += {" 0 ", "Lasagne", " 8,38 ", "", " 0 ", " 650 "};
        // Chair count, then name and two numbers for each slot. The second triple is the slot one
        // past the single chair.
        erwartet += {" 1 ", "Lederstuhl (180$)", " 3 ", "-5 ", "", " 0 ", " 0 "};
        // The table's last value, 4, comes first in the file, ahead of its name.
        erwartet += {" 0 ", " 4 ", "großer Holztisch (240$)", " 1 ", " 97 "};
        // Money and date have forms of their own: no blanks around the amount, and the date as
        // day, month and year. The end marker closes the file.
        erwartet += {"-1000,5", "31.07.2001", " 0 ", "Lager Süd", " 0 ", "-1 ", "ENDOFFILE"};

        const QByteArray datei = kodiert(*s);
        // Splitting at "\r\n" leaves an empty piece after the final line break, hence the extra
        // empty string. Without a break after ENDOFFILE the lists would differ in length.
        QCOMPARE(dekodiereCp1252(datei).split(QStringLiteral("\r\n")), erwartet << QString());
        // Checks the raw bytes: ü must be the single byte 0xFC, which a UTF-8 file would not
        // contain in this place.
        QVERIFY(datei.contains("J\xFCrgen M\xFCller\r\n"));
        // An empty line between two CRLF breaks gives "\r\n\r\n", which contains neither of these
        // pairs. A doubled "\r" or a bare "\n" after a break would.
        QVERIFY(!datei.contains("\n\n") && !datei.contains("\r\r"));
    }

    // A new game has no lots, legacy entries, branches or warehouses. Each such group shrinks to
    // its count "-1 ", and the next group moves up directly behind it.
    void neuesSpielSchreibtLeereGruppen() {
        auto s = neuesSpiel(3);
        // The line total checked below adds up like this: 7 lines, the lot count, the company
        // count, 16 * 1003, 4 + 300 + 4, the house count, two branch lines and four closing lines
        // make 16372, without the houses.
        const QByteArrayList z = zeilenVon(kodiert(*s));
        // 16 companies of 1003 lines each and 60 houses of 7 lines.
        QCOMPARE(z.size(), 16372 + 60 * 7);
        QCOMPARE(z[kZeileDepotAnzahl - 1], QByteArray("-1 "));
        // With no lots, the company count is the very next line. 15 is the highest index, so there
        // are sixteen companies.
        QCOMPARE(z[kZeileDepotAnzahl], QByteArray(" 15 "));
        QCOMPARE(z[kZeileDepotAnzahl + 1], QByteArray("Deimler-Chreisler AG"));
        QCOMPARE(z[kZeileDepotAnzahl + 2], QByteArray(" 9 "));
        QCOMPARE(z[kZeileDepotAnzahl + 3], QByteArray(" 69 "));
        // The line number of Sterne, counted from 1, in a file without lots: 8 + 1 + 16048 + 4 +
        // 300 + 4 = 16365. The constants above cannot be used here, since they allow for two lots.
        const int sterne = kZeileDepotAnzahl + 1 + 16 * 1003 + 4 + 300 + 4;
        QCOMPARE(z[sterne - 1], QByteArray());
        QCOMPARE(z[sterne - 4], QByteArray("-1 "));  // AltMoebelAnzahl
        // FilialenAnzahl, money, date, LagerAnzahl and the end marker: without branches and
        // warehouses nothing comes between them.
        QCOMPARE(z.mid(z.size() - 5),
                 (QByteArrayList{"-1 ", "6000", "01.03.2000", "-1 ", "ENDOFFILE"}));
    }

    // --- round trips ---------------------------------------------------------------

    void gespieltesSpielImRundlauf() {
        auto gespielt = gespieltesSpiel();
        const QByteArray datei = kodiert(*gespielt);

        auto frisch = neuesSpiel(2);
        // Copied before loading, because the applicants are not in the file and must be the same
        // afterwards.
        const Angestellter bewerberVorher = frisch->Bewerber[0];
        const savegame::LadeErgebnis e = savegame::dekodiere(*frisch, datei, "rundlauf.sav");
        QVERIFY2(e.ok, qPrintable(e.fehler));
        QVERIFY(e.endMarkerOk);
        // Encoding the loaded game again must give the same bytes. That covers every written field
        // at once; the checks below cover what such a comparison could hide, such as slots that
        // are not written.
        QCOMPARE(kodiert(*frisch), datei);

        QCOMPARE(frisch->geldText(), QStringLiteral("1234,56"));
        QCOMPARE(frisch->Datum, QDate(2001, 7, 31));
        // The line "7,8" lacks the blanks of the number form, so it stays text and can be written
        // back unchanged, yet it still counts as 7.8.
        QCOMPARE(frisch->KreditZins.kind(), DynamicValue::Kind::Text);
        QCOMPARE(frisch->KreditZins.toNumber(), 7.8);
        // An unset value is written as an empty line, and an empty line must load as unset again,
        // not as 0.
        QVERIFY(frisch->Sterne.isUnset());
        const Filiale& a = frisch->Filialen[0];
        QCOMPARE(a.Name, QStringLiteral("Gaststätte Hübner"));
        QCOMPARE(a.Angestellte[2].Name, gespielt->Filialen[0].Angestellte[2].Name);
        QCOMPARE(a.Gerichte[3].Name, QStringLiteral("Restposten"));
        // Slot 4 was not in the file. The new game's empty slot shows that the reader took four
        // dishes and no more.
        QVERIFY(a.Gerichte[4].Name.isEmpty());
        QCOMPARE(a.Stuehle[3].Zustand, -5);
        QCOMPARE(a.Stuehle[4].Name, QStringLiteral("Alter Stuhl"));
        // 0 and -1 must stay apart: an emptied menu brings one dish slot with it, a menu that was
        // not edited brings none.
        QCOMPARE(frisch->Filialen[1].GerichtAnzahl, 0);
        QCOMPARE(frisch->Filialen[1].Gerichte[0].Name, QStringLiteral("Lasagne"));
        QCOMPARE(frisch->Filialen[2].GerichtAnzahl, -1);
        QVERIFY(frisch->Filialen[2].Gerichte[0].Name.isEmpty());
        QVERIFY(frisch->Filialen[3].Name.isEmpty());
        QVERIFY(frisch->Lagerhaeuser[2].Name.isEmpty());
        // The entry was {-5, 6, 7, 8} and its lines are stored in another order. The second value,
        // written last, must find its way back to its place.
        QCOMPARE(frisch->AltMoebelListe[1].Wert1, -5);
        QCOMPARE(frisch->AltMoebelListe[1].Wert2, 6);
        // Not in the file: the fresh game's own values stay.
        QCOMPARE(frisch->KursTag, 10);
        QCOMPARE(frisch->Filialen[0].GaesteMonat, 0);
        QCOMPARE(frisch->Bewerber[0].Kochen, bewerberVorher.Kochen);
        QCOMPARE(frisch->Bewerber[0].Vergeben, false);
    }

    void fixtureMitUmlauten() {
        const QByteArray datei = lies(kFixture);
        QVERIFY(!datei.isEmpty());
        auto s = neuesSpiel(4);
        QStringList angezeigt;
        // Records each amount reported to the listener, so the test sees both how often loading
        // reports the money and which value it reports.
        s->setGeldListener([&](const QString& t) { angezeigt << t; });
        const auto e = savegame::lade(*s, kFixture);
        QVERIFY2(e.ok, qPrintable(e.fehler));
        QVERIFY(e.endMarkerOk);
        // Exactly one report, with the final amount.
        QCOMPARE(angezeigt, QStringList{QStringLiteral("1234,5")});

        QCOMPARE(s->FilialenAnzahl, 0);  // the line says "0", without blanks
        const Filiale& f = s->Filialen[0];
        QCOMPARE(f.Name, QStringLiteral("Gaststätte Hübner"));
        QCOMPARE(f.HausNr, 1);
        QCOMPARE(f.Angestellte[0].Name, QStringLiteral("Jürgen Müller"));
        QVERIFY(f.Angestellte[0].Vergeben);
        QCOMPARE(f.Angestellte[0].Gehalt, 1080);
        QCOMPARE(f.Angestellte[0].Beruf, QStringLiteral("Koch"));
        QCOMPARE(f.GerichtAnzahl, 1);
        QCOMPARE(f.Gerichte[0].Name, QStringLiteral("Tortellini mit Tomatensoße"));
        QCOMPARE(f.Gerichte[0].Verkauf, 12.5);
        // GerichtAnzahl is 1, so slot 1 was read as well, the one past the count.
        QCOMPARE(f.Gerichte[1].Name, QStringLiteral("Jägerschnitzel mit Bratkartoffeln"));
        QCOMPARE(f.Tische[0].Name, QStringLiteral("großer Holztisch (240$)"));
        QCOMPARE(s->Lagerhaeuser[0].Name, QStringLiteral("Lager „Süd“ – Keller"));
        QCOMPARE(s->geld(), 1234.5);
        QCOMPARE(s->Datum, QDate(2001, 7, 31));
        QCOMPARE(s->KreditZins.toLine(), QStringLiteral("7,8"));
        QCOMPARE(s->sterneStufe(), 1);
        QVERIFY(s->AltMoebelAktuell.isUnset());
        QCOMPARE(s->AktienAnzahl, 0);
        QCOMPARE(s->Aktien[0].Kurs[1], 69.5);
        QCOMPARE(s->Depot[0].Kaufkurs, 71.25);
        QCOMPARE(s->Haeuser[2].Kaufpreis, 52000);
        // Companies beyond the file's count keep the new game's.
        QCOMPARE(s->Aktien[15].Name, QStringLiteral("China World Entertainment"));

        // Written back byte for byte, the branch count's "0" without blanks too.
        QCOMPARE(kodiert(*s), datei);
    }

    // Each row is a raw line that the reader must take as unset or zero, but whose spelling must
    // survive. None of them equals the number form " 0 ", so a writer that formats the value anew
    // would be caught.
    void dynamischeZeilenBleibenWieGelesen_data() {
        QTest::addColumn<QByteArray>("zeile");
        QTest::newRow("no blanks") << QByteArray("0");
        QTest::newRow("leading blank only") << QByteArray(" 0");
        QTest::newRow("two digits") << QByteArray("00");
        QTest::newRow("empty: unset, one group") << QByteArray();
    }

    void dynamischeZeilenBleibenWieGelesen() {
        // All seven dynamic lines, the two counters among them, are written
        // back as they were read; a counter the game changes takes the number form.
        QFETCH(QByteArray, zeile);
        auto s = neuesSpiel(6);
        // D1 to D5 are markers: written out unchanged, they show where the dynamic lines are in
        // the encoded file.
        s->AnBankGezahlt = DynamicValue::text(QStringLiteral("D1"));
        s->KreditZins = DynamicValue::text(QStringLiteral("D2"));
        s->AltMoebelAnzahl = 0;
        s->AltMoebelAktuell = DynamicValue::text(QStringLiteral("D3"));
        s->AltMoebelFlag = DynamicValue::text(QStringLiteral("D4"));
        s->Sterne = DynamicValue::text(QStringLiteral("D5"));
        s->FilialenAnzahl = 0;
        s->Filialen[0].Name = QStringLiteral("Erste");
        QByteArrayList z = zeilenVon(kodiert(*s));
        // The legacy count stands directly before AltMoebelAktuell, which carries D3.
        const int altMoebel = z.indexOf("D3") - 1;
        // The branch name comes third after the count, behind Reserve2 and HausNr.
        const int filialen = z.indexOf("Erste") - 3;
        // Confirms that both computed positions hit the counters before they are overwritten.
        QCOMPARE(z[altMoebel], QByteArray(" 0 "));
        QCOMPARE(z[filialen], QByteArray(" 0 "));
        // The list is complete before the loop changes the first line. Searching inside the loop
        // would fail as soon as a marker had been replaced.
        for (int i : {int(z.indexOf("D1")), int(z.indexOf("D2")), altMoebel, int(z.indexOf("D3")),
                      int(z.indexOf("D4")), int(z.indexOf("D5")), filialen}) {
            z[i] = zeile;
        }
        const QByteArray datei = ausZeilen(z);

        auto t = neuesSpiel(7);
        const auto e = savegame::dekodiere(*t, datei, "dynamisch.sav");
        QVERIFY2(e.ok, qPrintable(e.fehler));
        // All rows mean zero to the counter, the empty line included, so exactly one branch is
        // read.
        QCOMPARE(t->FilialenAnzahl, 0);
        QCOMPARE(t->Filialen[0].Name, QStringLiteral("Erste"));
        QCOMPARE(kodiert(*t), datei);

        t->FilialenAnzahl = 1;  // a branch opened since
        // The index still fits, because nothing before the branch count has changed. The new value
        // is written as " 1 ", not in the style of the line that was read.
        QCOMPARE(zeilenVon(kodiert(*t)).at(filialen), QByteArray(" 1 "));
    }

    void zeilenendenAusAnderenEditoren_data() {
        QTest::addColumn<QByteArray>("ende");
        QTest::newRow("nur LF") << QByteArray("\n");
        QTest::newRow("nur CR") << QByteArray("\r");
    }
    void zeilenendenAusAnderenEditoren() {
        QFETCH(QByteArray, ende);
        QByteArray datei = lies(kFixture);
        // Leaves one single-character break for each CRLF, so the number of lines stays the same.
        datei.replace("\r\n", ende);
        auto a = neuesSpiel(4);
        auto b = neuesSpiel(4);
        QVERIFY(savegame::dekodiere(*a, datei, "anders.sav").ok);
        QVERIFY(savegame::lade(*b, kFixture).ok);
        // The writer puts CRLF in both results, so any difference here comes from the contents
        // that were read.
        QCOMPARE(kodiert(*a), kodiert(*b));
    }

    // The reader takes the lines the game writes straight from the bytes; any
    // other spelling of a number (an editor's, another program's) must still
    // read as the general number form reads it.
    void zahlenInAndererSchreibweise_data() {
        QTest::addColumn<int>("zeile");  // 2: FestgeldMonate (16 bit), 4: KreditSumme
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<double>("wert");
        // Each row replaces one line of the played game. The value is what the field must hold
        // afterwards, which for the 16-bit field is the rounded one.
        QTest::newRow("ganz: Pluszeichen") << 2 << QByteArray("+5") << 5.0;
        QTest::newRow("ganz: Tabulatoren") << 2 << QByteArray("\t9\t") << 9.0;
        QTest::newRow("ganz: geschützte Leerzeichen") << 2 << QByteArray("\xA0 7\xA0") << 7.0;
        QTest::newRow("ganz: führende Nullen") << 2 << QByteArray("0000000000000000042") << 42.0;
        QTest::newRow("ganz: minus null") << 2 << QByteArray("-0") << 0.0;
        // An exact half goes to the even neighbour: 2,5 becomes 2 and, in the next row, -3,5
        // becomes -4. Rounding away from zero would give 3 in the first case, cutting off would
        // give -3 in the second.
        QTest::newRow("ganz: halb auf gerade") << 2 << QByteArray(" 2,5 ") << 2.0;
        QTest::newRow("ganz: halb auf gerade aufwärts") << 2 << QByteArray("-3,5") << -4.0;
        QTest::newRow("ganz: Exponent") << 2 << QByteArray("1,5E+3") << 1500.0;
        QTest::newRow("Zahl: Pluszeichen") << 4 << QByteArray("+1,5") << 1.5;
        // The literal is in two parts because a hex escape takes in all hex digits that follow;
        // "\xA012" would be read as one character code.
        QTest::newRow("Zahl: geschütztes Leerzeichen") << 4
                                                       << QByteArray(
                                                              "\xA0"
                                                              "12,25")
                                                       << 12.25;
        QTest::newRow("Zahl: kleines e") << 4 << QByteArray("1e3") << 1000.0;
        // The last digit adds 10^-24, far below the spacing of doubles near 1.5, so the nearest
        // double is exactly 1.5.
        QTest::newRow("Zahl: 25 Ziffern") << 4 << QByteArray("1,500000000000000000000001") << 1.5;
        QTest::newRow("Zahl: 0,1") << 4 << QByteArray(" 0,1 ") << 0.1;
        // The double just above 0.3. It differs in the 17th digit, so a reader that stops after 15
        // or 16 digits would land on 0.3.
        QTest::newRow("Zahl: 17 Ziffern")
            << 4 << QByteArray("0,30000000000000004") << 0.30000000000000004;
        QTest::newRow("Zahl: Exponent mit Nullen") << 4 << QByteArray("25E-0002") << 0.25;
    }
    void zahlenInAndererSchreibweise() {
        QFETCH(int, zeile);
        QFETCH(QByteArray, text);
        QFETCH(double, wert);
        QByteArrayList z = zeilenVon(gespielteDatei());
        z[zeile - 1] = text;
        auto s = neuesSpiel(8);
        const auto e = savegame::dekodiere(*s, ausZeilen(z), "anders.sav");
        QVERIFY2(e.ok, qPrintable(e.fehler));
        const double gelesen = zeile == 2 ? double(s->FestgeldMonate) : s->KreditSumme;
        // Compares with == on purpose of exactness: QCOMPARE accepts doubles that are nearly equal
        // and would let 0.3 pass for 0.30000000000000004. A failure prints 17 digits, enough to
        // tell any two doubles apart.
        QVERIFY2(gelesen == wert, qPrintable(QString::number(gelesen, 'g', 17)));
    }

    void leereDynamischeAnzahlGiltAlsNull() {
        QByteArrayList z = zeilenVon(lies(kFixture));
        // indexOf compares whole lines, so it skips the zeros written as " 0 " and finds the
        // branch count, which the fixture spells without blanks.
        z[z.indexOf("0")] = "";
        auto s = neuesSpiel(5);
        const auto e = savegame::dekodiere(*s, ausZeilen(z), "leer.sav");
        QVERIFY2(e.ok, qPrintable(e.fehler));
        QCOMPARE(s->FilialenAnzahl, 0);
        QCOMPARE(s->Filialen[0].Name, QStringLiteral("Gaststätte Hübner"));
    }

    void endMarke_data() {
        QTest::addColumn<QByteArray>("letzteZeile");
        QTest::addColumn<bool>("ok");
        QTest::newRow("ENDOFFILE") << QByteArray("ENDOFFILE") << true;
        QTest::newRow("anderer Text") << QByteArray("ENDE") << false;
        QTest::newRow("klein geschrieben") << QByteArray("endoffile") << false;
        // The last line exists but is empty, since ausZeilen still puts a break after it. That
        // counts as a wrong marker and the file loads; a file whose last line is missing
        // altogether is refused, as the damaged-file table shows.
        QTest::newRow("leere Zeile") << QByteArray() << false;
    }
    void endMarke() {
        QFETCH(QByteArray, letzteZeile);
        QFETCH(bool, ok);
        QByteArrayList z = zeilenVon(gespielteDatei());
        z.last() = letzteZeile;
        auto s = neuesSpiel(6);
        const auto e = savegame::dekodiere(*s, ausZeilen(z), "ende.sav");
        QVERIFY2(e.ok, qPrintable(e.fehler));  // a complete file loads either way
        QCOMPARE(e.endMarkerOk, ok);
        QCOMPARE(s->Filialen[0].Name, QStringLiteral("Gaststätte Hübner"));
    }

    // --- damaged files -------------------------------------------------------------

    void beschaedigteDateien_data() {
        QTest::addColumn<int>("zeile");  // 1-based line to replace, or first line from which to cut
        QTest::addColumn<QByteArray>("suche");   // or: the first line with this text
        QTest::addColumn<QByteArray>("ersatz");  // "<ab hier weg>" cuts the file there
        QTest::addColumn<QStringList>("imText");
        // Not a line to insert but a signal: beschaedigteDateien compares the replacement with
        // this same text and then cuts the file.
        const QByteArray weg = "<ab hier weg>";

        QTest::newRow("leere Datei")
            << 1 << QByteArray() << weg << QStringList{"unvollständig", "nach Zeile 0"};
        QTest::newRow("mitten in den Kursen abgeschnitten")
            << 5000 << QByteArray() << weg << QStringList{"unvollständig", "nach Zeile 4999"};
        // With a search text the line number is not used, hence -1. Everything up to the marker is
        // there, and the file still counts as incomplete.
        QTest::newRow("Endmarke fehlt")
            << -1 << QByteArray("ENDOFFILE") << weg << QStringList{"unvollständig", "ENDOFFILE"};
        QTest::newRow("Text in einer Zahlenzeile") << 1 << QByteArray() << QByteArray("abc")
                                                   << QStringList{"Zeile 1 ", "keine ganze Zahl"};
        QTest::newRow("40000 in 16 Bit") << 2 << QByteArray() << QByteArray(" 40000 ")
                                         << QStringList{"Zeile 2 ", "-32768 bis 32767"};
        QTest::newRow("zu groß für 32 Bit") << 1 << QByteArray() << QByteArray(" 3000000000 ")
                                            << QStringList{"Zeile 1 ", "2147483647"};
        // Counts name the highest slot, and the arrays behind them have 100 slots. That makes -1
        // to 99 the range, with -1 for an empty group. The houses go up to 999.
        QTest::newRow("Anzahl 150") << kZeileDepotAnzahl << QByteArray() << QByteArray(" 150 ")
                                    << QStringList{"Zeile 8 ", "-1 bis 99"};
        QTest::newRow("Anzahl -2") << kZeileDepotAnzahl << QByteArray() << QByteArray("-2 ")
                                   << QStringList{"Zeile 8 ", "-1 bis 99"};
        QTest::newRow("1000 Häuser")
            << kZeileHausAnzahl << QByteArray() << QByteArray(" 1000 ")
            << QStringList{QStringLiteral("Zeile %1 ").arg(kZeileHausAnzahl), "-1 bis 999"};
        // Keeping the spelling of a dynamic line does not exempt a counter from its range.
        QTest::newRow("150 Filialen auf der dynamischen Zeile")
            << kZeileFilialenAnzahl << QByteArray() << QByteArray("150")
            << QStringList{QStringLiteral("Zeile %1 ").arg(kZeileFilialenAnzahl), "-1 bis 99"};
        // An index, not a count: here the range begins at 0, so -1 is not accepted either.
        QTest::newRow("aktuelle Filiale außerhalb")
            << kZeileAktFiliale << QByteArray() << QByteArray(" 100 ")
            << QStringList{QStringLiteral("Zeile %1 ").arg(kZeileAktFiliale), "0 bis 99"};
        // The first price of the first company. Numbers use a decimal comma, so "69.5" is refused,
        // not read as 69 or 695.
        QTest::newRow("Kurs mit Dezimalpunkt")
            << kZeileAktienAnzahl + 3 << QByteArray() << QByteArray("69.5")
            << QStringList{QStringLiteral("Zeile %1 ").arg(kZeileAktienAnzahl + 3), "keine Zahl"};
        QTest::newRow("Flag") << -1 << QByteArray("True") << QByteArray("Ja")
                              << QStringList{"„Ja“", "True"};
        QTest::newRow("Geld") << -1 << QByteArray("1234,56") << QByteArray("zwölf")
                              << QStringList{"kein Geldbetrag"};
        // The form is right but February has no 31st day, so the calendar must be checked too.
        QTest::newRow("Datum") << -1 << QByteArray("31.07.2001") << QByteArray("31.02.2001")
                               << QStringList{"kein Datum"};
        // A line of a megabyte is refused before any conversion looks at it.
        const QByteArray megabyte(1 << 20, '7');
        QTest::newRow("Megabyte an Ziffern als ganze Zahl")
            << 1 << QByteArray() << megabyte << QStringList{"Zeile 1 ", "zu lang"};
        QTest::newRow("Megabyte an Ziffern als Kurs")
            << kZeileAktienAnzahl + 3 << QByteArray() << megabyte
            << QStringList{QStringLiteral("Zeile %1 ").arg(kZeileAktienAnzahl + 3), "zu lang"};
        QTest::newRow("Megabyte an Ziffern als Geld")
            << -1 << QByteArray("1234,56") << megabyte << QStringList{"zu lang"};
        // KreditZins is kept as text, so its length has to be limited although no conversion is
        // needed to read it.
        QTest::newRow("Megabyte als Kreditzins")
            << kZeileAnBankGezahlt + 1 << QByteArray() << megabyte
            << QStringList{QStringLiteral("Zeile %1 ").arg(kZeileAnBankGezahlt + 1), "zu lang"};
        // Names: far more than the game ever writes is refused, by its line.
        const QByteArray riesig(15 * 1024 * 1024, 'N');
        const QString zuLang = QStringLiteral("länger als 1000 Zeichen");
        // The file as a whole stays within the size limit, so the refusal must come from the check
        // on the name and give its line.
        QTest::newRow("15 MB Firmenname")
            << kZeileAktienAnzahl + 1 << QByteArray() << riesig
            << QStringList{QStringLiteral("Zeile %1 ").arg(kZeileAktienAnzahl + 1), zuLang};
        QTest::newRow("15 MB Filialname")
            << kZeileFilialenAnzahl + 3 << QByteArray() << riesig
            << QStringList{QStringLiteral("Zeile %1 ").arg(kZeileFilialenAnzahl + 3), zuLang};
        // Values so large that the game's sums could overflow, or a date so
        // late that a few days of play would give one no file can hold.
        const QString bereich =
            QStringLiteral("passt nicht in den Bereich -1000000000000000 bis 1000000000000000");
        QTest::newRow("größte Zahl als Kreditsumme")
            << 4 << QByteArray() << QByteArray("1,7976931348623157E308")
            << QStringList{"Zeile 4 ", bereich};
        // One above 10^15. The limit itself still loads, as extremeWerteImRundlauf shows.
        QTest::newRow("Kurs knapp über der Grenze")
            << kZeileAktienAnzahl + 3 << QByteArray() << QByteArray(" 1000000000000001 ")
            << QStringList{QStringLiteral("Zeile %1 ").arg(kZeileAktienAnzahl + 3), bereich};
        QTest::newRow("Geld 1E+308")
            << -1 << QByteArray("1234,56") << QByteArray("1E+308") << QStringList{bereich};
        QTest::newRow("Geld -10^16") << -1 << QByteArray("1234,56")
                                     << QByteArray("-10000000000000000") << QStringList{bereich};
        QTest::newRow("Kreditzins 1E+300")
            << kZeileAnBankGezahlt + 1 << QByteArray() << QByteArray("1E+300")
            << QStringList{QStringLiteral("Zeile %1 ").arg(kZeileAnBankGezahlt + 1), bereich};
        QTest::newRow("Datum 31.12.9999")
            << -1 << QByteArray("31.07.2001") << QByteArray("31.12.9999")
            << QStringList{"nach dem 31.12.9000"};
        // The first day after the latest date allowed, 31.12.9000.
        QTest::newRow("Datum 01.01.9001")
            << -1 << QByteArray("31.07.2001") << QByteArray("01.01.9001")
            << QStringList{"nach dem 31.12.9000"};
        // One character above the limit of 1000; langeNamen shows that exactly 1000 load.
        QTest::newRow("Lagername mit 1001 Zeichen")
            << -1 << QByteArray("Lager Nord") << QByteArray(1001, 'L') << QStringList{zuLang};
    }
    void beschaedigteDateien() {
        QFETCH(int, zeile);
        QFETCH(QByteArray, suche);
        QFETCH(QByteArray, ersatz);
        QFETCH(QStringList, imText);

        QByteArrayList z = zeilenVon(gespielteDatei());
        // Rows give either a line number counted from 1 or a text; with a text, the first line
        // equal to it is taken.
        const int index = suche.isEmpty() ? zeile - 1 : z.indexOf(suche);
        // A search text that is no longer in the played game gives -1. The test stops here instead
        // of damaging the wrong place.
        QVERIFY(index >= 0 && index < z.size());
        if (ersatz == "<ab hier weg>") {
            z = z.mid(0, index);
        } else {
            z[index] = ersatz;
        }
        // ausZeilen would turn an empty list into one line break, that is a file with one empty
        // line. The row for the empty file needs no bytes at all.
        const QByteArray datei = z.isEmpty() ? QByteArray() : ausZeilen(z);

        auto laufend = gespieltesSpiel();
        // Name and money now differ from those in the file, so a reader that changed the game
        // before it had checked the whole file would be noticed.
        laufend->Filialen[0].Name = QStringLiteral("Laufendes Spiel");
        laufend->setGeld(4711);
        int angezeigt = 0;
        // Attached after setGeld, so that this call is not counted. Any report from here on would
        // come from the refused load.
        laufend->setGeldListener([&](const QString&) { ++angezeigt; });
        const QByteArray vorher = kodiert(*laufend);

        const auto e = savegame::dekodiere(*laufend, datei, "kaputt.sav");
        QVERIFY(!e.ok);
        // The third argument of dekodiere is the name shown to the player, and the message has to
        // contain it.
        QVERIFY2(e.fehler.contains(QStringLiteral("„kaputt.sav“")), qPrintable(e.fehler));
        for (const QString& teil : imText) {
            QVERIFY2(e.fehler.contains(teil), qPrintable(e.fehler));
        }
        QCOMPARE(kodiert(*laufend), vorher);
        // KursTag is not in the file, so the comparison of the encoded bytes would miss a change
        // to it.
        QCOMPARE(laufend->KursTag, 250);
        QCOMPARE(angezeigt, 0);
    }

    // Far above any real savegame: refused before the file is read at all.
    void riesigeDateienWerdenAbgelehnt() {
        QTemporaryDir ordner;
        QVERIFY(ordner.isValid());
        const QString pfad = ordner.filePath(QStringLiteral("riesig.sav"));
        QFile f(pfad);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QVERIFY(f.resize(100 * 1024 * 1024));  // sparse: costs no disk space
        f.close();

        auto s = gespieltesSpiel();
        const QByteArray vorher = kodiert(*s);
        const auto e = savegame::lade(*s, pfad);
        QVERIFY(!e.ok);
        QVERIFY2(e.fehler.contains(QStringLiteral("„riesig.sav“ ist mit 100 MB zu groß")),
                 qPrintable(e.fehler));
        QCOMPARE(kodiert(*s), vorher);

        // One byte over the limit, passed directly: dekodiere checks the size itself and does not
        // leave that to lade.
        const QByteArray knappZuViel(savegame::kMaxDateiGroesse + 1, '\n');
        QVERIFY(savegame::dekodiere(*s, knappZuViel, "x.sav").fehler.contains("zu groß"));
        // Just within the limit, a file of line breaks fails at its first line.
        const auto leer = savegame::dekodiere(*s, knappZuViel.chopped(1), "x.sav");
        QVERIFY2(leer.fehler.contains(QStringLiteral("Zeile 1 („“) ist keine ganze Zahl")),
                 qPrintable(leer.fehler));
        QCOMPARE(kodiert(*s), vorher);
    }

    // --- what the writer writes must load again ---------------------------------------

    // The limits of what a file may hold: numbers up to 10^15 either way, down
    // to the smallest double, and a date up to 31.12.9000.
    void extremeWerteImRundlauf_data() {
        QTest::addColumn<double>("wert");
        QTest::newRow("größte") << savegame::kGroessterBetrag;
        QTest::newRow("kleinste") << -savegame::kGroessterBetrag;
        // The next double below 10^15 is 999999999999999.875. It needs more than 15 digits, so a
        // writer that rounds to 15 would not reproduce it.
        QTest::newRow("knapp unter der größten") << std::nextafter(savegame::kGroessterBetrag, 0.0);
        QTest::newRow("kleinste normale") << std::numeric_limits<double>::min();
        QTest::newRow("kleinste subnormale") << std::numeric_limits<double>::denorm_min();
    }
    void extremeWerteImRundlauf() {
        QFETCH(double, wert);
        auto s = gespieltesSpiel();
        // The same value goes through several kinds of line: a plain number, a price, a dish, a
        // dynamic number and the money.
        s->KreditSumme = wert;
        s->Aktien[0].Kurs[5] = wert;
        s->Filialen[0].Gerichte[1].Verkauf = wert;
        s->AnBankGezahlt = DynamicValue::number(wert);
        s->setGeld(wert);
        s->Datum = QDate(savegame::kSpaetestesJahr, 12, 31);
        const QByteArray datei = kodiert(*s);
        auto t = neuesSpiel(10);
        const auto e = savegame::dekodiere(*t, datei, "extrem.sav");
        QVERIFY2(e.ok, qPrintable(e.fehler));
        // Equal bytes mean that the second game holds the same values, written and read without
        // loss, the latest date included.
        QCOMPARE(kodiert(*t), datei);
    }

    void nichtEndlicheWerteWerdenNichtGeschrieben_data() {
        QTest::addColumn<QString>("feld");
        QTest::addColumn<double>("wert");
        QTest::addColumn<QString>("grund");
        const double nan = std::numeric_limits<double>::quiet_NaN();
        const double inf = std::numeric_limits<double>::infinity();
        QTest::newRow("KreditSumme NaN")
            << "KreditSumme" << nan << QStringLiteral("Zeile 4 ist keine endliche Zahl");
        QTest::newRow("Kurs unendlich")
            << "Kurs" << inf
            << QStringLiteral("Zeile %1 ist keine endliche Zahl").arg(kZeileAktienAnzahl + 3);
        // Checks that a dynamic value holding a number gets the same test as a plain field, and
        // that the message gives its own line.
        QTest::newRow("AnBankGezahlt -unendlich")
            << "AnBankGezahlt" << -inf
            << QStringLiteral("Zeile %1 ist keine endliche Zahl").arg(kZeileAnBankGezahlt);
        // For money the expected reason speaks of the amount and does not give a line number.
        QTest::newRow("Geld unendlich") << "Geld" << inf << QStringLiteral("kein Geldbetrag");
    }
    void nichtEndlicheWerteWerdenNichtGeschrieben() {
        QFETCH(QString, feld);
        QFETCH(double, wert);
        QFETCH(QString, grund);
        auto s = gespieltesSpiel();
        if (feld == "KreditSumme") {
            s->KreditSumme = wert;
        } else if (feld == "Kurs") {
            s->Aktien[0].Kurs[0] = wert;
        } else if (feld == "AnBankGezahlt") {
            s->AnBankGezahlt = DynamicValue::number(wert);
        } else {
            s->setGeld(wert);
        }
        QString fehler;
        // The encoder itself refuses, before any file is involved.
        QVERIFY(!savegame::kodiere(*s, fehler));
        QVERIFY2(fehler.startsWith(QStringLiteral("Der Spielstand kann nicht gespeichert werden")),
                 qPrintable(fehler));
        QVERIFY2(fehler.contains(grund), qPrintable(fehler));

        QTemporaryDir ordner;
        QVERIFY(ordner.isValid());
        QVERIFY(!savegame::speichere(*s, savegame::speicherOrdner(ordner.path()), "x", fehler));
        // A refused save must not leave a file behind, not even an empty one.
        QVERIFY(!QFile::exists(savegame::pfad(ordner.path(), "x")));
    }

    // --- loading into a running game ------------------------------------------------

    void ladenImLaufendenSpielBehaeltDenRest() {
        auto s = gespieltesSpiel();
        s->Filialen[1].GaesteMonat = 321;
        // A full copy taken before loading, since the fixture holds one branch and must leave this
        // one alone.
        const Filiale zweite = s->Filialen[1];
        const auto e = savegame::lade(*s, kFixture);
        QVERIFY2(e.ok, qPrintable(e.fehler));

        QCOMPARE(s->FilialenAnzahl, 0);
        QCOMPARE(s->Filialen[0].Name, QStringLiteral("Gaststätte Hübner"));
        // Slots beyond the loaded counts keep their contents for a later branch.
        QCOMPARE(s->Filialen[1].Name, zweite.Name);
        QCOMPARE(s->Filialen[1].AngestelltenAnzahl, zweite.AngestelltenAnzahl);
        QCOMPARE(s->Filialen[1].Angestellte[0].Name, zweite.Angestellte[0].Name);
        QCOMPARE(s->Filialen[1].GaesteMonat, 321);
        QCOMPARE(s->Filialen[2].Name, QStringLiteral("Café Ü"));
        QCOMPARE(s->Lagerhaeuser[1].Name, QStringLiteral("Lager „Süd“"));
        QCOMPARE(s->Depot[1].Kaufkurs, 109.875);
        QCOMPARE(s->Haeuser[5].Angebot, kNichtAngeboten);  // beyond the file's HausAnzahl 2
        // Not in the file at all.
        QCOMPARE(s->KursTag, 250);
        QVERIFY(s->Bewerber[7].Vergeben);
        // The fixture brings one company. The count drops to 0, while the slots behind it keep the
        // companies of the running game.
        QCOMPARE(s->AktienAnzahl, 0);
        QCOMPARE(s->Aktien[3].Name, QStringLiteral("Micro$oft"));
    }

    // --- names, folders, files -------------------------------------------------------

    void namen_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("grund");  // a part of the refusal; empty: allowed
        // Parts of the refusal texts used by several rows. Checking the part shows that a name was
        // refused for the intended reason and not by another rule.
        const QString zeichen = QStringLiteral("keines der Zeichen");
        const QString unsichtbar = QStringLiteral("unsichtbaren");
        const QString ende = QStringLiteral("Punkt oder Leerzeichen enden");
        const QString geraet = QStringLiteral("Gerätename");
        QTest::newRow("einfach") << "Spiel 1"
                                 << "";
        QTest::newRow("Umlaute") << "Gaststätte Hübner"
                                 << "";
        QTest::newRow("Punkt") << "v1.2"
                               << "";
        // A character made of two UTF-16 units. A proper pair is allowed; the two rows about half
        // characters show that a single unit is not.
        QTest::newRow("außerhalb der Grundebene")
            << QString::fromUtf8("Pizza \xF0\x9F\x8D\x95") << "";
        QTest::newRow("80 Zeichen") << QString(80, QLatin1Char('a')) << "";
        // Begins like the device name CON but is not one, so the check must compare the whole stem
        // and not its beginning.
        QTest::newRow("kein Gerät") << "Console"
                                    << "";
        // Device numbers have one digit, so COM10 is an ordinary name while COM1 is refused.
        QTest::newRow("COM10") << "COM10"
                               << "";
        QTest::newRow("leer") << ""
                              << "Bitte geben Sie";
        QTest::newRow("nur Leerzeichen") << "   "
                                         << "Bitte geben Sie";
        QTest::newRow("81 Zeichen") << QString(81, QLatin1Char('a')) << "höchstens 80 Zeichen";
        QTest::newRow("300 Zeichen") << QString(300, QLatin1Char('a')) << "höchstens 80 Zeichen";
        QTest::newRow("Schrägstrich") << "save/x" << zeichen;
        QTest::newRow("Rückstrich") << "..\\x" << zeichen;
        // Two dots have a message of their own, and the next row shows that they are refused in
        // the middle of a name too.
        QTest::newRow("zwei Punkte") << ".."
                                     << "„..“";
        QTest::newRow("zwei Punkte im Namen") << "a..b"
                                              << "„..“";
        QTest::newRow("Doppelpunkt") << "C:x" << zeichen;
        QTest::newRow("Stern") << "*" << zeichen;
        QTest::newRow("Fragezeichen") << "wer?" << zeichen;
        QTest::newRow("Anführungszeichen") << "\"x\"" << zeichen;
        QTest::newRow("spitze Klammern") << "<x>" << zeichen;
        QTest::newRow("senkrechter Strich") << "a|b" << zeichen;
        QTest::newRow("Tabulator") << "a\tb"
                                   << "Steuerzeichen";
        QTest::newRow("Zeilenumbruch") << "a\nb"
                                       << "Steuerzeichen";
        QTest::newRow("DEL") << QString(QChar(0x7F)) << "Steuerzeichen";
        QTest::newRow("C1-Steuerzeichen") << "a" + QString(QChar(0x85)) + "b"
                                          << "Steuerzeichen";
        QTest::newRow("Breite null") << QStringLiteral("a\u200Bb") << unsichtbar;
        // U+202E reverses the display of what follows, so the name would look different from the
        // one on disk.
        QTest::newRow("Rechts nach links") << QStringLiteral("\u202Evas.exe") << unsichtbar;
        QTest::newRow("Zeilentrenner") << QStringLiteral("a\u2028b") << unsichtbar;
        // The first half of a pair, followed by a letter instead of its second half. The next row
        // has a second half without a first.
        QTest::newRow("halbes Zeichen") << QString(QChar(0xD83C)) + "x"
                                        << "ungültiges Zeichen";
        QTest::newRow("halbes Zeichen am Ende")
            << "x" + QString(QChar(0xDF55)) << "ungültiges Zeichen";
        QTest::newRow("Punkt am Anfang") << ".versteckt"
                                         << "mit einem Punkt beginnen";
        QTest::newRow("Punkt am Ende") << "Spiel." << ende;
        QTest::newRow("Leerzeichen am Ende") << "Spiel " << ende;
        QTest::newRow("con") << "con" << geraet;
        QTest::newRow("NUL") << "NUL" << geraet;
        QTest::newRow("COM1") << "COM1" << geraet;
        QTest::newRow("lpt9") << "lpt9" << geraet;
        // The superscript digits count as device numbers on Windows as well.
        QTest::newRow("COM hoch 2") << QStringLiteral("com\u00B2") << geraet;
        // An ending does not make a device name usable, and blanks in front of the ending, as in
        // the next row, do not help either.
        QTest::newRow("aux mit Endung") << "aux.alt" << geraet;
        QTest::newRow("prn vor Leerzeichen und Endung") << "prn .x" << geraet;
        QTest::newRow("CONOUT$") << "conout$" << geraet;
    }
    void namen() {
        QFETCH(QString, name);
        QFETCH(QString, grund);
        const auto nein = savegame::pruefeName(name);
        // pruefeName returns a reason when it refuses and nothing when it allows. The test holds
        // if exactly one of two things is true: there is a refusal, or the row expects none.
        QVERIFY2(nein.has_value() != grund.isEmpty(), qPrintable(nein.value_or("")));
        if (nein) {
            QVERIFY2(nein->contains(grund), qPrintable(*nein));
        }
    }

    // The writer checks the name itself: no caller can save outside the folder.
    void speichernPrueftDenNamen_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("nach oben") << "../draussen";
        QTest::newRow("in einen Unterordner") << "unter/x";
        QTest::newRow("Gerätename") << "nul";
        QTest::newRow("zu lang") << QString(300, QLatin1Char('x'));
    }
    void speichernPrueftDenNamen() {
        QFETCH(QString, name);
        QTemporaryDir ordner;
        QVERIFY(ordner.isValid());
        QString fehler;
        QVERIFY(!savegame::speichere(*gespieltesSpiel(), savegame::speicherOrdner(ordner.path()),
                                     name, fehler));
        // The player gets the same text as from pruefeName, so a name is judged alike before and
        // during saving.
        QCOMPARE(fehler, *savegame::pruefeName(name));
        QDir d(ordner.path());
        // The name is checked before anything is created: not even the save folder may exist, and
        // hidden entries are listed too.
        QCOMPARE(d.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList());
    }

    void pfadUndListe() {
        // Builds the path from its parts; the folder does not have to exist.
        QCOMPARE(savegame::pfad(QStringLiteral("/spiel"), QStringLiteral("Woche 3")),
                 QStringLiteral("/spiel/save/Woche 3.sav"));

        QTemporaryDir ordner;
        QVERIFY(ordner.isValid());
        QCOMPARE(savegame::spielstaende(ordner.path()), QStringList());  // no folder yet
        QDir d(ordner.path());
        // A folder whose name ends in .sav must not show up as a savegame.
        QVERIFY(d.mkpath(QStringLiteral("save/ordner.sav")));
        // Of these, "notiz.txt" has another ending, "GROSS.SAV" has it in capitals and ".sav" has
        // no name in front of it. None of the three may be listed.
        for (const char* datei : {"a.sav", "Hübner.sav", "notiz.txt", "GROSS.SAV", ".sav"}) {
            QFile f(ordner.path() + QStringLiteral("/save/") + QString::fromUtf8(datei));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        QStringList namen = savegame::spielstaende(ordner.path());
        // Sorted here so that the test does not depend on the order in which the list arrives.
        // Capitals sort before small letters, so "Hübner" comes first.
        namen.sort();
        QCOMPARE(namen, (QStringList{"Hübner", "a"}));
    }

    void speichernUndLaden() {
        QTemporaryDir ordner;
        QVERIFY(ordner.isValid());
        const QString pfad = savegame::pfad(ordner.path(), QStringLiteral("Sommer"));
        const QString speicher = savegame::speicherOrdner(ordner.path());
        auto s = gespieltesSpiel();
        QString fehler;
        QVERIFY2(savegame::speichere(*s, speicher, "Sommer", fehler), qPrintable(fehler));
        QCOMPARE(lies(pfad), kodiert(*s));  // save/ was created

        s->setGeld(99);  // saving again replaces the file without asking
        QVERIFY2(savegame::speichere(*s, speicher, "Sommer", fehler), qPrintable(fehler));
        QCOMPARE(lies(pfad), kodiert(*s));
        // Also shows that no temporary file stays beside the finished one.
        QCOMPARE(QDir(ordner.path() + QStringLiteral("/save")).entryList(QDir::Files),
                 QStringList{"Sommer.sav"});

        auto t = neuesSpiel(8);
        const auto e = savegame::lade(*t, pfad);
        QVERIFY2(e.ok, qPrintable(e.fehler));
        QCOMPARE(t->geldText(), QStringLiteral("99"));

        const auto fehlt = savegame::lade(*t, savegame::pfad(ordner.path(), "Winter"));
        QVERIFY(!fehlt.ok);
        QVERIFY2(fehlt.fehler.contains(QStringLiteral("„Winter.sav“")), qPrintable(fehlt.fehler));
    }

    void ordnerNichtAnlegbar() {
        QTemporaryDir ordner;
        QVERIFY(ordner.isValid());
        // A regular file where the program folder should be: no "save" below it.
        const QString datei = ordner.path() + QStringLiteral("/programm");
        QFile f(datei);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        QString fehler;
        QVERIFY(
            !savegame::speichere(*gespieltesSpiel(), savegame::speicherOrdner(datei), "x", fehler));
        QVERIFY2(fehler.startsWith(QStringLiteral("Der Ordner „")), qPrintable(fehler));
        // Below a regular file no folder can be made; the system reports ENOTDIR, and its text
        // must reach the player unchanged.
        QVERIFY2(fehler.endsWith(systemFehlerText(ENOTDIR)), qPrintable(fehler));
    }

#ifdef Q_OS_UNIX
    // A disk that fills up half way must not cost the older savegame.
    void schreibfehlerBehaeltAlteDatei() {
        QTemporaryDir ordner;
        QVERIFY(ordner.isValid());
        const QString pfad = savegame::pfad(ordner.path(), QStringLiteral("alt"));
        const QString speicher = savegame::speicherOrdner(ordner.path());
        auto s = gespieltesSpiel();
        QString fehler;
        QVERIFY2(savegame::speichere(*s, speicher, "alt", fehler), qPrintable(fehler));
        const QByteArray alt = lies(pfad);

        // Makes the new contents differ from the saved ones, so that the comparison with the old
        // file at the end means something.
        s->setGeld(1);
        rlimit vorher{};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &vorher), 0);
        rlimit klein = vorher;
        // Less than the file needs, so writing stops half way. Only the soft limit is lowered,
        // which lets the process raise it again afterwards.
        klein.rlim_cur = 64 * 1024;
        // By default SIGXFSZ ends the process. Once it is ignored, the write fails with EFBIG
        // instead, which is the error to be tested.
        auto alterHandler = std::signal(SIGXFSZ, SIG_IGN);
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &klein), 0);
        const bool ok = savegame::speichere(*s, speicher, "alt", fehler);
        // Limit and signal handler are restored before the result is checked, because a failed
        // QVERIFY returns from the function at once and the small limit would then stay in force
        // for the tests that follow.
        setrlimit(RLIMIT_FSIZE, &vorher);
        std::signal(SIGXFSZ, alterHandler);

        QVERIFY(!ok);
        QCOMPARE(fehler,
                 QStringLiteral("Der Spielstand „alt.sav“ kann nicht gespeichert werden: ") +
                     systemFehlerText(EFBIG));
        QCOMPARE(lies(pfad), alt);
        QCOMPARE(QDir(ordner.path() + QStringLiteral("/save")).entryList(QDir::Files),
                 QStringList{"alt.sav"});
    }

    void resteAbgebrochenerSpeicherungenVerschwinden() {
        QTemporaryDir ordner;
        QVERIFY(ordner.isValid());
        const QString speicher = savegame::speicherOrdner(ordner.path());
        QVERIFY(QDir().mkpath(speicher));
        // Writes the beginning of a savegame that breaks off in its second line, as an interrupted
        // save would leave it.
        auto legeAn = [&](const QString& datei) {
            QFile f(speicher + QLatin1Char('/') + datei);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(" 3150 \r\n 5");
        };
        // "tmp.sav" is an ordinary savegame despite its name; what counts is the ending
        // ".sav.tmp". The names are in the order in which QDir sorts them, ignoring case.
        const QStringList bleibt = {"Herbst.sav", "notiz.txt", "tmp.sav"};
        for (const QString& d : bleibt) {
            legeAn(d);
        }
        legeAn(QStringLiteral("Sommer.sav.tmp"));
        // Finds "Herbst" and "tmp". The same call removes the leftover, which the next check
        // relies on.
        QCOMPARE(savegame::spielstaende(ordner.path()).size(), 2);
        QCOMPARE(QDir(speicher).entryList(QDir::Files | QDir::Hidden), bleibt);

        // This leftover belongs to another name than the one saved next. Saving "Sommer" must
        // clear it away too, without a call to spielstaende in between.
        legeAn(QStringLiteral("Winter.sav.tmp"));
        QString fehler;
        QVERIFY2(savegame::speichere(*gespieltesSpiel(), speicher, "Sommer", fehler),
                 qPrintable(fehler));
        QCOMPARE(QDir(speicher).entryList(QDir::Files | QDir::Hidden),
                 (QStringList{"Herbst.sav", "notiz.txt", "Sommer.sav", "tmp.sav"}));
    }

    // A game killed at any moment of saving leaves the old or the new file,
    // complete, and whatever it left half done is gone once the folder is listed.
    void abgebrochenesSpeichernVerliertNichts() {
        QTemporaryDir ordner;
        QVERIFY(ordner.isValid());
        const QString speicher = savegame::speicherOrdner(ordner.path());
        const QString pfad = savegame::pfad(ordner.path(), QStringLiteral("Spiel"));
        auto a = gespieltesSpiel();
        auto b = gespieltesSpiel();
        b->setGeld(99);
        b->Filialen[0].Name = QStringLiteral("Anderes Spiel");
        const QByteArray da = kodiert(*a);
        const QByteArray db = kodiert(*b);
        QString fehler;
        // Saved once before the first kill, so there is a complete file at every later moment.
        QVERIFY2(savegame::speichere(*a, speicher, "Spiel", fehler), qPrintable(fehler));

        // A fixed seed repeats the delays, but not the exact moments of the kills, which also
        // depend on how the processes are scheduled.
        QRandomGenerator zufall(14);
        int mitten = 0;  // kills that left a half-written file behind
        for (int i = 0; i < 40; ++i) {
            const pid_t kind = fork();
            QVERIFY(kind >= 0);
            if (kind == 0) {
                // The child saves the two games in turn without end and leaves this loop only by
                // being killed, so it cannot return into the test runner as a second copy of it.
                for (int n = 0;; ++n) {
                    QString f;
                    savegame::speichere(n % 2 ? *a : *b, speicher, QStringLiteral("Spiel"), f);
                }
            }
            // Waits between 1 and just under 40 milliseconds, so that the kills fall on different
            // stages of a save.
            usleep(zufall.bounded(1000, 40000));
            kill(kind, SIGKILL);
            // Waits until the child is really gone, so that nothing else changes the folder while
            // it is examined, and no dead process is left over.
            waitpid(kind, nullptr, 0);

            const QByteArray jetzt = lies(pfad);
            QVERIFY2(jetzt == da || jetzt == db, qPrintable(QString::number(jetzt.size())));
            // Has to come before spielstaende, which deletes leftovers; after it, the count would
            // stay at 0.
            if (!QDir(speicher).entryList({"*.sav.tmp"}, QDir::Files | QDir::Hidden).isEmpty()) {
                ++mitten;
            }
            QCOMPARE(savegame::spielstaende(ordner.path()), QStringList{"Spiel"});
            QCOMPARE(QDir(speicher).entryList(QDir::Files | QDir::Hidden),
                     QStringList{"Spiel.sav"});
        }
        // Reported but not checked, since how many kills hit such a moment depends on timing.
        qInfo("%d of 40 kills hit a save between writing and renaming", mitten);
    }
#endif

    void ungueltigerZustandWirdNichtGeschrieben() {
        QTemporaryDir ordner;
        QVERIFY(ordner.isValid());
        auto s = gespieltesSpiel();
        s->Filialen[1].StuhlAnzahl = 100;  // slot 100 does not exist
        QString fehler;
        const QString pfad = savegame::pfad(ordner.path(), QStringLiteral("x"));
        QVERIFY(!savegame::speichere(*s, savegame::speicherOrdner(ordner.path()), "x", fehler));
        QVERIFY2(fehler.contains(QStringLiteral("-1 bis 99")), qPrintable(fehler));
        // Like a number that cannot be written, a count out of range must be noticed before a file
        // appears in the folder.
        QVERIFY(!QFile::exists(pfad));
    }

    // A name as long as a file may hold loads; a longer one, which only a
    // pasted text can give, is cut to that length when saved.
    void langeNamen() {
        auto s = gespieltesSpiel();
        s->Filialen[0].Name = QString(1000, QLatin1Char('a'));
        // 5001 characters, the last one an x. After cutting, 1000 times ü must be left, each a
        // single byte in the file.
        s->Lagerhaeuser[0].Name = QString(5000, QChar(0x00FC)) + QStringLiteral("x");
        const QByteArray datei = kodiert(*s);
        auto t = neuesSpiel(13);
        const auto e = savegame::dekodiere(*t, datei, "lang.sav");
        QVERIFY2(e.ok, qPrintable(e.fehler));
        QCOMPARE(t->Filialen[0].Name, s->Filialen[0].Name);
        QCOMPARE(t->Lagerhaeuser[0].Name, QString(1000, QChar(0x00FC)));
        // The game loaded from the shortened name writes the same bytes, so nothing more is lost
        // on a second save.
        QCOMPARE(kodiert(*t), datei);
    }

    void zeilenumbruchImTextBleibtEineZeile() {
        auto s = gespieltesSpiel();
        // The two characters CR and LF each become a blank, so two blanks stand between the words.
        // If they reached the file as they are, the name would take up two lines and everything
        // behind it would be read one line too late.
        s->Filialen[0].Name = QStringLiteral("Erste\r\nZweite");
        auto t = neuesSpiel(9);
        QVERIFY(savegame::dekodiere(*t, kodiert(*s), "umbruch.sav").ok);
        QCOMPARE(t->Filialen[0].Name, QStringLiteral("Erste  Zweite"));
    }

    // --- the code page --------------------------------------------------------------

    void cp1252_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("ASCII") << "Koch 12,5" << QByteArray("Koch 12,5");
        // The literal is split before the e because that is a hex digit too and would be taken
        // into the escape of ß.
        QTest::newRow("Umlaute") << "Jürgen Müller, Straße"
                                 << QByteArray(
                                        "J\xFCrgen M\xFCller, Stra\xDF"
                                        "e");
        QTest::newRow("Euro und Anführung") << "„Süd“ – 5 €"
                                            << QByteArray(
                                                   "\x84S\xFC"
                                                   "d\x93 \x96 5 \x80");
        QTest::newRow("Œ und Ÿ") << "Œ Ÿ" << QByteArray("\x8C \x9F");
        QTest::newRow("nicht darstellbar") << "→ Ω" << QByteArray("? ?");
        // The character is a pair of UTF-16 units but must give one question mark, not two.
        QTest::newRow("außerhalb der Grundebene")
            << QString::fromUtf8("a\xF0\x9F\x8D\x95z") << QByteArray("a?z");
    }
    void cp1252() {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QCOMPARE(kodiereCp1252(text), bytes);
        // A question mark here stands for a character the code page lacks, so the way back cannot
        // restore the text and is left out.
        if (!bytes.contains('?')) {
            QCOMPARE(dekodiereCp1252(bytes), text);
        }
    }

    // A file may contain any byte, and loading and saving must not change it. All 256 values
    // therefore go to text and back, one character for each byte.
    void cp1252JedesByteUeberlebt() {
        QByteArray alle;
        for (int b = 0; b < 256; ++b) {
            alle.append(static_cast<char>(b));
        }
        const QString text = dekodiereCp1252(alle);
        QCOMPARE(text.size(), 256);
        QCOMPARE(text.at(0x80), QChar(0x20AC));
        // 0x81 has no character in Windows-1252. It becomes the control character of the same
        // number instead of a replacement character, so it can be turned back into the same byte.
        QCOMPARE(text.at(0x81), QChar(0x81));
        QCOMPARE(kodiereCp1252(text), alle);
    }
};

// Runs the tests without a graphical application, so no display is needed. The .moc file is
// included after the class because Q_OBJECT is used here in a source file and not in a header.
QTEST_GUILESS_MAIN(TestSavegame)
#include "test_savegame.moc"
