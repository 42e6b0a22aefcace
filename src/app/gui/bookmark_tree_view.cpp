#include "app/gui/bookmark_tree_view.h"

#include <QHeaderView>
#include <QMetaProperty>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <cmath>

#include "app/gui/tree_item_model.h"
#include "app/gui/twips.h"

namespace linkstow::gui {

// Hands a committed in-place edit to the view, so the after-edit rule runs before the node
// takes the new text.
class LabelEditDelegate : public QStyledItemDelegate {
 public:
  explicit LabelEditDelegate(BookmarkTreeView* view) : QStyledItemDelegate(view), view_(view) {}

  void setModelData(QWidget* editor, QAbstractItemModel* /*model*/, const QModelIndex& index) const override {
    const QByteArray property = editor->metaObject()->userProperty().name();
    view_->CommitLabelEdit(index, editor->property(property.constData()).toString());
  }

 private:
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
  // The drag handlers scroll by one line near the edges themselves.
  setAutoScroll(false);
  setAnimated(false);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setItemDelegate(new LabelEditDelegate(this));
  connect(this, &QTreeView::expanded, this,
          [this](const QModelIndex& index) { OnViewExpansionChanged(index, true); });
  connect(this, &QTreeView::collapsed, this,
          [this](const QModelIndex& index) { OnViewExpansionChanged(index, false); });
}

void BookmarkTreeView::SetTreeModel(TreeItemModel* model) {
  if (treeModel_ != nullptr) disconnect(treeModel_.data(), nullptr, this, nullptr);
  treeModel_ = model;
  setModel(model);
  if (model == nullptr) return;
  model->SetEditable(labelEditing_);
  connect(model, &TreeItemModel::selectedNodeChanged, this, [this] { SyncSelectionFromTree(); });
  connect(model, &TreeItemModel::restructured, this, [this] { SyncSelectionFromTree(); });
  connect(model, &TreeItemModel::expansionMayHaveChanged, this,
          [this](const QModelIndex& index) { SyncExpansionFromTree(index); });
  connect(model, &QAbstractItemModel::modelReset, this, [this] { ApplyTreeExpansion(); });
  connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
          [this] { OnViewSelectionChanged(); });
  ApplyTreeExpansion();
  SyncSelectionFromTree();
}

void BookmarkTreeView::SetLabelEditing(bool enabled) {
  labelEditing_ = enabled;
  setEditTriggers(enabled ? QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked
                          : QAbstractItemView::NoEditTriggers);
  if (treeModel_ != nullptr) treeModel_->SetEditable(enabled);
}

void BookmarkTreeView::CommitLabelEdit(const QModelIndex& index, const QString& text) {
  std::string newString = text.toStdString();
  if (afterLabelEdit) afterLabelEdit(newString);
  model()->setData(index, QString::fromStdString(newString), Qt::EditRole);
}

Node* BookmarkTreeView::HitTest(QPoint viewportPoint) const {
  return treeModel_ != nullptr ? treeModel_->NodeAt(indexAt(viewportPoint)) : nullptr;
}

QPointF BookmarkTreeView::ControlTwips(QPoint viewportPoint) const {
  const QPoint control = viewportPoint + viewport()->pos();
  return {static_cast<double>(PixelsToTwips(control.x())), static_cast<double>(PixelsToTwips(control.y()))};
}

Node* BookmarkTreeView::HitTestTwips(double xTwips, double yTwips) const {
  const QPoint control(static_cast<int>(std::floor(xTwips / kTwipsPerPixel)),
                       static_cast<int>(std::floor(yTwips / kTwipsPerPixel)));
  return HitTest(control - viewport()->pos());
}

double BookmarkTreeView::HeightInTwips() const { return static_cast<double>(PixelsToTwips(height())); }

void BookmarkTreeView::ScrollOneLine(bool up) {
  verticalScrollBar()->triggerAction(up ? QAbstractSlider::SliderSingleStepSub
                                        : QAbstractSlider::SliderSingleStepAdd);
}

void BookmarkTreeView::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
  QTreeView::currentChanged(current, previous);
  // With the automatic drag scrolling off, Qt no longer brings the current row into view by
  // itself; a tree control does so whenever a node becomes selected, by keyboard or by code.
  if (current.isValid() && isVisible()) scrollTo(current);
}

void BookmarkTreeView::SyncSelectionFromTree() {
  if (treeModel_ == nullptr || treeModel_->IsRestructuring()) return;
  const QModelIndex wanted = treeModel_->IndexOf(treeModel_->tree().SelectedItem());
  const QModelIndexList shown = selectionModel()->selectedIndexes();
  if (wanted.isValid() && shown.size() == 1 && shown.front() == wanted && currentIndex() == wanted) return;
  syncing_ = true;
  if (wanted.isValid()) {
    selectionModel()->setCurrentIndex(wanted,
                                      QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  } else {
    selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::Clear);
  }
  syncing_ = false;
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

void BookmarkTreeView::OnViewSelectionChanged() {
  if (syncing_ || treeModel_ == nullptr || treeModel_->IsRestructuring()) return;
  const QModelIndexList shown = selectionModel()->selectedIndexes();
  Node* selected = shown.isEmpty() ? nullptr : treeModel_->NodeAt(shown.front());
  treeModel_->tree().SetSelectedItem(selected);
}

void BookmarkTreeView::OnViewExpansionChanged(const QModelIndex& index, bool expanded) {
  Node* node = treeModel_ != nullptr ? treeModel_->NodeAt(index) : nullptr;
  if (node != nullptr) node->SetExpanded(expanded);
}

}  // namespace linkstow::gui
