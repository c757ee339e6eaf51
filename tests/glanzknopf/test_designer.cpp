// The plugin inside a real Qt Designer core: buttons on a form being edited
// are in design mode, a font size of 0 is not saved, and the context menu
// opens the information page.
#include "glanzknopf/pmbutton.h"
#include "glanzknopf/pmhelp.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>
#include <QTimer>
#include <QtDesigner/QDesignerComponents>
#include <QtDesigner/QDesignerFormEditorInterface>
#include <QtDesigner/QDesignerFormWindowCursorInterface>
#include <QtDesigner/QDesignerFormWindowInterface>
#include <QtDesigner/QDesignerFormWindowManagerInterface>
#include <QtDesigner/QDesignerIntegration>
#include <QtDesigner/QDesignerTaskMenuExtension>
#include <QtDesigner/QExtensionManager>

using Glanzknopf::pmbutton;

namespace {

// Each test starts from this form. The name Command1 is what init() looks up, and the stored font
// size of 9.75 gives fontSizeZeroIsNotSaved() an entry that can disappear.
const char* const FormWithButton = R"(<?xml version="1.0" encoding="UTF-8"?>
<ui version="4.0">
 <class>Maske</class>
 <widget class="QWidget" name="Maske">
  <property name="geometry"><rect><x>0</x><y>0</y><width>559</width><height>480</height></rect></property>
  <widget class="Glanzknopf::pmbutton" name="Command1">
   <property name="geometry"><rect><x>40</x><y>400</y><width>243</width><height>39</height></rect></property>
   <property name="Caption"><string>Bestellen</string></property>
   <property name="FontSize"><double>9.750000000000000</double></property>
   <property name="Hilfe"><string>Hilfe</string></property>
  </widget>
 </widget>
 <customwidgets>
  <customwidget>
   <class>Glanzknopf::pmbutton</class>
   <extends>QWidget</extends>
   <header>glanzknopf/pmbutton.h</header>
  </customwidget>
 </customwidgets>
</ui>
)";

}  // namespace

class TestPmButtonDesigner : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void buttonsOnTheFormAreDesigned();
    void fontSizeZeroIsNotSaved();
    void contextMenuOpensHelpPage();

private:
    QTemporaryDir m_settings;
    QDesignerFormEditorInterface* m_core = nullptr;
    QDesignerFormWindowInterface* m_form = nullptr;
    pmbutton* m_button = nullptr;
};

void TestPmButtonDesigner::initTestCase() {
    // Designer keeps its plugin settings; they go to a scratch folder, not
    // into the user's configuration.
    QVERIFY(m_settings.isValid());
    // Both formats are redirected, since a QSettings object may use either one. setPath() does not
    // affect objects that already exist, so this has to come before the form editor is created.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settings.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_settings.path());
    // Designer looks for widget plugins in "designer" below each library
    // path; only the plugin under test is wanted here.
    QCoreApplication::setLibraryPaths({QStringLiteral(GLANZKNOPF_PLUGIN_PARENT_DIR)});
    QDesignerComponents::initializeResources();
    // The test object is the parent and so owns the core. The library paths are replaced before
    // this point, so that the plugin search sees only the folder under test; the application
    // itself is already running by then.
    m_core = QDesignerComponents::createFormEditor(this);
    QVERIFY(m_core);
    QDesignerComponents::initializePlugins(m_core);
    // The core owns the integration, so no pointer to it is kept.
    new QDesignerIntegration(m_core, m_core);
}

// Called without a timeout, waitForDone() blocks until the pool's threads have exited and been
// removed.
void TestPmButtonDesigner::cleanupTestCase() {
    // Qt's raster engine paints large areas on pool threads. Idle ones are
    // retired here, well before exit, so that none is still tearing down
    // while the leak check runs.
    QThreadPool::globalInstance()->waitForDone();
}

// Runs before every test function, so a property edited in one test never reaches the next.
void TestPmButtonDesigner::init() {
    m_form = m_core->formWindowManager()->createFormWindow();
    QVERIFY(m_form);
    m_form->setContents(QString::fromUtf8(FormWithButton));
    QVERIFY(m_form->mainContainer());
    // The lookup is by type as well as by name: it succeeds only if the plugin built a real
    // pmbutton, not if Designer put some other widget in its place.
    m_button = m_form->mainContainer()->findChild<pmbutton*>(QStringLiteral("Command1"));
    QVERIFY(m_button);
}

// The button is a child of the form and dies with it, so both pointers are cleared together.
void TestPmButtonDesigner::cleanup() {
    delete m_form;
    m_form = nullptr;
    m_button = nullptr;
}

void TestPmButtonDesigner::buttonsOnTheFormAreDesigned() {
    QVERIFY(m_button->isDesignMode());
    QCOMPARE(m_button->Caption(), QStringLiteral("Bestellen"));

    // The change goes through the form's cursor, as an edit in Designer does. It reaches the
    // button only because design mode lets Hilfe change; the live widget and the written XML are
    // then checked separately.
    m_form->cursor()->setWidgetProperty(m_button, QStringLiteral("Hilfe"),
                                        QStringLiteral("Siehe Handbuch"));
    QCOMPARE(m_button->Hilfe(), QStringLiteral("Siehe Handbuch"));
    QVERIFY(m_form->contents().contains(QStringLiteral("<string>Siehe Handbuch</string>")));
}

// Follows one property through three states: 9.75 from the form is written, 0 drops the entry, and
// 15.75 brings it back. The quotation marks in the search text tie the match to the property's
// name attribute.
void TestPmButtonDesigner::fontSizeZeroIsNotSaved() {
    QVERIFY(m_form->contents().contains(QStringLiteral("\"FontSize\"")));

    m_form->cursor()->setWidgetProperty(m_button, QStringLiteral("FontSize"), 0.0);
    // Lets anything queued by the property change run before the form is written out again.
    QCoreApplication::processEvents();
    QCOMPARE(m_button->FontSize(), 0.0);
    QVERIFY2(!m_form->contents().contains(QStringLiteral("\"FontSize\"")),
             qPrintable(m_form->contents()));

    m_form->cursor()->setWidgetProperty(m_button, QStringLiteral("FontSize"), 15.75);
    QCoreApplication::processEvents();
    QVERIFY(m_form->contents().contains(QStringLiteral("<double>15.750000000000000</double>")));
}

void TestPmButtonDesigner::contextMenuOpensHelpPage() {
    auto* menu = qt_extension<QDesignerTaskMenuExtension*>(m_core->extensionManager(), m_button);
    QVERIFY(menu);
    const QList<QAction*> actions = menu->taskActions();
    // With exactly one action, first() below can only be the entry that opens the information
    // page.
    QCOMPARE(actions.size(), 1);

    QString title;
    bool pageShown = false;
    // The timer is armed before the action is triggered, because trigger() does not return while
    // the modal dialog is open. It fires inside the dialog's own event loop, notes what is shown
    // and closes it. If no dialog opens, pageShown stays false and the test fails.
    QTimer::singleShot(0, this, [&] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            title = dialog->windowTitle();
            pageShown = dialog->findChild<Glanzknopf::pmHelp*>() != nullptr;
            dialog->reject();
        }
    });
    actions.first()->trigger();
    QVERIFY(pageShown);
    QCOMPARE(title, Glanzknopf::pmHelp::Title);
}

QTEST_MAIN(TestPmButtonDesigner)
#include "test_designer.moc"
