// The information page that form designers open from the button's context
// menu: who made the component and where to find it.
#pragma once

#include "glanzknopf/glanzknopf_export.h"

#include <QWidget>

namespace Glanzknopf {

/// The property page "pmHelp": a black page with the line
/// "Diese Komponente ist ein Teil vom Gastrolux" and the web address below it
/// in a green frame.
class GLANZKNOPF_EXPORT pmHelp : public QWidget {
    Q_OBJECT

public:
    static const QString Title;
    static const QString Address;

    explicit pmHelp(QWidget* parent = nullptr);
};

}  // namespace Glanzknopf
