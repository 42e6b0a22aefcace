// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/gui/bookmark_tree_view.h"

#include <QDrag>
#include <QDragEnterEvent>
#include <QDragLeaveEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QHeaderView>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMetaProperty>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QToolTip>

#include "app/gui/tree_drag.h"
#include "app/gui/tree_item_model.h"
#include "editing/browse_handlers.h"

namespace linkstow::gui {

namespace {

// The drop target is marked by a frame in the selection colour around a faint tint of it, its
// text in the ordinary colour: unlike the selection's solid bar, so that a mark a drag leaves
// behind is never taken for a second selected node.
constexpr float kDropTargetTint = 0.18F;
constexpr int kDropTargetFrameWidth = 2;

void DrawDropTargetFrame(QPainter& painter, const QStyleOptionViewItem& option) {
  const bool selected = (option.state & QStyle::State_Selected) != 0;
  // On the selection's bar the frame takes the bar's text colour, or it would not show.
  const QColor colour =
      option.palette.color(QPalette::Active, selected ? QPalette::HighlightedText : QPalette::Highlight);
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  QPen pen(colour, kDropTargetFrameWidth);
  pen.setJoinStyle(Qt::MiterJoin);
  painter.setPen(pen);
  painter.setBrush(Qt::NoBrush);
  const qreal half = kDropTargetFrameWidth / 2.0;
  painter.drawRect(QRectF(option.rect).adjusted(half, half, -half, -half));
  painter.restore();
}

}  // namespace

// Draws the nodes (the drop target with its own mark), shows a title the view's width cuts off
// as a tooltip, and hands a committed in-place edit to the view, so the after-edit rule runs
// before the node takes the new text.
class NodeDelegate : public QStyledItemDelegate {
 public:
  explicit NodeDelegate(BookmarkTreeView* view) : QStyledItemDelegate(view), view_(view) {}

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    if (index != view_->DropTargetIndex()) {
      QStyledItemDelegate::paint(painter, option, index);
      return;
    }
    if ((option.state & QStyle::State_Selected) == 0) {
      QColor tint = option.palette.color(QPalette::Active, QPalette::Highlight);
      tint.setAlphaF(kDropTargetTint);
      painter->fillRect(option.rect, tint);
    }
    QStyledItemDelegate::paint(painter, option, index);
    DrawDropTargetFrame(*painter, option);
  }

  bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                 const QModelIndex& index) override {
    if (event == nullptr || event->type() != QEvent::ToolTip) {
      return QStyledItemDelegate::helpEvent(event, view, option, index);
    }
    const QString text = index.isValid() ? CutOffText(*view, option, index) : QString();
    if (text.isEmpty()) {
      QToolTip::hideText();
      event->ignore();
      return false;
    }
    QToolTip::showText(event->globalPos(), text, view->viewport(), option.rect);
    return true;
  }

  void setModelData(QWidget* editor, QAbstractItemModel* /*model*/, const QModelIndex& index) const override {
    const QByteArray property = editor->metaObject()->userProperty().name();
    view_->CommitLabelEdit(index, editor->property(property.constData()).toString());
  }

 private:
  // The node's whole text when the part of the view it is drawn in is too narrow for it (the
  // style then cuts it short with "..."), else the empty text.
  QString CutOffText(const QAbstractItemView& view, const QStyleOptionViewItem& option,
                     const QModelIndex& index) const {
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    if (item.text.isEmpty()) return {};
    const QStyle* style = view.style();
    const QRect shown =
        style->subElementRect(QStyle::SE_ItemViewItemText, &item, &view).intersected(view.viewport()->rect());
    // The style keeps this much room free on either side of the text.
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &view) + 1;
    return item.fontMetrics.horizontalAdvance(item.text) > shown.width() - 2 * margin ? item.text : QString();
  }

  BookmarkTreeView* view_;
};

namespace {

// Wide enough for the 16-pixel node images and the branch lines. The trees' Indentation
// (3.0 and 2.0 in the window's units, a fraction of a pixel) lies below what a tree control
// allows, and such a control falls back to its smallest useful indentation; so does this view.
constexpr int kIndentationPixels = 19;

}  // namespace

