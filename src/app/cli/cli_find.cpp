// SPDX-License-Identifier: GPL-3.0-or-later
// `linkstow-cli find TEXT` and `find-duplicates`: the links whose title or address holds a
// text, and the shortcuts of a Favorites folder that share an address or hold none, as JSON.

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <string>

#include "app/cli/cli_backup.h"
#include "app/cli/cli_commands.h"
#include "app/cli/cli_sources.h"
#include "exchange/bookmark_search.h"
#include "favorites/duplicate_shortcuts.h"
#include "platform/translation.h"

namespace linkstow::cli {
namespace {

using Json = nlohmann::ordered_json;

struct FindOptions {
  std::string text;
  std::optional<std::string> favorites;
  std::optional<std::string> database;
  std::optional<std::string> codePage;  // the database's
};

void PrintJson(Cli& cli, const Json& json) {
  cli.out << json.dump(2, ' ', false, Json::error_handler_t::replace) << "\n";
}

void Find(const FindOptions& options, Cli& cli) {
  const exchange::BookmarkCollection collection =
      CollectionFromSource(options.favorites, options.database, options.codePage);
  Json found = Json::array();
  for (const exchange::FoundBookmark& link : exchange::FindBookmarks(collection, options.text)) {
    found.push_back(Json{{"title", link.title}, {"url", link.address}, {"folder", link.folders}});
  }
  PrintJson(cli, found);
}

Json ShortcutJson(const ShortcutEntry& shortcut) {
  return Json{{"file", shortcut.path}, {"title", shortcut.title}, {"url", shortcut.address}};
}

void FindDuplicates(const std::string& folder, Cli& cli) {
  Tree computer;
  BuildComputerTree(computer, folder);
  const DuplicateReport report = FindDuplicateShortcuts(ShortcutsBelow(*computer.Roots().front()));
  Json duplicates = Json::array();
  for (const DuplicateGroup& group : report.duplicates) {
    Json shortcuts = Json::array();
    for (const ShortcutEntry& shortcut : group.shortcuts) shortcuts.push_back(ShortcutJson(shortcut));
    duplicates.push_back(Json{{"url", group.address}, {"shortcuts", shortcuts}});
  }
  Json withoutAddress = Json::array();
  for (const ShortcutEntry& shortcut : report.withoutAddress)
    withoutAddress.push_back(ShortcutJson(shortcut));
  PrintJson(cli, Json{{"duplicates", duplicates}, {"withoutAddress", withoutAddress}});
}

}  // namespace

void AddFindCommands(CLI::App& app, Cli& cli) {
  auto options = std::make_shared<FindOptions>();
  CLI::App* find = app.add_subcommand(
      "find",
      i18n::Tr(
          "Console",
          "Print the links whose title or address holds TEXT (letter case and accents do not count), with "
          "their folders, as JSON"));
  find->add_option("TEXT", options->text, i18n::Tr("Console", "The text to look for"))->required();
  CLI::Option* favorites =
      find->add_option("--favorites", options->favorites, i18n::Tr("Console", "The Favorites folder"))
          ->type_name("DIR");
  CLI::Option* database = find->add_option("--database", options->database,
                                           i18n::Tr("Console", "The bookmark database (a .PDB file)"))
                              ->type_name("FILE");
  favorites->excludes(database);
  AddCodePageOption(*find, options->codePage);
  find->callback([options, favorites, database, &cli] {
    if (favorites->count() + database->count() != 1)
      throw CLI::RequiredError(i18n::Tr("Console", "--favorites or --database is required"),
                               CLI::ExitCodes::RequiredError);
    Find(*options, cli);
  });

  auto folder = std::make_shared<std::string>();
  CLI::App* duplicates = app.add_subcommand(
      "find-duplicates",
      i18n::Tr(
          "Console",
          "Print the shortcuts of a Favorites folder that lead to the same address, and those that hold no "
          "address, as JSON"));
  duplicates->add_option("--favorites", *folder, i18n::Tr("Console", "The Favorites folder"))
      ->type_name("DIR")
      ->required();
  duplicates->callback([folder, &cli] { FindDuplicates(*folder, cli); });
}

}  // namespace linkstow::cli
