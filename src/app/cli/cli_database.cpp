// SPDX-License-Identifier: GPL-3.0-or-later
// `linkstow-cli dump FILE`, `info FILE` and `rewrite FILE`: a bookmark database as JSON, its
// header report as the "Info" button shows it, and the load-and-write round trip of "Refresh"
// and "Update Bookmarks" on a file chosen by hand.

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "app/cli/cli_backup.h"
#include "app/cli/cli_commands.h"
#include "app/cli/cli_write_back.h"
#include "app/cli/console_seams.h"
#include "app/commands.h"
#include "handheld/loader.h"
#include "handheld/pdb_format.h"
#include "handheld/report.h"
#include "handheld/writer.h"
#include "platform/files.h"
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

// A piece printed as dump(2) prints it, `depth` levels in: every line after its first moves
// in. Strings never hold a raw line feed (dump escapes it), so each one starts a new line.
void PrintIndented(std::ostream& out, const Json& piece, std::size_t depth) {
  const std::string text = piece.dump(2);
  const std::string indent(2 * depth, ' ');
  std::size_t start = 0;
  for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
    out.write(text.data() + start, static_cast<std::streamsize>(end + 1 - start));
    out << indent;
  }
  out.write(text.data() + start, static_cast<std::streamsize>(text.size() - start));
}

// One member of the top-level object whose value is an array, its elements printed as they
// come, so the array never stands whole in memory.
class ArrayMember {
 public:
  ArrayMember(std::ostream& out, std::string_view name, bool last) : out_(out), last_(last) {
    out_ << "  " << Json(name).dump() << ": [";
  }
  ArrayMember(const ArrayMember&) = delete;
  ArrayMember& operator=(const ArrayMember&) = delete;
  ~ArrayMember() {
    if (!empty_) out_ << "\n  ";
    out_ << "]" << (last_ ? "\n" : ",\n");
  }
  void Add(const Json& element) {
    out_ << (empty_ ? "\n    " : ",\n    ");
    empty_ = false;
    PrintIndented(out_, element, 2);
  }

 private:
  std::ostream& out_;
  bool last_;
  bool empty_ = true;
};

// The database as JSON, printed exactly as dump(2) prints the whole object, piece by piece, its
// links read from `bytes` one at a time: a database of a hundred megabytes is held once, as
// the file, and never again as records, as JSON and as its text.
void PrintDatabaseJson(std::ostream& out, const std::string& path) {
  const std::string bytes = files::ReadFile(path);
  const pdb::Database db = CheckDatabaseFront(path, bytes);
  out << "{\n  \"header\": ";
  PrintIndented(out, HeaderJson(db.header), 1);
  out << ",\n";
  {
    ArrayMember entries(out, "entries", false);
    for (const pdb::PdbRecordEntry& entry : db.entries) {
      entries.Add(Json{{"offset", entry.offset},
                       {"attributes", entry.attributes},
                       {"uniqueId", {entry.uniqueId[0], entry.uniqueId[1], entry.uniqueId[2]}}});
    }
  }
  {
    ArrayMember folders(out, "folders", false);
    for (const std::string& name : db.pageNames.names) folders.Add(Json(text::FromWindows1252(name)));
  }
  {
    ArrayMember links(out, "links", true);
    pdb::EachRecord(bytes, db, [&links](const pdb::BookmarkRecord& record) {
      links.Add(Json{{"folder", pdb::FolderOfSlot(record.slot)},
                     {"slot", record.slot},
                     {"title", text::FromWindows1252(record.title)},
                     {"extra", text::FromWindows1252(record.extraText)},
                     {"url", text::FromWindows1252(record.url)}});
    });
  }
  out << "}";
}

// Each message is printed, a failure's on the error stream; a Yes/No question is answered No.
// The new database is handed to no program.
void Rewrite(const std::string& file, const std::optional<std::string>& registryFile, Cli& cli) {
  ConsoleSeams console(cli.out, cli.err);
  Seams& seams = console.seams;

  MainWindowState state;
  state.whenChangedOnDisk = WhenChangedOnDisk::Refuse;
  state.session.databasePath = file;
  console.messages.Hold();
  StartUpHistoryForThisRun(state, registryFile, seams);
  LoadHandheldBookmarks(state, seams);
  WriteBackLoadedDatabase(state, console, cli);
}

}  // namespace

void AddDatabaseCommands(CLI::App& app, Cli& cli) {
  auto dumpFile = std::make_shared<std::string>();
  CLI::App* dump = app.add_subcommand("dump", "Print a bookmark database as JSON");
  dump->add_option("FILE", *dumpFile, "The bookmark database (a .PDB file)")->required();
  dump->callback([dumpFile, &cli] {
    PrintDatabaseJson(cli.out, *dumpFile);
    cli.out << "\n";
  });

  auto infoFile = std::make_shared<std::string>();
  CLI::App* info = app.add_subcommand("info", "Print the header report that the Info button shows");
  info->add_option("FILE", *infoFile, "The bookmark database (a .PDB file)")->required();
  info->callback([infoFile, &cli] {
    cli.out << ConsoleLines(DatabaseInfoReport(pdb::EncodeHeader(ReadDatabaseFile(*infoFile).header)));
  });

  auto rewriteFile = std::make_shared<std::string>();
  CLI::App* rewrite = app.add_subcommand(
      "rewrite",
      "Load a bookmark database and write it back as \"Update Bookmarks\" does. Each message is printed.");
  rewrite->add_option("FILE", *rewriteFile, "The bookmark database (a .PDB file)")->required();
  auto rewriteRegistry = std::make_shared<std::optional<std::string>>();
  AddRegistryOption(*rewrite, *rewriteRegistry);
  rewrite->callback([rewriteFile, rewriteRegistry, &cli] { Rewrite(*rewriteFile, *rewriteRegistry, cli); });
}

}  // namespace linkstow::cli
