// How the game meets the player's screen: the scale factor for a screen size,
// a start without any display, and a start on a bare X server.
#include "gastrolux/screens/frame/display.h"

#include <QCoreApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace gastrolux;

namespace {

/// How a start of the real program ended.
struct Lauf {
    QProcess::ExitStatus status = QProcess::CrashExit;
    int code = -1;
    QString fehler;  ///< what it wrote to stderr
};

/// Starts the real program in `env`, asked to end right after the title's
/// first paint (and to say when it was), and waits for it.
Lauf starteBisZumTitel(QProcessEnvironment env) {
    env.insert(QStringLiteral("GASTROLUX_FIRST_PAINT"), QStringLiteral("exit"));
    env.insert(QStringLiteral("GASTROLUX_STUMM"), QStringLiteral("1"));
    env.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
    QProcess spiel;
    spiel.setProcessEnvironment(env);
    spiel.start(QCoreApplication::applicationDirPath() + QStringLiteral("/Gastrolux"), {});
    if (!spiel.waitForFinished(60000)) {
        return {QProcess::CrashExit, -1, spiel.errorString()};
    }
    return {spiel.exitStatus(), spiel.exitCode(),
            QString::fromLocal8Bit(spiel.readAllStandardError())};
}

}  // namespace

class TestDisplay : public QObject {
    Q_OBJECT

private slots:
    void faktorFuelltDieHoehe_data();
    void faktorFuelltDieHoehe();
    void ohneBildschirmEineDeutscheZeile();
    void erstesBildDesTitelsWirdGemeldet();
    void startAufEinemLeerenXServer();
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
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    const Lauf lauf = starteBisZumTitel(env);
    QCOMPARE(lauf.status, QProcess::NormalExit);
    QCOMPARE(lauf.code, 0);
    const QRegularExpression zeile(QStringLiteral("^first paint: \\d+\\.\\d ms$"),
                                   QRegularExpression::MultilineOption);
    QVERIFY2(zeile.match(lauf.fehler).hasMatch(), qPrintable(lauf.fehler));
}

void TestDisplay::startAufEinemLeerenXServer() {
    // An X server whose last client leaves resets itself and drops the
    // connections that come in meanwhile; this one ends instead, so a start
    // that leaves the server without a client for a moment fails every time,
    // not once in a while.
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (xvfb.isEmpty()) {
        QSKIP("needs Xvfb");
    }
    QProcess server;
    server.start(xvfb,
                 {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-terminate"),
                  QStringLiteral("-nolisten"), QStringLiteral("tcp"), QStringLiteral("-screen"),
                  QStringLiteral("0"), QStringLiteral("1024x768x24")});
    QVERIFY2(server.waitForStarted(10000), qPrintable(server.errorString()));
    const auto aufraeumen = qScopeGuard([&server] {
        server.kill();
        server.waitForFinished();
    });
    // The server writes its display number once it accepts clients.
    QByteArray nummer;
    while (!nummer.contains('\n') && server.waitForReadyRead(10000)) {
        nummer += server.readAllStandardOutput();
    }
    bool zahl = false;
    nummer.trimmed().toInt(&zahl);
    QVERIFY2(zahl, nummer.constData());

    QTemporaryDir einstellungen;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("DISPLAY"), QLatin1Char(':') + QString::fromLatin1(nummer.trimmed()));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.remove(QStringLiteral("QT_SCALE_FACTOR"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), einstellungen.path());
    const Lauf lauf = starteBisZumTitel(env);
    QVERIFY2(lauf.status == QProcess::NormalExit, qPrintable(lauf.fehler));  // no abort
    QVERIFY2(lauf.code == 0, qPrintable(lauf.fehler));
    QVERIFY2(lauf.fehler.contains(QStringLiteral("first paint: ")), qPrintable(lauf.fehler));
}

QTEST_GUILESS_MAIN(TestDisplay)
#include "test_display.moc"
