// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Places and sizes of the main window are given in twips (1/1440 inch). Qt 6 lays widgets out
// in device-independent pixels: one such pixel is 1/96 inch at a scale factor of 1, and on a
// high-DPI screen Qt multiplies every widget geometry by the screen's device pixel ratio. So
// 15 twips map to one device-independent pixel on every screen, and the window keeps its
// physical size without any scaling of our own. Multiplying by logicalDpi() / 96 on top of that
// would scale twice.

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

namespace linkstow::gui {

inline constexpr int kTwipsPerPixel = 15;

// Rounded to the nearest pixel; every place and size of the window is a multiple of 15.
constexpr int TwipsToPixels(int twips) {
  return (twips >= 0 ? twips + kTwipsPerPixel / 2 : twips - kTwipsPerPixel / 2) / kTwipsPerPixel;
}
constexpr int PixelsToTwips(int pixels) { return pixels * kTwipsPerPixel; }

inline QPoint TwipsToPixels(int left, int top) { return {TwipsToPixels(left), TwipsToPixels(top)}; }
inline QSize TwipsToPixelsSize(int width, int height) {
  return {TwipsToPixels(width), TwipsToPixels(height)};
}
inline QRect TwipsToPixelsRect(int left, int top, int width, int height) {
  return {TwipsToPixels(left, top), TwipsToPixelsSize(width, height)};
}

// Names a control and puts it at its place and size, given in twips.
template <typename Widget>
Widget* Place(Widget* widget, const char* name, int left, int top, int width, int height) {
  widget->setObjectName(QString::fromLatin1(name));
  widget->setGeometry(TwipsToPixelsRect(left, top, width, height));
  return widget;
}

}  // namespace linkstow::gui
