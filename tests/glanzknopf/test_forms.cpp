// Forms with image buttons: compiled by uic the way the game's screens are,
// and loaded at run time through QUiLoader and the built Designer plugin.
#include "glanzknopf/pmbutton.h"

#include "ui_all_keys.h"

#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QPluginLoader>
#include <QTest>
#include <QUiLoader>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

using Glanzknopf::pmbutton;

namespace {

QString pluginDir() {
    return QStringLiteral(GLANZKNOPF_PLUGIN_DIR);
}

// The folder macro is a string literal, so the slash is joined to it at compile time; only the
// file name is added at run time.
QString form(const char* name) {
    return QStringLiteral(GLANZKNOPF_FORMS "/") + QLatin1String(name);
}

}  // namespace

class TestPmButtonForms : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void compiledFormBuildsTheButton();
    void formsLoadStoredOrDefaultValues_data();
    void formsLoadStoredOrDefaultValues();
    void loadedButtonsRefuseHilfe();
    void newControlSaysHallo();

private:
    std::unique_ptr<QWidget> load(const QString& path);
    std::unique_ptr<QWidget> loadXml(const QString& xml);

    // Shared by all tests: it carries the plugin path added in initTestCase() and the text of its
    // latest error.
    QUiLoader m_loader;
};

// Checks first that the plugin was found, and lists the known widgets if not, so that a wrong
// plugin folder is not mistaken for a broken form.
void TestPmButtonForms::initTestCase() {
    m_loader.addPluginPath(pluginDir());
    QVERIFY2(m_loader.availableWidgets().contains(QStringLiteral("Glanzknopf::pmbutton")),
             qPrintable(m_loader.availableWidgets().join(' ')));
}

// Returns null if the file cannot be opened or the loader cannot build the form. The root widget
// has no parent, so the caller owns it, and the button with it.
std::unique_ptr<QWidget> TestPmButtonForms::load(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return nullptr;
    return std::unique_ptr<QWidget>(m_loader.load(&file));
}

std::unique_ptr<QWidget> TestPmButtonForms::loadXml(const QString& xml) {
    // QBuffer works on this array without copying it, so the array is declared first and outlives
    // the buffer.
    QByteArray bytes = xml.toUtf8();
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    return std::unique_ptr<QWidget>(m_loader.load(&buffer));
}

void TestPmButtonForms::compiledFormBuildsTheButton() {
    // A form that keeps the default Hilfe builds without a single warning.
    QTest::failOnWarning(QRegularExpression("."));
    // The generated class only holds pointers; the button belongs to mask. Its Hilfe can be set
    // without a warning outside design mode because the form stores the value the button already
    // has.
    QWidget mask;
    Ui::Maske ui;
    ui.setupUi(&mask);
    QCOMPARE(ui.Command1->Caption(), QStringLiteral("Bestellen"));
    QCOMPARE(ui.Command1->FontSize(), 9.75);
    QCOMPARE(ui.Command1->Hilfe(), QStringLiteral("Hilfe"));
    QCOMPARE(ui.Command1->geometry(), QRect(40, 400, 243, 39));
    QVERIFY(!ui.Command1->isDesignMode());
}

void TestPmButtonForms::formsLoadStoredOrDefaultValues_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<double>("fontSize");
    // The second row's form leaves out two keys, so the button keeps its built-in values, Aussehen
    // and 12. The first row's values differ from these, which shows that they were really read.
    QTest::newRow("all keys") << form("all_keys.ui") << "Bestellen" << 9.75;
    QTest::newRow("no Caption, no FontSize")
        << form("without_caption_and_fontsize.ui") << "Aussehen" << 12.0;
}

void TestPmButtonForms::formsLoadStoredOrDefaultValues() {
    QFETCH(QString, file);
    QFETCH(QString, caption);
    QFETCH(double, fontSize);

    const auto mask = load(file);
    // A null result is reported with the loader's reason before anything is dereferenced.
    QVERIFY2(mask, qPrintable(m_loader.errorString()));
    auto* button = mask->findChild<pmbutton*>(QStringLiteral("Command1"));
    QVERIFY(button);
    QCOMPARE(button->Caption(), caption);
    QCOMPARE(button->FontSize(), fontSize);
    QCOMPARE(button->Hilfe(), QStringLiteral("Hilfe"));
    // The form asks for 100 x 100 in one file: the button stays 243 x 39.
    QCOMPARE(button->geometry(), QRect(40, 400, 243, 39));
}

void TestPmButtonForms::loadedButtonsRefuseHilfe() {
    const auto mask = load(form("all_keys.ui"));
    QVERIFY(mask);
    auto* button = mask->findChild<pmbutton*>();
    QVERIFY(button);
    QVERIFY(!button->isDesignMode());

    // The expected warning is also required: the test fails if the refusal below stays silent.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Hilfe can only be set at design time"));
    QVERIFY(!button->setHilfe(QStringLiteral("Neu")));
    QCOMPARE(button->Hilfe(), QStringLiteral("Hilfe"));
}

void TestPmButtonForms::newControlSaysHallo() {
    // The interface object belongs to the plugin and is not deleted here. The cast gives null both
    // when the library does not load and when its root object is of another kind, hence the check
    // before use.
    QPluginLoader plugin(QStringLiteral(GLANZKNOPF_PLUGIN_FILE));
    auto* widget = qobject_cast<QDesignerCustomWidgetInterface*>(plugin.instance());
    QVERIFY2(widget, qPrintable(plugin.errorString()));
    QCOMPARE(widget->name(), QStringLiteral("Glanzknopf::pmbutton"));
    QCOMPARE(widget->includeFile(), QStringLiteral("glanzknopf/pmbutton.h"));
    QVERIFY(widget->domXml().contains(QStringLiteral("displayname=\"Glanzknopf.pmbutton\"")));

    // What Designer places is what the plugin's description builds.
    const auto placed = loadXml(widget->domXml());
    QVERIFY2(placed, qPrintable(m_loader.errorString()));
    // The description's outermost widget is the button itself, so the result is cast directly, not
    // searched for a child. Hallo and 14.25 differ from the built-in Aussehen and 12, so they can
    // only come from the description.
    auto* button = qobject_cast<pmbutton*>(placed.get());
    QVERIFY(button);
    QCOMPARE(button->Caption(), QStringLiteral("Hallo"));
    QCOMPARE(button->FontSize(), 14.25);
    QCOMPARE(button->Hilfe(), QStringLiteral("Hilfe"));
    QCOMPARE(button->size(), QSize(243, 39));
}

QTEST_MAIN(TestPmButtonForms)
#include "test_forms.moc"
