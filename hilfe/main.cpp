// Hilfe: shows the game's help, or with the argument "t" its tutorial, from the
// program's own folder in a window of its own, in the language the game hands
// on (--sprache de|en) or else the desktop's.
#include "gastrolux/lang/sprache.h"
#include "hilfe/helpwindow.h"
#include "hilfe/rtf/documentchoice.h"

#include <QApplication>
#include <QLocale>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // The program's name for the desktop and its settings, not a text on screen.
    const QString name = QStringLiteral("Hilfe zum Gastrolux");  // notr: a name
    QApplication::setApplicationName(name);
    const QString ordner = QCoreApplication::applicationDirPath();
    const QStringList argumente = QCoreApplication::arguments().mid(1);
    // The program lies in the game's hilfe/ folder; the translations lie beside the game.
    gastrolux::installiereSprache(
        gastrolux::waehleSprache(argumente, QString(), QLocale::system().uiLanguages()),
        ordner + QStringLiteral("/.."));
    hilfe::HelpWindow fenster(
        rtf::dokumentInSprache(ordner, hilfe::dokumentName(rtf::ohneSprachwahl(argumente))).pfad);
    fenster.show();
    return app.exec();
}
