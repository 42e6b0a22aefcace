// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/gui/pictures.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <array>
#include <functional>
#include <utility>

#include "trees/tree.h"

namespace linkstow::gui {
namespace {

// Device pixel ratios for which every picture is drawn; Qt picks the nearest for the screen.
constexpr std::array<qreal, 3> kRatios{1.0, 2.0, 3.0};

using Drawing = std::function<void(QPainter&)>;

// A pixmap of `logical` device-independent pixels, drawn in that coordinate system.
QPixmap Draw(QSize logical, qreal ratio, const Drawing& drawing) {
  // The bitmap holds logical size times ratio in device pixels, so a 16 × 16 picture at ratio 3
  // gets 48 × 48 of them. The ratio has to be set before the painter opens, since the painter
  // takes its scale from it; `drawing` can then use the same coordinates at every ratio.
  QPixmap pixmap(logical * ratio);
  pixmap.setDevicePixelRatio(ratio);
  // A new QPixmap starts with undefined contents, so whatever `drawing` leaves uncovered would
  // otherwise show garbage.
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  drawing(painter);
  return pixmap;
}

// `drawing` runs once per ratio, so it must give the same picture each time and keep within
// `logical`. A 16 × 16 icon ends up with bitmaps of 16, 32 and 48 pixels a side.
QIcon IconAtAllRatios(QSize logical, const Drawing& drawing) {
  QIcon icon;
  for (const qreal ratio : kRatios) icon.addPixmap(Draw(logical, ratio, drawing));
  return icon;
}

const QColor kFolderEdge(0x8a, 0x5d, 0x0f);
const QColor kFolderBack(0xe0, 0xa8, 0x3a);
const QColor kFolderFront(0xf6, 0xcd, 0x5c);

// Both folders share the back panel with its tab; they differ in the front flap.
void DrawFolderBack(QPainter& painter) {
  QPainterPath back;
  // The outlines run on half coordinates because a pen of width 1 centred on 1.5 covers exactly
  // the pixel from 1 to 2. Whole coordinates would spread it over two pixels and blur the edge at
  // ratio 1.
  back.moveTo(1.5, 3.5);
  back.lineTo(6.0, 3.5);
  back.lineTo(7.5, 5.0);
  back.lineTo(14.5, 5.0);
  back.lineTo(14.5, 13.5);
  back.lineTo(1.5, 13.5);
  back.closeSubpath();
  // This pen stays set on return, and DrawClosedFolder outlines its front flap with it.
  painter.setPen(QPen(kFolderEdge, 1.0));
  painter.setBrush(kFolderBack);
  painter.drawPath(back);
}

void DrawClosedFolder(QPainter& painter) {
  DrawFolderBack(painter);
  // The gradient lies in the picture's coordinates, not the rectangle's, so its y range has to
  // follow the flap's, here 6.5 to 13.5.
  QLinearGradient front(0, 6, 0, 14);
  front.setColorAt(0, kFolderFront.lighter(112));
  front.setColorAt(1, kFolderFront);
  painter.setBrush(front);
  painter.drawRect(QRectF(1.5, 6.5, 13.0, 7.0));
}

void DrawOpenFolder(QPainter& painter) {
  DrawFolderBack(painter);
  // A sheet of paper standing in the folder, then the front flap tipped forward.
  painter.setPen(QPen(QColor(0x9a, 0x9a, 0x9a), 0.8));
  // The sheet reaches from y 5.5 to 11.5 and the flap drawn over it begins at 8, so only the top
  // strip of paper shows. Drawing the flap first would put the paper in front of the folder.
  painter.setBrush(Qt::white);
  painter.drawRect(QRectF(3.5, 5.5, 9.0, 6.0));
  QPainterPath flap;
  flap.moveTo(3.5, 8.0);
  flap.lineTo(15.5, 8.0);
  flap.lineTo(13.0, 13.5);
  flap.lineTo(1.5, 13.5);
  flap.closeSubpath();
  QLinearGradient front(0, 8, 0, 14);
  front.setColorAt(0, kFolderFront.lighter(115));
  front.setColorAt(1, kFolderFront);
  // The sheet left its thin grey pen behind, so the folder's edge colour has to be set again.
  painter.setPen(QPen(kFolderEdge, 1.0));
  painter.setBrush(front);
  painter.drawPath(flap);
}

void DrawGlobe(QPainter& painter) {
  const QRectF ball(1.5, 1.5, 13.0, 13.0);
  // The light spot sits up and left of the ball's centre (8, 8). The far rim is about 3.9 + 6.5 =
  // 10.4 away from it, just past the radius of 10, so the shading reaches its darkest tone there.
  QRadialGradient sea(QPointF(5.5, 5.0), 10.0);
  sea.setColorAt(0, QColor(0x8c, 0xc8, 0xff));
  sea.setColorAt(1, QColor(0x1f, 0x66, 0xc1));
  painter.setPen(QPen(QColor(0x15, 0x44, 0x85), 1.0));
  painter.setBrush(sea);
  painter.drawEllipse(ball);
  // Meridians and parallels.
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(QColor(255, 255, 255, 170), 0.7));
  painter.drawEllipse(QRectF(5.0, 1.5, 6.0, 13.0));
  painter.drawLine(QPointF(8.0, 1.5), QPointF(8.0, 14.5));
  painter.drawLine(QPointF(1.5, 8.0), QPointF(14.5, 8.0));
  // At 3.2 above or below the centre the ball is about 5.7 wide to each side. These lines go 5.2
  // to each side and so end just inside the rim.
  painter.drawLine(QPointF(2.8, 4.8), QPointF(13.2, 4.8));
  painter.drawLine(QPointF(2.8, 11.2), QPointF(13.2, 11.2));
}

// A screen's glass: `rect` shaded from `light` at its top left to `dark` at its bottom right.
void DrawGlass(QPainter& painter, const QRectF& rect, const QColor& light, const QColor& dark) {
  QLinearGradient shine(rect.topLeft(), rect.bottomRight());
  shine.setColorAt(0, light);
  shine.setColorAt(1, dark);
  // The pen stays off after the call; DrawMonitor and DrawHandheld count on that when they fill
  // the stand and the buttons without an outline.
  painter.setPen(Qt::NoPen);
  painter.setBrush(shine);
  painter.drawRect(rect);
}

// A desktop PC's monitor on its stand, filling `box`.
void DrawMonitor(QPainter& painter, const QRectF& box, const QColor& ink) {
  // Nearly all measures are fractions of the box, so the same code serves the banner and every
  // icon size. From the top, the screen takes 72 % of the height, the neck the next 16 % and the
  // foot 8 %.
  const qreal w = box.width();
  const qreal h = box.height();
  const QRectF screen(box.left(), box.top(), w, h * 0.72);
  painter.setPen(QPen(ink, w * 0.035));
  painter.setBrush(QColor(255, 255, 255, 40));
  painter.drawRoundedRect(screen, w * 0.06, w * 0.06);
  // The inset is a share of the width on all four sides, which keeps the bezel equally thick even
  // when the box isn't square.
  const QRectF glass = screen.adjusted(w * 0.08, w * 0.08, -w * 0.08, -w * 0.08);
  DrawGlass(painter, glass, QColor(0x9f, 0xd8, 0xf0, 200), QColor(0x3c, 0x8d, 0xbc, 200));
  painter.setBrush(ink);
  const qreal neckWidth = w * 0.12;
  painter.drawRect(QRectF(box.center().x() - neckWidth / 2, screen.bottom(), neckWidth, h * 0.16));
  painter.drawRoundedRect(QRectF(box.left() + w * 0.25, box.top() + h * 0.88, w * 0.5, h * 0.08), 2, 2);
}

// A handheld with its screen and four buttons, filling `box`.
void DrawHandheld(QPainter& painter, const QRectF& box, const QColor& ink) {
  const qreal w = box.width();
  const qreal h = box.height();
  painter.setPen(QPen(ink, w * 0.06));
  painter.setBrush(QColor(255, 255, 255, 40));
  painter.drawRoundedRect(box, w * 0.18, w * 0.18);
  const QRectF screen(box.left() + w * 0.16, box.top() + h * 0.1, w * 0.68, h * 0.56);
  DrawGlass(painter, screen, QColor(0xc9, 0xe6, 0xb5, 220), QColor(0x86, 0xb3, 0x6d, 220));
  painter.setBrush(ink);
  const qreal button = w * 0.14;
  for (int i = 0; i < 4; ++i) {
    // Each button is centred in a cell a fifth of the width wide. With w = 100 the cells start at
    // 14, 34, 54 and 74, and the 14 wide buttons at 17, 37, 57 and 77.
    const qreal x = box.left() + w * (0.14 + 0.2 * i) + (w * 0.2 - button) / 2;
    painter.drawEllipse(QRectF(x, box.top() + h * 0.78, button, button));
  }
}

// A dotted arc with a head at each end: links travel both ways.
void DrawTransferArc(QPainter& painter, QPointF from, QPointF to, qreal lift, const QColor& ink,
                     qreal width) {
  QPainterPath arc;
  // y grows downwards, so the smaller y is the higher end and subtracting `lift` puts the control
  // point above both. The curve itself rises only about half way to it. Ends at (36, 28) and (80,
  // 36) with a lift of 14 give the control point (58, 14).
  const QPointF control((from.x() + to.x()) / 2, std::min(from.y(), to.y()) - lift);
  arc.moveTo(from);
  arc.quadTo(control, to);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(ink, width, Qt::DotLine, Qt::RoundCap));
  painter.drawPath(arc);
  painter.setPen(Qt::NoPen);
  painter.setBrush(ink);
  // A quadratic curve leaves each end in the direction of its control point, so the line from tip
  // to control is the axis of the arrowhead there. Both sides are copies of that axis, shortened
  // and then turned 28 degrees about the tip.
  for (const auto& [tip, toward] : {std::pair{from, control}, std::pair{to, control}}) {
    const QLineF axis(tip, toward);
    QLineF side1 = axis;
    side1.setLength(width * 4);
    side1.setAngle(axis.angle() + 28);
    QLineF side2 = axis;
    side2.setLength(width * 4);
    side2.setAngle(axis.angle() - 28);
    painter.drawPolygon(QPolygonF({tip, side1.p2(), side2.p2()}));
  }
}

