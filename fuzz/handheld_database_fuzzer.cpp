// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary bytes to the bookmark database parser and to the handheld loader, and checks
// what must hold whatever the bytes: a database is either read whole or refused with a reason,
// a sound one survives being written and read again, and a refused one leaves the handheld
// tree empty with "Update Bookmarks" and "Synchronize" disabled.

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "app/commands.h"
#include "handheld/loader.h"
#include "handheld/pdb_format.h"
#include "handheld/report.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/quiet_seams.h"

#ifndef _WIN32
#include <unistd.h>
#endif

namespace {

using namespace linkstow;

std::string& DatabaseFile() {
  static std::string path;
  return path;
}

void Check(bool condition, const char* what) {
  if (!condition) {
    std::fprintf(stderr, "broken: %s\n", what);
    std::abort();
  }
}

void CheckParse(std::string_view bytes) {
  const pdb::ParseResult parsed = pdb::ParseDatabase(bytes);
  if (!parsed.database) {
    Check(!parsed.problem.empty(), "a refused database says why");
    return;
  }
  const pdb::Database& db = *parsed.database;
  Check(db.records.size() == db.header.recordCount && db.entries.size() == db.records.size(),
        "one record per entry of the header's count");
  for (const pdb::BookmarkRecord& record : db.records)
    Check(record.slot < pdb::kSlotCount, "slots below 100");

  // What was read can be written and reads back the same, the device's marks, reserved bytes
  // and the bytes after the folder names among it.
  std::vector<pdb::RecordMarks> marks;
  for (const pdb::PdbRecordEntry& entry : db.entries) marks.push_back({entry.attributes, entry.uniqueId});
  const std::string rebuilt = pdb::BuildDatabase(db.header, db.pageNames, db.records, marks);
  const pdb::ParseResult again = pdb::ParseDatabase(rebuilt);
  Check(again.database.has_value(), "a rebuilt database reads");
  Check(again.database->pageNames == db.pageNames, "folder names survive a rebuild");
  Check(again.database->records == db.records, "records survive a rebuild");
  for (std::size_t i = 0; i < db.entries.size(); ++i) {
    const pdb::PdbRecordEntry& entry = again.database->entries[i];
    Check(entry.attributes == marks[i].attributes && entry.uniqueId == marks[i].uniqueId,
          "record attributes and unique IDs survive a rebuild");
  }
  Check(again.database->header.sortInfoOffset == 0, "no sort-info block is written");

  (void)DatabaseInfoReport(pdb::EncodeHeader(db.header));
}

void CheckLoad(std::string_view bytes) {
  files::WriteFile(DatabaseFile(), bytes);
  QuietWindow window;
  Seams seams = window.AsSeams();
  MainWindowState program;
  program.session.databasePath = DatabaseFile();

  const pdb::ParseResult parsed = pdb::ParseDatabase(bytes);
  try {
    LoadHandheldBookmarks(program, seams);
    Check(parsed.database.has_value(), "the loader refuses what the parser refuses");
    const auto links = parsed.database->records.size();
    Check(program.session.handheld.Count() == static_cast<int>(11 + links),
          "root, ten folders and every link");
    Check(program.updateEnabled && program.synchronizeEnabled, "a loaded database can be written");
  } catch (const Error&) {
    Check(!parsed.database.has_value(), "the loader reads what the parser reads");
    Check(program.session.handheld.Count() == 0, "a refused database leaves the tree empty");
    Check(!program.updateEnabled && !program.synchronizeEnabled, "a refused database cannot be written over");
  }
}

std::string& ScratchFolder() {
  static std::string path;
  return path;
}

void RemoveScratchFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(ScratchFolder(), ignored);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
  char folder[] = "/tmp/linkstow-fuzz-XXXXXX";
  if (::mkdtemp(folder) == nullptr) std::abort();
  ScratchFolder() = folder;
  DatabaseFile() = JoinPath(folder, "Bookmarks.PDB");
  // The loader keeps a companion of each database it reads in the user's cache folder, and may
  // look for settings and keep history: all of that in the scratch folder, never in the folders
  // of whoever runs the fuzzer.
  ::setenv("XDG_CACHE_HOME", JoinPath(folder, "cache").c_str(), 1);
  ::setenv("XDG_DATA_HOME", JoinPath(folder, "data").c_str(), 1);
  ::setenv("XDG_CONFIG_HOME", JoinPath(folder, "config").c_str(), 1);
  std::atexit(RemoveScratchFolder);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  CheckParse(bytes);
  CheckLoad(bytes);
  return 0;
}
