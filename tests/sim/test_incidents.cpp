// Daily incidents (gate, draws, the six cases) and the month's overload checks.
#include "gastrolux/sim/incidents.h"
#include "support/builders.h"
#include "support/testsupport.h"

#include <QtTest>

using namespace gastrolux;
using namespace gastrolux::test;

namespace {

/// Branches "Adler", "Bär", "Crown" with revenue except "Bär".
std::unique_ptr<GameState> dreiFilialen(double geld) {
    // Slot order matters here: "Adler" is 0, "Bär" 1 and "Crown" 2, so a scripted draw of 2 out of
    // 3 lands on "Crown". neueFiliale hands back the new branch, which lets each line set the
    // revenue in place.
    auto s = leeresSpiel(geld);
    neueFiliale(*s, QStringLiteral("Adler"), 0, 659).Umsatz = 4000;
    // Zero revenue makes this branch ineligible, so drawing it forces a further draw.
    neueFiliale(*s, QStringLiteral("Bär"), 0, 300).Umsatz = 0;
    neueFiliale(*s, QStringLiteral("Crown"), 0, 659).Umsatz = 1200;
    return s;
}

}  // namespace

// Each test scripts the random draws, lets a RecordingHost collect the messages, and then compares
// messages, money and customers. The number of draws is checked too, because it shows how far the
// incident code got before it stopped.
class TestIncidents : public QObject {
    Q_OBJECT

private slots:
    void tor_data() {
        QTest::addColumn<double>("geld");
        QTest::addColumn<int>("umsatz0");
        QTest::addColumn<bool>("filiale");
        QTest::addColumn<int>("ziehungen");
        // The money limit is exclusive. At exactly 1500 nothing is drawn, while one cent more
        // gives two draws, one for the incident and one for the branch.
        QTest::newRow("1500 $ exactly") << 1500.0 << 4000 << true << 0;
        QTest::newRow("1500.01 $") << 1500.01 << 4000 << true << 2;
        // Plenty of money does not help here: with no revenue in branch 0 the gate stays shut
        // before the first draw.
        QTest::newRow("branch 0 without revenue") << 9000.0 << 0 << true << 0;
        QTest::newRow("no branch") << 9000.0 << 4000 << false << 0;
    }
    void tor() {
        QFETCH(double, geld);
        QFETCH(int, umsatz0);
        QFETCH(bool, filiale);
        QFETCH(int, ziehungen);
        auto s = leeresSpiel(geld);
        if (filiale) {
            neueFiliale(*s, QStringLiteral("Adler")).Umsatz = static_cast<int16_t>(umsatz0);
        } else {
            // Slot 0 holds revenue of 4000 although no branch is counted. A gate that looked at
            // the slot alone would open in the "no branch" row.
            s->Filialen[0].Umsatz = static_cast<int16_t>(umsatz0);  // a stale slot
        }
        // The first value makes the incident draw come out as 1 of 500, the second picks the only
        // branch. Rows with a shut gate must leave both unused.
        ScriptedRandom rnd{ScriptedRandom::fuer(1, 500), 0.0f};
        RecordingHost host;
        taeglicherVorfall(*s, host, rnd);
        QCOMPARE(rnd.gezogen(), ziehungen);
        // Incident 1 has a message, so an open gate must yield exactly one and a shut gate none.
        QCOMPARE(host.meldungen.size(), ziehungen > 0 ? 1 : 0);
    }

