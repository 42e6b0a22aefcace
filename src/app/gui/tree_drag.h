// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What a drag between the two trees carries and shows. The drag names the tree it started in and
// the dragged link (NodeRef): the link is looked up again on the drop, so a drag never holds a
// pointer into a tree that may change while it runs, and a link that went meanwhile (even one
// whose key another link has taken since) is dropped as none. It also carries the link's address
// as other programs take one (text/uri-list, text/x-moz-url), so a link dragged out of either tree
// lands in a browser or a file manager.

#include <QFont>
#include <QIcon>
#include <QMimeData>
#include <QPixmap>
#include <QPointer>
#include <QString>
#include <optional>
#include <string>

#include "editing/tree_side.h"
#include "trees/tree.h"

namespace linkstow::gui {

// Private to this program; the payload is three lines: the source tree's name, "computer" or
// "handheld", the link's serial number, and its key in UTF-8 (the rest of the payload, since a
// file name may hold a line feed).
inline constexpr const char* kNodeMimeType = "application/x-linkstow-node";
inline constexpr const char* kUriListMimeType = "text/uri-list";
inline constexpr const char* kMozUrlMimeType = "text/x-moz-url";

QString TreeSideName(TreeSide side);
std::optional<TreeSide> TreeSideFromName(const QString& name);

// The data of a drag that one of the trees started. Drags inside this process hand the very
// object to the drop target, so its type and `source` (the tree's model) tell the trees' own
// drags from anything another program offers under the same MIME type.
class NodeDragData : public QMimeData {
  Q_OBJECT

 public:
  NodeDragData(QObject* source, TreeSide side, const NodeRef& dragged = {});
  // Adds the link as other programs read one: its address, and with it its title.
  void SetLinkForOtherPrograms(const std::string& title, const std::string& address);

  [[nodiscard]] QObject* Source() const { return source_; }
  [[nodiscard]] TreeSide Side() const { return side_; }
  // The side the payload names, if it is one.
  [[nodiscard]] std::optional<TreeSide> NamedSide() const;
  // The dragged link, as far as the payload names one.
  [[nodiscard]] NodeRef Dragged() const;

 private:
  QPointer<QObject> source_;  // null again once the source view is gone
  TreeSide side_;
};

// A link another program drags in: a browser's (text/x-moz-url, its address and title) or a file
// manager's or any other's (text/uri-list, an address alone, which then serves as the title too).
struct OutsideLink {
  std::string title;
  std::string address;
};
// The first link `data` carries, or nothing when it carries none. Only the first is taken: one
// drop makes one link, as a drag from the other tree does.
std::optional<OutsideLink> OutsideLinkIn(const QMimeData& data);

// The picture under the pointer while a node is dragged: its icon and its text in `font`, on a
// transparent ground. `hotSpot` receives the point that sits under the pointer (the icon's middle).
QPixmap NodeDragImage(const QIcon& icon, const QString& text, const QFont& font, const QColor& textColour,
                      qreal devicePixelRatio, QPoint* hotSpot);

}  // namespace linkstow::gui
