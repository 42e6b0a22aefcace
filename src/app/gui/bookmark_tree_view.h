#pragma once

// The view of one bookmark tree (TreeView1 or TreeView2) over a TreeItemModel. The tree is the
// authority: the view shows the tree's selection, expansion and drop highlight, and writes the
// user's clicks and expand/collapse back into the tree at once.
//
// The mouse, key and drag handlers of the trees go into the event methods below (mousePressEvent,
// mouseMoveEvent, mouseDoubleClickEvent, keyPressEvent, drag events); they call the base class
// for everything the platform's own tree does (selecting on a click, expanding, keyboard moves).

#include <QPointer>
#include <QTreeView>
#include <functional>
#include <string>

#include "app/gui/tree_item_model.h"
#include "trees/tree.h"

namespace linkstow::gui {

class BookmarkTreeView : public QTreeView {
  Q_OBJECT

 public:
  explicit BookmarkTreeView(QWidget* parent = nullptr);

  // Shows `model`'s tree, with the expansion and selection the tree holds now. Attaching after
  // the tree is built costs one pass over the nodes; no row is announced one by one.
  void SetTreeModel(TreeItemModel* model);
  [[nodiscard]] TreeItemModel* TreeModel() const { return treeModel_; }

  // Label editing in place: off for the computer tree, on for the handheld tree.
  void SetLabelEditing(bool enabled);

  // Runs when an in-place edit is committed, before the node takes the text; it may change
  // `newString` (the handheld tree cuts a folder's name to 16 characters). The edit is never
  // cancelled.
  std::function<void(std::string& newString)> afterLabelEdit;

  // The node at a point of the view's viewport (where Qt's mouse events are measured), or null.
  [[nodiscard]] Node* HitTest(QPoint viewportPoint) const;
  // A viewport point in twips from the control's top-left corner (its border included), the
  // coordinates the tree handlers work in; and the node at such a point.
  [[nodiscard]] QPointF ControlTwips(QPoint viewportPoint) const;
  [[nodiscard]] Node* HitTestTwips(double xTwips, double yTwips) const;
  // The control's outer height in twips, the unit of the drag handlers' coordinates.
  [[nodiscard]] double HeightInTwips() const;
  // Scrolls the view by one line, as a drag near the edges does.
  void ScrollOneLine(bool up);

 protected:
  void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

 private:
  friend class LabelEditDelegate;
  void CommitLabelEdit(const QModelIndex& index, const QString& text);
  void SyncSelectionFromTree();
  void SyncExpansionFromTree(const QModelIndex& index);
  void ApplyTreeExpansion();
  void OnViewSelectionChanged();
  void OnViewExpansionChanged(const QModelIndex& index, bool expanded);

  QPointer<TreeItemModel> treeModel_;  // null again when the model goes first
  bool labelEditing_ = false;
  bool syncing_ = false;  // while the view is being set from the tree
};

}  // namespace linkstow::gui
