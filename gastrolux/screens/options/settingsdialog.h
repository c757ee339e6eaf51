// The settings dialog ("Einstellungen"): sound and its volume, full screen or
// window, sharp pixels, the autosave and the language, "OK" and "Abbrechen".
// Modal, over the options screen, where the save and load dialogs stand.
#pragma once

#include "gastrolux/screens/common/framedialog.h"

#include <memory>

namespace Ui {
class SettingsDialog;
}

namespace gastrolux {

class Settings;

class SettingsDialog : public FrameDialog {
    Q_OBJECT

public:
    SettingsDialog(Settings& einstellungen, const QString& programmOrdner, QWidget* parent);
    ~SettingsDialog() override;

protected:
    /// Shows what applies now, each time the dialog opens.
    void showEvent(QShowEvent* event) override;

private:
    void uebernehmen();

    Settings& einstellungen_;
    std::unique_ptr<Ui::SettingsDialog> ui_;
};

}  // namespace gastrolux
