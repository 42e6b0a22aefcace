// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/gui/tree_drag.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStringList>
#include <QUrl>
#include <algorithm>
#include <cstdint>

#include "app/gui/pictures.h"

namespace linkstow::gui {

// Packs a dragged link into MIME data, reads it back on the drop, takes links that other programs
// drag in, and paints the picture under the pointer. A drag's payload is written once, on
// construction; the readers split that payload again and answer with an empty reference or no side
// when it does not parse. The side names are part of the payload format, so writing and reading
// share one function for them.
QString TreeSideName(TreeSide side) {
  return side == TreeSide::Computer ? QStringLiteral("computer") : QStringLiteral("handheld");
}

std::optional<TreeSide> TreeSideFromName(const QString& name) {
  if (name == TreeSideName(TreeSide::Computer)) return TreeSide::Computer;
  if (name == TreeSideName(TreeSide::Handheld)) return TreeSide::Handheld;
  return std::nullopt;
}

NodeDragData::NodeDragData(QObject* source, TreeSide side, const NodeRef& dragged)
    : source_(source), side_(side) {
  setData(QString::fromLatin1(kNodeMimeType), TreeSideName(side).toLatin1() + '\n' +
                                                  QByteArray::number(dragged.serial) + '\n' +
                                                  QByteArray::fromStdString(dragged.key));
}

void NodeDragData::SetLinkForOtherPrograms(const std::string& title, const std::string& address) {
  const QUrl url(QString::fromStdString(address));
  // An empty or invalid address adds neither format; the drag then carries the private payload
  // alone.
  if (address.empty() || !url.isValid()) return;
  setUrls({url});
  // As Firefox writes it, in UTF-16 (our own reader takes UTF-8 as well).
  const QString mozUrl = QString::fromStdString(address) + QLatin1Char('\n') + QString::fromStdString(title);
  // The size counts UTF-16 units of two bytes each, so ten characters give 20 bytes. QByteArray
  // copies them, as the string ends with this function.
  setData(QString::fromLatin1(kMozUrlMimeType),
          QByteArray(reinterpret_cast<const char*>(mozUrl.utf16()), mozUrl.size() * 2));
}

namespace {

// The payload's lines: the side's name, the serial number and the key.
struct NodePayload {
  QByteArray side;
  QByteArray serial;
  QByteArray key;
};

// Only the first two line feeds separate: "handheld\n7\na\nb" has them at 8 and 10, giving
// "handheld", "7" and the key "a\nb". A missing separator leaves the later fields empty.
NodePayload SplitPayload(const QByteArray& payload) {
  const qsizetype first = payload.indexOf('\n');
  if (first < 0) return {payload, {}, {}};
  const qsizetype second = payload.indexOf('\n', first + 1);
  if (second < 0) return {payload.left(first), payload.mid(first + 1), {}};
  return {payload.left(first), payload.mid(first + 1, second - first - 1), payload.mid(second + 1)};
}

}  // namespace

NodeRef NodeDragData::Dragged() const {
  const NodePayload payload = SplitPayload(data(QString::fromLatin1(kNodeMimeType)));
  bool number = false;
  const std::uint64_t serial = payload.serial.toULongLong(&number);
  // An empty or malformed serial fails here too, so data without the private format yields an
  // empty reference.
  if (!number) return {};
  return {payload.key.toStdString(), serial};
}

std::optional<TreeSide> NodeDragData::NamedSide() const {
  return TreeSideFromName(QString::fromLatin1(SplitPayload(data(QString::fromLatin1(kNodeMimeType))).side));
}

namespace {

// Firefox writes text/x-moz-url in UTF-16 (its byte order the machine's), other programs in
// UTF-8: a zero byte among the first two tells them apart, as no address begins with one.
QString MozUrlText(const QByteArray& bytes) {
  // UTF-16 needs an even length. An address starting with "h" has the bytes 68 00 or 00 68, so the
  // zero shows in either byte order.
  if (bytes.size() >= 2 && bytes.size() % 2 == 0 && (bytes[0] == '\0' || bytes[1] == '\0')) {
    return QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData()), bytes.size() / 2);
  }
  return QString::fromUtf8(bytes);
}

}  // namespace

// The browser's format is tried first because it carries a title; a blank address there falls
// through to the plain addresses.
std::optional<OutsideLink> OutsideLinkIn(const QMimeData& data) {
  const QString mozUrl = QString::fromLatin1(kMozUrlMimeType);
  if (data.hasFormat(mozUrl)) {
    // Lines in pairs: an address, then its title.
    const QStringList lines = MozUrlText(data.data(mozUrl)).split(QLatin1Char('\n'));
    const QString address = lines.value(0).trimmed();
    if (!address.isEmpty()) {
      // A missing second line reads as empty, and the address then stands in for the title.
      // Carriage returns and zero characters left by line ends or terminators are dropped.
      QString title = lines.value(1).remove(QLatin1Char('\r')).remove(QChar(0));
      if (title.trimmed().isEmpty()) title = address;
      return OutsideLink{title.toStdString(), address.toStdString()};
    }
  }
  for (const QUrl& url : data.urls()) {
    if (!url.isValid() || url.isEmpty()) continue;
    const std::string address = url.toString(QUrl::FullyEncoded).toStdString();
    return OutsideLink{address, address};
  }
  return std::nullopt;
}

QPixmap NodeDragImage(const QIcon& icon, const QString& text, const QFont& font, const QColor& textColour,
                      qreal devicePixelRatio, QPoint* hotSpot) {
  constexpr int kMargin = 1;
  constexpr int kGap = 3;  // between the icon and the text
  const QFontMetrics metrics(font);
  const int height = std::max(kNodeImageSize, metrics.height()) + 2 * kMargin;
  // With a 16 pixel icon and a text 50 wide and 20 high, the picture is 1 + 16 + 3 + 50 + 1 = 71
  // by 22, and the icon starts at y = 3.
  const int width = kMargin + kNodeImageSize + kGap + metrics.horizontalAdvance(text) + kMargin;

  // Allocated in device pixels, 142 by 44 at a ratio of 2; once the ratio is set, the drawing
  // below works in logical pixels.
  QPixmap picture(QSize(width, height) * devicePixelRatio);
  picture.setDevicePixelRatio(devicePixelRatio);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  const QRect iconRect(kMargin, (height - kNodeImageSize) / 2, kNodeImageSize, kNodeImageSize);
  icon.paint(&painter, iconRect);
  painter.setFont(font);
  painter.setPen(textColour);
  // QRect::right() is the last column inside the icon, hence the extra 1.
  painter.drawText(QRect(iconRect.right() + 1 + kGap, 0, width, height), Qt::AlignLeft | Qt::AlignVCenter,
                   text);
  painter.end();
  if (hotSpot != nullptr) *hotSpot = iconRect.center();
  return picture;
}

}  // namespace linkstow::gui
