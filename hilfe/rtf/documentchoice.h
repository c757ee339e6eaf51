// Which help document a viewer opens: the one in the shown language where
// there is one, and what the help program's command line asks for once the
// language the game hands on is taken off it.
#pragma once

#include "gastrolux/lang/sprache.h"

#include <QString>
#include <QStringList>

namespace rtf {

struct Dokumentwahl {
    QString pfad;                ///< the file to open
    gastrolux::Sprache sprache;  ///< the language it is written in
};

/// The document `name` ("hilfe.rtf") in the folder `ordner`, in the language
/// the game shows (gastrolux::sprachDatei: "hilfe_en.rtf" in English); the
/// German document where that one is missing.
Dokumentwahl dokumentInSprache(const QString& ordner, const QString& name);

/// The arguments without the language switch (`--sprache en`, `--sprache=en`),
/// which the game puts before or after the document's own argument.
QStringList ohneSprachwahl(const QStringList& argumente);

}  // namespace rtf
