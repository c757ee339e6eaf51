// Small painting helpers shared by the picture generators: colours, textures, saving.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QString>
#include <cstdint>

namespace artkit {

/// Scales the colour's channels by f (shade < 1, light > 1), clamped.
QColor shade(const QColor& c, double f);
/// Linear mix: t = 0 gives a, t = 1 gives b.
QColor mix(const QColor& a, const QColor& b, double t);

/// Fills r with c, each pixel varied by up to +-amp in brightness (stateless noise).
void fillNoisy(QImage& img, const QRect& r, const QColor& c, int amp, uint32_t seed);
/// Fills r with a vertical gradient from top to bottom colour.
void fillVertical(QImage& img, const QRect& r, const QColor& top, const QColor& bottom);
/// Sets one pixel if it lies inside the image.
void plot(QImage& img, int x, int y, const QColor& c);
/// Blends c over the pixel with opacity a.
void blend(QImage& img, int x, int y, const QColor& c, double a);
void hline(QImage& img, int x0, int x1, int y, const QColor& c);  // x0..x1 inclusive
void vline(QImage& img, int x, int y0, int y1, const QColor& c);  // y0..y1 inclusive
void box(QImage& img, const QRect& r, const QColor& c);           // filled, opaque

/// Replaces pure black by (1, 1, 1) inside r: black is the city view's transparent colour.
void liftBlack(QImage& img, const QRect& r);

/// Saves as 24-bit BMP; returns false on failure.
bool saveBmp(const QImage& img, const QString& path);
/// Saves as PNG without transparency.
bool savePng(const QImage& img, const QString& path);

/// A canvas of w x h in the generators' working format, filled with c.
QImage canvas(int w, int h, const QColor& c = Qt::black);

/// Font helpers for the screen pictures (fonts shipped with the distribution).
QFont sans(int pixelSize, bool bold = false);
QFont serif(int pixelSize, bool bold = false, bool italic = false);

/// Text with a soft drop shadow.
void shadowText(QPainter& p, const QRect& r, int flags, const QString& text, const QColor& fg,
                const QColor& shadow, int dx = 1, int dy = 1);

}  // namespace artkit
