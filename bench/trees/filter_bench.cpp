// SPDX-License-Identifier: GPL-3.0-or-later
// The filter over a tree of 100,000 links shaped as people's Favorites are (folders of 5 to 200
// links, up to five deep, titles in Cyrillic, Japanese and accented Latin), one keystroke at a
// time: what the rows of a view become after each. Each benchmark types its word letter by
// letter from an empty field and reports the time per keystroke (keystroke_ms); "cold" folds
// every link first, as the first keystroke on a tree never filtered before does.
//
// Every benchmark runs twice: "rows" is the filter as the item model uses it (the links found,
// then the rows to show), "hiding" the filter it replaced, which found the rows for a view to
// hide (RowHidingFilter), so that the two are compared in one run.
//
//   filter_bench [--benchmark_repetitions=N] [any other Google Benchmark option]

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "honest_runs.h"
#include "min_max_statistics.h"
#include "trees/link_filter.h"
#include "trees/outsider_tree.h"
#include "trees/row_hiding_filter.h"

namespace linkstow::bench {
namespace {

const Tree& SharedTree() {
  static Tree tree;
  static const bool built = (BuildOutsiderTree(tree), true);
  (void)built;
  return tree;
}

std::vector<std::string> Prefixes(const std::string& word) {
  std::vector<std::string> prefixes;
  for (std::size_t i = 1; i <= word.size(); ++i) {
    if (i == word.size() || (static_cast<unsigned char>(word[i]) & 0xC0) != 0x80)
      prefixes.push_back(word.substr(0, i));
  }
  return prefixes;
}

void CountKeystrokes(benchmark::State& state, std::size_t keystrokes) {
  const auto typed = static_cast<double>(state.iterations() * keystrokes);
  state.SetItemsProcessed(static_cast<std::int64_t>(typed));
  state.counters["keystroke_ms"] =
      benchmark::Counter(typed / 1000.0, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// Types `word` letter by letter (UTF-8 characters, not bytes).
void TypeInRows(benchmark::State& state, const std::string& word, bool cold) {
  const Tree& tree = SharedTree();
  const std::vector<std::string> prefixes = Prefixes(word);
  auto filter = std::make_unique<LinkFilter>(tree);
  filter->Prepare();
  for (auto _ : state) {
    if (cold) {
      state.PauseTiming();
      filter = std::make_unique<LinkFilter>(tree);
      state.ResumeTiming();
    }
    for (const std::string& typed : prefixes) {
      filter->Match(typed);
      filter->ShowMatches();
      benchmark::DoNotOptimize(filter->Rows());
    }
    // Each word starts from an empty field, so its first key looks at every link.
    filter->Match("");
  }
  CountKeystrokes(state, prefixes.size());
}

void TypeHiding(benchmark::State& state, const std::string& word, bool cold) {
  const Tree& tree = SharedTree();
  const std::vector<std::string> prefixes = Prefixes(word);
  RowHidingFilter filter;
  filter.Apply(tree, "x");
  for (auto _ : state) {
    if (cold) {
      state.PauseTiming();
      filter.Forget();
      state.ResumeTiming();
    }
    for (const std::string& typed : prefixes) {
      const RowsToHide outcome = filter.Apply(tree, typed);
      benchmark::DoNotOptimize(outcome);
    }
  }
  CountKeystrokes(state, prefixes.size());
}

void BM_Rows(benchmark::State& state, const char* word) { TypeInRows(state, word, false); }
void BM_Hiding(benchmark::State& state, const char* word) { TypeHiding(state, word, false); }
void BM_RowsFirstKeystrokeCold(benchmark::State& state) { TypeInRows(state, "w", true); }
void BM_HidingFirstKeystrokeCold(benchmark::State& state) { TypeHiding(state, "w", true); }

#define LINKSTOW_TYPE(name, word)                                                          \
  BENCHMARK_CAPTURE(BM_Rows, name, word)->Unit(benchmark::kMillisecond)->Apply(MinAndMax); \
  BENCHMARK_CAPTURE(BM_Hiding, name, word)->Unit(benchmark::kMillisecond)->Apply(MinAndMax)

LINKSTOW_TYPE(Latin, "cafe");
LINKSTOW_TYPE(Cyrillic, "новости");
LINKSTOW_TYPE(Japanese, "ニュース");
LINKSTOW_TYPE(Address, "example42.org/9");
LINKSTOW_TYPE(OneLinksNumber, "99999");
BENCHMARK(BM_RowsFirstKeystrokeCold)->Unit(benchmark::kMillisecond)->Apply(MinAndMax);
BENCHMARK(BM_HidingFirstKeystrokeCold)->Unit(benchmark::kMillisecond)->Apply(MinAndMax);

}  // namespace
}  // namespace linkstow::bench

int main(int argc, char** argv) {
  if (!linkstow::bench::InitializeHonestly(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
