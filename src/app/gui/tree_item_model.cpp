// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/gui/tree_item_model.h"

#include <QMimeData>

#include "app/gui/pictures.h"

namespace linkstow::gui {
namespace {

QString ToQString(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

TreeItemModel::TreeItemModel(Tree& tree, QObject* parent)
    : QAbstractItemModel(parent),
      tree_(tree),
      images_{NodeImage(NodePicture::ClosedFolder), NodeImage(NodePicture::OpenFolder),
              NodeImage(NodePicture::Link)} {
  tree_.SetObserver(this);
}

TreeItemModel::~TreeItemModel() { tree_.SetObserver(nullptr); }

Node* TreeItemModel::NodeAt(const QModelIndex& index) const {
  if (!index.isValid() || index.model() != this) return nullptr;
  return static_cast<Node*>(index.internalPointer());
}

QModelIndex TreeItemModel::IndexOf(const Node* node) const {
  if (node == nullptr) return {};
  const int row = filter_.Rows().RowOf(*node);
  return row >= 0 ? createIndex(row, 0, const_cast<Node*>(node)) : QModelIndex();
}

const std::vector<Node*>& TreeItemModel::ChildrenOf(const QModelIndex& parent) const {
  return filter_.Rows().ChildrenOf(NodeAt(parent));
}

template <typename Change>
void TreeItemModel::ChangeLayout(Change change) {
  emit layoutAboutToBeChanged();
  const QModelIndexList before = persistentIndexList();
  change();
  QModelIndexList after;
  after.reserve(before.size());
  for (const QModelIndex& index : before) after.append(IndexOf(NodeAt(index)));
  changePersistentIndexList(before, after);
  emit layoutChanged();
}

void TreeItemModel::ShowFilterMatches() {
  if (filter_.MatchesShown()) return;
  ChangeLayout([this] { filter_.ShowMatches(); });
}

void TreeItemModel::ShowAllRows() {
  if (filter_.Rows().All()) return;
  ChangeLayout([this] { filter_.ShowAll(); });
}

QModelIndex TreeItemModel::index(int row, int column, const QModelIndex& parent) const {
  // Only column 0 has nodes or children; a request for another column, or a row outside the
  // siblings, gets an invalid index.
  if (column != 0 || row < 0) return {};
  if (parent.isValid() && parent.column() != 0) return {};
  const auto& children = ChildrenOf(parent);
  if (static_cast<std::size_t>(row) >= children.size()) return {};
  return createIndex(row, 0, children[static_cast<std::size_t>(row)]);
}

QModelIndex TreeItemModel::parent(const QModelIndex& child) const {
  const Node* node = NodeAt(child);
  return node != nullptr ? IndexOf(node->Parent()) : QModelIndex();
}

int TreeItemModel::rowCount(const QModelIndex& parent) const {
  if (parent.isValid() && parent.column() != 0) return 0;
  return static_cast<int>(ChildrenOf(parent).size());
}

int TreeItemModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() && parent.column() != 0 ? 0 : 1;
}

bool TreeItemModel::hasChildren(const QModelIndex& parent) const { return rowCount(parent) > 0; }

QVariant TreeItemModel::data(const QModelIndex& index, int role) const {
  const Node* node = NodeAt(index);
  if (node == nullptr) return {};
  switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
      return ToQString(node->Text());
    case Qt::DecorationRole: {
      NodePicture picture = NodePicture::Link;
      if (node->IsFolder()) {
        const bool open = node->Expanded() && node->ChildCount() > 0;
        picture = open ? NodePicture::OpenFolder : NodePicture::ClosedFolder;
      }
      return images_[static_cast<std::size_t>(picture)];
    }
    case kKeyRole:
      return ToQString(node->Key());
    default:
      return {};
  }
}

bool TreeItemModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  Node* node = NodeAt(index);
  if (node == nullptr || role != Qt::EditRole || !editable_) return false;
  node->SetText(value.toString().toStdString());  // the tree reports the change back
  return true;
}

