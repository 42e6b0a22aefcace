// SPDX-License-Identifier: GPL-3.0-or-later
// favorites DIR: the computer tree as start-up builds it from a Favorites folder, as JSON.
// shortcut-url FILE: the address the loader reads from one Internet shortcut.

#include <cstdint>
#include <cstring>
#include <memory>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/cli/cli_commands.h"
#include "app/cli/cli_sources.h"
#include "app/cli/json_string.h"
#include "favorites/favorites_loader.h"
#include "favorites/shortcut_file.h"
#include "platform/paths.h"
#include "platform/translation.h"
#include "trees/tree.h"

namespace linkstow::cli {
namespace {

// The listing names a node's kind and its link's fields as the tree control it was first written
// for did: the picture number (1 a folder, 3 a link) and the "tag", the address followed, for a
// link that was a record of the handheld's database, by U+0001 and its ExtraText.
constexpr std::string_view kFolderImage = "1";
constexpr std::string_view kLinkImage = "3";

// Whether every byte is printable ASCII other than the quote and the backslash, which stands in
// JSON as it is. Eight bytes are looked at in one step: a byte is zero in a word exactly where the
// word had one of the bytes it is compared with, and below 0x20 exactly where it has none of the
// bits 0xE0.
bool NeedsNoEscaping(std::string_view value) {
  constexpr std::uint64_t kOnes = 0x0101010101010101U;
  constexpr std::uint64_t kHighBits = kOnes * 0x80;
  const auto hasZeroByte = [](std::uint64_t word) { return ((word - kOnes) & ~word & kHighBits) != 0; };
  std::size_t pos = 0;
  for (; pos + sizeof(std::uint64_t) <= value.size(); pos += sizeof(std::uint64_t)) {
    std::uint64_t word = 0;
    std::memcpy(&word, value.data() + pos, sizeof word);
    if ((word & kHighBits) != 0 || hasZeroByte(word & (kOnes * 0xE0)) || hasZeroByte(word ^ (kOnes * '"')) ||
        hasZeroByte(word ^ (kOnes * '\\')) || hasZeroByte(word ^ (kOnes * 0x7F)))
      return false;
  }
  for (; pos < value.size(); ++pos) {
    const auto byte = static_cast<unsigned char>(value[pos]);
    if (byte < 0x20 || byte >= 0x7F || byte == '"' || byte == '\\') return false;
  }
  return true;
}

// Appends the JSON string of `value` and tells whether it was written as its UTF-8 escaped, so
// that a text which begins with it (a child's key begins with its folder's) can be written as
// that string followed by the escaped rest. Nearly every key, text and address is plain ASCII,
// which is copied straight, and nearly all the rest is UTF-8 (names in other scripts), written
// as the JSON library writes it. File names on Linux may be any bytes: what is not UTF-8 goes
// through the library, which shows it as U+FFFD rather than failing the whole listing.
bool AppendJsonText(std::string& out, std::string_view value) {
  if (NeedsNoEscaping(value)) {
    out += '"';
    out += value;
    out += '"';
    return true;
  }
  if (AppendJsonStringIfUtf8(out, value)) return true;
  out += nlohmann::json(std::string(value)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  return false;
}

// The key of a folder as AppendJsonText wrote it, for the keys of its children.
struct WrittenKey {
  std::string json;  // with its quotes; empty where the key is not UTF-8
};

// A child's key is its folder's, a separator and its name: the folder's escaped key is copied and
// only the name is looked at. Escaping goes byte by byte and UTF-8 holds its characters apart
// from ASCII, so the two pieces written apart read exactly as the whole key written at once.
bool AppendKey(std::string& out, const std::string& key, const Node* parent, const WrittenKey* parentKey) {
  if (parent != nullptr && parentKey != nullptr && !parentKey->json.empty()) {
    const std::string& folder = parent->Key();
    if (key.size() > folder.size() && key.compare(0, folder.size(), folder) == 0 &&
        key[folder.size()] == kPathSeparator) {
      const std::string_view rest = std::string_view(key).substr(folder.size());
      if (NeedsNoEscaping(rest)) {
        out.append(parentKey->json, 0, parentKey->json.size() - 1);
        out += rest;
        out += '"';
        return true;
      }
      const std::size_t start = out.size();
      out.append(parentKey->json, 0, parentKey->json.size() - 1);
      const std::size_t quote = out.size();
      if (AppendJsonStringIfUtf8(out, rest)) {
        out.erase(quote, 1);  // the opening quote of the rest
        return true;
      }
      out.resize(start);
    }
  }
  return AppendJsonText(out, key);
}

// The listing's "tag": the address followed, for a link that was a record of the handheld's
// database, by U+0001 and its ExtraText.
void AppendTag(std::string& out, const Node& node) {
  const Link& fields = node.Fields();
  if (!fields.extraText) {
    AppendJsonText(out, fields.address);
    return;
  }
  AppendJsonText(out, fields.address + kFieldSeparator + *fields.extraText);
}

// Writes the node's fields up to its children; a folder's key, as written, is kept in `written`.
void AppendNodeOpening(std::string& out, const Node& node, const WrittenKey* parentKey, WrittenKey* written) {
  using namespace std::string_view_literals;
  out += R"({"key":)"sv;
  const std::size_t keyStart = out.size();
  const bool utf8 = AppendKey(out, node.Key(), node.Parent(), parentKey);
  if (written != nullptr)
    written->json.assign(utf8 ? std::string_view(out).substr(keyStart) : std::string_view());
  out += R"(,"text":)"sv;
  AppendJsonText(out, node.Text());
  out += R"(,"image":)"sv;
  out += node.IsFolder() ? kFolderImage : kLinkImage;
  out += R"(,"tag":)"sv;
  AppendTag(out, node);
  out += R"(,"children":[)"sv;
}

// Written node by node with a stack of its own, and handed to the stream a piece at a time: a
// tree of 100,000 links needs neither a document object nor the whole text beside the tree, and
// no depth of folders can exhaust the machine's stack.
void WriteTreeAsJson(const Node& root, std::ostream& stream) {
  constexpr std::size_t kPieceSize = 1 << 20;
  struct Open {
    const Node* node;
    std::size_t next;
  };
  std::string out;
  out.reserve(kPieceSize + 4096);
  std::vector<Open> open{{&root, 0}};
  // The written keys of the open folders, one to a level; kept as the stack shrinks, so that
  // their texts' storage is reused by the next folder on that level.
  std::vector<WrittenKey> keys(1);
  AppendNodeOpening(out, root, nullptr, &keys.front());
  while (!open.empty()) {
    if (out.size() >= kPieceSize) {
      stream << out;
      out.clear();
    }
    Open& top = open.back();
    const auto& children = top.node->ChildNodes();
    if (top.next == children.size()) {
      out += "]}";
      open.pop_back();
      continue;
    }
    if (top.next > 0) out += ',';
    const Node* child = children[top.next++];
    const std::size_t level = open.size();
    WrittenKey* written = nullptr;
    if (child->IsFolder()) {
      if (keys.size() == level) keys.emplace_back();
      written = &keys[level];
    }
    AppendNodeOpening(out, *child, &keys[level - 1], written);
    open.push_back({child, 0});
  }
  out += '\n';
  stream << out;
  stream.flush();
}

// The tree last listed, which the system takes back with the rest of the process when the
// console ends: freeing a hundred thousand nodes a text at a time took a thirtieth of a load.
// It stays reachable from here, so a leak checker does not count it as lost.
Tree* keptUntilExit = nullptr;

void KeepUntilExit(std::unique_ptr<Tree> tree) {
  delete keptUntilExit;  // a second listing in one run keeps only its own
  keptUntilExit = tree.release();
}

}  // namespace

void AddFavoritesCommands(CLI::App& app, Cli& cli) {
  auto folder = std::make_shared<std::string>();
  CLI::App* favorites = app.add_subcommand(
      "favorites", i18n::Tr("Console", "Print the computer tree built from a Favorites folder, as JSON"));
  favorites->add_option("DIR", *folder, i18n::Tr("Console", "The Favorites folder"))->required();
  favorites->callback([folder, &cli] {
    auto computer = std::make_unique<Tree>();
    BuildComputerTree(*computer, *folder);
    WriteTreeAsJson(*computer->Roots().front(), cli.out);
    KeepUntilExit(std::move(computer));
  });

  auto file = std::make_shared<std::string>();
  CLI::App* shortcutUrl = app.add_subcommand(
      "shortcut-url", i18n::Tr("Console", "Print the address that an Internet shortcut file holds"));
  shortcutUrl->add_option("FILE", *file, i18n::Tr("Console", "The shortcut file"))->required();
  shortcutUrl->callback([file, &cli] { cli.out << ReadShortcutUrl(*file) << '\n'; });
}

}  // namespace linkstow::cli
