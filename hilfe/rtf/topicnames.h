// The online help's search texts in each language's help. The game's view
// table names the search texts of the German help; the English help has
// headings of its own, and this list gives the text that finds each of them.
// QtCore only: the help document generator checks the English help with it.
#pragma once

#include "gastrolux/lang/sprache.h"

#include <QString>

#include <optional>

namespace rtf {

/// The English help's search text for the German help's search text
/// `deutsch` (line ends as CR LF); none for a text the list does not know.
std::optional<QString> englischesThema(const QString& deutsch);

/// The search text that finds the topic `deutsch` in the help of language
/// `sprache`: the German text itself in German, and also for a topic the
/// English list does not know.
QString themaIn(gastrolux::Sprache sprache, const QString& deutsch);

}  // namespace rtf
