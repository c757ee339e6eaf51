// Hilfe: shows the game's help, or with the argument "t" its tutorial, from the
// program's own folder in a window of its own.
#include "hilfe/helpwindow.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Hilfe zum Gastrolux"));
    const QString ordner = QCoreApplication::applicationDirPath();
    hilfe::HelpWindow fenster(ordner + QLatin1Char('/') +
                              hilfe::dokumentName(QCoreApplication::arguments().mid(1)));
    fenster.show();
    return app.exec();
}
