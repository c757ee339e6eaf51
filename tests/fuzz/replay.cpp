// Without libFuzzer a fuzz target is built into this test: it feeds every file
// of the target's committed corpus (the seeds and every input that once broke
// a promise) through the target, which aborts on a broken promise.
#include "harness.h"

#include <QDir>
#include <QFile>
#include <QtTest>

class TestFuzzKorpus : public QObject {
    Q_OBJECT

private slots:
    void eingabe_data() {
        QTest::addColumn<QString>("pfad");
        const QDir korpus(QStringLiteral(GASTROLUX_FUZZ_CORPUS));
        const QStringList dateien = korpus.entryList(QDir::Files, QDir::Name);
        QVERIFY2(!dateien.isEmpty(), qPrintable(korpus.path()));
        for (const QString& d : dateien) {
            QTest::newRow(qPrintable(d)) << korpus.filePath(d);
        }
    }
    void eingabe() {
        QFETCH(QString, pfad);
        QFile f(pfad);
        QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(pfad));
        const QByteArray b = f.readAll();
        QCOMPARE(LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(b.constData()),
                                        static_cast<size_t>(b.size())),
                 0);
    }
};

// A target that lays out text gets the application object it needs.
QTEST_MAIN(TestFuzzKorpus)
#include "replay.moc"
