// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The program's pictures, drawn with QPainter at run time so they stay sharp at any device
// pixel ratio: the three node images of the trees, the banner of both windows and the window icon.

#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QSize>

namespace linkstow::gui {

inline constexpr int kNodeImageSize = 16;  // the node images are 16 × 16

// A node image: `image` 1 a closed folder, 2 an open folder, 3 a globe (the tree's Image numbers).
// Any other number gives a null icon.
QIcon NodeImage(int image);

// The banner at the top of the main window (Picture1) and the About window (Image1): the
// program's name beside a PC and a handheld.
QPixmap BannerPicture(QSize logicalSize, qreal devicePixelRatio);

QIcon WindowIcon();

// The window icon's picture, `side` pixels square, painted on `painter` (whose device may be a
// pixmap, an image or an SVG file): the icon files installed with the program are made from it.
void PaintProgramIcon(QPainter& painter, qreal side);

}  // namespace linkstow::gui
