// The chain's history: a ring of ten years, its file beside the savegame in
// the documented format, refused whole when anything in it is wrong, written
// like the savegame (never through a link), and missing without a word; and
// the charts made of it: the last 24 months, for the chain or one branch.
#include "gastrolux/model/verlauf.h"
#include "gastrolux/model/verlaufansicht.h"
#include "gastrolux/model/verlaufdatei.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

using namespace gastrolux;

namespace {

// Checks the monthly history from its ring buffer through its text file to the charts drawn from
// it. monat() and zweiMonate() supply known months; the file tests encode them, decode them again,
// damage the text line by line and save it in temporary folders. A refused text must leave the
// target history as it was, whereas loading beside a savegame empties it when the history file is
// absent or broken. The chart tests put months straight into a game state and check which of them
// are shown, where gaps appear and how the axis marks are rounded.
VerlaufMonat monat(int jahr, int mon, double geld) {
    VerlaufMonat m;
    m.monat = QDate(jahr, mon, 1);
    m.geld = geld;
    m.einnahmen = 2503.5;
    m.kosten = 1203;
    m.ergebnis = 1300.25;
    m.gaeste = 845;
    m.zufriedenheit = 62.75;
    // Each branch gives revenue, costs, guests and satisfaction, in that order. The two add up to
    // the chain's figures above: 1800.5 + 703 = 2503.5, 900 + 303 = 1203 and 600 + 245 = 845.
    m.filialen = {{1800.5, 900, 600, 70.5}, {703, 303, 245, kKeineZufriedenheit}};
    return m;
}

// The reference history for the file tests. The first month has two branches, one of them without
// a satisfaction value; the second has negative money, no satisfaction and no branches, so both
// ends of the format are covered.
Verlauf zweiMonate() {
    Verlauf v;
    v.anhaengen(monat(2000, 3, 6000));
    VerlaufMonat leer = monat(2000, 4, -120.5);
    leer.zufriedenheit = kKeineZufriedenheit;
    leer.filialen.clear();
    v.anhaengen(leer);
    return v;
}

// A file that cannot be opened reads as empty, which then fails the comparison with the expected
// content.
QByteArray lies(const QString& pfad) {
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void schreibe(const QString& pfad, const QByteArray& inhalt) {
    QFile f(pfad);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(inhalt);
}

}  // namespace

class TestVerlauf : public QObject {
    Q_OBJECT

private slots:
    void zehnJahreImRing() {
        Verlauf v;
        for (int i = 0; i < Verlauf::kMaxMonate + 10; ++i) {
            // The money equals the running number, so it tells which months survived. The last i
            // is 129, giving 2000 + 10 and month 1 + 9, October 2010.
            v.anhaengen(monat(2000 + i / 12, 1 + i % 12, i));
        }
        QCOMPARE(int(v.monate().size()), Verlauf::kMaxMonate);
        QCOMPARE(v.monate().front().geld, 10.0);  // the ten oldest went
        QCOMPARE(v.monate().back().monat, QDate(2010, 10, 1));
    }

    void dateiformat() {
        // Each month line states how many branch lines follow, and these are numbered from 0.
        // Decimals take a comma, a missing satisfaction is written as -1, and "Ende" closes the
        // file.
        const QByteArray erwartet =
            "Gastrolux-Verlauf 1\r\n"
            "Monat 2000-03 Geld 6000 Einnahmen 2503,5 Kosten 1203 Ergebnis 1300,25 Gaeste 845 "
            "Zufriedenheit 62,75 Filialen 2\r\n"
            "Filiale 0 Einnahmen 1800,5 Kosten 900 Gaeste 600 Zufriedenheit 70,5\r\n"
            "Filiale 1 Einnahmen 703 Kosten 303 Gaeste 245 Zufriedenheit -1\r\n"
            "Monat 2000-04 Geld -120,5 Einnahmen 2503,5 Kosten 1203 Ergebnis 1300,25 Gaeste 845 "
            "Zufriedenheit -1 Filialen 0\r\n"
            "Ende\r\n";
        QCOMPARE(verlauf::kodiere(zweiMonate()), erwartet);
        Verlauf zurueck;
        QCOMPARE(verlauf::dekodiere(erwartet, QStringLiteral("x.verlauf"), zurueck), std::nullopt);
        QVERIFY(zurueck == zweiMonate());
        // Line ends of another system read the same.
        QByteArray lf = erwartet;
        lf.replace("\r\n", "\n");
        Verlauf auchZurueck;
        QCOMPARE(verlauf::dekodiere(lf, QStringLiteral("x.verlauf"), auchZurueck), std::nullopt);
        QVERIFY(auchZurueck == zweiMonate());
    }

