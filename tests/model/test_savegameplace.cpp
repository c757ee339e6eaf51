// Where savegames live and the order in which the dialogs list them.
#include "gastrolux/model/savegameplace.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

using namespace gastrolux;

// Checks the order sortiereNamen gives a list of names and the folder spielstandOrdner picks for a
// program folder. The sorting runs from a table of rows, while the folder tests build throwaway
// directories and expect either save/ inside them or a save folder under the application data
// location. initTestCase has to switch QStandardPaths to test mode before that fallback path is
// worked out.
class TestSavegamePlace : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void sortiert_data();
    void sortiert();
    void nebenDemProgramm();
    void ordnerNichtBeschreibbar();
};

void TestSavegamePlace::sortiert_data() {
    QTest::addColumn<QStringList>("namen");
    QTest::addColumn<QStringList>("erwartet");
    QTest::newRow("case does not split a name's place")
        << QStringList{"zoo", "Bilanz", "anfang", "Zebra", "Anker"}
        << QStringList{"anfang", "Anker", "Bilanz", "Zebra", "zoo"};
    QTest::newRow("umlauts beside their vowel, sharp s read as ss")
        << QStringList{"Zander", "Ärger", "Ofen", "Öl", "Anfang", "Strauss", "Straße", "Strom"}
        << QStringList{"Anfang", "Ärger", "Ofen", "Öl", "Straße", "Strauss", "Strom", "Zander"};
    QTest::newRow("numbers by value") << QStringList{"Spiel 10", "Spiel 2", "Spiel 1"}
                                      << QStringList{"Spiel 1", "Spiel 2", "Spiel 10"};
    // With case ignored all three are equal, so a tie-break must decide: capitals come first,
    // whatever order the input had.
    QTest::newRow("names equal but for case keep one fixed order")
        << QStringList{"stand", "Stand", "STAND"} << QStringList{"STAND", "Stand", "stand"};
}

void TestSavegamePlace::sortiert() {
    QFETCH(QStringList, namen);
    QFETCH(QStringList, erwartet);
    QCOMPARE(savegame::sortiereNamen(namen), erwartet);
}

void TestSavegamePlace::nebenDemProgramm() {
    // Run from the build or an unpacked folder: save/ beside the program,
    // whether it exists yet or not.
    QTemporaryDir programm;
    QCOMPARE(savegame::spielstandOrdner(programm.path()), programm.path() + "/save");
    QVERIFY(QDir(programm.path()).mkdir("save"));
    QCOMPARE(savegame::spielstandOrdner(programm.path()), programm.path() + "/save");
}

void TestSavegamePlace::ordnerNichtBeschreibbar() {
    const QString daten =
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/save";
    // An empty data location would leave just "/save", and the comparisons below would then check
    // a meaningless path.
    QVERIFY(!daten.startsWith("/save"));
    // A "save" that is no folder cannot take savegames, even for root.
    QTemporaryDir programm;
    QFile datei(programm.path() + "/save");
    QVERIFY(datei.open(QIODevice::WriteOnly));
    datei.close();
    QCOMPARE(savegame::spielstandOrdner(programm.path()), daten);

    // Permission bits do not stop root, so the read-only folder below would prove nothing.
    if (::geteuid() == 0) {
        QSKIP("root may write into any folder");
    }
    QTemporaryDir installiert;
    QFile::setPermissions(installiert.path(), QFile::ReadOwner | QFile::ExeOwner);
    QCOMPARE(savegame::spielstandOrdner(installiert.path()), daten);
    // Confirms that the folder really refuses a new entry, which is the reason for the fallback.
    QVERIFY(QDir(installiert.path()).mkdir("save") == false);
    // Hands back write permission before QTemporaryDir removes the folder.
    QFile::setPermissions(installiert.path(),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

QTEST_GUILESS_MAIN(TestSavegamePlace)
#include "test_savegameplace.moc"