void DrawBanner(QPainter& painter, QSizeF size) {
  const qreal w = size.width();
  const qreal h = size.height();
  QLinearGradient sky(0, 0, w, h);
  sky.setColorAt(0, QColor(0x17, 0x2e, 0x52));
  sky.setColorAt(0.6, QColor(0x1f, 0x4f, 0x7a));
  sky.setColorAt(1, QColor(0x2a, 0x7c, 0x8e));
  painter.fillRect(QRectF(QPointF(0, 0), size), sky);
  // A faint horizon line under the name.
  painter.setPen(QPen(QColor(255, 255, 255, 45), 1));
  painter.drawLine(QPointF(w * 0.05, h * 0.76), QPointF(w * 0.56, h * 0.76));

  QFont font(QStringLiteral("DejaVu Sans"));
  font.setStyleHint(QFont::SansSerif);
  font.setBold(true);
  // A size in pixels ties the name to the banner's height instead of the screen's DPI. The cast
  // drops the fraction: a height of 62 gives 24.
  font.setPixelSize(static_cast<int>(h * 0.40));
  painter.setFont(font);
  // The name keeps to the upper part: the About window draws its version number over the band
  // below it (from 48 % of the height down).
  const QRectF nameBox(w * 0.05, 0, w * 0.55, h * 0.6);
  // The shadow goes first, two pixels down and right, so that the white name covers it.
  painter.setPen(QColor(0, 0, 0, 90));
  painter.drawText(nameBox.translated(2, 2), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Linkstow"));
  painter.setPen(Qt::white);
  painter.drawText(nameBox, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Linkstow"));

  const QColor ink(0xf2, 0xf5, 0xf8);
  // Both devices are placed by the banner's width but sized by its height, which keeps their shape
  // in a banner of any width. The monitor stays clear of the handheld while 0.72 h is less than
  // 0.24 w, that is, while the banner is more than three times as wide as high.
  const QRectF monitor(w * 0.62, h * 0.3, h * 0.72, h * 0.6);
  const QRectF handheld(w * 0.86, h * 0.38, h * 0.3, h * 0.5);
  DrawMonitor(painter, monitor, ink);
  DrawHandheld(painter, handheld, ink);
  DrawTransferArc(painter, QPointF(monitor.center().x(), monitor.top() - h * 0.06),
                  QPointF(handheld.center().x(), handheld.top() - h * 0.06), h * 0.16,
                  QColor(0xff, 0xc1, 0x4d), 1.6);
}

void DrawWindowIcon(QPainter& painter, qreal side) {
  QLinearGradient sky(0, 0, side, side);
  sky.setColorAt(0, QColor(0x17, 0x2e, 0x52));
  sky.setColorAt(1, QColor(0x2a, 0x7c, 0x8e));
  painter.setPen(Qt::NoPen);
  painter.setBrush(sky);
  painter.drawRoundedRect(QRectF(0, 0, side, side), side * 0.18, side * 0.18);
  const QColor ink(0xf2, 0xf5, 0xf8);
  DrawMonitor(painter, QRectF(side * 0.08, side * 0.34, side * 0.56, side * 0.52), ink);
  DrawHandheld(painter, QRectF(side * 0.68, side * 0.42, side * 0.25, side * 0.44), ink);
  // The line width has a floor of 0.8, which matters at side 16, where 3.5 % would be only 0.56;
  // from side 24 on the share itself is larger.
  DrawTransferArc(painter, QPointF(side * 0.36, side * 0.28), QPointF(side * 0.8, side * 0.36), side * 0.14,
                  QColor(0xff, 0xc1, 0x4d), std::max<qreal>(side * 0.035, 0.8));
}

}  // namespace

QIcon NodeImage(NodePicture picture) {
  const QSize size(kNodeImageSize, kNodeImageSize);
  switch (picture) {
    case NodePicture::ClosedFolder:
      return IconAtAllRatios(size, DrawClosedFolder);
    case NodePicture::OpenFolder:
      return IconAtAllRatios(size, DrawOpenFolder);
    // Link leaves the switch for the globe below, which is also what a value outside the
    // enumeration would get.
    case NodePicture::Link:
      break;
  }
  return IconAtAllRatios(size, DrawGlobe);
}

// Unlike the icons, the banner is drawn for one exact ratio, so the caller needs a new one when
// the size or the ratio changes.
QPixmap BannerPicture(QSize logicalSize, qreal devicePixelRatio) {
  return Draw(logicalSize, devicePixelRatio,
              [logicalSize](QPainter& painter) { DrawBanner(painter, logicalSize); });
}

// Nothing here turns on antialiasing, as Draw does for the other pictures; the caller sets the
// render hints. The icon fills the square from the origin to (side, side), and the painter's pen
// and brush are left changed.
void PaintProgramIcon(QPainter& painter, qreal side) { DrawWindowIcon(painter, side); }

QIcon WindowIcon() {
  QIcon icon;
  // Each size is drawn afresh at ratio 1 rather than scaled down from a large one, so the line
  // width floor in DrawWindowIcon can act on the smallest.
  for (const int side : {16, 24, 32, 48, 64, 128, 256}) {
    icon.addPixmap(Draw(QSize(side, side), 1.0,
                        [side](QPainter& painter) { DrawWindowIcon(painter, static_cast<qreal>(side)); }));
  }
  return icon;
}

}  // namespace linkstow::gui
