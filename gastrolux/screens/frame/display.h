// How the 800 x 600 game is put on the player's screen: full screen on black,
// scaled up by the largest whole factor that fits, or unscaled in a window.
#pragma once

#include <QSize>
#include <QString>

namespace gastrolux {

struct Anzeige {
    bool fenster = false;  ///< --window: unscaled in an 800 x 600 window
    int faktor = 1;        ///< whole scale factor of the full-screen layout
    bool zuKlein = false;  ///< the screen cannot hold 800 x 600 pixels
};

/// The largest whole factor by which 800 x 600 fits into `bildschirm` (device pixels);
/// at least 1, also for a screen that is too small.
int ganzzahligerFaktor(QSize bildschirm);

/// Must run before the QApplication exists: reads the command line, measures the
/// primary screen with a short-lived probe application and sets Qt's device-pixel
/// scaling so that every game pixel becomes a sharp square of `faktor` pixels.
Anzeige richteAnzeigeEin(int& argc, char** argv);

/// The message for a screen smaller than 800 x 600.
QString aufloesungsMeldung();

}  // namespace gastrolux
