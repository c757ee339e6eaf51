// Messages more than one area of the rules shows.
#pragma once

#include <QCoreApplication>
#include <QString>

namespace gastrolux::texte::allgemein {

/// A purchase the money does not cover.
inline QString zuwenigGeld() {
    return QCoreApplication::translate("AllgemeineTexte", "Sie haben zuwenig Geld!");
}

}  // namespace gastrolux::texte::allgemein
