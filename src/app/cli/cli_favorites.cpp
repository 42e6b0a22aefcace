// SPDX-License-Identifier: GPL-3.0-or-later
// favorites DIR: the computer tree as start-up builds it from a Favorites folder, as JSON.
// shortcut-url FILE: the address the loader reads from one Internet shortcut.

#include <array>
#include <memory>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "app/cli/cli_commands.h"
#include "app/cli/cli_sources.h"
#include "app/cli/json_string.h"
#include "favorites/favorites_loader.h"
#include "favorites/shortcut_file.h"
#include "platform/paths.h"
#include "platform/text.h"
#include "platform/translation.h"
#include "trees/tree.h"

namespace linkstow::cli {
namespace {

// The listing names a node's kind and its link's fields as the tree control it was first written
// for did: the picture number (1 a folder, 3 a link) and the "tag", the address followed, for a
// link that was a record of the handheld's database, by U+0001 and its ExtraText.
constexpr std::string_view kFolderImage = "1";
constexpr std::string_view kLinkImage = "3";

std::string ListedTag(const Node& node) {
  const Link& fields = node.Fields();
  if (!fields.extraText) return fields.address;
  return fields.address + kFieldSeparator + *fields.extraText;
}

// Printable ASCII other than the quote and the backslash stands in JSON as it is.
constexpr std::array<bool, 256> kPlainJsonBytes = [] {
  std::array<bool, 256> plain{};
  for (int byte = 0x20; byte < 0x7F; ++byte)
    plain[static_cast<std::size_t>(byte)] = byte != '"' && byte != '\\';
  return plain;
}();

bool NeedsNoEscaping(std::string_view value) {
  for (const char c : value) {
    if (!kPlainJsonBytes[static_cast<unsigned char>(c)]) return false;
  }
  return true;
}

// Nearly every key, text and address is plain ASCII, which is copied straight, and nearly all
// the rest is UTF-8 (names in other scripts), written as the JSON library writes it. File names
// on Linux may be any bytes: what is not UTF-8 goes through the library, which shows it as U+FFFD
// rather than failing the whole listing.
void AppendJsonText(std::string& out, const std::string& value) {
  if (NeedsNoEscaping(value)) {
    out += '"';
    out += value;
    out += '"';
    return;
  }
  if (text::IsUtf8(value)) {
    AppendJsonString(out, value);
    return;
  }
  out += nlohmann::json(value).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void AppendNodeOpening(std::string& out, const Node& node) {
  using namespace std::string_view_literals;
  out += R"({"key":)"sv;
  AppendJsonText(out, node.Key());
  out += R"(,"text":)"sv;
  AppendJsonText(out, node.Text());
  out += R"(,"image":)"sv;
  out += node.IsFolder() ? kFolderImage : kLinkImage;
  out += R"(,"tag":)"sv;
  AppendJsonText(out, ListedTag(node));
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
  AppendNodeOpening(out, root);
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
    AppendNodeOpening(out, *child);
    open.push_back({child, 0});
  }
  out += '\n';
  stream << out;
  stream.flush();
}

}  // namespace

void AddFavoritesCommands(CLI::App& app, Cli& cli) {
  auto folder = std::make_shared<std::string>();
  CLI::App* favorites = app.add_subcommand(
      "favorites", i18n::Tr("Console", "Print the computer tree built from a Favorites folder, as JSON"));
  favorites->add_option("DIR", *folder, i18n::Tr("Console", "The Favorites folder"))->required();
  favorites->callback([folder, &cli] {
    Tree computer;
    BuildComputerTree(computer, *folder);
    WriteTreeAsJson(*computer.Roots().front(), cli.out);
  });

  auto file = std::make_shared<std::string>();
  CLI::App* shortcutUrl = app.add_subcommand(
      "shortcut-url", i18n::Tr("Console", "Print the address that an Internet shortcut file holds"));
  shortcutUrl->add_option("FILE", *file, i18n::Tr("Console", "The shortcut file"))->required();
  shortcutUrl->callback([file, &cli] { cli.out << ReadShortcutUrl(*file) << '\n'; });
}

}  // namespace linkstow::cli
