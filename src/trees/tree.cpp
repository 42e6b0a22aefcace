// SPDX-License-Identifier: GPL-3.0-or-later
#include "trees/tree.h"

#include <algorithm>
#include <new>
#include <utility>

#include "platform/error.h"
#include "platform/translation.h"

namespace linkstow {
namespace {

// The numbers a tree control gives its two failures.
constexpr int kKeyNotUnique = 35602;
constexpr int kElementNotFound = 35601;

// The key is copied into the message, so the Error outlives the view it was raised for.
[[noreturn]] void FailNoSuchKey(std::string_view key) {
  throw Error(Failure{
      .kind = FailureKind::Tree,
      .file = {},
      .reason = {kElementNotFound, {}},
      .message = {i18n::Tr("Trees", "Element not found: no node has the key \"%1\""), {std::string(key)}}});
}

// Removing row 1 of four siblings and renumbering from 1 gives the last two rows 1 and 2. The
// setter comes from the caller because a node's row is private to Node and Tree.
void Renumber(std::vector<Node*>& siblings, std::size_t from, auto setRow) {
  for (std::size_t i = from; i < siblings.size(); ++i) setRow(*siblings[i], static_cast<int>(i));
}

// Room for one more element, grown geometrically: reserving exactly one more on every add would
// copy the whole vector each time, and a load of n nodes would cost n squared.
template <typename T>
void ReserveOneMore(std::vector<T>& elements) {
  // With room left nothing happens; otherwise the capacity goes 8, 16, 32 and so on. The push_back
  // that follows then never reallocates, so it cannot fail.
  if (elements.size() < elements.capacity()) return;
  elements.reserve(std::max<std::size_t>(8, 2 * elements.capacity()));
}

}  // namespace

std::string_view KeyOf(const Node& node) { return node.Key(); }

// Takes constant time because row_ always equals the node's position in its sibling list, which
// Append and Remove keep true.
Node* Node::Next() const {
  const auto& siblings = parent_ != nullptr ? parent_->children_ : tree_->roots_;
  const auto next = static_cast<std::size_t>(row_) + 1;
  return next < siblings.size() ? siblings[next] : nullptr;
}

Node* Node::FirstSibling() const {
  const auto& siblings = parent_ != nullptr ? parent_->children_ : tree_->roots_;
  return siblings.front();
}

// Reports even an unchanged text, unlike SetExpanded.
void Node::SetText(std::string text) {
  text_ = std::move(text);
  tree_->Changed(*this);
}

void Node::SetFields(Link link) {
  link_ = std::move(link);
  tree_->Changed(*this);
}

void Node::SetExpanded(bool expanded) {
  if (expanded_ == expanded) return;
  expanded_ = expanded;
  tree_->Changed(*this);
}

// The blocks hold raw bytes, so freeing them alone would run no Node destructor and leak the
// nodes' strings. The observer hears nothing of it.
Tree::~Tree() { DeleteAllNodes(); }

Node* Tree::NewNode(std::string key, std::string text, NodeKind kind) {
  NodeStorage* storage = nullptr;
  if (!freeStorage_.empty()) {
    storage = freeStorage_.back();
  } else {
    // Also true before the first block exists, since the count starts at kNodesPerBlock. Node 1
    // opens a block, and without removals node 1025 opens the second.
    if (usedInLastBlock_ == kNodesPerBlock) {
      blocks_.push_back(std::make_unique<NodeStorage[]>(kNodesPerBlock));
      usedInLastBlock_ = 0;
    }
    storage = &blocks_.back()[usedInLastBlock_];
  }
  Node* node = new (storage->bytes) Node(this, std::move(key), std::move(text), kind);
  // Counting starts at 1, so a default NodeRef, whose serial is 0, matches no node.
  node->serial_ = ++lastSerial_;
  // Taken only once the node stands, so a failure above leaves the storage free.
  if (!freeStorage_.empty()) {
    freeStorage_.pop_back();
  } else {
    ++usedInLastBlock_;
  }
  return node;
}

// The next NewNode may reuse this address, so a kept pointer could then mean another node; a
// NodeRef tells them apart.
void Tree::DeleteNode(Node* node) {
  node->~Node();
  freeStorage_.push_back(reinterpret_cast<NodeStorage*>(node));
}

// Leaves roots_ and byKey_ pointing at dead nodes; Clear empties both before calling this.
void Tree::DeleteAllNodes() {
  for (Node* node : nodes_) node->~Node();
  nodes_.clear();
  freeStorage_.clear();
  blocks_.clear();
  usedInLastBlock_ = kNodesPerBlock;
}

Node& Tree::Add(std::string key, std::string text, NodeKind kind) {
  return Append(nullptr, std::move(key), std::move(text), kind);
}

Node& Tree::AddChild(std::string_view parentKey, std::string key, std::string text, NodeKind kind) {
  Node* parent = Find(parentKey);
  if (parent == nullptr) {
    FailNoSuchKey(parentKey);
  }
  return Append(parent, std::move(key), std::move(text), kind);
}

Node& Tree::AddChild(Node& parent, std::string key, std::string text, NodeKind kind) {
  // Compares the owner rather than the key, since another tree may hold a node with the same key.
  if (parent.tree_ != this) FailNoSuchKey(parent.Key());
  return Append(&parent, std::move(key), std::move(text), kind);
}

Node& Tree::Append(Node* parent, std::string key, std::string text, NodeKind kind) {
  // Hashed once, for the lookup here and for the insert below, when `key` has already been moved
  // from.
  const std::size_t hash = KeyIndex::Hash(key);  // the node's key is this one, moved
  if (byKey_.Find(key, hash) != nullptr) {
    throw Error(Failure{.kind = FailureKind::Tree,
                        .file = {},
                        .reason = {kKeyNotUnique, {}},
                        .message = {i18n::Tr("Trees", "Key is not unique in collection: \"%1\""), {key}}});
  }
  auto& siblings = parent != nullptr ? parent->children_ : roots_;
  // Everything that may fail comes before the first change.
  ReserveOneMore(siblings);
  ReserveOneMore(nodes_);
  byKey_.Reserve(nodes_.size() + 1);
  const int row = static_cast<int>(siblings.size());
  if (observer_ != nullptr) observer_->NodeAboutToBeAdded(parent, row);

  Node* node = NewNode(std::move(key), std::move(text), kind);
  node->parent_ = parent;
  node->row_ = row;
  // The node is not yet in nodes_, so the size plus one is its 1-based Index: 1 for the first.
  node->index_ = static_cast<int>(nodes_.size()) + 1;
  byKey_.Insert(node, hash);
  siblings.push_back(node);
  nodes_.push_back(node);

  // Told only when the node is in the index, its sibling list and the collection, so the observer
  // can find it by any of them.
  if (observer_ != nullptr) observer_->NodeAdded(*node);
  return *node;
}

void Tree::Clear() {
  if (observer_ != nullptr) observer_->AboutToBeCleared();
  // The index views the nodes' own keys, so it must be emptied while they still live.
  byKey_.Clear();
  roots_.clear();
  DeleteAllNodes();
  if (observer_ != nullptr) observer_->Cleared();
}

void Tree::TakeOver(Tree& other) {
  TreeObserver* const observer = observer_;
  if (observer != nullptr) observer->AboutToBeCleared();
  // Silences the notices of the Clear below; the observer gets one pair around the whole exchange
  // instead.
  observer_ = nullptr;
  Clear();  // with its nodes goes whatever the tree kept of them
  // Swapping the vectors moves no node in memory, so the pointers in the lists, in the key index
  // and between parents and children stay valid.
  std::swap(blocks_, other.blocks_);
  std::swap(usedInLastBlock_, other.usedInLastBlock_);
  std::swap(freeStorage_, other.freeStorage_);
  std::swap(nodes_, other.nodes_);
  std::swap(roots_, other.roots_);
  std::swap(byKey_, other.byKey_);
  other.Clear();  // it holds this tree's empty storage now, and forgets what it kept of its nodes
  // Each node must name its new owner, or its changes and its walk among the roots would go to
  // `other`. If the last serial was 500, three nodes get 501 to 503.
  for (Node* node : nodes_) {
    node->tree_ = this;
    node->serial_ = ++lastSerial_;
  }
  observer_ = observer;
  if (observer != nullptr) observer->Cleared();
}

void Tree::Fix(Node& node) {
  // Stops at the first fixed node, since everything above it is fixed already.
  for (Node* n = &node; n != nullptr && !n->fixed_; n = n->parent_) n->fixed_ = true;
}

void Tree::Remove(int index) {
  Node& node = At(index);
  // Every node above a fixed one is fixed too, so the node alone tells whether one would go.
  if (node.fixed_) {
    throw Error(
        Failure{.kind = FailureKind::Tree,
                .file = {},
                .reason = {},
                .message = {i18n::Tr("Trees", "The node \"%1\" is fixed in its place and cannot be removed."),
                            {node.key_}}});
  }
  if (observer_ != nullptr) observer_->NodeAboutToBeRemoved(node);

  // Mark the node and its descendants; they may lie anywhere after it in the collection.
  std::vector<Node*> pending{&node};
  // A list of pending nodes instead of recursion, so a deep tree cannot exhaust the call stack.
  // Keys leave the index here, while the nodes that own them still live.
  while (!pending.empty()) {
    Node* current = pending.back();
    pending.pop_back();
    current->removing_ = true;
    byKey_.Erase(current->key_);
    pending.insert(pending.end(), current->children_.begin(), current->children_.end());
  }

  // Copied now, because the node is destroyed before the last notice needs them.
  Node* parent = node.parent_;
  const int row = node.row_;
  auto& siblings = parent != nullptr ? parent->children_ : roots_;
  siblings.erase(siblings.begin() + row);
  Renumber(siblings, static_cast<std::size_t>(row), [](Node& n, int r) { n.row_ = r; });

  const auto first = static_cast<std::size_t>(index - 1);
  // With A B C D E, removing B and its child D gives A C E, then B D. The survivors keep their
  // order, and the tail still holds the pointers to delete, which std::remove_if would not
  // promise. Starting at the node is enough, as a child is always added after its parent.
  const auto kept = std::stable_partition(nodes_.begin() + static_cast<std::ptrdiff_t>(first), nodes_.end(),
                                          [](const Node* n) { return !n->removing_; });
  // Makes room beforehand, so that DeleteNode's push_back cannot fail halfway through the
  // deletions.
  freeStorage_.reserve(freeStorage_.size() + static_cast<std::size_t>(nodes_.end() - kept));
  for (auto it = kept; it != nodes_.end(); ++it) DeleteNode(*it);
  nodes_.erase(kept, nodes_.end());
  // Nodes before the removed one keep their Index; in the example above C becomes 2 and E becomes
  // 3.
  for (std::size_t i = first; i < nodes_.size(); ++i) nodes_[i]->index_ = static_cast<int>(i) + 1;

  if (observer_ != nullptr) observer_->NodeRemoved(parent, row);
}

Node& Tree::At(int index) const {
  if (index < 1 || index > Count()) {
    throw Error(Failure{.kind = FailureKind::Tree,
                        .file = {},
                        .reason = {kElementNotFound, {}},
                        .message = {i18n::Tr("Trees", "Element not found: no node at position %1"),
                                    {std::to_string(index)}}});
  }
  return *nodes_[static_cast<std::size_t>(index - 1)];
}

Node* Tree::Find(const NodeRef& ref) const {
  Node* node = Find(ref.key);
  // A node added later under the same key has another serial, so an old reference yields null
  // instead of the newcomer.
  return node != nullptr && node->serial_ == ref.serial ? node : nullptr;
}

Node& Tree::At(std::string_view key) const {
  Node* node = Find(key);
  if (node == nullptr) {
    FailNoSuchKey(key);
  }
  return *node;
}

Node* Tree::Find(std::string_view key) const { return byKey_.Find(key); }

}  // namespace linkstow