BookmarkTreeView::BookmarkTreeView(QWidget* parent) : QTreeView(parent) {
  setHeaderHidden(true);
  setIndentation(kIndentationPixels);
  setIconSize(QSize(16, 16));
  setUniformRowHeights(true);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  // Qt's own: near the top or bottom edge a drag scrolls, on a timer, so also while it rests.
  setAutoScroll(true);
  // Drags start from the handlers' first left-button move, never from Qt's own distance rule.
  setDragEnabled(false);
  setAcceptDrops(true);
  viewport()->setAcceptDrops(true);
  setDropIndicatorShown(false);  // the drop target is drawn as a whole row, by NodeDelegate
  setAnimated(false);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setItemDelegate(new NodeDelegate(this));
  // The auto-scroll moves the rows under a pointer at rest: the mark follows what is under it.
  connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] {
    if (dragOver_) ShowDropTarget(indexAt(dragPoint_));
  });
  connect(this, &QTreeView::expanded, this,
          [this](const QModelIndex& index) { OnViewExpansionChanged(index, true); });
  connect(this, &QTreeView::collapsed, this,
          [this](const QModelIndex& index) { OnViewExpansionChanged(index, false); });
}

void BookmarkTreeView::AttachHandlers(BrowseHandlers* handlers, TreeSide side, HandlerRunner run) {
  handlers_ = handlers;
  side_ = side;
  run_ = std::move(run);
  WireModelDrops();
}

void BookmarkTreeView::WireModelDrops() {
  if (treeModel_ == nullptr) return;
  treeModel_->SetSide(side_);
  if (handlers_ == nullptr) {
    treeModel_->SetDropHandler(nullptr);
    return;
  }
  treeModel_->SetDropHandler([this](Node* target, const DroppedLink& dropped) {
    Node* added = nullptr;
    if (const auto* node = std::get_if<DraggedNode>(&dropped)) {
      Run([&](BrowseHandlers& handlers) { added = handlers.Drop(target, node->from, node->node); });
    } else {
      const auto& link = std::get<OutsideLink>(dropped);
      Run([&](BrowseHandlers& handlers) { added = handlers.AddressDrop(target, link.title, link.address); });
    }
    Select(added);
  });
}

bool BookmarkTreeView::Run(const std::function<void(BrowseHandlers&)>& call) {
  if (handlers_ == nullptr) return false;
  BrowseHandlers& handlers = *handlers_;
  bool finished = false;
  const auto handler = [&] {
    call(handlers);
    finished = true;
  };
  if (run_) {
    run_(handler);
  } else {
    handler();
  }
  return finished;
}

void BookmarkTreeView::SetTreeModel(TreeItemModel* model) {
  if (treeModel_ != nullptr) disconnect(treeModel_.data(), nullptr, this, nullptr);
  treeModel_ = model;
  setModel(model);
  if (model == nullptr) return;
  model->SetEditable(labelEditing_);
  connect(model, &TreeItemModel::expansionMayHaveChanged, this,
          [this](const QModelIndex& index) { SyncExpansionFromTree(index); });
  connect(model, &QAbstractItemModel::modelReset, this, [this] { ApplyTreeExpansion(); });
  WireModelDrops();
  ApplyTreeExpansion();
}

void BookmarkTreeView::SetLabelEditing(bool enabled) {
  labelEditing_ = enabled;
  setEditTriggers(enabled ? QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked
                          : QAbstractItemView::NoEditTriggers);
  if (treeModel_ != nullptr) treeModel_->SetEditable(enabled);
}

Node* BookmarkTreeView::SelectedNode() const {
  if (treeModel_ == nullptr || selectionModel() == nullptr) return nullptr;
  const QModelIndexList selected = selectionModel()->selectedIndexes();
  return selected.isEmpty() ? nullptr : treeModel_->NodeAt(selected.front());
}