    void abgelehnt_data() {
        QTest::addColumn<QByteArray>("inhalt");
        QTest::addColumn<QString>("grund");
        const QByteArray gut = verlauf::kodiere(zweiMonate());
        // Works on a copy and replaces every occurrence, so the text searched for must appear only
        // once in the file. The space at the end of "Filiale 1 " belongs to that.
        auto ersetzt = [&](const char* alt, const char* neu) {
            return QByteArray(gut).replace(alt, neu);
        };
        QTest::newRow("keine Verlaufsdatei")
            << QByteArray("ENDOFFILE\r\n")
            << u"Die Datei ist keine Verlaufsdatei des Gastrolux."_qs;
        QTest::newRow("spaetere Fassung") << ersetzt("Verlauf 1", "Verlauf 2")
                                          << u"Die Datei hat die Fassung 2, dieses Spiel liest bis "
                                             u"Fassung 1."_qs;
        QTest::newRow("ohne Ende")
            << ersetzt("Ende\r\n", "") << u"Die Datei endet vor der Zeile „Ende“."_qs;
        QTest::newRow("keine Zahl")
            << ersetzt("Geld 6000", "Geld viel") << u"Zeile 2 ist nicht zu lesen."_qs;
        // A number parser may accept "inf", so infinity needs its own refusal.
        QTest::newRow("unendlich")
            << ersetzt("Geld 6000", "Geld inf") << u"Zeile 2 ist nicht zu lesen."_qs;
        QTest::newRow("Filiale fehlt")
            << ersetzt("Filialen 2", "Filialen 3") << u"Zeile 5 ist nicht zu lesen."_qs;
        QTest::newRow("Filialen falsch gezählt")
            << ersetzt("Filiale 1 ", "Filiale 7 ") << u"Zeile 4 ist nicht zu lesen."_qs;
        QTest::newRow("mehr Filialen als Plätze")
            << ersetzt("Filialen 0", "Filialen 101") << u"Zeile 5 ist nicht zu lesen."_qs;
        QTest::newRow("kein Monat")
            << ersetzt("2000-04", "2000-13") << u"Zeile 5 ist nicht zu lesen."_qs;
    }
    void abgelehnt() {
        QFETCH(QByteArray, inhalt);
        QFETCH(QString, grund);
        Verlauf v;
        // A month that is not in the input, so that a partial read or a cleared history would show
        // in the comparison with vorher.
        v.anhaengen(monat(1999, 1, 1));
        const Verlauf vorher = v;
        QCOMPARE(verlauf::dekodiere(inhalt, QStringLiteral("Mai.verlauf"), v),
                 u"Der Verlauf „Mai.verlauf“ wird nicht gezeigt: "_qs + grund);
        QVERIFY(v == vorher);
    }

