// SPDX-License-Identifier: GPL-3.0-or-later
// `linkstow-cli export-html` and `import-html`: the bookmark file every browser reads and
// writes, made from the computer tree or the handheld tree, and put into either.

#include <ctime>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/cli/cli_backup.h"
#include "app/cli/cli_commands.h"
#include "app/cli/cli_sources.h"
#include "app/cli/console_seams.h"
#include "app/commands.h"
#include "exchange/bookmark_html_reader.h"
#include "exchange/bookmark_html_writer.h"
#include "exchange/favorites_import.h"
#include "exchange/handheld_import.h"
#include "exchange/tree_collections.h"
#include "favorites/favorites_loader.h"
#include "handheld/handheld_tree.h"
#include "handheld/loader.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/quiet_seams.h"
#include "platform/translation.h"

namespace linkstow::cli {
namespace {

using Json = nlohmann::ordered_json;

// Bookmarks pass through a collection in both directions. Export builds one from a Favorites
// folder or a database and writes it as HTML. Import parses the HTML into one and hands it to
// ImportToFavorites or ImportToDatabase, which join the destination's skipped bookmarks to the
// reader's and print one JSON report. AddHtmlCommands declares the options, and its rules on which
// go together are checked before a callback runs, so the functions here do not check them again.
struct ExportOptions {
  std::optional<std::string> favorites;
  std::optional<std::string> database;
  std::optional<std::string> output;
  std::optional<std::string> codePage;  // the database's
};

// Either favorites is set, or database and into are set together. folder may go with both: it
// names the new Favorites folder, or renames the handheld folder.
struct ImportOptions {
  std::string file;
  std::optional<std::string> favorites;
  std::optional<std::string> folder;
  std::optional<std::string> database;
  std::optional<int> into;
  bool dryRun = false;
  std::optional<std::string> registryFile;  // where the history's setting is read
  std::optional<std::string> codePage;
};

// The name of the file at `path`, a bare name included.
std::string SourceName(const std::string& path) {
  // A bare "bookmarks.html" has no separator and is returned whole; a path that ends in a
  // separator gives an empty name.
  const std::size_t separator = path.find_last_of(kPathSeparator);
  return separator == std::string::npos ? path : path.substr(separator + 1);
}

void Export(const ExportOptions& options, Cli& cli) {
  const exchange::BookmarkCollection collection =
      CollectionFromSource(options.favorites, options.database, options.codePage);
  const std::string html = exchange::WriteBookmarkHtml(collection);
  // Without --output the HTML is all that goes to standard output, so it can be piped as it is.
  // The one-line JSON summary belongs to the other case and follows the finished write.
  if (!options.output) {
    cli.out << html;
    return;
  }
  files::WriteFileAtomically(*options.output, html);
  cli.out << Json{{"exported", collection.LinkCount()}, {"file", *options.output}}.dump() << "\n";
}

Json SkippedJson(const std::vector<exchange::SkippedBookmark>& skipped) {
  Json list = Json::array();
  for (const exchange::SkippedBookmark& entry : skipped) {
    list.push_back(Json{{"title", entry.title}, {"url", entry.address}, {"reason", entry.reason}});
  }
  return list;
}

void PrintReport(Cli& cli, const Json& report) {
  cli.out << report.dump(2, ' ', false, Json::error_handler_t::replace) << "\n";
}

// Takes the parsed bookmarks by value, because the destination's skipped entries are appended to
// their list before it is reported.
void ImportToFavorites(const ImportOptions& options, exchange::HtmlBookmarks read, Cli& cli) {
  const std::string name = options.folder
                               ? *options.folder
                               : exchange::ImportFolderName(SourceName(options.file), std::time(nullptr));
  const std::string parent = RootKeyOf(*options.favorites);
  // The dry run differs in this call alone: planning gets the same collection, parent and name and
  // answers with the same type, so one report serves both.
  exchange::FavoritesImport result = options.dryRun
                                         ? exchange::PlanFavoritesImport(read.collection, parent, name)
                                         : exchange::ImportIntoFavorites(read.collection, parent, name);
  // The reader's omissions come first, then the destination's: 2 of the one and 3 of the other
  // make 5 entries under "skipped".
  read.skipped.insert(read.skipped.end(), result.skipped.begin(), result.skipped.end());
  PrintReport(cli, Json{{"imported", result.imported},
                        {"skipped", SkippedJson(read.skipped)},
                        {"folder", result.folderPath}});
}

// Loaded, changed and written back as the window's "Update Bookmarks" does; the messages go to
// the error stream, so that the report stands alone on the output stream.
void ImportToDatabase(const ImportOptions& options, exchange::HtmlBookmarks read, Cli& cli) {
  ConsoleSeams console(cli.err, cli.err);
  Seams& seams = console.seams;
  MainWindowState state;
  // The refusal, the path and the code page go into state before the load and the write, which
  // both work from it.
  state.whenChangedOnDisk = WhenChangedOnDisk::Refuse;
  state.session.databasePath = *options.database;
  state.codePageForThisRun = CodePageOption(options.codePage);
  console.messages.Hold();
  StartUpHistoryForThisRun(state, options.registryFile, seams);
  // A dry run has to be honoured here as well as at the write below, so the load is told to leave
  // the companion untouched.
  LoadHandheldBookmarks(state, seams, options.dryRun ? CompanionOnLoad::Untouched : CompanionOnLoad::Written);
  console.messages.Release(/*failed=*/!state.updateEnabled);
  // A load that found no usable database shows in updateEnabled, so this is tested before the tree
  // is changed.
  if (!state.updateEnabled) {  // the loader has said why
    cli.err << "linkstow-cli: "
            << i18n::Tr("Console", "no bookmark database was loaded, so nothing was imported") << "\n";
    cli.exitCode = kExitFailure;
    return;
  }
  // The tree in memory is changed on a dry run too, which is how its report gets real figures.
  // Dereferencing into is sound because --database needs --into.
  exchange::HandheldImport result = exchange::ImportIntoHandheldFolder(
      state.session.handheld, *options.into, read.collection, state.session.handheldCodePage, options.folder);
  console.messages.Hold();
  // A dry run counts as written without the writer being called. Otherwise the answer must be 1;
  // with any other, the function ends with a failure and no report, since the import exists in
  // memory only.
  const bool written = options.dryRun || WriteHandheldBookmarks(state, seams) == 1;
  console.messages.Release(/*failed=*/!written);
  if (!written) {
    cli.err << "linkstow-cli: "
            << i18n::Tr("Console", "the bookmark database was not written, so nothing was imported") << "\n";
    cli.exitCode = kExitFailure;
    return;
  }
  read.skipped.insert(read.skipped.end(), result.skipped.begin(), result.skipped.end());
  Json report{{"imported", result.imported}, {"skipped", SkippedJson(read.skipped)}};
  // The key is left out when there are no notes, so whoever reads the JSON must not count on it.
  if (!result.notes.empty()) report["notes"] = result.notes;
  PrintReport(cli, report);
}

void Import(const ImportOptions& options, Cli& cli) {
  // The file is read and parsed before either destination is touched, so an exception at this
  // point leaves both as they were.
  exchange::HtmlBookmarks read = exchange::ReadBookmarkHtml(files::ReadFile(options.file));
  if (options.favorites) {
    ImportToFavorites(options, std::move(read), cli);
  } else {
    ImportToDatabase(options, std::move(read), cli);
  }
}

}  // namespace

void AddHtmlCommands(CLI::App& app, Cli& cli) {
  // The callback keeps its own copy of this pointer: parsing fills the options and runs the
  // callback after this function has returned.
  auto exportOptions = std::make_shared<ExportOptions>();
  CLI::App* exportHtml =
      app.add_subcommand("export-html", i18n::Tr("Console",
                                                 "Write the computer tree of a Favorites folder, or the "
                                                 "handheld tree of a bookmark database, as the "
                                                 "bookmark HTML file browsers import"));
  CLI::Option* exportFavorites =
      exportHtml
          ->add_option("--favorites", exportOptions->favorites, i18n::Tr("Console", "The Favorites folder"))
          ->type_name("DIR");
  CLI::Option* exportDatabase = exportHtml
                                    ->add_option("--database", exportOptions->database,
                                                 i18n::Tr("Console", "The bookmark database (a .PDB file)"))
                                    ->type_name("FILE");
  // CLI11 makes an exclusion mutual, so this one call refuses the pair in either order.
  exportFavorites->excludes(exportDatabase);
  exportHtml
      ->add_option("-o,--output", exportOptions->output,
                   i18n::Tr("Console", "The file to write (else standard output)"))
      ->type_name("OUT");
  AddCodePageOption(*exportHtml, exportOptions->codePage);
  exportHtml->callback([exportOptions, exportFavorites, exportDatabase, &cli] {
    // Giving both is already refused by the exclusion, so what is caught here is neither, 0 + 0.
    // Being a CLI11 parse error, it reaches RunCli's usage branch and ends in kExitUsage, not
    // kExitFailure. The constructor with an exit code keeps the text as given; the one taking a
    // name alone would add its own English words.
    if (exportFavorites->count() + exportDatabase->count() != 1) {
      throw CLI::RequiredError(i18n::Tr("Console", "--favorites or --database is required"),
                               CLI::ExitCodes::RequiredError);
    }
    Export(*exportOptions, cli);
  });

  auto importOptions = std::make_shared<ImportOptions>();
  CLI::App* importHtml = app.add_subcommand(
      "import-html", i18n::Tr("Console",
                              "Read a bookmark HTML file into a new folder of a Favorites folder, or into "
                              "one folder of a bookmark "
                              "database; prints what was imported and what was left out, as JSON"));
  importHtml->add_option("FILE", importOptions->file, i18n::Tr("Console", "The bookmark HTML file"))
      ->required();
  CLI::Option* importFavorites = importHtml
                                     ->add_option("--favorites", importOptions->favorites,
                                                  i18n::Tr("Console", "The Favorites folder to import into"))
                                     ->type_name("DIR");
  importHtml
      ->add_option(
          "--folder", importOptions->folder,
          i18n::Tr("Console",
                   "The new folder's name (the default names the file and the date); with --into, the "
                   "handheld folder's new name"))
      ->type_name("NAME");
  CLI::Option* importDatabase =
      importHtml
          ->add_option(
              "--database", importOptions->database,
              i18n::Tr(
                  "Console",
                  "The bookmark database to import into, written back as \"Update Bookmarks\" writes it"))
          ->type_name("DB");
  // 0 and kHandheldFolderCount + 1 are refused while parsing, so ImportToDatabase passes the
  // number on without a check of its own.
  CLI::Option* into =
      importHtml
          ->add_option("--into", importOptions->into, i18n::Tr("Console", "The handheld folder, 1 to 10"))
          ->type_name("N")
          ->check(CLI::Range(1, kHandheldFolderCount));
  AddRegistryOption(*importHtml, importOptions->registryFile);
  AddCodePageOption(*importHtml, importOptions->codePage);
  importHtml->add_flag(
      "--dry-run", importOptions->dryRun,
      i18n::Tr("Console", "Print the report of the import as it would be, and write nothing"));
  importFavorites->excludes(importDatabase);
  importFavorites->excludes(into);
  // Needed in both directions: --database alone would leave ImportToDatabase dereferencing an
  // empty optional, and --into alone would number a folder of no database.
  importDatabase->needs(into);
  into->needs(importDatabase);
  importHtml->callback([importOptions, importFavorites, importDatabase, &cli] {
    if (importFavorites->count() + importDatabase->count() != 1) {
      throw CLI::RequiredError(i18n::Tr("Console", "--favorites or --database is required"),
                               CLI::ExitCodes::RequiredError);
    }
    Import(*importOptions, cli);
  });
}

}  // namespace linkstow::cli
