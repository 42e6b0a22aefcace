// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// An item model over a linkstow::Tree. The tree stays the one copy of the nodes: the model keeps
// nothing of its own but the pointer in each index, hears every change through TreeObserver and
// forwards it in Qt's begin/end protocol, so a view can never disagree with the tree. index()
// and parent() are O(1): a node knows its row among its siblings.
//
// While its filter is on, the model shows only the rows the filter keeps (LinkFilter, Rows()):
// index, parent and rowCount answer from them, and a new filter text is one layout change.
//
// Expansion lives in the tree too; the model reports its changes by a signal and a view
// (BookmarkTreeView) follows them and writes the user's changes back. The selection is the
// view's own.
//
// Drag and drop goes through Qt's model protocol: a link's mimeData names it (NodeDragData), and
// dropMimeData hands what lands on a node to the drop handler: a link of this tree or of its
// partner (the window's other tree), or a link another program offers.

#include <QAbstractItemModel>
#include <QIcon>
#include <array>
#include <functional>
#include <optional>
#include <variant>

#include "app/gui/tree_drag.h"
#include "editing/tree_side.h"
#include "trees/link_filter.h"
#include "trees/tree.h"

namespace linkstow::gui {

// A link of one of the window's two trees, as a drag names it.
struct DraggedNode {
  TreeSide from;
  NodeRef node;
};
// What a drop brings: a link of the window's trees, or a link of another program's.
using DroppedLink = std::variant<DraggedNode, OutsideLink>;

class TreeItemModel : public QAbstractItemModel, private TreeObserver {
  Q_OBJECT

 public:
  // Runs a drop of `dropped` on `target` (a node of this tree, or null for empty space).
  using DropHandler = std::function<void(Node* target, const DroppedLink& dropped)>;

  // The node's Key, as text.
  static constexpr int kKeyRole = Qt::UserRole + 2;

  // Becomes the tree's observer until destroyed; the tree must outlive the model.
  explicit TreeItemModel(Tree& tree, QObject* parent = nullptr);
  ~TreeItemModel() override;

  [[nodiscard]] Tree& tree() const { return tree_; }
  [[nodiscard]] Node* NodeAt(const QModelIndex& index) const;
  [[nodiscard]] QModelIndex IndexOf(const Node* node) const;

  // Whether labels may be edited in place (the handheld tree only).
  void SetEditable(bool editable) { editable_ = editable; }
  [[nodiscard]] bool IsEditable() const { return editable_; }

  // Which of the window's trees this is: its drags name it, and only the handheld tree's links
  // may be moved. Computer unless set.
  void SetSide(TreeSide side) { side_ = side; }
  [[nodiscard]] TreeSide Side() const { return side_; }
  // The window's other tree, whose drags this tree takes as well as its own; none unless set.
  void SetPartner(const TreeItemModel* partner) { partner_ = partner; }
  // Where drops go; without one the model takes none.
  void SetDropHandler(DropHandler handler) { dropHandler_ = std::move(handler); }
  // What `data` brings to this tree: a link of this tree or of its partner, a link of another
  // program's, or nothing (a node drag of any other tree, or data that names no link).
  [[nodiscard]] std::optional<DroppedLink> DroppedLinkIn(const QMimeData& data) const;

  // The filter over the tree's links; it hears every change to the tree through the model.
  [[nodiscard]] LinkFilter& Filter() { return filter_; }
  // The rows become what the filter matched last, or the whole tree again: one layout change,
  // in which every persistent index (the selection, the view's open folders) follows its node,
  // or lets go of it where the node no longer shows.
  void ShowFilterMatches();
  void ShowAllRows();

  QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
  QModelIndex parent(const QModelIndex& child) const override;
  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  bool hasChildren(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

  QStringList mimeTypes() const override;
  // The first link among `indexes`, or null when they hold none (folders are not dragged).
  QMimeData* mimeData(const QModelIndexList& indexes) const override;
  Qt::DropActions supportedDragActions() const override;
  Qt::DropActions supportedDropActions() const override;
  bool canDropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                       const QModelIndex& parent) const override;
  // Lands on the node `parent` names (a drop between rows, on the folder that holds them); the
  // drop rules decide what it does there and say why they refuse. False when no handler is set
  // or `data` brings nothing this tree takes.
  bool dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                    const QModelIndex& parent) override;

 signals:
  // A node's Expanded() may differ from what the view shows.
  void expansionMayHaveChanged(const QModelIndex& index);

 private:
  void NodeAboutToBeAdded(Node* parent, int row) override;
  void NodeAdded(Node& node) override;
  void NodeAboutToBeRemoved(Node& node) override;
  void NodeRemoved(Node* parent, int row) override;
  void NodeChanged(Node& node) override;
  void AboutToBeCleared() override;
  void Cleared() override;

  [[nodiscard]] const std::vector<Node*>& ChildrenOf(const QModelIndex& parent) const;
  template <typename Change>
  void ChangeLayout(Change change);

  Tree& tree_;
  TreeSide side_ = TreeSide::Computer;
  const TreeItemModel* partner_ = nullptr;
  DropHandler dropHandler_;
  bool editable_ = false;
  LinkFilter filter_{tree_};
  bool announced_ = false;       // the add or removal under way shows, and was announced
  std::array<QIcon, 3> images_;  // the node images, by NodePicture
};

}  // namespace linkstow::gui
