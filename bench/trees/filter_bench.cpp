// SPDX-License-Identifier: GPL-3.0-or-later
// The filter over a tree of 100,000 links shaped as people's Favorites are (folders of 5 to 200
// links, up to five deep, titles in Cyrillic, Japanese and accented Latin), one keystroke at a
// time: what a view must hide and open after each. Each benchmark types its word letter by
// letter from an empty field and reports the time per keystroke; "cold" folds every link first,
// as the first keystroke after opening the filter does.
//
//   filter_bench [--benchmark_repetitions=N] [any other Google Benchmark option]

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "honest_runs.h"
#include "trees/link_filter.h"
#include "trees/outsider_tree.h"

namespace linkstow::bench {
namespace {

const Tree& SharedTree() {
  static Tree tree;
  static const bool built = (BuildOutsiderTree(tree), true);
  (void)built;
  return tree;
}

// Types `word` letter by letter (UTF-8 characters, not bytes) into a warm filter.
void TypeWord(benchmark::State& state, const std::string& word, bool cold) {
  const Tree& tree = SharedTree();
  std::vector<std::string> prefixes;
  for (std::size_t i = 1; i <= word.size(); ++i) {
    if (i == word.size() || (static_cast<unsigned char>(word[i]) & 0xC0) != 0x80)
      prefixes.push_back(word.substr(0, i));
  }
  LinkFilter filter;
  filter.Apply(tree, "x");  // folds every link once
  std::size_t hidden = 0;
  for (auto _ : state) {
    if (cold) {
      state.PauseTiming();
      filter.Forget();
      state.ResumeTiming();
    }
    for (const std::string& typed : prefixes) {
      const FilterOutcome outcome = filter.Apply(tree, typed);
      hidden += outcome.hidden.size();
      benchmark::DoNotOptimize(outcome);
    }
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * prefixes.size()));
  state.counters["keystrokes"] = static_cast<double>(prefixes.size());
  state.counters["hidden"] =
      static_cast<double>(hidden) / static_cast<double>(state.iterations() * prefixes.size());
}

void BM_TypeLatin(benchmark::State& state) { TypeWord(state, "cafe", false); }
void BM_TypeCyrillic(benchmark::State& state) { TypeWord(state, "новости", false); }
void BM_TypeJapanese(benchmark::State& state) { TypeWord(state, "ニュース", false); }
void BM_TypeAddress(benchmark::State& state) { TypeWord(state, "example42.org/9", false); }
void BM_TypeOneLinksNumber(benchmark::State& state) { TypeWord(state, "99999", false); }
void BM_FirstKeystrokeCold(benchmark::State& state) { TypeWord(state, "w", true); }

BENCHMARK(BM_TypeLatin)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TypeCyrillic)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TypeJapanese)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TypeAddress)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TypeOneLinksNumber)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstKeystrokeCold)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace linkstow::bench

int main(int argc, char** argv) {
  if (!linkstow::bench::InitializeHonestly(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
