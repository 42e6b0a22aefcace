// `linkstow-cli dump FILE`, `info FILE` and `rewrite FILE`: a bookmark database as JSON, its
// header report as the "Info" button shows it, and the load-and-write round trip of "Refresh"
// and "Update Bookmarks" on a file chosen by hand.

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/cli/cli_commands.h"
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

// Every message's text on the output, one after the other; every box answers OK.
class PrintedMessages final : public MessageBoxes {
 public:
  explicit PrintedMessages(std::ostream& out) : out_(out) {}
  int Show(std::string_view text, MessageButtons buttons, MessageIcon /*icon*/,
           std::string_view /*title*/) override {
    out_ << text << "\n";
    out_.flush();
    return buttons == MessageButtons::YesNo ? kAnswerNo : kAnswerOk;
  }

 private:
  std::ostream& out_;
};

// The new database is not handed to any program from the console.
class NoShell final : public Shell {
 public:
  void Open(const std::string& /*target*/, int /*showCommand*/) override {}
  bool Run(const std::string& /*program*/, const std::vector<std::string>& /*arguments*/) override {
    return false;
  }
};

class NoEvents final : public EventPump {
 public:
  void ProcessPendingEvents() override {}
};

class NoClock final : public Clock {
 public:
  MinuteSecond Now() override { return {}; }
};

class NoFileDialog final : public FileDialog {
 public:
  std::optional<std::string> ChooseOpenFile(const OpenFileRequest& /*request*/) override {
    return std::nullopt;
  }
};

void Rewrite(const std::string& file, Cli& cli) {
  PrintedMessages messages(cli.out);
  NoShell shell;
  NoEvents events;
  NoClock clock;
  NoFileDialog fileDialog;
  Seams seams{messages, shell, events, clock, fileDialog};

  Workspace workspace;
  workspace.databasePath = file;
  LoadHandheldBookmarks(workspace, seams);
  if (!workspace.updateEnabled) {  // the loader has said why
    cli.err << "linkstow-cli: no bookmark database was loaded, so there is nothing to write\n";
    cli.exitCode = kExitFailure;
    return;
  }
  cli.exitCode = WriteHandheldBookmarks(workspace, seams) == 1 ? kExitOk : kExitFailure;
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
