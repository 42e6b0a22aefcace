// SPDX-License-Identifier: GPL-3.0-or-later
// Loading and writing bookmark databases, from the full handheld database (100 links with
// 200-byte URLs) to one of 10,000 records, to show that the cost grows with the records alone;
// and the loader with a window that has work to do whenever it is given its turn.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/commands.h"
#include "handheld/database_fixtures.h"
#include "handheld/loader.h"
#include "handheld/pdb_format.h"
#include "handheld/writer.h"
#include "honest_runs.h"
#include "platform/files.h"
#include "platform/quiet_seams.h"
#include "support/temp_dir.h"

namespace linkstow::bench {
namespace {

constexpr std::size_t kUrlLength = 200;

// The 100-link database the handheld holds when full, or `records` records cycling through
// the slots (every folder then holds more than ten, which the loader accepts).
std::vector<pdb::BookmarkRecord> Records(std::int64_t records) {
  if (records == 100)
    return test_support::BookmarksByFolder({10, 10, 10, 10, 10, 10, 10, 10, 10, 10}, kUrlLength);
  return test_support::CyclingBookmarks(static_cast<std::size_t>(records), kUrlLength);
}

const std::string& DatabaseBytes(std::int64_t records) {
  static std::map<std::int64_t, std::string> made;
  auto found = made.find(records);
  if (found == made.end())
    found = made.emplace(records, test_support::SampleDatabase(Records(records))).first;
  return found->second;
}

// A hand-chosen database in a folder of its own.
struct DatabaseOnDisk {
  explicit DatabaseOnDisk(std::int64_t records)
      : path(folder.WriteFile("Bookmarks.PDB", DatabaseBytes(records))) {}
  test_support::TempDir folder;
  std::string path;
};

// The writer's file operations in memory: what is left is the writer's own work.
class MemoryFiles final : public DatabaseFiles {
 public:
  bool Exists(const std::string& path) override { return files_.contains(path); }
  std::string ReadStart(const std::string& path, std::size_t count) override {
    return files_.at(path).substr(0, count);
  }
  void Remove(const std::string& path) override { files_.erase(path); }
  // One writer at a time, without a file to lock.
  files::WriteLock Lock(const std::string& /*database*/) override { return {}; }
  DatabaseStamp Stamp(const std::string& database) override {
    ContentHash hash;
    hash.Add(files_.at(database));
    return {hash.Size(), 0, 0, hash.Value()};
  }
  files::FileTime ModificationTime(const std::string& /*path*/) override { return 0; }
  std::unique_ptr<StagedDatabase> Stage(const std::string& database, const files::PieceWriter& pieces,
                                        std::optional<files::FileTime> /*time*/) override {
    auto staged = std::make_unique<Staged>(files_[database]);
    pieces([&](std::string_view piece) { staged->bytes.append(piece); });
    return staged;
  }
  std::map<std::string, std::string> files_;

 private:
  struct Staged final : StagedDatabase {
    explicit Staged(std::string& file) : database(file) {}
    void PutInPlace() override { database = std::move(bytes); }
    std::string& database;
    std::string bytes;
  };
};

void BM_ParseDatabase(benchmark::State& state) {
  const std::string& bytes = DatabaseBytes(state.range(0));
  for (auto _ : state) {
    pdb::ParseResult parsed = pdb::ParseDatabase(bytes);
    benchmark::DoNotOptimize(parsed);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
}

void BM_BuildDatabase(benchmark::State& state) {
  const std::vector<pdb::BookmarkRecord> records = Records(state.range(0));
  const pdb::PageNames names = test_support::SampleFolderNames();
  for (auto _ : state) {
    std::string bytes = pdb::BuildDatabase(test_support::SampleHeader(), names, records);
    benchmark::DoNotOptimize(bytes);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The whole load: the file read and checked, the companion written, the tree built.
void BM_LoadHandheldBookmarks(benchmark::State& state) {
  DatabaseOnDisk db(state.range(0));
  QuietWindow window;
  Seams seams = window.AsSeams();
  MainWindowState program;
  program.session.databasePath = db.path;
  for (auto _ : state) {
    LoadHandheldBookmarks(program, seams);
    benchmark::DoNotOptimize(program.session.handheld.Count());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

template <bool OnDisk>
void WriteFull(benchmark::State& state) {
  DatabaseOnDisk db(100);
  QuietWindow window;
  Seams seams = window.AsSeams();
  MainWindowState program;
  program.session.databasePath = db.path;
  LoadHandheldBookmarks(program, seams);
  MemoryFiles memory;
  memory.files_[db.path] = DatabaseBytes(100);
  // The tree was loaded from the memory's database, as far as the write can tell.
  if (!OnDisk) program.session.loadedStamp = memory.Stamp(db.path);
  for (auto _ : state) {
    const int written =
        OnDisk ? WriteHandheldBookmarks(program, seams) : WriteHandheldBookmarks(program, seams, memory);
    if (written != 1) state.SkipWithError("the write failed");
  }
  state.SetItemsProcessed(state.iterations() * 100);
}

// "Update Bookmarks" on the full database: to the disk (the lock taken, the file stamped, the
// new database staged, flushed and renamed over it), and with the files in memory to show the writer's own
// share.
void BM_WriteHandheldBookmarksToDisk(benchmark::State& state) { WriteFull<true>(state); }
void BM_WriteHandheldBookmarksInMemory(benchmark::State& state) { WriteFull<false>(state); }

BENCHMARK(BM_ParseDatabase)->Arg(100)->Arg(1000)->Arg(10000);
BENCHMARK(BM_BuildDatabase)->Arg(100)->Arg(1000)->Arg(10000);
BENCHMARK(BM_LoadHandheldBookmarks)->Arg(100)->Arg(1000)->Arg(10000);
BENCHMARK(BM_WriteHandheldBookmarksInMemory);
BENCHMARK(BM_WriteHandheldBookmarksToDisk);

}  // namespace
}  // namespace linkstow::bench

int main(int argc, char** argv) {
  if (!linkstow::bench::InitializeHonestly(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