void BookmarkTreeView::Select(const Node* node) {
  const QModelIndex index = treeModel_ != nullptr ? treeModel_->IndexOf(node) : QModelIndex();
  if (!index.isValid()) return;
  selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

bool BookmarkTreeView::CanDeleteSelected() const {
  const Node* node = SelectedNode();
  return handlers_ != nullptr && node != nullptr && BrowseHandlers::Deletes(*node);
}

void BookmarkTreeView::DeleteSelected() {
  Node* selected = SelectedNode();
  if (selected == nullptr) return;
  Node* next = nullptr;
  Run([&](BrowseHandlers& handlers) { next = handlers.Delete(*selected); });
  Select(next);
}

bool BookmarkTreeView::CanRenameSelected() const {
  const Node* node = SelectedNode();
  if (node == nullptr || state() == EditingState) return false;
  // The rule F2 follows: the view's edit keys, and the model's say for the node.
  return (editTriggers() & EditKeyPressed) != 0 &&
         (treeModel_->flags(treeModel_->IndexOf(node)) & Qt::ItemIsEditable) != 0;
}

bool BookmarkTreeView::RenameSelected() {
  if (!CanRenameSelected()) return false;
  const QModelIndex index = treeModel_->IndexOf(SelectedNode());
  // The edit box opens on the current row, as it does for F2.
  if (currentIndex() != index) selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
  return edit(index, EditKeyPressed, nullptr);
}

void BookmarkTreeView::CommitLabelEdit(const QModelIndex& index, const QString& text) {
  Node* node = treeModel_ != nullptr ? treeModel_->NodeAt(index) : nullptr;
  if (node == nullptr) return;
  std::string newString = text.toStdString();
  if (handlers_ != nullptr) {
    // The edited node, which need not be the selected one: Qt commits an edit when another node
    // becomes current.
    bool cancel = false;
    const bool finished =
        Run([&](BrowseHandlers& handlers) { handlers.AfterLabelEdit(*node, cancel, newString); });
    if (!finished || cancel) return;
  }
  if (afterLabelEdit) afterLabelEdit(newString);
  node->SetText(std::move(newString));  // the tree reports the change to the model
}

Node* BookmarkTreeView::HitTest(QPoint viewportPoint) const {
  return treeModel_ != nullptr ? treeModel_->NodeAt(indexAt(viewportPoint)) : nullptr;
}

Node* BookmarkTreeView::PressedNode() const {
  return treeModel_ != nullptr ? treeModel_->NodeAt(pressed_) : nullptr;
}

Node* BookmarkTreeView::DropTarget() const {
  return treeModel_ != nullptr ? treeModel_->NodeAt(dropTarget_) : nullptr;
}

void BookmarkTreeView::ShowDropTarget(const QModelIndex& index) {
  if (index == QModelIndex(dropTarget_)) return;
  dropTarget_ = index;
  // The whole viewport: a row scrolled since it was marked lies elsewhere now, and repainting
  // less could leave its frame behind.
  viewport()->update();
}

void BookmarkTreeView::EndDragOver() {
  dragOver_ = false;
  stopAutoScroll();
  if (state() == DraggingState) setState(NoState);
  ShowDropTarget({});
}

QPixmap BookmarkTreeView::CreateDragImage(const Node& node, QPoint* hotSpot) const {
  const QModelIndex index = treeModel_ != nullptr ? treeModel_->IndexOf(&node) : QModelIndex();
  const QIcon icon = qvariant_cast<QIcon>(index.data(Qt::DecorationRole));
  return NodeDragImage(icon, QString::fromStdString(node.Text()), font(), palette().color(QPalette::Text),
                       devicePixelRatioF(), hotSpot);
}

void BookmarkTreeView::BeginDrag(Node& node) {
  if (treeModel_ == nullptr) return;
  QMimeData* carried = treeModel_->mimeData({treeModel_->IndexOf(&node)});
  if (carried == nullptr) return;
  QPointer<QDrag> drag = new QDrag(this);
  drag->setMimeData(carried);
  QPoint hotSpot;
  drag->setPixmap(CreateDragImage(node, &hotSpot));
  drag->setHotSpot(hotSpot);
  if (runDrag) {
    runDrag(*drag);
  } else {
    // The drop has done the move already: the source removes nothing afterwards, as Qt's own
    // startDrag would.
    drag->exec(treeModel_->supportedDragActions(), Qt::CopyAction);
  }
  if (drag != nullptr) drag->deleteLater();
  // However the drag ended (a drop, Escape), no tree of the window marks a target or goes on
  // scrolling for it.
  for (BookmarkTreeView* view : window()->findChildren<BookmarkTreeView*>()) view->EndDragOver();
  // The drag took the button's release; the base class would still think it is selecting.
  setState(NoState);
  basePressed_ = false;
}

void BookmarkTreeView::initViewItemOption(QStyleOptionViewItem* option) const {
  QTreeView::initViewItemOption(option);
  QPalette& palette = option->palette;
  const QColor active = palette.color(QPalette::Active, QPalette::Highlight);
  if (palette.color(QPalette::Inactive, QPalette::Highlight) != active) return;
  const QColor base = palette.color(QPalette::Inactive, QPalette::Base);
  const auto halfway = [](int a, int b) { return (a + b) / 2; };
  const QColor paler(halfway(active.red(), base.red()), halfway(active.green(), base.green()),
                     halfway(active.blue(), base.blue()));
  palette.setColor(QPalette::Inactive, QPalette::Highlight, paler);
  // Halfway to the ground, the ordinary text colour reads best on it, in light and dark themes.
  palette.setColor(QPalette::Inactive, QPalette::HighlightedText,
                   palette.color(QPalette::Inactive, QPalette::Text));
}

void BookmarkTreeView::mousePressEvent(QMouseEvent* event) {
  // A tree control selects on a left press on a node. The right button shows the selected node,
  // which must stay the selected one; the middle button does nothing of the control's own; and
  // a press on empty space keeps the selection (Qt would clear it, or select the node where the
  // button comes up).
  basePressed_ = event->button() == Qt::LeftButton && indexAt(event->position().toPoint()).isValid();
  if (basePressed_) {
    QTreeView::mousePressEvent(event);
  } else {
    event->accept();
  }
  if (event->button() == Qt::RightButton) {
    if (Node* selected = SelectedNode()) Run([&](BrowseHandlers& handlers) { handlers.Show(*selected); });
  }
  // Every press, on a node or on empty space, names what a drag would start from.
  pressed_ = indexAt(event->position().toPoint());
}

void BookmarkTreeView::mouseMoveEvent(QMouseEvent* event) {
  // With a button held the base class would select whatever passes under the pointer; a tree
  // control leaves that to the handlers, which start the drag.
  if (event->buttons() == Qt::NoButton) {
    QTreeView::mouseMoveEvent(event);
  } else {
    event->accept();
  }
  // The first move with the left button alone after a press on a node: the node it starts from
  // becomes the selected one, whatever became of the selection since the press, and the handlers
  // drag it if it is a link.
  Node* pressed = PressedNode();
  if (event->buttons() != Qt::LeftButton || pressed == nullptr || handlers_ == nullptr) return;
  Select(pressed);
  Run([&](BrowseHandlers& handlers) { handlers.StartDrag(*pressed); });
}

void BookmarkTreeView::mouseReleaseEvent(QMouseEvent* event) {
  // Only a press the base class saw ends there; any other release would be taken for a click on
  // the node pressed last (and start an edit there) or select the node under the pointer.
  if (event->button() == Qt::LeftButton && basePressed_) {
    basePressed_ = false;
    QTreeView::mouseReleaseEvent(event);
  } else {
    event->accept();
  }
}

void BookmarkTreeView::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) {
    // The second press of a right or middle double-click is a press like the first.
    mousePressEvent(event);
    return;
  }
  basePressed_ = indexAt(event->position().toPoint()).isValid();  // its release ends there too
  QTreeView::mouseDoubleClickEvent(event);                        // folders open and close as usual
  if (const Node* selected = SelectedNode()) Run([&](BrowseHandlers& handlers) { handlers.Open(*selected); });
}

