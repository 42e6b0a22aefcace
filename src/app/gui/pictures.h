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

// The three node images: a closed folder, an open one (an expanded folder with nodes in it) and a
// globe for a link.
enum class NodePicture { ClosedFolder, OpenFolder, Link };
QIcon NodeImage(NodePicture picture);

// The banner at the top of the main window (Picture1) and the About window (Image1): the
// program's name beside a PC and a handheld.
QPixmap BannerPicture(QSize logicalSize, qreal devicePixelRatio);

QIcon WindowIcon();

// The window icon's picture, `side` pixels square, painted on `painter` (whose device may be a
// pixmap, an image or an SVG file): the icon files installed with the program are made from it.
void PaintProgramIcon(QPainter& painter, qreal side);

}  // namespace linkstow::gui
