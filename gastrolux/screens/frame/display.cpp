#include "gastrolux/screens/frame/display.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace gastrolux {

int ganzzahligerFaktor(QSize bildschirm) {
    const int f = std::min(bildschirm.width() / 800, bildschirm.height() / 600);
    return std::max(f, 1);
}

QString aufloesungsMeldung() {
    return QStringLiteral(
        "Das automatische Umstellen der Bildschirmauflösung ist fehlgeschlagen. Bitte stellen "
        "Sie die Auflösung manuell auf 800x600 Pixel bei 24-Bit Farbtiefe ein!");
}

Anzeige richteAnzeigeEin(int& argc, char** argv) {
    Anzeige a;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--window") == 0) {
            a.fenster = true;
        }
    }
    // A factor the player set by hand wins over ours.
    const bool vonHand = qEnvironmentVariableIsSet("QT_SCALE_FACTOR");

    QSize geraetePixel;
    double systemFaktor = 1.0;
    {
        // The real application must be created after the scale factor is set,
        // so a throw-away one measures the screen first.
        QGuiApplication probe(argc, argv);
        if (QScreen* s = QGuiApplication::primaryScreen()) {
            systemFaktor = s->devicePixelRatio();
            geraetePixel = s->geometry().size() * systemFaktor;
        }
    }
    a.zuKlein =
        geraetePixel.isValid() && (geraetePixel.width() < 800 || geraetePixel.height() < 600);
    if (vonHand) {
        return a;
    }
    // Fractional system factors would blur the pictures; whole game pixels are
    // mapped straight onto whole device pixels instead.
    qputenv("QT_SCALE_FACTOR_ROUNDING_POLICY", "PassThrough");
    a.faktor = a.fenster || !geraetePixel.isValid() ? 1 : ganzzahligerFaktor(geraetePixel);
    const double qtFaktor = a.faktor / systemFaktor;
    qputenv("QT_SCALE_FACTOR", QByteArray::number(qtFaktor, 'g', 10));
    return a;
}

}  // namespace gastrolux
