// The game's languages. German is the game's own: every text in the code is
// German and is shown as it stands when no translation is installed. English
// comes from translations/gastrolux_en.ts through Qt's translator.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace gastrolux {

enum class Sprache { Deutsch, Englisch };

/// "de" or "en": the code used on the command line, in the settings and in
/// the names of translated files.
QString kuerzel(Sprache s);

/// The language a code names ("de", "en", also "en_US", "de-AT"); none for
/// anything else, including the empty code.
std::optional<Sprache> spracheAus(const QString& code);

/// The first language of the desktop's list (QLocale::system().uiLanguages(),
/// which follows LANGUAGE and LANG) that the game speaks; German when none does.
Sprache desktopSprache(const QStringList& uiSprachen);

/// What this run shows: the command line's `--sprache de|en` first, then the
/// player's setting (a code, empty for "as the desktop"), then the desktop.
Sprache waehleSprache(const QStringList& argumente, const QString& einstellung,
                      const QStringList& uiSprachen);

/// The language installed by installiereSprache(); German before.
Sprache aktuelleSprache();

/// Installs the translation for `s` into the running application, read from
/// `ordner`/translations/gastrolux_<code>.qm. German needs no file. When the
/// file is missing or unreadable the game stays German and this says false.
bool installiereSprache(Sprache s, const QString& ordner);

/// A data file in the shown language: "hilfe/hilfe.rtf" becomes
/// "hilfe/hilfe_en.rtf" in English. German keeps the name as it is.
QString sprachDatei(const QString& relativ);

}  // namespace gastrolux
