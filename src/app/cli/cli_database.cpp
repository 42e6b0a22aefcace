// `linkstow-cli dump FILE`, `info FILE` and `rewrite FILE`: a bookmark database as JSON, its
// header report as the "Info" button shows it, and the load-and-write round trip of "Refresh"
// and "Update Bookmarks" on a file chosen by hand.

#include <memory>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>

#include "app/cli/cli_commands.h"
#include "app/cli/console_seams.h"
#include "app/commands.h"
#include "handheld/loader.h"
#include "handheld/pdb_format.h"
#include "handheld/report.h"
#include "handheld/writer.h"
#include "platform/text.h"

namespace linkstow::cli {
namespace {

using Json = nlohmann::ordered_json;

template <std::size_t N>
std::string FieldAsText(const std::array<std::uint8_t, N>& field) {
  return text::FromWindows1252(pdb::FieldText(field));
}

Json HeaderJson(const pdb::PdbHeader& h) {
  return Json{{"name", FieldAsText(h.name)},
              {"attributes", h.attributes},
              {"version", h.version},
              {"creationDate", h.creationDate},
              {"modificationDate", h.modificationDate},
              {"lastBackupDate", h.lastBackupDate},
              {"modificationNumber", h.modificationNumber},
              {"appInfoOffset", h.appInfoOffset},
              {"sortInfoOffset", h.sortInfoOffset},
              {"type", FieldAsText(h.type)},
              {"creator", FieldAsText(h.creator)},
              {"uniqueIdSeed", h.uniqueIdSeed},
              {"nextRecordList", h.nextRecordList},
              {"records", h.recordCount}};
}

Json DatabaseJson(const pdb::Database& db) {
  Json entries = Json::array();
  for (const pdb::PdbRecordEntry& entry : db.entries) {
    entries.push_back(Json{{"offset", entry.offset},
                           {"attributes", entry.attributes},
                           {"uniqueId", {entry.uniqueId[0], entry.uniqueId[1], entry.uniqueId[2]}}});
  }
  Json folders = Json::array();
  for (const std::string& name : db.pageNames.names) folders.push_back(text::FromWindows1252(name));
  Json links = Json::array();
  for (const pdb::BookmarkRecord& record : db.records) {
    links.push_back(Json{{"folder", pdb::FolderOfSlot(record.slot)},
                         {"slot", record.slot},
                         {"title", text::FromWindows1252(record.title)},
                         {"extra", text::FromWindows1252(record.extraText)},
                         {"url", text::FromWindows1252(record.url)}});
  }
  return Json{
      {"header", HeaderJson(db.header)}, {"entries", entries}, {"folders", folders}, {"links", links}};
}

// Each message is printed, a failure's on the error stream; a Yes/No question is answered No.
// The new database is handed to no program.
void Rewrite(const std::string& file, Cli& cli) {
  ConsoleSeams console(cli.out, cli.err);
  Seams& seams = console.seams;

  MainWindowState state;
  state.session.databasePath = file;
  console.messages.Hold();
  LoadHandheldBookmarks(state, seams);
  console.messages.Release(/*failed=*/!state.updateEnabled);
  if (!state.updateEnabled) {  // the loader has said why
    cli.err << "linkstow-cli: no bookmark database was loaded, so there is nothing to write\n";
    cli.exitCode = kExitFailure;
    return;
  }
  console.messages.Hold();
  const bool written = WriteHandheldBookmarks(state, seams) == 1;
  console.messages.Release(/*failed=*/!written);
  cli.exitCode = written ? kExitOk : kExitFailure;
}

}  // namespace

void AddDatabaseCommands(CLI::App& app, Cli& cli) {
  auto dumpFile = std::make_shared<std::string>();
  CLI::App* dump = app.add_subcommand("dump", "Print a bookmark database as JSON");
  dump->add_option("FILE", *dumpFile, "The bookmark database (a .PDB file)")->required();
  dump->callback([dumpFile, &cli] { cli.out << DatabaseJson(ReadDatabaseFile(*dumpFile)).dump(2) << "\n"; });

  auto infoFile = std::make_shared<std::string>();
  CLI::App* info = app.add_subcommand("info", "Print the header report that the Info button shows");
  info->add_option("FILE", *infoFile, "The bookmark database (a .PDB file)")->required();
  info->callback([infoFile, &cli] {
    cli.out << DatabaseInfoReport(pdb::EncodeHeader(ReadDatabaseFile(*infoFile).header));
  });

  auto rewriteFile = std::make_shared<std::string>();
  CLI::App* rewrite = app.add_subcommand(
      "rewrite",
      "Load a bookmark database and write it back as \"Update Bookmarks\" does. Each message is printed.");
  rewrite->add_option("FILE", *rewriteFile, "The bookmark database (a .PDB file)")->required();
  rewrite->callback([rewriteFile, &cli] { Rewrite(*rewriteFile, cli); });
}

}  // namespace linkstow::cli
