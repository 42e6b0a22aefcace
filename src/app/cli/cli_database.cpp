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
#include "app/cli/json_string.h"
#include "app/commands.h"
#include "handheld/loader.h"
#include "handheld/pdb_format.h"
#include "handheld/report.h"
#include "handheld/writer.h"
#include "platform/code_page.h"
#include "platform/files.h"
#include "platform/translation.h"

namespace linkstow::cli {
namespace {

using Json = nlohmann::ordered_json;

template <std::size_t N>
std::string FieldAsText(const std::array<std::uint8_t, N>& field, text::CodePage codePage) {
  return text::Decode(codePage, pdb::FieldText(field));
}

Json HeaderJson(const pdb::PdbHeader& h, text::CodePage codePage) {
  return Json{{"name", FieldAsText(h.name, codePage)},
              {"attributes", h.attributes},
              {"version", h.version},
              {"creationDate", h.creationDate},
              {"modificationDate", h.modificationDate},
              {"lastBackupDate", h.lastBackupDate},
              {"modificationNumber", h.modificationNumber},
              {"appInfoOffset", h.appInfoOffset},
              {"sortInfoOffset", h.sortInfoOffset},
              {"type", FieldAsText(h.type, codePage)},
              {"creator", FieldAsText(h.creator, codePage)},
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
  // An element already written out as dump(2) would print it at this depth.
  void AddPrinted(std::string_view element) {
    out_ << (empty_ ? "\n    " : ",\n    ");
    empty_ = false;
    out_.write(element.data(), static_cast<std::streamsize>(element.size()));
  }

 private:
  std::ostream& out_;
  bool last_;
  bool empty_ = true;
};

// The database as JSON, printed exactly as dump(2) prints the whole object, piece by piece, its
// links read from `bytes` one at a time: a database of a hundred megabytes is held once, as
// the file, and never again as records, as JSON and as its text.
void PrintDatabaseJson(std::ostream& out, const std::string& path, text::CodePage codePage) {
  const std::string bytes = files::ReadFile(path);
  const pdb::Database db = CheckDatabaseFront(path, bytes);
  out << "{\n  \"header\": ";
  PrintIndented(out, HeaderJson(db.header, codePage), 1);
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
    std::string printed;
    for (const std::string& name : db.pageNames.names) {
      printed.clear();
      AppendJsonString(printed, text::Decode(codePage, name));
      folders.AddPrinted(printed);
    }
  }
  {
    // Each link is written out here rather than by the JSON library, whose escaping took nearly
    // all the time of a dump of long addresses; the two buffers keep their room from link to link.
    ArrayMember links(out, "links", true);
    std::string printed;
    std::string converted;
    const auto member = [&printed, &converted, codePage](std::string_view name, std::string_view field) {
      printed.append(",\n      \"").append(name).append("\": ");
      converted = text::Decode(codePage, field);
      AppendJsonString(printed, converted);
    };
    pdb::EachRecord(bytes, db, [&](const pdb::BookmarkRecord& record) {
      printed.assign("{\n      \"folder\": ").append(std::to_string(pdb::FolderOfSlot(record.slot)));
      printed.append(",\n      \"slot\": ").append(std::to_string(record.slot));
      member("title", record.title);
      member("extra", record.extraText);
      member("url", record.url);
      printed.append("\n    }");
      links.AddPrinted(printed);
    });
  }
  out << "}";
}

// Each message is printed, a failure's on the error stream; a Yes/No question is answered No.
// The new database is handed to no program.
void Rewrite(const std::string& file, const std::optional<std::string>& registryFile,
             const std::optional<std::string>& codePage, Cli& cli) {
  ConsoleSeams console(cli.out, cli.err);
  Seams& seams = console.seams;

  MainWindowState state;
  state.whenChangedOnDisk = WhenChangedOnDisk::Refuse;
  state.session.databasePath = file;
  state.codePageForThisRun = CodePageOption(codePage);
  console.messages.Hold();
  StartUpHistoryForThisRun(state, registryFile, seams);
  LoadHandheldBookmarks(state, seams);
  WriteBackLoadedDatabase(state, console, cli);
}

}  // namespace

void AddDatabaseCommands(CLI::App& app, Cli& cli) {
  auto dumpFile = std::make_shared<std::string>();
  CLI::App* dump = app.add_subcommand("dump", i18n::Tr("Console", "Print a bookmark database as JSON"));
  dump->add_option("FILE", *dumpFile, i18n::Tr("Console", "The bookmark database (a .PDB file)"))->required();
  auto dumpCodePage = std::make_shared<std::optional<std::string>>();
  AddCodePageOption(*dump, *dumpCodePage);
  dump->callback([dumpFile, dumpCodePage, &cli] {
    PrintDatabaseJson(cli.out, *dumpFile, CodePageForThisRun(*dumpCodePage, std::nullopt));
    cli.out << "\n";
  });

  auto infoFile = std::make_shared<std::string>();
  CLI::App* info =
      app.add_subcommand("info", i18n::Tr("Console", "Print the header report that the Info button shows"));
  info->add_option("FILE", *infoFile, i18n::Tr("Console", "The bookmark database (a .PDB file)"))->required();
  info->callback([infoFile, &cli] {
    cli.out << ConsoleLines(DatabaseInfoReport(pdb::EncodeHeader(ReadDatabaseFile(*infoFile).header)));
  });

  auto rewriteFile = std::make_shared<std::string>();
  CLI::App* rewrite =
      app.add_subcommand("rewrite", i18n::Tr("Console",
                                             "Load a bookmark database and write it back as \"Update "
                                             "Bookmarks\" does. Each message is printed."));
  rewrite->add_option("FILE", *rewriteFile, i18n::Tr("Console", "The bookmark database (a .PDB file)"))
      ->required();
  auto rewriteRegistry = std::make_shared<std::optional<std::string>>();
  AddRegistryOption(*rewrite, *rewriteRegistry);
  auto rewriteCodePage = std::make_shared<std::optional<std::string>>();
  AddCodePageOption(*rewrite, *rewriteCodePage);
  rewrite->callback([rewriteFile, rewriteRegistry, rewriteCodePage, &cli] {
    Rewrite(*rewriteFile, *rewriteRegistry, *rewriteCodePage, cli);
  });
}

}  // namespace linkstow::cli
