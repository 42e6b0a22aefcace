// SPDX-License-Identifier: GPL-3.0-or-later
// The Favorites loader beside the floor of listing every folder and reading every file, on the
// same trees in the same run.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <map>
#include <memory>

#include "favorites/favorites_loader.h"
#include "favorites_fixture.h"
#include "honest_runs.h"
#include "trees/tree.h"

namespace linkstow::bench {
namespace {

constexpr int kSizes[] = {1000, 10000, 100000};

// Every tree is made before the first measurement, and written out to the disk, so that no
// benchmark runs while the kernel is still writing the files of a tree just made.
const std::string& FavoritesOf(int links) {
  static const auto made = [] {
    std::map<int, std::unique_ptr<ScratchFolder>> folders;
    for (const int size : kSizes) {
      auto folder = std::make_unique<ScratchFolder>();
      MakeFavorites(folder->Path(), size);
      folders.emplace(size, std::move(folder));
    }
    ::sync();
    return folders;
  }();
  return made.at(links)->Path();
}

void BM_RegisterFolderFiles(benchmark::State& state) {
  const std::string& root = FavoritesOf(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    Tree computer;
    computer.Add(root, "Favorites", NodeKind::Folder);
    RegisterFolderFiles(computer, root);
    benchmark::DoNotOptimize(computer.Count());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_ReadAllFilesFloor(benchmark::State& state) {
  const std::string& root = FavoritesOf(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    FloorTotals totals;
    ReadAllFiles(root, totals);
    benchmark::DoNotOptimize(totals.bytes);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

}  // namespace
}  // namespace linkstow::bench

// Run in random interleaved order and repeated (honest_runs.h): compare the medians.
int main(int argc, char** argv) {
  using namespace linkstow::bench;
  for (const int size : kSizes) {
    benchmark::RegisterBenchmark("BM_ReadAllFilesFloor", BM_ReadAllFilesFloor)
        ->Arg(size)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_RegisterFolderFiles", BM_RegisterFolderFiles)
        ->Arg(size)
        ->Unit(benchmark::kMillisecond);
  }
  if (!linkstow::bench::InitializeHonestly(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