    // r first, then branches until one has revenue; the message is on screen
    // before the effect is applied.
    void faelle_data() {
        QTest::addColumn<int>("r");
        QTest::addColumn<double>("geld");
        QTest::addColumn<double>("geldDanach");
        QTest::addColumn<int>("kundenDanach");  // of "Crown", which starts at 659
        QTest::addColumn<QString>("text");
        const QString q = QStringLiteral("\"");
        // The fine comes straight off the money: 1600 - 1000 = 600. The customers stay at 659.
        QTest::newRow("1 Sakko") << 1 << 1600.0 << 600.0 << 659
                                 << QStringLiteral("Ihre Bedienung der Filiale ") + q + "Crown" +
                                        q +
                                        QStringLiteral(
                                            " ist zufällig ausgerutscht und hat einem Gast "
                                            "den teuren Sakko verschmutzt. Sie müssen "
                                            "1000$ Strafe zahlen!");
        // Costs are not capped by what the player owns: 1600 - 2000 leaves -400.
        QTest::newRow("2 Herd") << 2 << 1600.0 << -400.0 << 659
                                << QStringLiteral("Ihr Koch in der Filiale ") + q + "Crown" + q +
                                       QStringLiteral(" hat ") + q + "aus versehen" + q +
                                       QStringLiteral(
                                           " eine Flasche Spiritus über dem heißem Herd "
                                           "ausgelehrt. Der Spiritus hat sich entzündet "
                                           "und den Herd zerstört. Sie müssen sich für "
                                           "2000$ einen neuen Herd kaufen!");
        // Two effects at once: 1000 comes off the money, with the 50 cents kept, and the customers
        // fall by 32 from 659 to 627.
        QTest::newRow("3 vergiftet")
            << 3 << 1600.5 << 600.5 << 627
            << QStringLiteral("Ein Essen in der Filiale ") + q + "Crown" + q +
                   QStringLiteral(
                       " war vergiftet! Der betroffene Gast war "
                       "eine Woche im Krankenhaus und die halbe "
                       "Stadt spricht von dem Vorfall.");
        QTest::newRow("4 Kaution")
            << 4 << 5000.0 << 4000.0 << 659
            << QStringLiteral("Ein Angestellter der Filiale ") + q + "Crown" + q +
                   QStringLiteral(
                       " hatte eine kleine Schlägerei. Sie "
                       "müssen eine Kaution von 1000$ zahlen "
                       "um ihn aus dem Knast zu holen!");
        // Praise costs nothing and adds 150 customers, 659 + 150 = 809. This message names no
        // branch, yet the customers go to the drawn one.
        QTest::newRow("5 Bürgermeister")
            << 5 << 5000.0 << 5000.0 << 809
            << QStringLiteral(
                   "Der Bürgermeister der Stadt war in ihrem Restaurant zu Gast. Er hat "
                   "ihre Kochkünste sehr gelobt. Dies hat die Öffentlichkeit positiv "
                   "beeinflusst.");
        // The draw runs from 0 to 499 and incidents sit at 1 to 6, so these rows take the lowest
        // value, the first one past the cases and the highest.
        QTest::newRow("0 nothing") << 0 << 5000.0 << 5000.0 << 659 << QString();
        QTest::newRow("7 nothing") << 7 << 5000.0 << 5000.0 << 659 << QString();
        QTest::newRow("499 nothing") << 499 << 5000.0 << 5000.0 << 659 << QString();
    }
    void faelle() {
        QFETCH(int, r);
        QFETCH(double, geld);
        QFETCH(double, geldDanach);
        QFETCH(int, kundenDanach);
        QFETCH(QString, text);
        auto s = dreiFilialen(geld);
        // "Bär" has no revenue and is skipped, then "Crown" is taken.
        ScriptedRandom rnd{ScriptedRandom::fuer(r, 500), ScriptedRandom::fuer(1, 3),
                           ScriptedRandom::fuer(2, 3)};
        RecordingHost host;
        // The hook runs while the message is being shown, so it must still see the old money and
        // customers. A failed QCOMPARE in it leaves only the lambda, but the test is marked as
        // failed all the same.
        host.beiMeldung = [&](const QString&) {
            QCOMPARE(s->geld(), geld);
            QCOMPARE(int(s->Filialen[2].Kunden), 659);
        };
        taeglicherVorfall(*s, host, rnd);
        // One draw for r and two for the branch, in the "nothing" rows as well: the branch is
        // chosen before it is known whether r has an effect.
        QCOMPARE(rnd.gezogen(), 3);
        // Comparing the whole list also catches a second, unexpected message.
        QCOMPARE(host.meldungen, text.isEmpty() ? QStringList{} : QStringList{text});
        QCOMPARE(s->geld(), geldDanach);
        QCOMPARE(int(s->Filialen[2].Kunden), kundenDanach);
        // "Adler" has revenue too, so this would show an effect applied to the wrong branch.
        QCOMPARE(int(s->Filialen[0].Kunden), 659);
    }

