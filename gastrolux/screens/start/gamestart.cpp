#include "gastrolux/screens/start/gamestart.h"

#include "gastrolux/lang/sprache.h"

#include "gastrolux/model/options_texts.h"
#include "gastrolux/model/savegame.h"
#include "gastrolux/model/savegameplace.h"
#include "gastrolux/screens/common/paths.h"
#include "gastrolux/screens/frame/mainwindow.h"
#include "gastrolux/screens/frame/screenframe.h"
#include "gastrolux/screens/options/loaddialog.h"
#include "gastrolux/screens/options/loadflow.h"
#include "gastrolux/screens/title/creditsscreen.h"
#include "gastrolux/screens/title/titlescreen.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QProcess>

#include <cstdlib>

namespace gastrolux {

namespace {

const char* const kSupport = "support@gastrolux.example.org";

}  // namespace

QString GameStart::startFehler(const QString& grund) {
    // One pass over both: a reason that holds "%2" stays as it is.
    return tr("Es ist ein DirectX7-Fehler aufgetreten. Sub:14_Load. Fehler:%1 Bitte "
              "benachrichtigen Sie mich (%2)")
        .arg(grund, QString::fromLatin1(kSupport));
}

GameStart::GameStart(GameState& s, RandomSource& rnd, const QString& ordner, ScreenFrame& rahmen,
                     Settings* einstellungen)
    : s_(s), rnd_(rnd), ordner_(ordner), rahmen_(rahmen), einstellungen_(einstellungen) {
    beenden = [] { std::_Exit(0); };
    hinweis = [this](const QString& text) {
        // The text may quote a savegame's line: shown as it stands.
        QMessageBox box(QMessageBox::Information, QStringLiteral("Gastrolux"), text,
                        QMessageBox::Ok, titel_ ? static_cast<QWidget*>(titel_) : &rahmen_);
        box.setTextFormat(Qt::PlainText);
        box.exec();
    };
    titel_ = new TitleScreen(ordner_);
    rahmen_.setzeSeite(titel_);
    connect(titel_, &TitleScreen::neuesSpiel, this, &GameStart::neuesSpiel);
    connect(titel_, &TitleScreen::tutorial, this, [this] { starteHilfe(true); });
    connect(titel_, &TitleScreen::hilfe, this, [this] { starteHilfe(false); });
    spielstandOrdner = savegame::spielstandOrdner(ordner_);
    connect(titel_, &TitleScreen::spielLaden, this, &GameStart::ladenVomTitel);
    connect(titel_, &TitleScreen::impressum, this, &GameStart::zeigeImpressum);
    connect(titel_, &TitleScreen::beenden, this, [this] { beenden(); });
}

GameStart::~GameStart() {
    delete haupt_;
}

bool GameStart::starteHilfe(bool tutorial) {
    const QString programm = hilfeProgramm(ordner_);
    // The program and its arguments go to the system as they are: no shell
    // ever sees them. The help speaks the game's language, whatever the desktop's.
    QStringList argumente = tutorial ? QStringList{QStringLiteral("t")} : QStringList{};
    argumente << QStringLiteral("--sprache") << kuerzel(aktuelleSprache());
    if (QProcess::startDetached(programm, argumente, ordner_ + QStringLiteral("/hilfe"))) {
        return true;
    }
    hinweis(tr("Das Hilfeprogramm konnte nicht gestartet werden. Es wird unter \"%1\" erwartet.")
                .arg(programm));
    return false;
}

void GameStart::zeigeImpressum() {
    CreditsScreen impressum(ordner_, titel_);
    impressum.exec();
}

void GameStart::neuesSpiel() {
    starteSpiel(tr("Ein neues Spiel wird gestartet. Bitte warten..."), true);
}

bool GameStart::starteSpiel(const QString& text, bool begruessen) {
    titel_->zeigeWarten(text);
    s_.FortschrittEinheit = 2;
    sitzung_ = std::make_unique<Session>(s_, rnd_, ordner_, einstellungen_);
    sitzung_->setSpielstandOrdner(spielstandOrdner);
    sitzung_->setBeendenAktion(beenden);
    haupt_ = new MainWindow(*sitzung_);
    haupt_->hide();
    rahmen_.setzeSeite(haupt_);
    titel_->raise();
    QString fehler;
    const bool ok = haupt_->neuesSpiel(
        [this](int k) { titel_->fortschritt(k, s_.FortschrittEinheit); }, fehler);
    if (!ok) {
        hinweis(startFehler(fehler));
        beenden();
        return false;
    }
    haupt_->show();
    haupt_->raise();
    if (begruessen) {
        haupt_->begruessen();
    }
    // The title screen is gone for good once the game runs.
    titel_->hide();
    titel_->deleteLater();
    return true;
}

void GameStart::ladenVomTitel() {
    LoadDialog dialog(ordner_, titel_, true);
    dialog.setOrdner(spielstandOrdner);
    QString gewaehlt;
    QObject::connect(&dialog, &LoadDialog::ladenGewuenscht, &dialog, [&](const QString& name) {
        const QString pfad = savegame::dateiIn(dialog.ordner(), name);
        const QString fehler = pruefeSpielstand(pfad);
        if (!fehler.isEmpty()) {
            // The dialog stays open for another choice.
            hinweis(fehler);
            return;
        }
        gewaehlt = pfad;
        dialog.accept();
    });
    dialog.zeigen();
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    // The title screen goes away while the game starts; the dialog must not go with it.
    dialog.setParent(nullptr);
    // Let the closed dialog leave the screen before the setup holds the event loop.
    QCoreApplication::processEvents();
    // The new game is set up under the loading text and without the welcome
    // screen; then the savegame is read over it.
    if (!starteSpiel(optionen::ladeWarten(), false)) {
        return;
    }
    ladeInsSpiel(*sitzung_, gewaehlt, true);
}

}  // namespace gastrolux