    void nebenDemSpielstand() {
        QTemporaryDir ordner;
        QString fehler;
        QVERIFY2(verlauf::speichere(zweiMonate(), ordner.path(), QStringLiteral("Mai"), fehler),
                 qPrintable(fehler));
        // Hidden files are listed as well, so a temporary file left behind by the save would be
        // noticed.
        QCOMPARE(QDir(ordner.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{u"Mai.verlauf"_qs});
        Verlauf v;
        v.anhaengen(monat(1999, 1, 1));
        // No such savegame exists in the folder; the path only serves to find the history with the
        // same base name.
        const QString sav = ordner.filePath(QStringLiteral("Mai.sav"));
        QCOMPARE(verlauf::ladeNeben(sav, v), std::nullopt);
        QVERIFY(v == zweiMonate());

        // An older game without a history: empty, and nothing to say.
        QCOMPARE(verlauf::ladeNeben(ordner.filePath(QStringLiteral("Alt.sav")), v), std::nullopt);
        QVERIFY(v.leer());

        // A broken one: empty as well, with the reason for the status line.
        schreibe(ordner.filePath(QStringLiteral("Kaputt.verlauf")), "Gastrolux-Verlauf 1\r\n");
        // Filled again because the step before left it empty; otherwise the check for an empty
        // history would prove nothing.
        v = zweiMonate();
        QCOMPARE(verlauf::ladeNeben(ordner.filePath(QStringLiteral("Kaputt.sav")), v),
                 u"Der Verlauf „Kaputt.verlauf“ wird nicht gezeigt: Die Datei endet vor der "
                 u"Zeile „Ende“."_qs);
        QVERIFY(v.leer());
        // A folder with the right name exists but is no regular file, so it gets a message, unlike
        // a history that is simply absent.
        QVERIFY(QDir(ordner.path()).mkdir(QStringLiteral("Ordner.verlauf")));
        QCOMPARE(verlauf::ladeNeben(ordner.filePath(QStringLiteral("Ordner.sav")), v),
                 u"Der Verlauf „Ordner.verlauf“ wird nicht gezeigt: Es ist keine gewöhnliche "
                 u"Datei."_qs);
    }

    void ansichtDerLetztenMonate() {
        // 30 months; the second branch opens in the 20th.
        auto s = makeGameState();
        // The number is the index of the last branch, so 1 means the two branches named below.
        s->FilialenAnzahl = 1;
        s->Filialen[0].Name = QStringLiteral("Zur Linde");
        s->Filialen[1].Name = QStringLiteral("Zur Post");
        for (int i = 0; i < 30; ++i) {
            // The shift by 2 starts the series in March 2000: i = 0 gives month 3, and i = 29
            // gives 31 / 12 = 2 and 31 % 12 = 7, August 2002.
            VerlaufMonat m = monat(2000 + (i + 2) / 12, 1 + (i + 2) % 12, 1000.0 * i);
            if (i < 19) {
                m.filialen.resize(1);
            }
            s->verlauf.anhaengen(m);
        }
        // The second argument is a position in auswahl: 0 is the chain, 1 and 2 are the branches
        // in their order.
        const VerlaufAnsicht kette = verlaufAnsicht(*s, 0);
        QCOMPARE(kette.ueberschrift, u"Verlauf der Kette"_qs);
        QCOMPARE(kette.auswahl, (QStringList{u"Kette"_qs, u"Zur Linde"_qs, u"Zur Post"_qs}));
        QCOMPARE(kette.monate.size(), kVerlaufMonate);
        // From September 2000.
        QCOMPARE(kette.monate.mid(0, 6),
                 (QStringList{u"Sep"_qs, u"Okt"_qs, u"Nov"_qs, u"Dez"_qs, u"Jan"_qs, u"Feb"_qs}));
        QCOMPARE(kette.monatsNummern.front(), 9);
        // Positions 3 and 4 are December and January, where the year changes.
        QCOMPARE(kette.jahre.mid(3, 2), (QStringList{u"2000"_qs, u"2001"_qs}));
        QCOMPARE(kette.tafeln.size(), size_t(4));
        // Of 30 months the last 24 are shown, so the view starts at i = 6 with 6000 and ends at i
        // = 29 with 29000.
        QCOMPARE(kette.tafeln[0].reihen[0].werte.front(), 6000.0);
        QCOMPARE(kette.tafeln[0].reihen[0].werte.back(), 29000.0);
        QVERIFY(kette.leer.isEmpty());

        const VerlaufAnsicht post = verlaufAnsicht(*s, 2);
        QCOMPARE(post.ueberschrift, u"Verlauf der Filiale „Zur Post“"_qs);
        // Money is kept for the chain only, so this chart stays the chain's even in the view of
        // one branch.
        QCOMPARE(post.tafeln[0].titel, u"Geld der Kette"_qs);
        const std::vector<double>& gaeste = post.tafeln[2].reihen[0].werte;
        QCOMPARE(gaeste.size(), size_t(24));
        // Months 7..18 of the view lie before the branch opened.
        QVERIFY(std::isnan(gaeste[12]));
        // The branch opens at i = 19, which is position 19 - 6 = 13 in the view; the position
        // before it is still a gap.
        QCOMPARE(gaeste[13], 245.0);
        const std::vector<double>& ergebnis = post.tafeln[1].reihen[2].werte;
        QCOMPARE(post.tafeln[1].reihen[2].name, u"Ergebnis vor Steuern"_qs);
        // A branch has no stored result; it is its revenue less its costs, here 400.
        QCOMPARE(ergebnis[13], 703.0 - 303.0);
        // A closed month has no satisfaction to draw.
        QVERIFY(std::isnan(post.tafeln[3].reihen[0].werte[13]));

        s->verlauf.leeren();
        // With no months at all the view carries a text to show instead of charts.
        QVERIFY(!verlaufAnsicht(*s, 0).leer.isEmpty());
    }

    void achsenMarken_data() {
        QTest::addColumn<double>("min");
        QTest::addColumn<double>("max");
        QTest::addColumn<QStringList>("texte");
        // Steps of 1000 reach past both ends: -1203 goes down to -2000 and 2503.5 up to 3000, with
        // 0 as a mark of its own.
        QTest::newRow("Ergebnis um 0")
            << -1203.0 << 2503.5
            << QStringList{"-2 Tsd. $", "-1 Tsd. $", "0 $", "1 Tsd. $", "2 Tsd. $", "3 Tsd. $"};
        QTest::newRow("Geld in Millionen")
            << 1.2e6 << 3.9e6 << QStringList{"1 Mio. $", "2 Mio. $", "3 Mio. $", "4 Mio. $"};
        QTest::newRow("kleine Beträge")
            << 0.0 << 70.0 << QStringList{"0 $", "20 $", "40 $", "60 $", "80 $"};
        // A range of zero width would give no step, so it is widened around the value, which stays
        // in the middle.
        QTest::newRow("ein einziger Wert")
            << 6000.0 << 6000.0
            << QStringList{"2 Tsd. $", "4 Tsd. $", "6 Tsd. $", "8 Tsd. $", "10 Tsd. $"};
    }
    void achsenMarken() {
        QFETCH(double, min);
        QFETCH(double, max);
        QFETCH(QStringList, texte);
        // verlaufMarken changes min and max to the ends of the axis, so the values from the row
        // are kept for the comparison.
        const double vorMin = min;
        const double vorMax = max;
        QStringList t;
        for (const VerlaufMarke& m : verlaufMarken(min, max, QStringLiteral("$"))) {
            t << m.text;
        }
        QCOMPARE(t, texte);
        QVERIFY(min <= vorMin && max >= vorMax);  // the range holds every value
    }

    void nieDurchEinenLink() {
        // A link planted where the history goes is replaced, and what it
        // pointed to stays as it was.
        QTemporaryDir ordner;
        // The target lies in a folder of its own, so only writing through the link could reach it.
        QTemporaryDir anderswo;
        const QString ziel = anderswo.filePath(QStringLiteral("wichtig.txt"));
        schreibe(ziel, "bleibt");
        QVERIFY(QFile::link(ziel, ordner.filePath(QStringLiteral("Mai.verlauf"))));
        QString fehler;
        QVERIFY2(verlauf::speichere(zweiMonate(), ordner.path(), QStringLiteral("Mai"), fehler),
                 qPrintable(fehler));
        QCOMPARE(lies(ziel), QByteArray("bleibt"));
        const QFileInfo neu(ordner.filePath(QStringLiteral("Mai.verlauf")));
        // Together with the content check below this shows that a regular file took the link's
        // place, not merely that the target was spared.
        QVERIFY(!neu.isSymLink());
        QCOMPARE(lies(neu.filePath()), verlauf::kodiere(zweiMonate()));
    }
};

QTEST_GUILESS_MAIN(TestVerlauf)
#include "test_verlauf.moc"