    // Incident 6 judges the branch by its ZufPreise value. Low values win praise and 150 more
    // customers, the middle range does nothing, and a high value costs 100 customers (659 to 559).
    // From these rows the limits lie between 40 and 50 and between 80 and 99.
    void restauranttest_data() {
        QTest::addColumn<double>("zufPreise");
        QTest::addColumn<int>("kundenDanach");
        QTest::addColumn<QString>("ende");  // empty: no message
        const QString schlecht = QStringLiteral(" zum schlechtesten Restaurant der Stadt ernannt.");
        const QString gut = QStringLiteral(
            " zum besten Restaurant der Stadt ernannt. Die Öffentlichkeit freut sich bei ihnen zu "
            "speisen.");
        // A value as small as 1.9 is taken as it stands and lands in the praised range, just like
        // 40.
        QTest::newRow("markup 1.9 after a settlement") << 1.9 << 809 << gut;
        QTest::newRow("overview score 99") << 99.0 << 559 << schlecht;
        QTest::newRow("score 80") << 80.0 << 659 << QString();
        QTest::newRow("score 65") << 65.0 << 659 << QString();
        QTest::newRow("score 50") << 50.0 << 659 << QString();
        QTest::newRow("score 40") << 40.0 << 809 << gut;
    }
    void restauranttest() {
        QFETCH(double, zufPreise);
        QFETCH(int, kundenDanach);
        QFETCH(QString, ende);
        auto s = dreiFilialen(5000);
        s->ZufPreise[0] = 99;  // only the chosen branch's value counts
        s->ZufPreise[2] = zufPreise;
        // "Crown" is hit by the first branch draw, so two scripted values are enough.
        ScriptedRandom rnd{ScriptedRandom::fuer(6, 500), ScriptedRandom::fuer(2, 3)};
        RecordingHost host;
        taeglicherVorfall(*s, host, rnd);
        if (ende.isEmpty()) {
            QVERIFY(host.meldungen.isEmpty());
        } else {
            QCOMPARE(host.meldungen,
                     QStringList{QStringLiteral("Das Restaurant \"Crown\" wurde von der \"Stiftung "
                                                "Restauranttest\"") +
                                 ende});
        }
        QCOMPARE(int(s->Filialen[2].Kunden), kundenDanach);
        // Neither verdict touches the money.
        QCOMPARE(s->geld(), 5000.0);
    }

    // Adding the 150 customers of incident 5 to 32700 would give 32850, beyond the 32767 that 16
    // bits can hold. The increase is then dropped as a whole, not cut to the maximum, and the
    // message still appears.
    void kundenBleiben16Bit() {
        auto s = dreiFilialen(5000);
        s->Filialen[2].Kunden = 32700;
        ScriptedRandom rnd{ScriptedRandom::fuer(5, 500), ScriptedRandom::fuer(2, 3)};
        RecordingHost host;
        taeglicherVorfall(*s, host, rnd);
        QCOMPARE(host.meldungen.size(), 1);
        QCOMPARE(int(s->Filialen[2].Kunden), 32700);
    }

