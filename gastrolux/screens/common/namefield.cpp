/*
 * Builds the light, styled line edit of the name dialogs at a given pixel rectangle; callers fill
 * it and read it themselves.
 */
#include "gastrolux/screens/common/namefield.h"

#include "gastrolux/screens/common/framedialog.h"

#include <QLineEdit>

namespace gastrolux {

QLineEdit* namensFeld(QWidget* parent, const QRect& r) {
    // The parent widget owns the field, so callers keep a plain pointer and must not outlive it.
    auto* f = new QLineEdit(parent);
    f->setObjectName(QStringLiteral("Text1"));
    f->setGeometry(r);
    f->setFont(comicFont(11));
    f->setStyleSheet(QStringLiteral(
        "QLineEdit { background: #fff8dc; color: #10184a; border: 2px solid #ffdd00;"
        " padding: 1px 4px; selection-background-color: #2a4fb0; selection-color: white; }"));
    return f;
}

}  // namespace gastrolux
