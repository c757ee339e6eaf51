// How the game meets the player's screen: the scale factor for a screen size,
// and a start without any display.
#include "gastrolux/screens/frame/display.h"

#include <QCoreApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

using namespace gastrolux;

class TestDisplay : public QObject {
    Q_OBJECT

private slots:
    void faktorFuelltDieHoehe_data();
    void faktorFuelltDieHoehe();
    void ohneBildschirmEineDeutscheZeile();
    void erstesBildDesTitelsWirdGemeldet();
};

void TestDisplay::faktorFuelltDieHoehe_data() {
    QTest::addColumn<QSize>("bildschirm");
    QTest::addColumn<double>("faktor");
    QTest::addColumn<double>("ganzzahlig");  // with --sharp-pixels
    QTest::newRow("800 x 600") << QSize(800, 600) << 1.0 << 1.0;
    QTest::newRow("1600 x 1200") << QSize(1600, 1200) << 2.0 << 2.0;
    QTest::newRow("1920 x 1080") << QSize(1920, 1080) << 1.8 << 1.0;
    QTest::newRow("2560 x 1440") << QSize(2560, 1440) << 2.4 << 2.0;
    QTest::newRow("narrow and tall: the width decides") << QSize(1000, 1600) << 1.25 << 1.0;
    QTest::newRow("too small stays unscaled") << QSize(640, 480) << 1.0 << 1.0;
}

void TestDisplay::faktorFuelltDieHoehe() {
    QFETCH(QSize, bildschirm);
    QFETCH(double, faktor);
    QFETCH(double, ganzzahlig);
    QCOMPARE(anzeigeFaktor(bildschirm, false), faktor);
    QCOMPARE(anzeigeFaktor(bildschirm, true), ganzzahlig);
}

void TestDisplay::ohneBildschirmEineDeutscheZeile() {
    // The real program, started where no display answers.
    QProcess spiel;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
    spiel.setProcessEnvironment(env);
    spiel.start(QCoreApplication::applicationDirPath() + QStringLiteral("/Gastrolux"), {});
    QVERIFY2(spiel.waitForFinished(60000), qPrintable(spiel.errorString()));
    QCOMPARE(spiel.exitStatus(), QProcess::NormalExit);  // no abort
    QCOMPARE(spiel.exitCode(), 1);
    const QString fehler = QString::fromLocal8Bit(spiel.readAllStandardError());
    QCOMPARE(fehler, keinBildschirmMeldung() + QLatin1Char('\n'));
}

void TestDisplay::erstesBildDesTitelsWirdGemeldet() {
    // The real program, asked for the time of its first title paint and to
    // end right after it.
    QProcess spiel;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("GASTROLUX_FIRST_PAINT"), QStringLiteral("exit"));
    env.insert(QStringLiteral("GASTROLUX_STUMM"), QStringLiteral("1"));
    env.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
    spiel.setProcessEnvironment(env);
    spiel.start(QCoreApplication::applicationDirPath() + QStringLiteral("/Gastrolux"), {});
    QVERIFY2(spiel.waitForFinished(60000), qPrintable(spiel.errorString()));
    QCOMPARE(spiel.exitStatus(), QProcess::NormalExit);
    QCOMPARE(spiel.exitCode(), 0);
    const QString fehler = QString::fromLocal8Bit(spiel.readAllStandardError());
    const QRegularExpression zeile(QStringLiteral("^first paint: \\d+\\.\\d ms$"),
                                   QRegularExpression::MultilineOption);
    QVERIFY2(zeile.match(fehler).hasMatch(), qPrintable(fehler));
}

QTEST_GUILESS_MAIN(TestDisplay)
#include "test_display.moc"
