// Loading a help document from its file: only a regular file of at most
// 4 MB is read, a pipe or a device never holds the viewer up, and every
// refusal is a German notice naming the file and the reason; and a loaded
// document handed to a viewer's text area replaces the one before.
#include "hilfe/rtf/documentfile.h"

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>

#include <condition_variable>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

/// Runs `lesen` on the FIFO at `pfad`. Should it block on the pipe, a writer
/// comes along after a while and ends the wait, so that the test fails
/// instead of hanging; the result says whether that writer was needed.
template <typename F>
bool blockiertAnPipe(const QString& pfad, F lesen) {
    std::mutex m;
    std::condition_variable cv;
    bool fertig = false;
    bool gebraucht = false;
    std::thread waechter([&] {
        std::unique_lock lock(m);
        if (cv.wait_for(lock, std::chrono::seconds(20), [&] { return fertig; })) {
            return;
        }
        gebraucht = true;
        lock.unlock();
        const int fd = ::open(QFile::encodeName(pfad).constData(), O_WRONLY);
        if (fd >= 0) {
            ::close(fd);
        }
    });
    lesen();
    {
        std::lock_guard lock(m);
        fertig = true;
    }
    cv.notify_one();
    waechter.join();
    return gebraucht;
}

}  // namespace

class TestDocumentFile : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QVERIFY(ordner_.isValid());
        QDir d(ordner_.path());
        auto schreibe = [&](const QString& name, const QByteArray& inhalt, qint64 groesse = -1) {
            QFile f(d.filePath(name));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(inhalt);
            if (groesse >= 0) {
                QVERIFY(f.resize(groesse));  // sparse: no disk space for the zeros
            }
        };
        schreibe("hilfe.rtf", "{\\rtf1\\ansi Willkommen bei der {\\b Hilfe}.}");
        schreibe("text.rtf", "Nur Text, kein RTF.");
        schreibe("riesig.rtf", "{\\rtf1 ", rtf::kMaxDokumentBytes + 1);
        schreibe("grenze.rtf", "{\\rtf1 Gerade noch", rtf::kMaxDokumentBytes);
        QVERIFY(d.mkdir("ordner.rtf"));
        QVERIFY(QFile::link("/dev/zero", d.filePath("null.rtf")));
        QVERIFY(QFile::link(d.filePath("hilfe.rtf"), d.filePath("verweis.rtf")));
        QCOMPARE(::mkfifo(QFile::encodeName(d.filePath("pipe.rtf")).constData(), 0600), 0);
    }

    void laedt_data() {
        QTest::addColumn<QString>("datei");
        QTest::addColumn<bool>("gelesen");
        QTest::addColumn<QStringList>("imText");
        QTest::newRow("RTF") << "hilfe.rtf" << true << QStringList{"Willkommen bei der Hilfe."};
        QTest::newRow("Verweis auf eine Datei")
            << "verweis.rtf" << true << QStringList{"Willkommen bei der Hilfe."};
        QTest::newRow("so groß wie erlaubt") << "grenze.rtf" << true << QStringList{"Gerade noch"};
        QTest::newRow("fehlt") << "fehlt.rtf" << false << QStringList{"Sie fehlt."};
        QTest::newRow("kein RTF") << "text.rtf" << false << QStringList{"kein RTF-Dokument"};
        QTest::newRow("zu groß") << "riesig.rtf" << false
                                 << QStringList{"mit 5 MB zu groß", "höchstens 4 MB"};
        QTest::newRow("Ordner") << "ordner.rtf" << false << QStringList{"keine gewöhnliche Datei"};
        QTest::newRow("Gerät (/dev/zero)")
            << "null.rtf" << false << QStringList{"keine gewöhnliche Datei"};
    }

    void laedt() {
        QFETCH(QString, datei);
        QFETCH(bool, gelesen);
        QFETCH(QStringList, imText);
        bool ok = !gelesen;
        const auto doc = rtf::loadFile(QDir(ordner_.path()).filePath(datei), &ok);
        QCOMPARE(ok, gelesen);
        const QString text = doc->toPlainText();
        for (const QString& teil : imText) {
            QVERIFY2(text.contains(teil), qPrintable(text));
        }
        if (!gelesen) {
            // The notice names the file and where it belongs.
            QVERIFY2(text.contains(u"Die Datei „%1“ konnte nicht gelesen werden."_qs.arg(datei)),
                     qPrintable(text));
            QVERIFY2(text.contains(QDir::toNativeSeparators(ordner_.path())), qPrintable(text));
        }
    }

    void pipeHaeltNichtAuf() {
        const QString pfad = QDir(ordner_.path()).filePath("pipe.rtf");
        bool ok = true;
        QString text;
        const bool blockiert = blockiertAnPipe(pfad, [&] {
            const auto doc = rtf::loadFile(pfad, &ok);
            text = doc->toPlainText();
        });
        QVERIFY(!blockiert);
        QVERIFY(!ok);
        QVERIFY2(text.contains(u"„pipe.rtf“ konnte nicht gelesen werden. Sie ist keine "
                               u"gewöhnliche Datei."_qs),
                 qPrintable(text));
    }

    void zeigeErsetztDasDokument() {
        QTextEdit view;
        QFont schrift(QStringLiteral("DejaVu Sans"), 13);
        view.setFont(schrift);
        QPointer<QTextDocument> erstes = view.document();
        auto a = rtf::loadFile(QDir(ordner_.path()).filePath("hilfe.rtf"));
        QPointer<QTextDocument> zweites = a.get();
        rtf::zeige(view, std::move(a));
        QCOMPARE(view.document(), zweites.data());
        QCOMPARE(view.toPlainText(), u"Willkommen bei der Hilfe."_qs);
        QCOMPARE(zweites->parent(), &view);
        QCOMPARE(zweites->defaultFont(), view.font());
        QVERIFY(!erstes);  // the view's own first document is gone

        rtf::zeige(view, rtf::loadFile(QDir(ordner_.path()).filePath("fehlt.rtf")));
        QVERIFY(!zweites);  // and so is every one it was given before
        QVERIFY(view.toPlainText().contains(u"Sie fehlt."_qs));
    }

private:
    QTemporaryDir ordner_;
};

QTEST_MAIN(TestDocumentFile)
#include "test_documentfile.moc"
