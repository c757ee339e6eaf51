// Hilfe: shows the game's help, or with the argument "t" its tutorial, from the
// program's own folder in a window of its own.
#include "gastrolux/lang/sprache.h"
#include "hilfe/helpwindow.h"

#include <QApplication>
#include <QLocale>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Hilfe zum Gastrolux"));
    const QString ordner = QCoreApplication::applicationDirPath();
    // The game's translations lie one folder up; the game starts this program
    // with its own language as the desktop's (LANGUAGE).
    gastrolux::installiereSprache(gastrolux::desktopSprache(QLocale::system().uiLanguages()),
                                  ordner + QStringLiteral("/.."));
    hilfe::HelpWindow fenster(ordner + QLatin1Char('/') +
                              hilfe::dokumentName(QCoreApplication::arguments().mid(1)));
    fenster.show();
    return app.exec();
}
