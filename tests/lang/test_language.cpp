// Which language a run shows: the command line first, then the player's
// setting, then the desktop's list; German when none of them names a
// language the game speaks. And the data files chosen for the language.
#include "gastrolux/lang/sprache.h"

#include <QLocale>
#include <QtTest>

using namespace gastrolux;

// The table rows give waehleSprache its three sources in order of rank, and the plain tests call
// the parsing and installing functions directly. An installed language is state of the whole
// process, so the tests that install one rely on Qt Test running the slots in the order they are
// declared.
class TestLanguage : public QObject {
    Q_OBJECT

private slots:
    void choosesTheLanguage_data() {
        QTest::addColumn<QStringList>("argumente");
        QTest::addColumn<QString>("einstellung");
        QTest::addColumn<QStringList>("desktop");
        QTest::addColumn<bool>("englisch");
        const QStringList programm{QStringLiteral("Gastrolux")};
        const QStringList deutsch{QStringLiteral("de-DE")};
        const QStringList englisch{QStringLiteral("en-US"), QStringLiteral("en")};
        QTest::newRow("German desktop") << programm << QString() << deutsch << false;
        QTest::newRow("English desktop") << programm << QString() << englisch << true;
        // French is passed over and en-GB comes before de, so the result is English: the order of
        // the list decides, not the mere presence of German.
        QTest::newRow("first language the game speaks")
            << programm << QString()
            << QStringList{QStringLiteral("fr-FR"), QStringLiteral("en-GB"), QStringLiteral("de")}
            << true;
        QTest::newRow("no language the game speaks")
            << programm << QString() << QStringList{QStringLiteral("fr-FR")} << false;
        QTest::newRow("empty list") << programm << QString() << QStringList{} << false;
        QTest::newRow("setting over the desktop")
            << programm << QStringLiteral("de") << englisch << false;
        QTest::newRow("empty setting follows the desktop")
            << programm << QString() << englisch << true;
        // An unknown setting counts like none at all; it neither fails nor forces German, which
        // would show here as false.
        QTest::newRow("unknown setting follows the desktop")
            << programm << QStringLiteral("fr") << englisch << true;
        QTest::newRow("--sprache over the setting")
            << QStringList{QStringLiteral("Gastrolux"), QStringLiteral("--sprache"),
                           QStringLiteral("en")}
            << QStringLiteral("de") << deutsch << true;
        QTest::newRow("--sprache= form")
            << QStringList{QStringLiteral("Gastrolux"), QStringLiteral("--sprache=de")}
            << QStringLiteral("en") << englisch << false;
        // The switch is the last argument, so there is no value to read. The choice drops to the
        // setting "en", which still beats the German desktop.
        QTest::newRow("--sprache without a value")
            << QStringList{QStringLiteral("Gastrolux"), QStringLiteral("--sprache")}
            << QStringLiteral("en") << deutsch << true;
        // An unknown value drops through as well: with no setting stored, the English desktop
        // decides.
        QTest::newRow("--sprache of a language the game lacks")
            << QStringList{QStringLiteral("Gastrolux"), QStringLiteral("--sprache"),
                           QStringLiteral("fr")}
            << QString() << englisch << true;
    }
    void choosesTheLanguage() {
        QFETCH(QStringList, argumente);
        QFETCH(QString, einstellung);
        QFETCH(QStringList, desktop);
        QFETCH(bool, englisch);
        QCOMPARE(waehleSprache(argumente, einstellung, desktop),
                 englisch ? Sprache::Englisch : Sprache::Deutsch);
    }

    // LANG=C names no language: the desktop's list then holds no language the
    // game speaks, and the game stays German.
    void langCIsGerman() {
        const QLocale c(QLocale::C);
        QCOMPARE(desktopSprache(c.uiLanguages()), Sprache::Deutsch);
        // The empty result is not the same as German: it says that the name decides nothing, so a
        // caller can go on to its next source.
        QCOMPARE(spracheAus(QStringLiteral("C")), std::nullopt);
        // Both the POSIX form with underscore and character set and the form with a hyphen are
        // understood; region and suffix do not matter.
        QCOMPARE(spracheAus(QStringLiteral("en_US.UTF-8")), std::optional(Sprache::Englisch));
        QCOMPARE(spracheAus(QStringLiteral("de-AT")), std::optional(Sprache::Deutsch));
    }

    void dataFilesFollowTheLanguage() {
        // German needs no translation file, so installing it succeeds without a folder.
        QVERIFY(installiereSprache(Sprache::Deutsch, QString()));
        QCOMPARE(sprachDatei(QStringLiteral("hilfe/hilfe.rtf")), QStringLiteral("hilfe/hilfe.rtf"));
        // The English translation must lie beside the test program, otherwise this step fails.
        QVERIFY(installiereSprache(Sprache::Englisch, QCoreApplication::applicationDirPath()));
        QCOMPARE(aktuelleSprache(), Sprache::Englisch);
        QCOMPARE(sprachDatei(QStringLiteral("hilfe/hilfe.rtf")),
                 QStringLiteral("hilfe/hilfe_en.rtf"));
        // The suffix goes before the extension of the file name alone. The dot in the folder a.b
        // is no extension, so _en lands at the very end.
        QCOMPARE(sprachDatei(QStringLiteral("res/a.b/monat")), QStringLiteral("res/a.b/monat_en"));
        // Back to German, because the next test expects German after its failed installation.
        QVERIFY(installiereSprache(Sprache::Deutsch, QString()));
        QCOMPARE(aktuelleSprache(), Sprache::Deutsch);
    }

    // A folder without the translation leaves the game German.
    void missingTranslationStaysGerman() {
        QVERIFY(!installiereSprache(Sprache::Englisch, QStringLiteral("/nonexistent")));
        QCOMPARE(aktuelleSprache(), Sprache::Deutsch);
        // Without a translation Qt returns the source text, and the source texts are German.
        QCOMPARE(QCoreApplication::translate("UhrTexte", "Januar"), QStringLiteral("Januar"));
    }
};

QTEST_GUILESS_MAIN(TestLanguage)
#include "test_language.moc"