    // G guests against nA Aushilfen, nS waiters, nK cooks. Rows list the
    // groups found overloaded, in their order (A, S, K).
    void ueberlastung_data() {
        // The rows sit on both sides of each group's limit per head: 1000 guests for an Aushilfe,
        // 1400 for a waiter, 1200 for a cook. Reaching the limit is still fine, one guest more is
        // not.
        QTest::addColumn<int>("gaeste");
        QTest::addColumn<int>("nA");
        QTest::addColumn<int>("nS");
        QTest::addColumn<int>("nK");
        QTest::addColumn<QString>("ueberlastet");
        QTest::newRow("1000 guests, one of each") << 1000 << 1 << 1 << 1 << "";
        QTest::newRow("1001 guests, one of each") << 1001 << 1 << 1 << 1 << "A";
        QTest::newRow("2800 guests, two waiters") << 2800 << 3 << 2 << 3 << "";
        // Two waiters cover 2 * 1400 = 2800 guests. The three helpers (3000) and three cooks
        // (3600) keep the other groups below their limits, so S is reported alone.
        QTest::newRow("2801 guests, two waiters") << 2801 << 3 << 2 << 3 << "S";
        QTest::newRow("1201 guests, one cook") << 1201 << 2 << 1 << 1 << "K";
        // An empty group counts as overloaded even with no guests. A plain comparison of 0 guests
        // with 0 * 1200 would not report it.
        QTest::newRow("closed branch without cook") << 0 << 1 << 1 << 0 << "K";
        QTest::newRow("nobody at all") << 0 << 0 << 0 << 0 << "ASK";
    }
    void ueberlastung() {
        QFETCH(int, gaeste);
        QFETCH(int, nA);
        QFETCH(int, nS);
        QFETCH(int, nK);
        QFETCH(QString, ueberlastet);
        auto s = leeresSpiel();
        // The first branch is fully staffed and quiet: only the second counts.
        Filiale& ruhig = neueFiliale(*s, QStringLiteral("Ruhig"));
        // Without its basic staff this branch would be reported as well and would use up scripted
        // draws meant for "Voll".
        stammpersonal(ruhig);
        Filiale& f = neueFiliale(*s, QStringLiteral("Voll"));
        f.GaesteMonat = static_cast<int16_t>(gaeste);
        // Staff are hired as cooks, waiters, helpers, the reverse of the expected report order.
        // The order A, S, K therefore has to come from the check itself.
        for (int j = 0; j < nK; ++j)
            stelleAn(f, QStringLiteral("Koch"), 50, 50);
        for (int j = 0; j < nS; ++j)
            stelleAn(f, QStringLiteral("Service"), 50, 50);
        for (int j = 0; j < nA; ++j)
            stelleAn(f, QStringLiteral("Aushilfe"), 50, 50);

        // Alternate complaint (2) and warning (0) per overloaded group.
        ScriptedRandom rnd{ScriptedRandom::fuer(2, 3), ScriptedRandom::fuer(0, 3),
                           ScriptedRandom::fuer(2, 3)};
        RecordingHost host;
        pruefeUeberlastung(*s, host, rnd);
        // There is one draw for each overloaded group and none for the others, so draws and
        // messages both equal the length of the letter string.
        QCOMPARE(rnd.gezogen(), ueberlastet.size());
        QCOMPARE(host.meldungen.size(), ueberlastet.size());

        // Each letter maps to two texts, the complaint first and the warning second. All of them
        // name "Voll", so a message about the quiet branch cannot match.
        const QHash<QChar, QStringList> texte{
            {'A',
             {QStringLiteral("Gäste haben sich über die mangelnde Hygiene in der Filiale \"Voll\" "
                             "beschwert. Dies ist auf die Überlastung der Aushilfen "
                             "zurückzuführen. Sie sollten weitere Aushilfen anstellen!"),
              QStringLiteral("Die Aushilfen bei Filiale \"Voll\" sind überlastet. Sie sollten "
                             "schnell neue Aushilfen anstellen bevor sich Gäste beschweren!")}},
            {'S',
             {QStringLiteral("Gäste haben sich über lange Wartezeiten in der Filiale \"Voll\" "
                             "beschwert. Dies ist auf die Überlastung der Service-Leute "
                             "zurückzuführen. Sie sollten weitere Service-Leuten anstellen!"),
              QStringLiteral("Die Service-Leute bei Filiale \"Voll\" sind überlastet. Sie sollten "
                             "schnell neue Service-Leute anstellen bevor sich Gäste beschweren!")}},
            {'K',
             {QStringLiteral("Gäste haben sich über zu lange Kochzeiten in der Filiale \"Voll\" "
                             "beschwert. Dies ist auf die Überlastung der Köche zurückzuführen. "
                             "Sie sollten weitere Köche anstellen!"),
              QStringLiteral("Die Köche bei Filiale \"Voll\" sind überlastet. Sie sollten schnell "
                             "neue Köche anstellen bevor sich Gäste beschweren!")}},
        };
        for (int k = 0; k < ueberlastet.size(); ++k) {
            // The parity follows the scripted draws 2, 0, 2. In the "ASK" row the helpers get a
            // complaint, the waiters a warning and the cooks a complaint.
            const bool klage = k % 2 == 0;
            QCOMPARE(host.meldungen[k], texte[ueberlastet[k]][klage ? 0 : 1]);
        }
    }
};

// Runs the tests with a QCoreApplication and no GUI. The .moc include after it is needed because
// the Q_OBJECT class is defined in this .cpp file.
QTEST_GUILESS_MAIN(TestIncidents)
#include "test_incidents.moc"
