// The savegame on the disk: links planted in the save folder are never
// followed when writing, only regular files are read, and every failure of the
// file system reaches the player as a German reason, with the older savegame
// and the folder as they were.
#include "gastrolux/model/oserror.h"
#include "gastrolux/model/savegame.h"
#include "gastrolux/model/savegamefile.h"
#include "support/builders.h"
#include "support/testsupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace gastrolux;
using gastrolux::test::alles;
using gastrolux::test::kodiert;
using gastrolux::test::lies;

namespace {

std::unique_ptr<GameState> spiel(double geld) {
    auto s = test::leeresSpiel(geld);
    test::offeneFiliale(*s, QStringLiteral("Zur Linde"));
    return s;
}

void legeAn(const QString& pfad, const QByteArray& inhalt) {
    QFile f(pfad);
    QVERIFY2(f.open(QIODevice::WriteOnly), qPrintable(pfad));
    QCOMPARE(f.write(inhalt), inhalt.size());
}

/// Puts another write(2) in place for one scope.
class SchreibenErsetzt {
public:
    explicit SchreibenErsetzt(savegame::detail::SchreibAufruf neu)
        : alt_(std::exchange(savegame::detail::schreibAufruf, neu)) {}
    ~SchreibenErsetzt() { savegame::detail::schreibAufruf = alt_; }
    SchreibenErsetzt(const SchreibenErsetzt&) = delete;
    SchreibenErsetzt& operator=(const SchreibenErsetzt&) = delete;

private:
    savegame::detail::SchreibAufruf alt_;
};

/// A disk that takes the first 4000 bytes of a save and is full then.
ssize_t volleFestplatte(int fd, const void* daten, size_t laenge) {
    static constexpr off_t kPlatz = 4000;
    const off_t jetzt = ::lseek(fd, 0, SEEK_CUR);
    if (jetzt >= kPlatz) {
        errno = ENOSPC;
        return -1;
    }
    return ::write(fd, daten, std::min<size_t>(laenge, kPlatz - jetzt));
}

}  // namespace

class TestSavegameFile : public QObject {
    Q_OBJECT

private slots:
    // Links planted where a save writes: the leftover name of an older version
    // and the savegame's own name, each pointing out of the folder. Saving
    // writes nothing outside, and the savegames come out as regular files.
    void geplanteVerknuepfungenWerdenNichtVerfolgt() {
        QTemporaryDir wurzel;
        QVERIFY(wurzel.isValid());
        const QString speicher = wurzel.filePath(QStringLiteral("save"));
        const QString draussen = wurzel.filePath(QStringLiteral("draussen"));
        QVERIFY(QDir().mkpath(speicher));
        QVERIFY(QDir().mkpath(draussen));
        legeAn(draussen + QStringLiteral("/wichtig.txt"), "nicht anfassen");
        auto verknuepfe = [&](const QString& ziel, const QString& name) {
            QVERIFY(QFile::link(ziel, speicher + QLatin1Char('/') + name));
        };
        verknuepfe(draussen + QStringLiteral("/neu1"), QStringLiteral("Sommer.sav.tmp"));
        verknuepfe(draussen + QStringLiteral("/neu2"), QStringLiteral(".save-x.sav.tmp"));
        verknuepfe(draussen, QStringLiteral("Ordner.sav.tmp"));
        verknuepfe(draussen + QStringLiteral("/wichtig.txt"), QStringLiteral("Sommer.sav"));
        verknuepfe(draussen + QStringLiteral("/neu3"), QStringLiteral("Winter.sav"));

        const auto s = spiel(1234);
        QString fehler;
        QVERIFY2(savegame::speichere(*s, speicher, "Sommer", fehler), qPrintable(fehler));
        QVERIFY2(savegame::speichere(*s, speicher, "Winter", fehler), qPrintable(fehler));

        QCOMPARE(alles(draussen), QStringList{"wichtig.txt"});
        QCOMPARE(lies(draussen + QStringLiteral("/wichtig.txt")), QByteArray("nicht anfassen"));
        QCOMPARE(alles(speicher), (QStringList{"Sommer.sav", "Winter.sav"}));
        for (const QString& n : {QStringLiteral("Sommer.sav"), QStringLiteral("Winter.sav")}) {
            const QFileInfo i(speicher + QLatin1Char('/') + n);
            QVERIFY2(!i.isSymLink() && i.isFile(), qPrintable(n));
            QCOMPARE(lies(i.filePath()), kodiert(*s));
        }
    }

