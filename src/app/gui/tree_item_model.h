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
// Selection, drop highlight and expansion live in the tree too; the model reports their changes
// by signals and a view (BookmarkTreeView) follows them and writes the user's changes back.

#include <QAbstractItemModel>
#include <QIcon>
#include <QPersistentModelIndex>
#include <array>

#include "trees/link_filter.h"
#include "trees/tree.h"

namespace linkstow::gui {

class TreeItemModel : public QAbstractItemModel, private TreeObserver {
  Q_OBJECT

 public:
  // True on the node that Tree::DropHighlight() names; the view draws its mark.
  static constexpr int kDropHighlightRole = Qt::UserRole + 1;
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

  // True between the start and the end of a removal or a clear: the view's own reaction to
  // disappearing rows (picking a new current row) must not be taken for the user's choice.
  [[nodiscard]] bool IsRestructuring() const { return restructuring_ > 0; }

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

 signals:
  // The tree's SelectedItem changed (invalid index: none).
  void selectedNodeChanged(const QModelIndex& selected);
  // A node's Expanded() may differ from what the view shows.
  void expansionMayHaveChanged(const QModelIndex& index);
  // A removal or clear has ended; views re-read selection and expansion.
  void restructured();

 private:
  void NodeAboutToBeAdded(Node* parent, int row) override;
  void NodeAdded(Node& node) override;
  void NodeAboutToBeRemoved(Node& node) override;
  void NodeRemoved(Node* parent, int row) override;
  void NodeChanged(Node& node) override;
  void AboutToBeCleared() override;
  void Cleared() override;
  void SelectionChanged(Node* selected) override;
  void DropHighlightChanged(Node* highlighted) override;

  [[nodiscard]] const std::vector<Node*>& ChildrenOf(const QModelIndex& parent) const;
  template <typename Change>
  void ChangeLayout(Change change);

  Tree& tree_;
  bool editable_ = false;
  int restructuring_ = 0;
  LinkFilter filter_{tree_};
  bool announced_ = false;  // the add or removal under way shows, and was announced
  // Where the highlight was drawn last; a persistent index forgets a removed node by itself.
  QPersistentModelIndex shownHighlight_;
  std::array<QIcon, 3> images_;  // the node images, by NodePicture
};

}  // namespace linkstow::gui
