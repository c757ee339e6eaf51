/*
 * Shows the credits as a dialog whose labels come from the form but are painted here. The
 * constructor installs the dialog as event filter on each label that texte() lists, so their paint
 * events arrive in eventFilter(), which draws the text itself and stops the label's own drawing. A
 * click on OK accepts and so closes the dialog.
 */
#include "gastrolux/screens/title/creditsscreen.h"

#include "gastrolux/screens/common/pictures.h"
#include "glanzknopf/pmbutton.h"

#include <QEvent>
#include <QPainter>

namespace gastrolux {

CreditsScreen::CreditsScreen(const QString& ordner, QWidget* parent)
    : FrameDialog(parent, {460, 340}) {
    ui_ = std::make_unique<Ui::CreditsScreen>();
    ui_->setupUi(this);
    genaueSchriften(this);
    setHintergrund(ladeBild(ordner, QStringLiteral("credits.png"), size(), kDunkelblau), true);
    for (QLabel* l : texte()) {
        l->installEventFilter(this);
        // Clicking an entry does nothing; the texts only show.
        l->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    connect(ui_->OK, &Glanzknopf::pmbutton::Click, this, &QDialog::accept);
    setTasten(ui_->OK, ui_->OK);
}

QList<QLabel*> CreditsScreen::texte() const {
    return {ui_->Label1, ui_->Label2, ui_->Label3, ui_->Label4, ui_->Label5,
            ui_->Label6, ui_->Label7, ui_->Label8, ui_->Label9};
}

QStringList CreditsScreen::zeilen() const {
    QStringList z;
    // Skips Label1, the title, so the nine labels yield eight lines.
    for (QLabel* l : texte().mid(1)) {
        z << l->text();
    }
    return z;
}

bool CreditsScreen::eventFilter(QObject* o, QEvent* e) {
    auto* l = qobject_cast<QLabel*>(o);
    if (!l || e->type() != QEvent::Paint) {
        return FrameDialog::eventFilter(o, e);
    }
    QPainter p(l);
    p.setFont(l->font());
    // Leaves two pixels free at the right and bottom for the shadow: in a 100 by 20 label both
    // copies are 98 by 18, and the shifted one ends exactly at the label's edge.
    const QRect r = l->rect().adjusted(0, 0, -2, -2);
    p.setPen(Qt::black);
    p.drawText(r.translated(2, 2), Qt::AlignLeft | Qt::AlignVCenter, l->text());
    p.setPen(kGelb);
    p.drawText(r, Qt::AlignLeft | Qt::AlignVCenter, l->text());
    // Reports the event as handled; otherwise QLabel would paint its plain text over the two
    // copies.
    return true;
}

}  // namespace gastrolux
