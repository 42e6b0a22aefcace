// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The view of one bookmark tree, the computer's or the handheld's, over a TreeItemModel. The
// selection is the view's own, in its QItemSelectionModel: the handlers are told which node a
// request acts on and say which node becomes selected after it (a drop's new link, a deleted
// link's neighbour). Expansion lives in the tree: the view shows it, and writes the user's
// expand/collapse back into the tree at once.
//
// Once the window attaches the tree's handlers, the view turns its mouse, key and edit events
// into their requests, each naming its node (open, delete, show, start a drag, rename), and is
// their TreeViewPort: it runs the drag itself. The base class keeps
// what a tree control does by itself (selecting on a left click, expanding, keyboard moves, the
// edit box) and Qt's auto-scroll, which goes on scrolling while a drag rests near the top or
// bottom edge; the view never starts a drag on its own. While a drag passes, the view marks the
// node under the pointer as the drop target, and hands the drop to the model (dropMimeData),
// whose drops reach the handlers: a link of either tree, or one another program drags in.

#include <QPersistentModelIndex>
#include <QPointer>
#include <QTreeView>
#include <functional>
#include <optional>
#include <string>

#include "app/gui/tree_item_model.h"
#include "editing/tree_side.h"
#include "editing/tree_view_port.h"
#include "trees/tree.h"

class QDrag;
class QDropEvent;

namespace linkstow {
class BrowseHandlers;
}

namespace linkstow::gui {

class BookmarkTreeView : public QTreeView, public TreeViewPort {
  Q_OBJECT

 public:
  // Runs one handler to its end; the window shows an error the handler raises and carries on.
  using HandlerRunner = std::function<void(const std::function<void()>& handler)>;

  explicit BookmarkTreeView(QWidget* parent = nullptr);

  // From now on the view's events go to `handlers`, the handlers of the tree on `side`, each one
  // through `run`. Null detaches them; the view then behaves as a plain tree.
  void AttachHandlers(BrowseHandlers* handlers, TreeSide side, HandlerRunner run);
  [[nodiscard]] TreeSide Side() const { return side_; }

  // Shows `model`'s tree, with the expansion the tree holds now and nothing selected. Attaching after
  // the tree is built costs one pass over the nodes; no row is announced one by one.
  void SetTreeModel(TreeItemModel* model);
  [[nodiscard]] TreeItemModel* TreeModel() const { return treeModel_; }

  // Label editing in place: off for the computer tree, on for the handheld tree.
  void SetLabelEditing(bool enabled);

  // The node chosen in the view, or null: what the Delete key, F2 and the "&Edit" menu act on.
  [[nodiscard]] Node* SelectedNode() const;
  // Makes `node`, a node of this view's tree, the selected and current one; null leaves the
  // selection as it is.
  void Select(const Node* node);
  // What the Delete key does: whether it would offer to remove the selected node now, and doing
  // it (the handlers ask first).
  [[nodiscard]] bool CanDeleteSelected() const;
  void DeleteSelected();
  // What F2 does: whether the selected node's label can be edited in place now, and opening its
  // edit box; false when none opened.
  [[nodiscard]] bool CanRenameSelected() const;
  bool RenameSelected();

  // Runs when an in-place edit is committed, after the attached handlers' AfterLabelEdit and
  // before the node takes the text; it may change `newString`.
  std::function<void(std::string& newString)> afterLabelEdit;

  // How a drag that BeginDrag has built is run: QDrag::exec unless set. The widget tests set it,
  // since the offscreen platform ends every drag at once without a drop.
  std::function<void(QDrag& drag)> runDrag;

  // The node at a point of the view's viewport (where Qt's mouse events are measured), or null.
  [[nodiscard]] Node* HitTest(QPoint viewportPoint) const;
  // The node under the last mouse press, which a drag starts from; null after a press on empty
  // space, once a drop has ended the drag, or when the node has gone.
  [[nodiscard]] Node* PressedNode() const;

  // Runs a drag of `node` to its end: the drop, in either tree, happens before this returns.
  void BeginDrag(Node& node) override;

  // The node marked as the drop target: the one under the pointer while a drag this tree takes
  // passes over it, else none.
  [[nodiscard]] Node* DropTarget() const;
  [[nodiscard]] QModelIndex DropTargetIndex() const { return dropTarget_; }
  // Marks `index` as the drop target (invalid: none); the drag events do, as the pointer moves.
  void ShowDropTarget(const QModelIndex& index);

  // The picture shown under the pointer while `node` is dragged: its icon and its text.
  [[nodiscard]] QPixmap CreateDragImage(const Node& node, QPoint* hotSpot = nullptr) const;

 protected:
  // Only the tree with the keyboard shows its selection in the active colours (Qt's own rule);
  // where the palette gives the inactive selection the same colour (Qt's default palette does),
  // the inactive one takes a paler shade of it, so the user sees which tree the keys act on.
  void initViewItemOption(QStyleOptionViewItem* option) const override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dragLeaveEvent(QDragLeaveEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  void rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end) override;

 private:
  friend class NodeDelegate;
  void CommitLabelEdit(const QModelIndex& index, const QString& text);
  // Runs `call` on the attached handlers; false when there are none or the handler failed.
  bool Run(const std::function<void(BrowseHandlers&)>& call);
  // The model's drops go to the attached handlers, through the runner.
  void WireModelDrops();
  // What a drag over the view brings that the tree takes: a link of the window's trees or of
  // another program's; nothing without handlers.
  [[nodiscard]] std::optional<DroppedLink> DroppedLinkIn(const QDropEvent& event) const;
  [[nodiscard]] Qt::DropAction DropActionFor(const DroppedLink& dropped) const;
  // The drag has left the tree or ended: no target is marked, and the auto-scroll stops.
  void EndDragOver();
  void SyncExpansionFromTree(const QModelIndex& index);
  void ApplyTreeExpansion();
  void OnViewExpansionChanged(const QModelIndex& index, bool expanded);

  QPointer<TreeItemModel> treeModel_;  // null again when the model goes first
  BrowseHandlers* handlers_ = nullptr;
  TreeSide side_ = TreeSide::Computer;
  HandlerRunner run_;
  bool labelEditing_ = false;
  bool basePressed_ = false;  // the base class saw the left press that is down now
  bool dragOver_ = false;     // a drag the tree takes is over it
  QPoint dragPoint_;          // where that drag is, in viewport pixels
  // A persistent index forgets a removed node by itself.
  QPersistentModelIndex dropTarget_;
  QPersistentModelIndex pressed_;
};

}  // namespace linkstow::gui
