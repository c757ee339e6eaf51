/*
 * Gives Designer one context-menu action for a pmbutton and runs the dialog behind it. The factory
 * answers a request for a task menu by building a menu object around the button it is given.
 * Designer lists that object's action, and triggering it opens the help page in a modal dialog
 * over the button's window.
 */
#include "pmbutton_taskmenu.h"

#include "glanzknopf/pmbutton.h"
#include "glanzknopf/pmhelp.h"

#include <QAction>
#include <QDialog>
#include <QDialogButtonBox>
#include <QVBoxLayout>

namespace Glanzknopf {

PmButtonTaskMenu::PmButtonTaskMenu(QWidget* button, QObject* parent)
    : QObject(parent),
      m_button(button),
      m_showHelp(new QAction(pmHelp::Title + QStringLiteral("..."), this)) {
    m_showHelp->setObjectName(QStringLiteral("showPmHelp"));
    connect(m_showHelp, &QAction::triggered, this, &PmButtonTaskMenu::showHelpPage);
}

QAction* PmButtonTaskMenu::preferredEditAction() const {
    return nullptr;
}

QList<QAction*> PmButtonTaskMenu::taskActions() const {
    return {m_showHelp};
}

void PmButtonTaskMenu::showHelpPage() {
    // The dialog lives on the stack and is the parent of page and buttons, so both are destroyed
    // with it once exec() returns.
    QDialog dialog(m_button->window());
    dialog.setWindowTitle(pmHelp::Title);
    auto* page = new pmHelp(&dialog);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, &dialog);
    connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(page);
    layout->addWidget(buttons);
    dialog.exec();
}

PmButtonTaskMenuFactory::PmButtonTaskMenuFactory(QExtensionManager* parent)
    : QExtensionFactory(parent) {}

QObject* PmButtonTaskMenuFactory::createExtension(QObject* object, const QString& iid,
                                                  QObject* parent) const {
    // Null tells Designer that this factory has nothing to offer for the object.
    if (iid != Q_TYPEID(QDesignerTaskMenuExtension))
        return nullptr;
    if (auto* button = qobject_cast<pmbutton*>(object))
        return new PmButtonTaskMenu(button, parent);
    return nullptr;
}

}  // namespace Glanzknopf
