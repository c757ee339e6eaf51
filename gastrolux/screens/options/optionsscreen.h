// The options screen ("Optionen"): the version note and the eight buttons for
// saving, loading, credits, help, tutorial, cheats, resigning and quitting,
// and "Einstellungen" beside the version note for the player's settings.
// The clock stands still while it is the current view.
#pragma once

#include "gastrolux/screens/common/viewscreen.h"
#include "ui_optionsscreen.h"

#include <QImage>
#include <memory>

namespace gastrolux {

class CheatDialog;
class LoadDialog;
class SaveDialog;
class SettingsDialog;
class Session;

class OptionsScreen : public ContentScreen {
    Q_OBJECT

public:
    OptionsScreen(Session& sitzung, QWidget* parent);

    Ansicht ansicht() const override { return Ansicht::Optionen; }
    void aktualisieren() override {}
    /// HideAll: the save and load dialogs go with the screen.
    void verstecken() override;

    /// Where the dialogs save and look for savegames, and the session its autosave.
    void setSpielstandOrdner(const QString& ordner);

    SaveDialog* speichernDialog() const { return speichern_; }
    LoadDialog* ladenDialog() const { return laden_; }
    CheatDialog* cheatDialog() const { return cheats_; }
    SettingsDialog* einstellungsDialog() const { return einstellungen_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::unique_ptr<Ui::OptionsScreen> ui_;
    void ladeSpielstand(const QString& name);
    void impressum();
    void zeigeText(bool tutorial);
    void zuruecktreten();
    void beendenFragen();

    Session& sitzung_;
    QImage hintergrund_;
    SaveDialog* speichern_;
    LoadDialog* laden_;
    CheatDialog* cheats_;
    SettingsDialog* einstellungen_;
};

}  // namespace gastrolux
