#pragma once

// The program's pictures, drawn with QPainter at run time so they stay sharp at any device
// pixel ratio: ImageList1's three node images, the banner of Picture1 and the window icon.

#include <QIcon>
#include <QPixmap>
#include <QSize>

namespace linkstow::gui {

inline constexpr int kNodeImageSize = 16;  // ImageList1's pictures are 16 × 16

// ImageList1: `image` 1 a closed folder, 2 an open folder, 3 a globe (the tree's Image numbers).
// Any other number gives a null icon.
QIcon NodeImage(int image);

// The banner shown in Picture1: the program's name beside a PC and a handheld.
QPixmap BannerPicture(QSize logicalSize, qreal devicePixelRatio);

QIcon WindowIcon();

}  // namespace linkstow::gui
