/*
 * Small helpers that adjust fonts, label colours and amount texts after a form is built.
 */
#include "gastrolux/screens/common/style.h"

#include <QLabel>
#include <QPalette>
#include <QVariant>
#include <QWidget>

namespace gastrolux {

QFont comicFont(double punkte, bool fett) {
    QFont f(QStringLiteral("Comic Sans MS"));
    f.setPointSizeF(punkte);
    f.setBold(fett);
    return f;
}

void faerbe(QLabel* l, const QColor& farbe) {
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, farbe);
    l->setPalette(p);
}

void genaueSchriften(QWidget* form) {
    for (QWidget* w : form->findChildren<QWidget*>()) {
        const QVariant punkte = w->property("punkte");
        if (!punkte.isValid()) {
            continue;
        }
        // Starting from the control's own font changes the size alone; family and weight stay.
        QFont f = w->font();
        f.setPointSizeF(punkte.toDouble());
        w->setFont(f);
    }
}

// In "Preis 500 $" only the blank before the "$" becomes unbreakable; the one after "Preis" may
// still wrap.
QString ohneUmbruchVorEinheit(QString text) {
    return text.replace(QStringLiteral(" $"), QStringLiteral("\u00A0$"));
}

}  // namespace gastrolux