Qt::ItemFlags TreeItemModel::flags(const QModelIndex& index) const {
  if (NodeAt(index) == nullptr) return Qt::NoItemFlags;
  Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  if (editable_) flags |= Qt::ItemIsEditable;
  // Every node takes drops: the drop rules, not the model, say what a link or a full folder
  // does with one, and tell the user why they refuse it.
  flags |= Qt::ItemIsDropEnabled;
  // A link never has children: said here, a view laying out its rows asks no link for them.
  if (!NodeAt(index)->IsFolder()) flags |= Qt::ItemIsDragEnabled | Qt::ItemNeverHasChildren;
  return flags;
}

QStringList TreeItemModel::mimeTypes() const {
  return {QString::fromLatin1(kNodeMimeType), QString::fromLatin1(kUriListMimeType),
          QString::fromLatin1(kMozUrlMimeType)};
}

QMimeData* TreeItemModel::mimeData(const QModelIndexList& indexes) const {
  for (const QModelIndex& index : indexes) {
    const Node* node = NodeAt(index);
    if (node == nullptr || node->IsFolder()) continue;
    // Qt's drag owns what this returns; the model is the source its drops are checked against.
    auto* data = new NodeDragData(const_cast<TreeItemModel*>(this), side_, node->Ref());
    data->SetLinkForOtherPrograms(node->Text(), node->Address());
    return data;
  }
  return nullptr;
}

Qt::DropActions TreeItemModel::supportedDragActions() const {
  // A handheld link moves inside its tree; nothing ever leaves the computer tree.
  return side_ == TreeSide::Handheld ? Qt::CopyAction | Qt::MoveAction : Qt::CopyAction;
}

Qt::DropActions TreeItemModel::supportedDropActions() const { return Qt::CopyAction | Qt::MoveAction; }

std::optional<DroppedLink> TreeItemModel::DroppedLinkIn(const QMimeData& data) const {
  if (const auto* carried = qobject_cast<const NodeDragData*>(&data)) {
    // Only the two trees of this window: a tree of another window works on another session,
    // where the same key names another link.
    const auto* source = qobject_cast<const TreeItemModel*>(carried->Source());
    if (source == nullptr || (source != this && source != partner_)) return std::nullopt;
    if (carried->NamedSide() != source->side_ || carried->Side() != source->side_) return std::nullopt;
    return DraggedNode{source->side_, carried->Dragged()};
  }
  // Another program's data, even under our own MIME type, names no node of ours.
  if (std::optional<OutsideLink> link = OutsideLinkIn(data)) return *link;
  return std::nullopt;
}

bool TreeItemModel::canDropMimeData(const QMimeData* data, Qt::DropAction /*action*/, int /*row*/,
                                    int /*column*/, const QModelIndex& /*parent*/) const {
  return data != nullptr && dropHandler_ && DroppedLinkIn(*data).has_value();
}

bool TreeItemModel::dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                                 const QModelIndex& parent) {
  if (!canDropMimeData(data, action, row, column, parent)) return false;
  const std::optional<DroppedLink> dropped = DroppedLinkIn(*data);
  // The handler may change the tree; `parent` is not read again after it.
  dropHandler_(NodeAt(parent), *dropped);
  return true;
}

void TreeItemModel::NodeAboutToBeAdded(Node* parent, int row) {
  const int shownRow = filter_.RowForNewChild(parent, row);
  announced_ = shownRow >= 0;
  if (announced_) beginInsertRows(IndexOf(parent), shownRow, shownRow);
}

void TreeItemModel::NodeAdded(Node& node) {
  filter_.Added(node);
  if (announced_) endInsertRows();
}

void TreeItemModel::NodeAboutToBeRemoved(Node& node) {
  const QModelIndex index = IndexOf(&node);
  announced_ = index.isValid();
  if (announced_) beginRemoveRows(index.parent(), index.row(), index.row());
  filter_.AboutToRemove(node);
}

void TreeItemModel::NodeRemoved(Node* /*parent*/, int /*row*/) {
  filter_.Removed();
  if (announced_) endRemoveRows();
}

void TreeItemModel::NodeChanged(Node& node) {
  filter_.Changed(node);
  const QModelIndex index = IndexOf(&node);
  if (!index.isValid()) return;  // the filter hides it
  emit dataChanged(index, index);
  emit expansionMayHaveChanged(index);
}

void TreeItemModel::AboutToBeCleared() { beginResetModel(); }

void TreeItemModel::Cleared() {
  filter_.Cleared();
  endResetModel();
}

}  // namespace linkstow::gui
