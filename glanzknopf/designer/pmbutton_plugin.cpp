#include "pmbutton_plugin.h"

#include "pmbutton_taskmenu.h"

#include "glanzknopf/pmbutton.h"

#include <QtDesigner/QDesignerFormEditorInterface>
#include <QtDesigner/QDesignerFormWindowInterface>
#include <QtDesigner/QDesignerPropertySheetExtension>
#include <QtDesigner/QExtensionManager>

#include <QIcon>
#include <QPixmap>

namespace Glanzknopf {

PmButtonPlugin::PmButtonPlugin(QObject* parent) : QObject(parent) {}

// The component's class id is "Glanzknopf.pmbutton"; in C++ the dot is the
// namespace, and the widget box shows the id itself (displayname below).
QString PmButtonPlugin::name() const {
    return QStringLiteral("Glanzknopf::pmbutton");
}

QString PmButtonPlugin::group() const {
    return QStringLiteral("Gastrolux");
}

QString PmButtonPlugin::toolTip() const {
    return QStringLiteral("Glanzknopf.pmbutton – Bildknopf mit Beschriftung");
}

QString PmButtonPlugin::whatsThis() const {
    return QStringLiteral(
        "Der Bildknopf der Gastrolux-Masken: 243 x 39 Pixel, meldet Click, pmOver "
        "und pmOut.");
}

QString PmButtonPlugin::includeFile() const {
    return QStringLiteral("glanzknopf/pmbutton.h");
}

QIcon PmButtonPlugin::icon() const {
    return QIcon(QPixmap::fromImage(pmbutton::picture(pmbutton::Look::Normal)));
}

bool PmButtonPlugin::isContainer() const {
    return false;
}

// A newly placed button says "Hallo" at 14.25 points. Properties missing from
// a form keep the class's own defaults ("Aussehen", 12).
QString PmButtonPlugin::domXml() const {
    return QStringLiteral(R"(<ui language="c++" displayname="Glanzknopf.pmbutton">
 <widget class="Glanzknopf::pmbutton" name="pmbutton">
  <property name="geometry">
   <rect><x>0</x><y>0</y><width>243</width><height>39</height></rect>
  </property>
  <property name="Caption">
   <string>Hallo</string>
  </property>
  <property name="FontSize">
   <double>14.25</double>
  </property>
  <property name="Hilfe">
   <string notr="true">Hilfe</string>
  </property>
 </widget>
 <customwidgets>
  <customwidget>
   <class>Glanzknopf::pmbutton</class>
   <extends>QWidget</extends>
   <header>glanzknopf/pmbutton.h</header>
  </customwidget>
 </customwidgets>
</ui>
)");
}

QWidget* PmButtonPlugin::createWidget(QWidget* parent) {
    auto* button = new pmbutton(parent);
    // Only a button placed on a form that Designer edits is being designed;
    // the same plugin also builds forms for Designer's preview and for
    // QUiLoader, and those run.
    if (m_core && QDesignerFormWindowInterface::findFormWindow(parent)) {
        button->setDesignMode(true);
        forgetFontSizeZero(button);
    }
    return button;
}

// A font size of 0 is not written to the form. Designer stores exactly the
// properties it marks as changed, and marks them after the value is set, so
// the mark is taken back once the edit is complete.
void PmButtonPlugin::forgetFontSizeZero(pmbutton* button) const {
    QExtensionManager* manager = m_core->extensionManager();
    connect(
        button, &pmbutton::FontSizeChanged, button,
        [manager, button](double points) {
            if (points != 0)
                return;
            auto* sheet = qt_extension<QDesignerPropertySheetExtension*>(manager, button);
            if (sheet)
                sheet->setChanged(sheet->indexOf(QStringLiteral("FontSize")), false);
        },
        Qt::QueuedConnection);
}

bool PmButtonPlugin::isInitialized() const {
    return m_core != nullptr;
}

void PmButtonPlugin::initialize(QDesignerFormEditorInterface* core) {
    if (m_core || !core)
        return;
    m_core = core;
    QExtensionManager* manager = core->extensionManager();
    if (manager)
        manager->registerExtensions(new PmButtonTaskMenuFactory(manager),
                                    Q_TYPEID(QDesignerTaskMenuExtension));
}

}  // namespace Glanzknopf