void BookmarkTreeView::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_F2 && event->modifiers() == Qt::NoModifier) {
    if (!RenameSelected()) event->ignore();
    return;
  }
  if (event->key() != Qt::Key_Delete || handlers_ == nullptr) {
    QTreeView::keyPressEvent(event);
    return;
  }
  // Shift and Ctrl make no difference.
  event->accept();
  DeleteSelected();
}

std::optional<DroppedLink> BookmarkTreeView::DroppedLinkIn(const QDropEvent& event) const {
  if (treeModel_ == nullptr || handlers_ == nullptr || event.mimeData() == nullptr) return std::nullopt;
  return treeModel_->DroppedLinkIn(*event.mimeData());
}

Qt::DropAction BookmarkTreeView::DropActionFor(const DroppedLink& dropped) const {
  // Only a drag inside the handheld tree moves the link; every other drop copies it.
  const auto* node = std::get_if<DraggedNode>(&dropped);
  return node != nullptr && node->from == TreeSide::Handheld && side_ == TreeSide::Handheld ? Qt::MoveAction
                                                                                            : Qt::CopyAction;
}

void BookmarkTreeView::dragEnterEvent(QDragEnterEvent* event) {
  const std::optional<DroppedLink> dropped = DroppedLinkIn(*event);
  if (!dropped) {
    event->ignore();
    return;
  }
  // The platform follows the enter with a move at the same point; the mark follows on that.
  event->setDropAction(DropActionFor(*dropped));
  event->accept();
  setState(DraggingState);  // as Qt's own enter does: the auto-scroll runs in this state
}

