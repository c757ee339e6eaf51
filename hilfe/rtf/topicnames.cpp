#include "hilfe/rtf/topicnames.h"

#include <array>
#include <utility>

// notr-datei: the help documents' German headings, the keys of their English ones

namespace rtf {

namespace {

// Where the German search text ends in its line end, so does the English one:
// the heading's word also stands in running text further up.
const std::array<std::pair<const char*, const char*>, 11> kEnglisch{{
    {"Stadtübersicht", "City overview"},
    {"Arbeitsmarkt", "Job market"},
    {"Personalübersicht", "Staff overview"},
    {"Einrichtung", "Furnishing"},
    {"Speisekarte\r\n", "Menu\r\n"},
    {"Lager einrichten\r\n", "Warehouses\r\n"},
    {"Trends", "Trends"},
    {"Restaurantübersicht", "Branch overview"},
    {"Werbung", "Advertising"},
    {"Bank", "Bank"},
    {"Optionen", "Options"},
}};

}  // namespace

std::optional<QString> englischesThema(const QString& deutsch) {
    for (const auto& [de, en] : kEnglisch) {
        if (deutsch == QString::fromUtf8(de)) {
            return QString::fromUtf8(en);
        }
    }
    return std::nullopt;
}

QString themaIn(gastrolux::Sprache sprache, const QString& deutsch) {
    if (sprache == gastrolux::Sprache::Englisch) {
        if (const auto en = englischesThema(deutsch)) {
            return *en;
        }
    }
    return deutsch;
}

}  // namespace rtf
