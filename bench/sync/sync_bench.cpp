// SPDX-License-Identifier: GPL-3.0-or-later
// "Synchronize" at scale, on trees the benchmark makes itself:
//
//   BM_CopyIntoOneFolder/N     N handheld links copied into an empty "Links 01" (the pass alone)
//   BM_LoadBigFolder           the load of a Favorites tree whose "Links 01" holds 40,000 files
//   BM_LoadAndCopyTen          that load, then a pass that copies 10 links into it
//   BM_LoadAndNothingToCopy    that load, then a pass over 40,000 handheld links all present
//   BM_NothingToCopyPass       that pass alone, over the tree loaded once
//
// Run with --benchmark_enable_random_interleaving=true and repetitions, and compare medians:
// CopyIntoOneFolder/8000 against /4000, LoadAndCopyTen and LoadAndNothingToCopy against
// LoadBigFolder (scripts/bench-sync.sh does).

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <memory>
#include <string>
#include <vector>

#include "favorites/bookmark_folders.h"
#include "favorites/favorites_loader.h"
#include "favorites_fixture.h"
#include "handheld/handheld_tree.h"
#include "honest_runs.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/quiet_seams.h"
#include "sync/synchronize.h"
#include "trees/tree.h"

namespace linkstow::bench {
namespace {

constexpr int kBigFolderFiles = 40000;
constexpr int kNewLinks = 10;

std::string Address(int i) {
  return "http://www.example" + std::to_string(i % 977) + ".com/page/" + std::to_string(i);
}
std::string ExistingTitle(int i) { return (i % 3 == 0 ? "Site " : "news about ") + std::to_string(i); }

// "Bookmarks\Links 01" … "Links 10" under `root`, the first holding `files` shortcut files.
void MakeLinksFolders(const std::string& root, int files) {
  MakeFolder(root + "/Bookmarks");
  for (int n = 1; n <= kLinksFolderCount; ++n) MakeFolder(LinksFolderPath(root, n));
  const std::string first = LinksFolderPath(root, 1);
  for (int i = 0; i < files; ++i) {
    const std::string address = Address(i);
    WriteSmallFile(first + "/" + ExistingTitle(i) + ".url",
                   "[Default]\r\nBASEURL=" + address + "\r\n[InternetShortcut]\r\nURL=" + address + "\r\n");
  }
}

void LoadFavorites(Tree& computer, const std::string& root) {
  computer.Add(root, "Favorites", NodeKind::Folder);
  RegisterFolderFiles(computer, root);
}

// A handheld tree whose folder 1 holds the links `titles` names, with the addresses they had.
void MakeHandheld(Tree& handheld, const std::vector<std::pair<std::string, std::string>>& links) {
  AddHandheldFolders(handheld, {});
  int k = 0;
  for (const auto& [title, address] : links) {
    Node& link = handheld.AddChild(HandheldFolderKey(1), "key" + std::to_string(k++), title, NodeKind::Link);
    link.SetFields(Link{address, ""});
  }
}

std::vector<std::pair<std::string, std::string>> NewLinks(int count) {
  std::vector<std::pair<std::string, std::string>> links;
  for (int i = 0; i < count; ++i)
    links.emplace_back("Handheld Link " + std::to_string(i), Address(i + 500000));
  return links;
}

SyncOutcome RunPass(const Tree& handheld, Tree& computer, const std::string& root) {
  QuietWindow window;
  Seams seams = window.AsSeams();
  return Synchronize(handheld, computer, root, seams);
}

void Check(bool ok, benchmark::State& state, const char* what) {
  if (!ok) state.SkipWithError(what);
}

void BM_CopyIntoOneFolder(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  Tree handheld;
  MakeHandheld(handheld, NewLinks(count));
  for (auto _ : state) {
    state.PauseTiming();
    auto scratch = std::make_unique<ScratchFolder>();
    MakeLinksFolders(scratch->Path(), 0);
    Tree computer;
    LoadFavorites(computer, scratch->Path());
    state.ResumeTiming();

    const SyncOutcome outcome = RunPass(handheld, computer, scratch->Path());

    state.PauseTiming();
    Check(outcome.copied == count, state, "not every link was copied");
    scratch.reset();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * count);
}

// The tree of 40,000 files, made once and written out before the first measurement.
const std::string& BigFavorites() {
  static const auto made = [] {
    auto folder = std::make_unique<ScratchFolder>();
    MakeLinksFolders(folder->Path(), kBigFolderFiles);
    ::sync();
    return folder;
  }();
  return made->Path();
}

void BM_LoadBigFolder(benchmark::State& state) {
  const std::string& root = BigFavorites();
  for (auto _ : state) {
    Tree computer;
    LoadFavorites(computer, root);
    benchmark::DoNotOptimize(computer.Count());
  }
}

void BM_LoadAndCopyTen(benchmark::State& state) {
  const std::string& root = BigFavorites();
  Tree handheld;
  const auto links = NewLinks(kNewLinks);
  MakeHandheld(handheld, links);
  for (auto _ : state) {
    Tree computer;
    LoadFavorites(computer, root);
    const SyncOutcome outcome = RunPass(handheld, computer, root);

    state.PauseTiming();
    Check(outcome.copied == kNewLinks, state, "not every link was copied");
    for (const auto& link : links) files::RemoveFile(LinksFolderPath(root, 1) + "/" + link.first + ".url");
    state.ResumeTiming();
  }
}

// A handheld tree holding every link of the big folder, and the pass over it that finds them all.
void MakeHandheldOfBigFolder(Tree& handheld) {
  std::vector<std::pair<std::string, std::string>> present;
  for (int i = 0; i < kBigFolderFiles; ++i) present.emplace_back(ExistingTitle(i), Address(i));
  MakeHandheld(handheld, present);
}

void RunNothingToCopyPass(const Tree& handheld, Tree& computer, const std::string& root,
                          benchmark::State& state) {
  const SyncOutcome outcome = RunPass(handheld, computer, root);
  if (outcome.copied != 0 || !outcome.skipped.empty())
    state.SkipWithError("the pass found something to copy");
}

void BM_LoadAndNothingToCopy(benchmark::State& state) {
  const std::string& root = BigFavorites();
  Tree handheld;
  MakeHandheldOfBigFolder(handheld);
  for (auto _ : state) {
    Tree computer;
    LoadFavorites(computer, root);
    RunNothingToCopyPass(handheld, computer, root, state);
  }
}

// The pass of BM_LoadAndNothingToCopy alone, over a tree loaded once: what the pass itself
// costs, without the load's share of the noise.
void BM_NothingToCopyPass(benchmark::State& state) {
  const std::string& root = BigFavorites();
  Tree handheld;
  MakeHandheldOfBigFolder(handheld);
  Tree computer;
  LoadFavorites(computer, root);
  for (auto _ : state) RunNothingToCopyPass(handheld, computer, root, state);
}

}  // namespace
}  // namespace linkstow::bench

int main(int argc, char** argv) {
  using namespace linkstow::bench;
  for (const int count : {1000, 2000, 4000, 8000}) {
    benchmark::RegisterBenchmark("BM_CopyIntoOneFolder", BM_CopyIntoOneFolder)
        ->Arg(count)
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
  }
  benchmark::RegisterBenchmark("BM_LoadBigFolder", BM_LoadBigFolder)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("BM_LoadAndCopyTen", BM_LoadAndCopyTen)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("BM_LoadAndNothingToCopy", BM_LoadAndNothingToCopy)
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("BM_NothingToCopyPass", BM_NothingToCopyPass)->Unit(benchmark::kMillisecond);
  if (!linkstow::bench::InitializeHonestly(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