    // The new file is the player's like any other: the umask decides its mode.
    void neueDateiFolgtDerUmask() {
        QTemporaryDir wurzel;
        QVERIFY(wurzel.isValid());
        const mode_t alt = ::umask(022);
        QString fehler;
        const bool ok = savegame::speichere(*spiel(1), wurzel.path(), "x", fehler);
        ::umask(alt);
        QVERIFY2(ok, qPrintable(fehler));
        struct stat st {};
        QCOMPARE(::stat(QFile::encodeName(wurzel.filePath("x.sav")).constData(), &st), 0);
        QCOMPARE(st.st_mode & 0777, mode_t(0644));
    }

    // Reading follows a link, but only to a regular file: a device or a pipe
    // is refused at once, neither read without end nor waited on.
    void nurGewoehnlicheDateienWerdenGelesen_data() {
        QTest::addColumn<QString>("art");
        QTest::addColumn<QString>("imText");  // empty: loads
        const QString keine = QStringLiteral("ist keine gewöhnliche Datei");
        QTest::newRow("Verknüpfung auf einen Spielstand draußen") << "link-datei"
                                                                  << "";
        QTest::newRow("Verknüpfung auf /dev/zero") << "link-zero" << keine;
        QTest::newRow("Pipe") << "fifo" << keine;
        QTest::newRow("Verknüpfung auf eine Pipe") << "link-fifo" << keine;
        QTest::newRow("Ordner") << "ordner" << keine;
        QTest::newRow("fehlt") << "fehlt"
                               << systemFehlerText(ENOENT).prepend(
                                      QStringLiteral("geöffnet werden: "));
        QTest::newRow("kaputte Verknüpfung")
            << "link-kaputt"
            << systemFehlerText(ENOENT).prepend(QStringLiteral("geöffnet werden: "));
    }
    void nurGewoehnlicheDateienWerdenGelesen() {
        QFETCH(QString, art);
        QFETCH(QString, imText);
        QTemporaryDir wurzel;
        QVERIFY(wurzel.isValid());
        const QString pfad = wurzel.filePath(QStringLiteral("x.sav"));
        const QByteArray p = QFile::encodeName(pfad);
        const QString fifo = wurzel.filePath(QStringLiteral("pipe"));
        const QString datei = wurzel.filePath(QStringLiteral("anderswo.txt"));
        legeAn(datei, kodiert(*spiel(77)));
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
        if (art == "link-datei") {
            QVERIFY(QFile::link(datei, pfad));
        } else if (art == "link-zero") {
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), pfad));
        } else if (art == "fifo") {
            QCOMPARE(::mkfifo(p.constData(), 0644), 0);
        } else if (art == "link-fifo") {
            QVERIFY(QFile::link(fifo, pfad));
        } else if (art == "ordner") {
            QVERIFY(QDir().mkpath(pfad));
        } else if (art == "link-kaputt") {
            QVERIFY(QFile::link(wurzel.filePath(QStringLiteral("weg")), pfad));
        }

        auto s = spiel(5);
        const auto e = savegame::lade(*s, pfad);
        if (imText.isEmpty()) {
            QVERIFY2(e.ok, qPrintable(e.fehler));
            QCOMPARE(s->geldText(), QStringLiteral("77"));
            return;
        }
        QVERIFY(!e.ok);
        QVERIFY2(e.fehler.startsWith(QStringLiteral("Der Spielstand „x.sav“ ")),
                 qPrintable(e.fehler));
        QVERIFY2(e.fehler.contains(imText), qPrintable(e.fehler));
        QCOMPARE(s->geldText(), QStringLiteral("5"));
    }

    // A disk that runs full half way: the player reads why, the older savegame
    // is intact and nothing half written stays behind.
    void volleFestplatteBehaeltAlteDatei() {
        QTemporaryDir wurzel;
        QVERIFY(wurzel.isValid());
        const QString speicher = wurzel.path();
        QString fehler;
        QVERIFY2(savegame::speichere(*spiel(1), speicher, "alt", fehler), qPrintable(fehler));
        const QByteArray alt = lies(wurzel.filePath("alt.sav"));

        bool ok = true;
        {
            const SchreibenErsetzt voll(volleFestplatte);
            ok = savegame::speichere(*spiel(2), speicher, "alt", fehler);
        }
        QVERIFY(!ok);
        QCOMPARE(fehler, QStringLiteral("Der Spielstand „alt.sav“ kann nicht gespeichert werden: "
                                        "Der Datenträger ist voll."));
        QCOMPARE(lies(wurzel.filePath("alt.sav")), alt);
        QCOMPARE(alles(speicher), QStringList{"alt.sav"});
    }

    // A folder where the savegame should be: the last step, the rename, fails,
    // and the file written for it goes again.
    void ordnerAnStelleDesSpielstands() {
        QTemporaryDir wurzel;
        QVERIFY(wurzel.isValid());
        QVERIFY(QDir().mkpath(wurzel.filePath(QStringLiteral("Ordner.sav/innen"))));
        QString fehler;
        QVERIFY(!savegame::speichere(*spiel(1), wurzel.path(), "Ordner", fehler));
        QCOMPARE(fehler, QStringLiteral("Der Spielstand „Ordner.sav“ kann nicht gespeichert "
                                        "werden: ") +
                             systemFehlerText(EISDIR));
        QCOMPARE(alles(wurzel.path()), QStringList{"Ordner.sav"});
        QCOMPARE(alles(wurzel.filePath(QStringLiteral("Ordner.sav"))), QStringList{"innen"});
    }

    // /dev/full answers every write with ENOSPC: the writer passes it on.
    void schreibenAufDevFull() {
        const int fd = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
        if (fd < 0) {
            QSKIP("no /dev/full here");
        }
        const int nummer = savegame::detail::schreibeAlles(fd, QByteArray(100000, 'x'));
        ::close(fd);
        QCOMPARE(nummer, ENOSPC);
    }

    // Permissions: a folder the player may not write to, a file the player may
    // not read. Root passes every permission check, so there is nothing to see.
    void fehlendeBerechtigung() {
        if (::geteuid() == 0) {
            QSKIP("root ignores file permissions");
        }
        QTemporaryDir wurzel;
        QVERIFY(wurzel.isValid());
        const QString speicher = wurzel.filePath(QStringLiteral("save"));
        QString fehler;
        QVERIFY2(savegame::speichere(*spiel(1), speicher, "alt", fehler), qPrintable(fehler));
        const QByteArray alt = lies(speicher + QStringLiteral("/alt.sav"));
        const QByteArray ordner = QFile::encodeName(speicher);
        QCOMPARE(::chmod(ordner.constData(), 0555), 0);
        const bool ok = savegame::speichere(*spiel(2), speicher, "alt", fehler);
        ::chmod(ordner.constData(), 0755);
        QVERIFY(!ok);
        QCOMPARE(fehler,
                 QStringLiteral("Der Spielstand „alt.sav“ kann nicht gespeichert werden: ") +
                     systemFehlerText(EACCES));
        QCOMPARE(lies(speicher + QStringLiteral("/alt.sav")), alt);

        QCOMPARE(::chmod(QFile::encodeName(speicher + QStringLiteral("/alt.sav")).constData(), 0),
                 0);
        auto s = spiel(3);
        const auto e = savegame::lade(*s, speicher + QStringLiteral("/alt.sav"));
        QVERIFY(!e.ok);
        QCOMPARE(e.fehler, QStringLiteral("Der Spielstand „alt.sav“ kann nicht geöffnet werden: ") +
                               systemFehlerText(EACCES));
    }

    // Three month ends in a row: "Autosave" holds the newest, "Autosave
    // (vorher)" the one before, and the player's own savegame stays untouched.
    void autosaveRueckt() {
        QTemporaryDir wurzel;
        QVERIFY(wurzel.isValid());
        const QString speicher = wurzel.filePath(QStringLiteral("save"));
        QString grund;
        QVERIFY2(savegame::speichere(*spiel(7), speicher, "Sommer", grund), qPrintable(grund));
        const QByteArray sommer = lies(speicher + QStringLiteral("/Sommer.sav"));
        const QByteArray monate[] = {kodiert(*spiel(1)), kodiert(*spiel(2)), kodiert(*spiel(3))};

        QVERIFY2(savegame::speichereAutosave(monate[0], speicher, grund), qPrintable(grund));
        QCOMPARE(alles(speicher), (QStringList{"Autosave.sav", "Sommer.sav"}));
        for (int m : {1, 2}) {
            QVERIFY2(savegame::speichereAutosave(monate[m], speicher, grund), qPrintable(grund));
            QCOMPARE(lies(speicher + QStringLiteral("/Autosave.sav")), monate[m]);
            QCOMPARE(lies(speicher + QStringLiteral("/Autosave (vorher).sav")), monate[m - 1]);
        }
        QCOMPARE(alles(speicher),
                 (QStringList{"Autosave (vorher).sav", "Autosave.sav", "Sommer.sav"}));
        QCOMPARE(lies(speicher + QStringLiteral("/Sommer.sav")), sommer);
        QCOMPARE(savegame::spielstaendeIn(speicher).size(), 3);
    }

    // Links planted under both names point out of the folder: nothing outside
    // is written or moved in, a link is never carried over as the older
    // autosave, and both come out as regular files.
    void autosaveFolgtKeinerVerknuepfung() {
        QTemporaryDir wurzel;
        QVERIFY(wurzel.isValid());
        const QString speicher = wurzel.filePath(QStringLiteral("save"));
        const QString draussen = wurzel.filePath(QStringLiteral("draussen"));
        QVERIFY(QDir().mkpath(speicher));
        QVERIFY(QDir().mkpath(draussen));
        legeAn(draussen + QStringLiteral("/wichtig.txt"), "nicht anfassen");
        QVERIFY(QFile::link(draussen + QStringLiteral("/wichtig.txt"),
                            speicher + QStringLiteral("/Autosave.sav")));
        QVERIFY(QFile::link(draussen + QStringLiteral("/neu"),
                            speicher + QStringLiteral("/Autosave (vorher).sav")));

        const QByteArray erster = kodiert(*spiel(1));
        const QByteArray zweiter = kodiert(*spiel(2));
        QString grund;
        QVERIFY2(savegame::speichereAutosave(erster, speicher, grund), qPrintable(grund));
        // The link that stood as "Autosave" was not carried over as the older one.
        QCOMPARE(QFileInfo(speicher + QStringLiteral("/Autosave (vorher).sav")).symLinkTarget(),
                 draussen + QStringLiteral("/neu"));
        QVERIFY2(savegame::speichereAutosave(zweiter, speicher, grund), qPrintable(grund));

        QCOMPARE(alles(draussen), QStringList{"wichtig.txt"});
        QCOMPARE(lies(draussen + QStringLiteral("/wichtig.txt")), QByteArray("nicht anfassen"));
        QCOMPARE(lies(speicher + QStringLiteral("/Autosave.sav")), zweiter);
        QCOMPARE(lies(speicher + QStringLiteral("/Autosave (vorher).sav")), erster);
        for (const QString& n : alles(speicher)) {
            QVERIFY2(!QFileInfo(speicher + QLatin1Char('/') + n).isSymLink(), qPrintable(n));
        }
    }

    // A failed autosave gives the bare reason for the status line and leaves
    // both autosaves as they were, without a leftover: a full disk, a folder
    // that cannot exist (its parent is a file, which stops root as well) and
    // a folder where the older autosave would go.
    void autosaveScheitertOhneSpuren() {
        QTemporaryDir wurzel;
        QVERIFY(wurzel.isValid());
        const QString speicher = wurzel.path();
        const QByteArray erster = kodiert(*spiel(1));
        const QByteArray zweiter = kodiert(*spiel(2));
        QString grund;
        QVERIFY2(savegame::speichereAutosave(erster, speicher, grund), qPrintable(grund));
        QVERIFY2(savegame::speichereAutosave(zweiter, speicher, grund), qPrintable(grund));
        const QStringList vorher = alles(speicher);
        auto unveraendert = [&] {
            QCOMPARE(alles(speicher), vorher);
            QCOMPARE(lies(speicher + QStringLiteral("/Autosave.sav")), zweiter);
            QCOMPARE(lies(speicher + QStringLiteral("/Autosave (vorher).sav")), erster);
        };
        {
            const SchreibenErsetzt voll(volleFestplatte);
            QVERIFY(!savegame::speichereAutosave(kodiert(*spiel(3)), speicher, grund));
        }
        QCOMPARE(grund, QStringLiteral("Der Datenträger ist voll."));
        unveraendert();

        QVERIFY(!savegame::speichereAutosave(
            zweiter, wurzel.filePath(QStringLiteral("Autosave.sav/save")), grund));
        QCOMPARE(grund, systemFehlerText(ENOTDIR));
        unveraendert();

        QTemporaryDir anderer;
        QVERIFY(QDir().mkpath(anderer.filePath(QStringLiteral("Autosave (vorher).sav"))));
        QVERIFY2(savegame::speichereAutosave(erster, anderer.path(), grund), qPrintable(grund));
        QVERIFY(!savegame::speichereAutosave(zweiter, anderer.path(), grund));
        QCOMPARE(grund, systemFehlerText(EISDIR));
        QCOMPARE(alles(anderer.path()), (QStringList{"Autosave (vorher).sav", "Autosave.sav"}));
        QCOMPARE(lies(anderer.filePath(QStringLiteral("Autosave.sav"))), erster);
    }

    // The reasons a player may meet while saving or loading each have a
    // sentence of their own; any other number gets the general one, with it.
    void systemFehlerTexte() {
        const QString allgemein = systemFehlerText(-4711);
        QVERIFY2(allgemein.contains(QStringLiteral("-4711")), qPrintable(allgemein));
        QCOMPARE(systemFehlerText(ENOSPC), QStringLiteral("Der Datenträger ist voll."));
        QSet<QString> gesehen;
        for (const int nummer : {ENOSPC, EDQUOT, EFBIG, EACCES, EROFS, ENOENT, ENOTDIR, EISDIR,
                                 EEXIST, ENAMETOOLONG, ELOOP, EMFILE, ENFILE, EIO, ENOMEM}) {
            const QString t = systemFehlerText(nummer);
            QVERIFY2(!t.contains(QString::number(nummer)), qPrintable(t));
            QVERIFY2(t.endsWith(QLatin1Char('.')), qPrintable(t));
            gesehen.insert(t);
        }
        QCOMPARE(systemFehlerText(EPERM), systemFehlerText(EACCES));
        QCOMPARE(gesehen.size(), 14);  // EMFILE and ENFILE share one sentence
    }
};

QTEST_GUILESS_MAIN(TestSavegameFile)
#include "test_savegamefile.moc"
