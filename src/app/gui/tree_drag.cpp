// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/gui/tree_drag.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

#include "app/gui/pictures.h"

namespace linkstow::gui {

QString TreeSideName(TreeSide side) {
  return side == TreeSide::Computer ? QStringLiteral("computer") : QStringLiteral("handheld");
}

std::optional<TreeSide> TreeSideFromName(const QString& name) {
  if (name == TreeSideName(TreeSide::Computer)) return TreeSide::Computer;
  if (name == TreeSideName(TreeSide::Handheld)) return TreeSide::Handheld;
  return std::nullopt;
}

NodeDragData::NodeDragData(QObject* source, TreeSide side) : source_(source), side_(side) {
  setData(QString::fromLatin1(kNodeMimeType), TreeSideName(side).toLatin1());
}

std::optional<TreeSide> NodeDragData::NamedSide() const {
  return TreeSideFromName(QString::fromLatin1(data(QString::fromLatin1(kNodeMimeType))));
}

QPixmap NodeDragImage(const QIcon& icon, const QString& text, const QFont& font, const QColor& textColour,
                      qreal devicePixelRatio, QPoint* hotSpot) {
  constexpr int kMargin = 1;
  constexpr int kGap = 3;  // between the icon and the text
  const QFontMetrics metrics(font);
  const int height = std::max(kNodeImageSize, metrics.height()) + 2 * kMargin;
  const int width = kMargin + kNodeImageSize + kGap + metrics.horizontalAdvance(text) + kMargin;

  QPixmap picture(QSize(width, height) * devicePixelRatio);
  picture.setDevicePixelRatio(devicePixelRatio);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  const QRect iconRect(kMargin, (height - kNodeImageSize) / 2, kNodeImageSize, kNodeImageSize);
  icon.paint(&painter, iconRect);
  painter.setFont(font);
  painter.setPen(textColour);
  painter.drawText(QRect(iconRect.right() + 1 + kGap, 0, width, height), Qt::AlignLeft | Qt::AlignVCenter,
                   text);
  painter.end();
  if (hotSpot != nullptr) *hotSpot = iconRect.center();
  return picture;
}

}  // namespace linkstow::gui