void BookmarkTreeView::dragMoveEvent(QDragMoveEvent* event) {
  const std::optional<DroppedLink> dropped = DroppedLinkIn(*event);
  if (!dropped) {
    event->ignore();
    return;
  }
  // The base class starts its auto-scroll near the edges (and judges the drop by its own rules,
  // which the drop rules replace here).
  QTreeView::dragMoveEvent(event);
  event->setDropAction(DropActionFor(*dropped));
  event->accept();
  dragOver_ = true;
  dragPoint_ = event->position().toPoint();
  ShowDropTarget(indexAt(dragPoint_));
}

void BookmarkTreeView::dragLeaveEvent(QDragLeaveEvent* event) {
  EndDragOver();
  event->accept();
}

void BookmarkTreeView::dropEvent(QDropEvent* event) {
  EndDragOver();
  const std::optional<DroppedLink> dropped = DroppedLinkIn(*event);
  if (!dropped) {
    event->ignore();
    return;
  }
  const Qt::DropAction action = DropActionFor(*dropped);
  event->setDropAction(action);
  event->accept();
  // The drag is over, whatever the drop does: no tree of the window keeps the press it began with.
  for (BookmarkTreeView* view : window()->findChildren<BookmarkTreeView*>()) view->pressed_ = QModelIndex();
  // On the node under the pointer, never between rows: a tree control drops into what it marks.
  const QModelIndex target = indexAt(event->position().toPoint());
  treeModel_->dropMimeData(event->mimeData(), action, -1, -1, target);
}

void BookmarkTreeView::rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end) {
  // A node that goes takes the selection with it: Qt would pass it on to a neighbour, but which
  // node is selected after a removal is for the handler that removed it to say.
  for (QModelIndex shown = currentIndex(); shown.isValid(); shown = shown.parent()) {
    if (shown.parent() == parent && shown.row() >= start && shown.row() <= end) {
      selectionModel()->clear();
      break;
    }
  }
  QTreeView::rowsAboutToBeRemoved(parent, start, end);
}

void BookmarkTreeView::SyncExpansionFromTree(const QModelIndex& index) {
  const Node* node = treeModel_ != nullptr ? treeModel_->NodeAt(index) : nullptr;
  if (node == nullptr || isExpanded(index) == node->Expanded()) return;
  setExpanded(index, node->Expanded());
}

void BookmarkTreeView::ApplyTreeExpansion() {
  const Tree& tree = treeModel_->tree();
  for (int i = 1; i <= tree.Count(); ++i) {
    const Node& node = tree.At(i);
    if (node.Expanded()) expand(treeModel_->IndexOf(&node));
  }
}

void BookmarkTreeView::OnViewExpansionChanged(const QModelIndex& index, bool expanded) {
  Node* node = treeModel_ != nullptr ? treeModel_->NodeAt(index) : nullptr;
  if (node != nullptr) node->SetExpanded(expanded);
}

}  // namespace linkstow::gui
