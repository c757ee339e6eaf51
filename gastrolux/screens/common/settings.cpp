#include "gastrolux/screens/common/settings.h"

#include <QSettings>

#include <algorithm>

namespace gastrolux {

namespace {

// The keys in the file; plain ASCII, as the format wants them.
const QString kTon = QStringLiteral("Ton/An");
const QString kLautstaerke = QStringLiteral("Ton/Lautstaerke");
const QString kVollbild = QStringLiteral("Anzeige/Vollbild");
const QString kScharfePixel = QStringLiteral("Anzeige/ScharfePixel");
const QString kAutosave = QStringLiteral("Spiel/Autosave");
const QString kSprache = QStringLiteral("Anzeige/Sprache");

bool flagge(QSettings& speicher, const QString& schluessel, bool vorgabe) {
    const QVariant v = speicher.value(schluessel);
    // A word that is no flag (a hand-edited file) keeps the default.
    const QString text = v.toString().trimmed().toLower();
    if (text == u"true" || text == u"1") {
        return true;
    }
    if (text == u"false" || text == u"0") {
        return false;
    }
    return vorgabe;
}

}  // namespace

Settings::Settings(std::unique_ptr<QSettings> speicher, QObject* parent)
    : QObject(parent), speicher_(std::move(speicher)) {
    if (speicher_) {
        gespeichert_ = lies(*speicher_);
    }
    wirksam_ = gespeichert_;
}

Settings::~Settings() = default;

std::unique_ptr<QSettings> Settings::desktopSpeicher() {
    // Named here rather than through the application's organisation: that
    // would also move the player's data folder, where savegames may live.
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                       QStringLiteral("Gastrolux"), QStringLiteral("Gastrolux"));
}

Einstellungen Settings::lies(QSettings& speicher) {
    Einstellungen e;
    e.ton = flagge(speicher, kTon, e.ton);
    bool zahl = false;
    const int l = speicher.value(kLautstaerke).toString().trimmed().toInt(&zahl);
    if (zahl) {
        e.lautstaerke = std::clamp(l, 0, 100);
    }
    e.vollbild = flagge(speicher, kVollbild, e.vollbild);
    e.scharfePixel = flagge(speicher, kScharfePixel, e.scharfePixel);
    e.autosave = flagge(speicher, kAutosave, e.autosave);
    // Only a language the game speaks; anything else is "as the desktop".
    const QString sprache = speicher.value(kSprache).toString().trimmed().toLower();
    if (sprache == u"de" || sprache == u"en") {
        e.sprache = sprache;
    }
    return e;
}

void Settings::setzen(const Einstellungen& neu) {
    Einstellungen n = neu;
    n.lautstaerke = std::clamp(n.lautstaerke, 0, 100);
    if (n == wirksam_) {
        return;
    }
    auto uebernimm = [&](auto Einstellungen::*feld) {
        if (n.*feld != wirksam_.*feld) {
            gespeichert_.*feld = n.*feld;
        }
    };
    uebernimm(&Einstellungen::ton);
    uebernimm(&Einstellungen::lautstaerke);
    uebernimm(&Einstellungen::vollbild);
    uebernimm(&Einstellungen::scharfePixel);
    uebernimm(&Einstellungen::autosave);
    uebernimm(&Einstellungen::sprache);
    wirksam_ = n;
    schreibe();
    emit geaendert(wirksam_);
}

void Settings::schreibe() {
    if (!speicher_) {
        return;
    }
    speicher_->setValue(kTon, gespeichert_.ton);
    speicher_->setValue(kLautstaerke, gespeichert_.lautstaerke);
    speicher_->setValue(kVollbild, gespeichert_.vollbild);
    speicher_->setValue(kScharfePixel, gespeichert_.scharfePixel);
    speicher_->setValue(kAutosave, gespeichert_.autosave);
    speicher_->setValue(kSprache, gespeichert_.sprache);
    // At once: the game ends without running any destructor.
    speicher_->sync();
}

}  // namespace gastrolux
