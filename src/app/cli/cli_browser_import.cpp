// SPDX-License-Identifier: GPL-3.0-or-later
// `linkstow-cli import-browser`: the bookmarks of a browser's own store (a Firefox profile's
// places.sqlite, a Chromium-family Bookmarks file) put into a Favorites folder or a handheld
// folder, with a JSON report of what went in and what was left out; --dump prints what was
// read instead, --list the browser profiles found on this machine.

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <string>

#include "app/cli/cli_backup.h"
#include "app/cli/cli_commands.h"
#include "app/cli/cli_import_targets.h"
#include "exchange/browser_profiles.h"
#include "exchange/chromium_bookmarks.h"
#include "exchange/firefox_places.h"
#include "platform/error.h"
#include "platform/translation.h"

namespace linkstow::cli {
namespace {

using Json = nlohmann::ordered_json;
using exchange::BookmarkEntry;
using exchange::BrowserStoreRead;

struct BrowserImportOptions {
  std::optional<std::string> firefox;
  std::optional<std::string> chromium;
  bool list = false;
  bool dump = false;
  bool dryRun = false;
  std::optional<std::string> registryFile;
  std::optional<std::string> codePage;  // the database's, with --database
  std::optional<std::string> favorites;
  std::optional<std::string> folder;
  std::optional<std::string> database;
  std::optional<int> into;
};

// Texts from a browser are UTF-8 to the program; anything else is shown as U+FFFD rather
// than failing the whole report.
void Print(const Json& json, std::ostream& out) {
  out << json.dump(2, ' ', false, Json::error_handler_t::replace) << "\n";
}

Json SkippedJson(const std::vector<exchange::SkippedBookmark>& skipped) {
  Json list = Json::array();
  for (const auto& entry : skipped) {
    list.push_back(Json{{"title", entry.title}, {"url", entry.address}, {"reason", entry.reason}});
  }
  return list;
}

void PrintProfiles(Cli& cli) {
  Json list = Json::array();
  for (const exchange::BrowserProfile& profile :
       exchange::FindBrowserProfiles(exchange::ThisMachinesBrowserPlaces())) {
    list.push_back(Json{{"kind", exchange::BrowserKindKey(profile.kind)},
                        {"browser", exchange::BrowserKindName(profile.kind)},
                        {"name", profile.name},
                        {"path", profile.path},
                        {"default", profile.isDefault}});
  }
  Print(list, cli.out);
}

// The collection as it is held: every entry in document order, naming its folder by its
// place in the list (the root, first, holds itself).
void PrintCollection(const BrowserStoreRead& read, Cli& cli) {
  Json entries = Json::array();
  for (const BookmarkEntry& entry : read.bookmarks.Entries()) {
    Json item{{"kind", entry.kind == BookmarkEntry::Kind::Folder ? "folder" : "link"},
              {"parent", entry.parent},
              {"title", entry.title}};
    if (entry.kind == BookmarkEntry::Kind::Link) item["url"] = entry.address;
    item["added"] = entry.added;
    if (!entry.description.empty()) item["description"] = entry.description;
    entries.push_back(std::move(item));
  }
  Print(Json{{"entries", std::move(entries)}, {"skipped", SkippedJson(read.skipped)}}, cli.out);
}

void Run(const BrowserImportOptions& options, Cli& cli) {
  if (options.list) {
    PrintProfiles(cli);
    return;
  }
  BrowserStoreRead read;
  std::string sourceName;
  if (options.firefox) {
    sourceName = exchange::BrowserKindName(exchange::BrowserKind::Firefox);
#ifdef LINKSTOW_FIREFOX_BOOKMARKS
    read = exchange::ReadFirefoxBookmarks(*options.firefox, sourceName);
#else
    throw Error(
        FailureKind::Program,
        Message{i18n::Tr("Console",
                         "This build of Linkstow reads no Firefox bookmarks (it is built without SQLite). "
                         "Export them from Firefox as an HTML file and import that with import-html."),
                {}});
#endif
  } else {
    sourceName = exchange::BrowserKindName(exchange::ChromiumKindOfPath(*options.chromium));
    read = exchange::ReadChromiumBookmarks(*options.chromium, sourceName);
  }
  if (options.dump) {
    PrintCollection(read, cli);
    return;
  }

  ImportReport report =
      options.favorites
          ? ImportIntoFavorites(read.bookmarks,
                                {*options.favorites, options.folder, sourceName, options.dryRun}, cli)
          : ImportIntoHandheld(
                read.bookmarks,
                {*options.database, *options.into, options.dryRun, options.registryFile, options.codePage},
                cli);
  // What the browser's store held but could not be carried comes first, in the store's order.
  std::vector<exchange::SkippedBookmark> skipped = std::move(read.skipped);
  skipped.insert(skipped.end(), report.skipped.begin(), report.skipped.end());
  Json printed{{"imported", report.imported}, {"skipped", SkippedJson(skipped)}};
  if (!report.notes.empty()) printed["notes"] = report.notes;
  Print(printed, cli.out);
}

// The choices that CLI11 cannot tie together on its own: --list stands alone, a source goes
// to exactly one place.
void CheckChoices(const BrowserImportOptions& options) {
  const int destinations =
      int{options.dump} + int{options.favorites.has_value()} + int{options.database.has_value()};
  if (options.list) {
    if (destinations > 0)
      throw CLI::ValidationError("--list",
                                 i18n::Tr("Console", "prints the profiles found and takes no destination"));
    return;
  }
  if (destinations != 1) {
    throw CLI::ValidationError(
        "import-browser",
        i18n::Tr("Console", "give exactly one of --dump, --favorites DIR or --database DB --into N"));
  }
}

}  // namespace

void AddBrowserImportCommand(CLI::App& app, Cli& cli) {
  auto options = std::make_shared<BrowserImportOptions>();
  CLI::App* command = app.add_subcommand(
      "import-browser",
      i18n::Tr(
          "Console",
          "Import the bookmarks of a browser's own store (Firefox's places.sqlite, the Bookmarks file of "
          "Chromium, Chrome or Edge) into a Favorites folder or a handheld folder, with a JSON report; "
          "--list prints the browser profiles found on this machine"));

  CLI::Option_group* source = command->add_option_group(i18n::Tr("Console", "source"),
                                                        i18n::Tr("Console", "Where the bookmarks come from"));
  source
      ->add_option("--firefox", options->firefox,
                   i18n::Tr("Console", "A Firefox profile folder (it holds places.sqlite)"))
      ->type_name("PROFILE_DIR");
  source
      ->add_option("--chromium", options->chromium,
                   i18n::Tr("Console", "The Bookmarks file of a Chromium, Chrome or Edge profile"))
      ->type_name("BOOKMARKS_FILE");
  source->add_flag("--list", options->list,
                   i18n::Tr("Console", "Print the browser profiles found on this machine, as JSON"));
  source->require_option(1);

  AddRegistryOption(*command, options->registryFile);
  AddCodePageOption(*command, options->codePage);
  CLI::Option* dump = command->add_flag(
      "--dump", options->dump, i18n::Tr("Console", "Print the bookmarks read, as JSON, and import nothing"));
  command
      ->add_flag("--dry-run", options->dryRun,
                 i18n::Tr("Console", "Print the report of the import as it would be, and write nothing"))
      ->excludes(dump);
  CLI::Option* favorites =
      command
          ->add_option("--favorites", options->favorites,
                       i18n::Tr("Console", "Import into a new folder of this Favorites folder"))
          ->type_name("DIR");
  command
      ->add_option("--folder", options->folder,
                   i18n::Tr("Console", "The new folder's name (the default names the browser and the date)"))
      ->type_name("NAME")
      ->needs(favorites);
  CLI::Option* database =
      command
          ->add_option("--database", options->database,
                       i18n::Tr("Console", "Import into this bookmark database (a .PDB file)"))
          ->type_name("DB");
  CLI::Option* into =
      command
          ->add_option("--into", options->into, i18n::Tr("Console", "The handheld folder to fill, 1 to 10"))
          ->type_name("N")
          ->check(CLI::Range(1, 10));
  database->needs(into);
  into->needs(database);
  favorites->excludes(database);

  command->callback([options, &cli] {
    CheckChoices(*options);
    Run(*options, cli);
  });
}

}  // namespace linkstow::cli
