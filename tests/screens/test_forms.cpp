// Every form of the game opens as Designer opens it: loaded at run time with
// the image button's Designer plugin as built, each control is of the class
// the form names. Forms are found by walking gastrolux/, so new ones count too.
#include "glanzknopf/pmbutton.h"

#include <QBuffer>
#include <QDirIterator>
#include <QFile>
#include <QUiLoader>
#include <QXmlStreamReader>
#include <QtTest>

#include <memory>

namespace {

QString quellOrdner() {
    return QStringLiteral(GASTROLUX_SOURCE_DIR "/gastrolux");
}

struct Steuerelement {
    QString klasse;
    QString name;
};

/// Every <widget> of a form: its class and its name.
QList<Steuerelement> steuerelemente(const QByteArray& xml) {
    QList<Steuerelement> liste;
    QXmlStreamReader r(xml);
    while (!r.atEnd()) {
        if (r.readNext() == QXmlStreamReader::StartElement && r.name() == QLatin1String("widget")) {
            liste.append({r.attributes().value(QLatin1String("class")).toString(),
                          r.attributes().value(QLatin1String("name")).toString()});
        }
    }
    return liste;
}

struct Befoerdert {
    QString basis;
    QString header;
};

/// The form's promoted controls (<customwidget>): class -> base class and header.
QHash<QString, Befoerdert> befoerderte(const QByteArray& xml) {
    QHash<QString, Befoerdert> liste;
    QXmlStreamReader r(xml);
    QString klasse;
    Befoerdert b;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement() && r.name() == QLatin1String("customwidget")) {
            klasse.clear();
            b = {};
        } else if (r.isStartElement() && r.name() == QLatin1String("class")) {
            klasse = r.readElementText();
        } else if (r.isStartElement() && r.name() == QLatin1String("extends")) {
            b.basis = r.readElementText();
        } else if (r.isStartElement() && r.name() == QLatin1String("header")) {
            b.header = r.readElementText();
        } else if (r.isEndElement() && r.name() == QLatin1String("customwidget")) {
            liste.insert(klasse, b);
        }
    }
    return liste;
}

/// A promoted control opens in Designer as its base class when its header is
/// in the repository and declares the class; the game's build compiles it as
/// itself.
bool befoerdertMitHeader(const QString& klasse, const Befoerdert& b) {
    QFile h(QStringLiteral(GASTROLUX_SOURCE_DIR "/") + b.header);
    if (b.basis.isEmpty() || !h.open(QIODevice::ReadOnly)) {
        return false;
    }
    const QString kurz = klasse.section(QStringLiteral("::"), -1);
    return QString::fromUtf8(h.readAll())
        .contains(
            QRegularExpression(QStringLiteral("\\bclass\\s+") + kurz + QStringLiteral("\\b")));
}

/// The controls the loader could not build as the form names them (a class it
/// does not know comes out as its base class, or not at all); empty when the
/// form loads as written.
QStringList unbekannteKlassen(QUiLoader& loader, const QByteArray& xml) {
    QBuffer puffer;
    puffer.setData(xml);
    puffer.open(QIODevice::ReadOnly);
    std::unique_ptr<QWidget> form(loader.load(&puffer));
    if (!form) {
        return {QStringLiteral("(form not loaded: %1)").arg(loader.errorString())};
    }
    const QStringList bekannt = loader.availableWidgets();
    const QHash<QString, Befoerdert> promoted = befoerderte(xml);
    QStringList fehler;
    const QList<Steuerelement> liste = steuerelemente(xml);
    for (int i = 0; i < liste.size(); ++i) {
        const Steuerelement& e = liste[i];
        QWidget* w = i == 0 ? form.get() : form->findChild<QWidget*>(e.name);
        if (!bekannt.contains(e.klasse) && promoted.contains(e.klasse) &&
            befoerdertMitHeader(e.klasse, promoted[e.klasse])) {
            // Built as its base class here, as Designer shows it.
            if (!w || !w->inherits(qPrintable(promoted[e.klasse].basis))) {
                fehler << e.klasse + QLatin1Char(' ') + e.name;
            }
            continue;
        }
        if (!bekannt.contains(e.klasse) || !w || !w->inherits(qPrintable(e.klasse))) {
            fehler << e.klasse + QLatin1Char(' ') + e.name;
        }
    }
    return fehler;
}

}  // namespace

class TestForms : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void eachFormBuildsTheClassesItNames_data();
    void eachFormBuildsTheClassesItNames();
    void aClassTheLoaderDoesNotKnowIsFound();

private:
    QUiLoader loader_;
};

void TestForms::initTestCase() {
    loader_.addPluginPath(QStringLiteral(GLANZKNOPF_PLUGIN_DIR));
    QVERIFY2(loader_.availableWidgets().contains(QStringLiteral("Glanzknopf::pmbutton")),
             qPrintable(loader_.availableWidgets().join(' ')));
}

void TestForms::eachFormBuildsTheClassesItNames_data() {
    QTest::addColumn<QString>("datei");
    QStringList gefunden;
    QDirIterator it(quellOrdner(), {QStringLiteral("*.ui")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        gefunden << QDir(quellOrdner()).relativeFilePath(it.next());
    }
    gefunden.sort();
    // The walk reaches the screens' folders (a form that is always there).
    QVERIFY2(gefunden.contains(QStringLiteral("screens/common/messagebox.ui")),
             qPrintable(gefunden.join(' ')));
    for (const QString& f : gefunden) {
        QTest::newRow(qPrintable(f)) << f;
    }
}

void TestForms::eachFormBuildsTheClassesItNames() {
    QFETCH(QString, datei);
    QFile f(quellOrdner() + QLatin1Char('/') + datei);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray xml = f.readAll();
    QVERIFY(steuerelemente(xml).size() > 1);
    const QStringList fehler = unbekannteKlassen(loader_, xml);
    QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join(QStringLiteral(", "))));
}

void TestForms::aClassTheLoaderDoesNotKnowIsFound() {
    // A promoted control without a plugin: the loader falls back to QWidget.
    const QByteArray xml = R"(<?xml version="1.0" encoding="UTF-8"?>
<ui version="4.0">
 <class>Probe</class>
 <widget class="QWidget" name="Probe">
  <widget class="QLabel" name="Label1"/>
  <widget class="gastrolux::Unbekannt" name="Image1"/>
 </widget>
 <customwidgets>
  <customwidget>
   <class>gastrolux::Unbekannt</class>
   <extends>QWidget</extends>
   <header>gastrolux/unbekannt.h</header>
  </customwidget>
 </customwidgets>
</ui>
)";
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Unbekannt"));
    QCOMPARE(unbekannteKlassen(loader_, xml),
             QStringList{QStringLiteral("gastrolux::Unbekannt Image1")});
}

QTEST_MAIN(TestForms)
#include "test_forms.moc"
