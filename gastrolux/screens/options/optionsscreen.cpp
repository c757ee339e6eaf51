#include "gastrolux/screens/options/optionsscreen.h"

#include "gastrolux/model/options_texts.h"
#include "gastrolux/model/savegame.h"
#include "gastrolux/screens/business/look.h"
#include "gastrolux/screens/common/modal.h"
#include "gastrolux/screens/common/pictures.h"
#include "gastrolux/screens/common/screencontext.h"
#include "gastrolux/screens/help/textviewer.h"
#include "gastrolux/screens/options/cheatdialog.h"
#include "gastrolux/screens/options/endscreen.h"
#include "gastrolux/screens/options/loaddialog.h"
#include "gastrolux/screens/options/loadflow.h"
#include "gastrolux/screens/options/savedialog.h"
#include "gastrolux/screens/options/settingsdialog.h"
#include "gastrolux/screens/session/session.h"
#include "gastrolux/screens/title/creditsscreen.h"

#include <QMessageBox>
#include <QPushButton>

namespace gastrolux {

OptionsScreen::OptionsScreen(Session& sitzung, QWidget* parent)
    : ContentScreen(sitzung.kontext(), {}, parent), sitzung_(sitzung) {
    ui_ = std::make_unique<Ui::OptionsScreen>();
    ui_->setupUi(this);
    setGeometry(kFlaeche);
    hintergrund_ = geschaeftsHintergrund(k_.ordner);
    speichern_ = new SaveDialog(k_, this);
    laden_ = new LoadDialog(k_.ordner, this, false);
    cheats_ = new CheatDialog(k_, this);
    einstellungen_ = new SettingsDialog(sitzung_.einstellungen(), k_.ordner, this);
    connect(laden_, &LoadDialog::ladenGewuenscht, this, &OptionsScreen::ladeSpielstand);
    setSpielstandOrdner(sitzung_.spielstandOrdner());

    connect(ui_->Command1, &Glanzknopf::pmbutton::Click, speichern_, &SaveDialog::zeigen);
    connect(ui_->Command2, &Glanzknopf::pmbutton::Click, laden_, &LoadDialog::zeigen);
    connect(ui_->Command3, &Glanzknopf::pmbutton::Click, this, &OptionsScreen::impressum);
    connect(ui_->Command4, &Glanzknopf::pmbutton::Click, this, [this] { zeigeText(false); });
    connect(ui_->Command5, &Glanzknopf::pmbutton::Click, this, [this] { zeigeText(true); });
    connect(ui_->Command6, &Glanzknopf::pmbutton::Click, this,
            [this] { k_.modal.ausfuehren(*cheats_, {.stadtVerstecken = false}); });
    connect(ui_->Command7, &Glanzknopf::pmbutton::Click, this, &OptionsScreen::zuruecktreten);
    connect(ui_->Command8, &Glanzknopf::pmbutton::Click, this, &OptionsScreen::beendenFragen);
    // The options already hold the clock; it stays as it is.
    connect(ui_->Command9, &Glanzknopf::pmbutton::Click, this,
            [this] { k_.modal.ausfuehren(*einstellungen_, {.stadtVerstecken = false}); });
}

void OptionsScreen::verstecken() {
    speichern_->hide();
    laden_->hide();
    hide();
}

void OptionsScreen::setSpielstandOrdner(const QString& ordner) {
    // One folder for the running game: what the player saves, loads and
    // what the game saves by itself.
    sitzung_.setSpielstandOrdner(ordner);
    speichern_->setOrdner(ordner);
    laden_->setOrdner(ordner);
}

void OptionsScreen::ladeSpielstand(const QString& name) {
    // A refused file leaves the game and the dialog as they were.
    if (ladeInsSpiel(sitzung_, savegame::dateiIn(laden_->ordner(), name), false)) {
        laden_->fertig();
    }
}

void OptionsScreen::impressum() {
    CreditsScreen impressum(k_.ordner, this);
    // The clock runs afterwards, although the options stay the current view.
    k_.modal.ausfuehren(impressum, {.stadtVerstecken = false, .uhr = UhrDanach::Starten});
}

void OptionsScreen::zeigeText(bool tutorial) {
    // The options already hold the clock; it stays as it is.
    sitzung_.zeigeText(tutorial ? TextAnfrage::tutorial() : TextAnfrage::hilfe(),
                       {.stadtVerstecken = false});
}

void OptionsScreen::zuruecktreten() {
    EndScreen ende(k_, this);
    k_.modal.ausfuehren(ende, {.stadtVerstecken = false});
}

void OptionsScreen::beendenFragen() {
    // Over the main screen: the system box must not take the options' yellow labels.
    QMessageBox frage(QMessageBox::Question, optionen::frageTitel(), optionen::beendenFrage(),
                      QMessageBox::Yes | QMessageBox::No, window());
    frage.button(QMessageBox::Yes)->setText(optionen::ja());
    frage.button(QMessageBox::No)->setText(optionen::nein());
    k_.modal.ausfuehren(frage, {.stadtVerstecken = false});
    if (frage.clickedButton() == frage.button(QMessageBox::Yes)) {
        k_.host.beenden();
    }
}

void OptionsScreen::paintEvent(QPaintEvent*) {
    maleHintergrund(this, hintergrund_);
}

}  // namespace gastrolux
