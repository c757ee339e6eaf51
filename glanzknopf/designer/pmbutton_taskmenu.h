// The button's entry in Designer's context menu, which opens the property
// page pmHelp.
#pragma once

#include <QObject>
#include <QtDesigner/QDesignerTaskMenuExtension>
#include <QtDesigner/QExtensionFactory>

class QAction;
class QWidget;

namespace Glanzknopf {

// Serves a single button; the action is made once in the constructor and the same pointer is
// handed out on every request.
class PmButtonTaskMenu : public QObject, public QDesignerTaskMenuExtension {
    Q_OBJECT
    Q_INTERFACES(QDesignerTaskMenuExtension)

public:
    PmButtonTaskMenu(QWidget* button, QObject* parent);

    // Null, so the button has no default edit action.
    QAction* preferredEditAction() const override;
    QList<QAction*> taskActions() const override;

private:
    void showHelpPage();

    // Not owned; it must be alive whenever the action triggers, because its window becomes the
    // dialog's parent.
    QWidget* m_button;
    QAction* m_showHelp;
};

class PmButtonTaskMenuFactory : public QExtensionFactory {
    Q_OBJECT

public:
    explicit PmButtonTaskMenuFactory(QExtensionManager* parent = nullptr);

protected:
    // The new task menu belongs to `parent`.
    QObject* createExtension(QObject* object, const QString& iid, QObject* parent) const override;
};

}  // namespace Glanzknopf
