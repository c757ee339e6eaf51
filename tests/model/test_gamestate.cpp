// The game state's own rules: program-start values, the money tied to its
// label text, the unset and text values a savegame may bring.
#include "gastrolux/model/gamestate.h"

#include <QtTest>

using namespace gastrolux;

// Each test builds its own state with makeGameState, so the order of the tests does not matter.
// The data-driven ones cover how a value is normalised on its way in; the others cover what is
// kept through rejected input, copying and the savegame's line format.
class TestGameState : public QObject {
    Q_OBJECT

private slots:
    void programmstart() {
        auto s = makeGameState();
        QCOMPARE(s->geld(), 0.0);
        QCOMPARE(s->geldText(), QStringLiteral("0"));
        // Unset is a state of its own, distinct from the number 0, yet sterneStufe() below reads
        // it as level 0.
        QVERIFY(s->Sterne.isUnset());
        QVERIFY(s->AltMoebelAktuell.isUnset());
        QVERIFY(s->AltMoebelFlag.isUnset());
        QCOMPARE(s->sterneStufe(), 0);
        // At program start the count is a plain 0; the new-game setup is what turns it into -1 for
        // "no branch".
        QCOMPARE(s->FilialenAnzahl, 0);
        QCOMPARE(s->KreditSumme, 0.0);
        QCOMPARE(s->AktFiliale, 0);
        QCOMPARE(s->Ansicht, Ansicht::Stadt);
        // The high indices show that the far ends of the arrays start out cleared too.
        QCOMPARE(s->Filialen[99].Kunden, 0);
        QVERIFY(s->Filialen[99].Gerichte[99].Name.isEmpty());
        QCOMPARE(s->Aktien[99].Kurs[999], 0.0);
    }

    void geldGleichtSeinemText_data() {
        QTest::addColumn<double>("gesetzt");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("wert");
        QTest::newRow("Startgeld") << 6000.0 << "6000" << 6000.0;
        QTest::newRow("Dezimalkomma") << 12.5 << "12,5" << 12.5;
        QTest::newRow("negativ") << -1000.25 << "-1000,25" << -1000.25;
        // The binary sum is 0.30000000000000004. Rounded to 15 significant digits it becomes
        // "0,3", and the money then takes the value of that text.
        QTest::newRow("auf 15 Stellen") << 0.1 + 0.2 << "0,3" << 0.3;
        // Seven digits before the comma leave eight after it, which makes the 15.
        QTest::newRow("große Summe")
            << 1234567.891234567891 << "1234567,89123457" << 1234567.89123457;
    }
    void geldGleichtSeinemText() {
        QFETCH(double, gesetzt);
        QFETCH(QString, text);
        QFETCH(double, wert);
        auto s = makeGameState();
        QStringList angezeigt;
        s->setGeldListener([&](const QString& t) { angezeigt << t; });
        s->setGeld(gesetzt);
        QCOMPARE(s->geldText(), text);
        QCOMPARE(s->geld(), wert);
        // The listener hears of one change exactly once, and gets the rounded text rather than the
        // raw number.
        QCOMPARE(angezeigt, QStringList{text});
    }

    void geldTextWirdUebernommen() {
        auto s = makeGameState();
        int meldungen = 0;
        s->setGeldListener([&](const QString&) { ++meldungen; });
        QVERIFY(s->setGeldText(QStringLiteral("12,5")));
        QCOMPARE(s->geld(), 12.5);
        QCOMPARE(s->geldText(), QStringLiteral("12,5"));
        // Text that is no number is refused as a whole: label text and amount keep their last good
        // value, and the listener is not called, so the count below stays at 1.
        QVERIFY(!s->setGeldText(QStringLiteral("zwölf")));
        QCOMPARE(s->geldText(), QStringLiteral("12,5"));
        QCOMPARE(s->geld(), 12.5);
        QCOMPARE(meldungen, 1);
    }

    // A scratch copy must never talk to the money label, and copying a game
    // over a running one must not cut the label off.
    void kopieHatKeinenGeldListener() {
        auto s = makeGameState();
        int beimOriginal = 0;
        s->setGeldListener([&](const QString&) { ++beimOriginal; });
        // The copy constructor leaves the listener behind, so the copy's setGeld goes unheard by
        // the original's label.
        auto kopie = std::make_unique<GameState>(*s);
        kopie->setGeld(1);
        QCOMPARE(beimOriginal, 0);

        *s = *kopie;
        s->setGeld(2);
        // Exactly 1 says two things: the assignment kept the listener of its target, and the
        // assignment itself did not call it.
        QCOMPARE(beimOriginal, 1);
    }

    void sterneStufe_data() {
        QTest::addColumn<DynamicValue>("sterne");
        QTest::addColumn<int>("stufe");
        QTest::newRow("unset") << DynamicValue() << 0;
        QTest::newRow("Zahl 2") << DynamicValue::number(2) << 2;
        // Blanks around the digits are tolerated, as number lines in a savegame carry them.
        QTest::newRow("Text aus dem Spielstand") << DynamicValue::text(QStringLiteral(" 1 ")) << 1;
        QTest::newRow("leerer Text") << DynamicValue::text(QString()) << 0;
        QTest::newRow("Text ohne Zahl") << DynamicValue::text(QStringLiteral("x")) << 0;
    }
    void sterneStufe() {
        QFETCH(DynamicValue, sterne);
        QFETCH(int, stufe);
        auto s = makeGameState();
        s->Sterne = sterne;
        QCOMPARE(s->sterneStufe(), stufe);
    }

    void dynamischeWerteAlsZeile() {
        // A number line has a blank in place of the plus sign and one blank after it: 12.5 gives "
        // 12,5 ", and -1 gives "-1 " because the minus takes the first place.
        QCOMPARE(DynamicValue::number(12.5).toLine(), QStringLiteral(" 12,5 "));
        QCOMPARE(DynamicValue::number(-1).toLine(), QStringLiteral("-1 "));
        QCOMPARE(DynamicValue::number(0).toLine(), QStringLiteral(" 0 "));
        QCOMPARE(DynamicValue().toLine(), QString());
        // The bank hands the rate over as text; it goes back out unchanged.
        QCOMPARE(DynamicValue::text(QStringLiteral("7,8")).toLine(), QStringLiteral("7,8"));
        QCOMPARE(DynamicValue::text(QStringLiteral("7,8")).toNumber(), 7.8);

        QVERIFY(DynamicValue::fromLine(QString()).isUnset());
        const DynamicValue gelesen = DynamicValue::fromLine(QStringLiteral(" 3 "));
        // A line read back stays text even when it looks like a number. That is why it is written
        // out again character for character, while toNumber() still yields 3.
        QCOMPARE(gelesen.kind(), DynamicValue::Kind::Text);
        QCOMPARE(gelesen.toLine(), QStringLiteral(" 3 "));
        QCOMPARE(gelesen.toNumber(), 3.0);
    }

    void nieBearbeiteteSpeisekarteIstLeer() {
        Filiale f;
        // -1 stands for a list never edited. The accessor turns it into 0, so loops over the
        // dishes simply do not run; a count of 3 comes back as 3, not as 4.
        f.GerichtAnzahl = -1;
        QCOMPARE(f.gerichte(), 0);
        f.GerichtAnzahl = 3;
        QCOMPARE(f.gerichte(), 3);
        f.AngestelltenAnzahl = -1;
        QCOMPARE(f.angestellte(), 0);
    }
};

QTEST_GUILESS_MAIN(TestGameState)
#include "test_gamestate.moc"
