/*
 * Loads the stored settings into the controls on every showing and writes them back as one set
 * when Command1 is clicked. Between the two, changes live only in the controls, so Command2, which
 * just rejects, leaves the settings as they were. The next showing then overwrites whatever was
 * left in the controls.
 */
#include "gastrolux/screens/options/settingsdialog.h"

#include "gastrolux/screens/business/look.h"
#include "gastrolux/screens/common/settings.h"
#include "ui_settingsdialog.h"

#include <algorithm>
#include <array>

namespace gastrolux {

namespace {

// The choices of the language box, in its order: as the desktop, German, English.
const std::array<QString, 3> kSprachen{QString(), QStringLiteral("de"), QStringLiteral("en")};

// Turns a stored language into its row in the box: "en" gives 2, and a value not in the list gives
// 0, the desktop's language.
int spracheIndex(const QString& sprache) {
    const auto i = std::find(kSprachen.begin(), kSprachen.end(), sprache);
    return i == kSprachen.end() ? 0 : int(i - kSprachen.begin());
}

}  // namespace

SettingsDialog::SettingsDialog(Settings& einstellungen, const QString& programmOrdner,
                               QWidget* parent)
    : FrameDialog(parent, {559, 480}),
      einstellungen_(einstellungen),
      ui_(std::make_unique<Ui::SettingsDialog>()) {
    ui_->setupUi(this);
    setObjectName(QStringLiteral("Einstellungen"));
    // The save and load dialogs' background: the three look alike.
    setHintergrund(geschaeftsHintergrund(programmOrdner), true);
    connect(ui_->Lautstaerke, &QSlider::valueChanged, this,
            [this](int wert) { ui_->Prozent->setText(QStringLiteral("%1 %").arg(wert)); });
    connect(ui_->Ton, &QCheckBox::toggled, ui_->Lautstaerke, &QWidget::setEnabled);
    connect(ui_->Command1, &Glanzknopf::pmbutton::Click, this, &SettingsDialog::uebernehmen);
    connect(ui_->Command2, &Glanzknopf::pmbutton::Click, this, &QDialog::reject);
    setTasten(ui_->Command1, ui_->Command2);
}

SettingsDialog::~SettingsDialog() = default;

void SettingsDialog::showEvent(QShowEvent* event) {
    const Einstellungen& e = einstellungen_.werte();
    ui_->Ton->setChecked(e.ton);
    ui_->Lautstaerke->setValue(e.lautstaerke);
    // Set by hand because toggled fires only when the check mark really changes; the same holds
    // for the slider's signal and the percentage text.
    ui_->Lautstaerke->setEnabled(e.ton);
    ui_->Prozent->setText(QStringLiteral("%1 %").arg(e.lautstaerke));
    ui_->Vollbild->setChecked(e.vollbild);
    ui_->ScharfePixel->setChecked(e.scharfePixel);
    ui_->Autosave->setChecked(e.autosave);
    ui_->Sprache->setCurrentIndex(spracheIndex(e.sprache));
    FrameDialog::showEvent(event);
    // Where the save and load dialogs stand: over the options screen.
    if (QWidget* p = parentWidget()) {
        move(p->mapToGlobal(QPoint(0, 0)));
    }
    ui_->Ton->setFocus();
}

void SettingsDialog::uebernehmen() {
    // Starts from a copy of the current values, so a setting without a control here keeps its
    // value.
    Einstellungen e = einstellungen_.werte();
    e.ton = ui_->Ton->isChecked();
    e.lautstaerke = ui_->Lautstaerke->value();
    e.vollbild = ui_->Vollbild->isChecked();
    e.scharfePixel = ui_->ScharfePixel->isChecked();
    e.autosave = ui_->Autosave->isChecked();
    // The box reports -1 when nothing is selected; the clamp turns that into 0. The rows of the
    // box must stay in the order of kSprachen.
    e.sprache = kSprachen[size_t(std::clamp(ui_->Sprache->currentIndex(), 0, 2))];
    einstellungen_.setzen(e);
    accept();
}

}  // namespace gastrolux
