// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A tree of nodes as the two trees of the main window hold them: the program's working copy of
// the bookmarks. Nodes are kept in the order they were added (their 1-based Index), keys are
// unique within a tree and found in constant time, and every change is reported to an observer
// so a view can follow without ever disagreeing with the model.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "trees/handheld_record.h"
#include "trees/key_index.h"
#include "trees/link.h"

namespace linkstow {

// A folder (the two roots among them) holds nodes; a link holds an address and no nodes.
enum class NodeKind { Folder, Link };

class Tree;

// A node as one keeps it to find again later (a drag, the clipboard): its key and its serial,
// which no later node of the tree takes, even under the same key after a removal or a Clear.
struct NodeRef {
  std::string key;
  std::uint64_t serial = 0;

  friend bool operator==(const NodeRef&, const NodeRef&) = default;
};

class Node {
 public:
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;

  [[nodiscard]] const std::string& Key() const { return key_; }
  [[nodiscard]] const std::string& Text() const { return text_; }
  [[nodiscard]] NodeKind Kind() const { return kind_; }
  [[nodiscard]] bool IsFolder() const { return kind_ == NodeKind::Folder; }
  // What a link holds besides its title (its Text); empty for a folder.
  [[nodiscard]] const Link& Fields() const { return link_; }
  [[nodiscard]] const std::string& Address() const { return link_.address; }
  // 1-based position in the tree's collection, in the order of adding.
  [[nodiscard]] int Index() const { return index_; }
  // How to find this node again later (Tree::Find), and to find no other in its place.
  [[nodiscard]] NodeRef Ref() const { return {key_, serial_}; }

  [[nodiscard]] Node* Parent() const { return parent_; }
  [[nodiscard]] Node* Child() const { return children_.empty() ? nullptr : children_.front(); }
  [[nodiscard]] Node* Next() const;
  [[nodiscard]] Node* FirstSibling() const;
  [[nodiscard]] int ChildCount() const { return static_cast<int>(children_.size()); }
  [[nodiscard]] const std::vector<Node*>& ChildNodes() const { return children_; }
  // 0-based place among its siblings (roots count among the roots).
  [[nodiscard]] int Row() const { return row_; }

  // A fixed node keeps its place for as long as the tree holds it: only Clear takes it away.
  [[nodiscard]] bool Fixed() const { return fixed_; }

  [[nodiscard]] bool Expanded() const { return expanded_; }

  // The database record a handheld link was loaded from; none for every other node. Nothing
  // shows it, so setting it tells no observer.
  [[nodiscard]] const std::optional<HandheldRecord>& Record() const { return record_; }
  void SetRecord(const std::optional<HandheldRecord>& record) { record_ = record; }

  void SetText(std::string text);
  void SetFields(Link link);
  void SetExpanded(bool expanded);

  [[nodiscard]] Tree& Owner() const { return *tree_; }

 private:
  friend class Tree;
  Node(Tree* tree, std::string key, std::string text, NodeKind kind)
      : tree_(tree), key_(std::move(key)), text_(std::move(text)), kind_(kind) {}

  Tree* tree_;
  std::string key_;
  std::string text_;
  NodeKind kind_;
  Link link_;
  std::optional<HandheldRecord> record_;
  std::uint64_t serial_ = 0;
  int index_ = 0;
  int row_ = 0;
  bool expanded_ = false;
  bool fixed_ = false;
  bool removing_ = false;
  Node* parent_ = nullptr;
  std::vector<Node*> children_;
};

// What a view needs to hear to stay in step. Every callback comes in pairs around the change,
// in the order Qt's item models want them.
class TreeObserver {
 public:
  virtual ~TreeObserver() = default;
  // `parent` is null for a root; `row` is the new node's place among its siblings.
  virtual void NodeAboutToBeAdded(Node* /*parent*/, int /*row*/) {}
  virtual void NodeAdded(Node& /*node*/) {}
  virtual void NodeAboutToBeRemoved(Node& /*node*/) {}
  virtual void NodeRemoved(Node* /*parent*/, int /*row*/) {}
  virtual void NodeChanged(Node& /*node*/) {}
  virtual void AboutToBeCleared() {}
  virtual void Cleared() {}
};

class Tree {
 public:
  Tree() = default;
  ~Tree();
  Tree(const Tree&) = delete;
  Tree& operator=(const Tree&) = delete;

  // A root, appended at the top level.
  Node& Add(std::string key, std::string text, NodeKind kind);
  // The last child of the node whose key is `parentKey`. Raises an Error when the key is taken
  // or the parent is missing; the tree is then unchanged.
  Node& AddChild(std::string_view parentKey, std::string key, std::string text, NodeKind kind);
  // The last child of `parent`, a node of this tree, found without looking up its key: a load
  // adds a hundred thousand nodes under folders it holds already. Raises an Error when the key
  // is taken, or when `parent` is another tree's node; the tree is then unchanged.
  Node& AddChild(Node& parent, std::string key, std::string text, NodeKind kind);

  void Clear();
  // Takes every node of `other` in place of its own, in one step the observer hears as a Clear:
  // a tree built where no view follows it (on a worker thread) is shown for the price of one
  // reset of the view, not of a notice for each node. The nodes get serials of this tree, so no
  // NodeRef taken before finds one of them; `other` is left empty.
  void TakeOver(Tree& other);
  // Removes the node at the 1-based `index` with all its descendants; later nodes move down.
  // Raises an Error for a fixed node; the tree is then unchanged.
  void Remove(int index);
  // Fixes `node` and every node above it in its place (Node::Fixed): a shape others count on,
  // such as the handheld's ten folders, cannot be taken apart by a removal.
  void Fix(Node& node);

  [[nodiscard]] int Count() const { return static_cast<int>(nodes_.size()); }
  // Raise an Error when there is no such node.
  [[nodiscard]] Node& At(int index) const;
  [[nodiscard]] Node& At(std::string_view key) const;
  // Null when there is no such node.
  [[nodiscard]] Node* Find(std::string_view key) const;
  // The node `ref` was taken from, while the tree still holds it; else null.
  [[nodiscard]] Node* Find(const NodeRef& ref) const;
  [[nodiscard]] bool Contains(std::string_view key) const { return Find(key) != nullptr; }
  [[nodiscard]] const std::vector<Node*>& Roots() const { return roots_; }

  void SetObserver(TreeObserver* observer) { observer_ = observer; }

 private:
  friend class Node;
  Node& Append(Node* parent, std::string key, std::string text, NodeKind kind);
  void Changed(Node& node) {
    if (observer_ != nullptr) observer_->NodeChanged(node);
  }

  // Nodes live in blocks of storage of their own rather than one allocation each: a tree of
  // Favorites can hold a hundred thousand of them.
  struct alignas(Node) NodeStorage {
    std::byte bytes[sizeof(Node)];
  };
  static constexpr std::size_t kNodesPerBlock = 1024;
  Node* NewNode(std::string key, std::string text, NodeKind kind);
  void DeleteNode(Node* node);
  void DeleteAllNodes();

  std::vector<std::unique_ptr<NodeStorage[]>> blocks_;
  std::size_t usedInLastBlock_ = kNodesPerBlock;
  std::vector<NodeStorage*> freeStorage_;

  std::vector<Node*> nodes_;  // in Index order
  std::vector<Node*> roots_;
  KeyIndex byKey_;  // views into the nodes' own keys
  TreeObserver* observer_ = nullptr;
  std::uint64_t lastSerial_ = 0;  // never reset, not even by Clear
};

}  // namespace linkstow
