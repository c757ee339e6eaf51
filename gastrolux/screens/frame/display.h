// How the 800 x 600 game is put on the player's screen: full screen on black,
// scaled to fill the screen's height (or width), or unscaled in a window.
#pragma once

#include <QSize>
#include <QString>

#include <memory>

namespace gastrolux {

struct Anzeige {
    bool fenster = false;     ///< --window: unscaled in an 800 x 600 window
    bool ganzzahlig = false;  ///< --sharp-pixels: only whole factors, every game pixel a square
    double faktor = 1.0;      ///< scale factor of the full-screen layout
    bool zuKlein = false;     ///< the screen cannot hold 800 x 600 pixels
    /// A connection of the game's own that holds the display from the probe
    /// until the game's application has its own; drop it once that exists.
    std::shared_ptr<void> halter;
};

/// The largest factor by which 800 x 600 fits into `bildschirm` (device pixels):
/// fractional (1.8 on 1920 x 1080), or the largest whole one when `ganzzahlig`;
/// at least 1, also for a screen that is too small.
double anzeigeFaktor(QSize bildschirm, bool ganzzahlig);

/// Must run before the QApplication exists: reads the command line, measures the
/// primary screen with a short-lived probe application and sets Qt's scaling so
/// that the game fills the screen. `vorgabe` holds the player's choice of window
/// and sharp pixels; the switches --window and --sharp-pixels switch either on
/// for this run. Without a usable display it prints one line saying so and ends
/// the program. On X11 the result holds the display (`halter`) until the caller
/// has created its application: an X server that loses its last client resets
/// itself and drops the connections that arrive meanwhile.
Anzeige richteAnzeigeEin(int& argc, char** argv, const Anzeige& vorgabe = {});

/// The line printed when no display can be reached.
QString keinBildschirmMeldung();

/// The message for a screen smaller than 800 x 600.
QString aufloesungsMeldung();

}  // namespace gastrolux
