// SPDX-License-Identifier: GPL-3.0-or-later
// The filter field over a tree view of 100,000 links shaped as people's Favorites are, one
// keystroke at a time, up to the view laid out and painted again: what a user waits for after
// each key. Each benchmark types its word letter by letter and reports the time per keystroke;
// closing the filter (Esc) is measured on its own.
//
// Run offscreen: QT_QPA_PLATFORM=offscreen filter_view_bench

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTreeView>
#include <memory>
#include <string>
#include <vector>

#include "app/gui/tree_filter_view.h"
#include "app/gui/tree_item_model.h"
#include "honest_runs.h"
#include "trees/outsider_tree.h"

namespace linkstow::bench {
namespace {

struct Window {
  Window() {
    BuildOutsiderTree(tree);
    view.setModel(&model);
    view.setUniformRowHeights(true);
    view.resize(465, 600);
    view.expand(model.IndexOf(tree.Roots().front()));
    view.show();
    QApplication::processEvents();
  }
  Tree tree;
  gui::TreeItemModel model{tree};
  QTreeView view;
  gui::TreeFilterView filter{view, model};
};

Window& Shared() {
  static Window window;
  return window;
}

std::vector<QString> Prefixes(const char* word) {
  const QString whole = QString::fromUtf8(word);
  std::vector<QString> prefixes;
  for (qsizetype i = 1; i <= whole.size(); ++i) prefixes.push_back(whole.left(i));
  return prefixes;
}

void TypeWord(benchmark::State& state, const char* word) {
  Window& window = Shared();
  const std::vector<QString> prefixes = Prefixes(word);
  window.filter.Filter(QStringLiteral("x"));  // folds every link once, as the first key does
  window.filter.Close();
  for (auto _ : state) {
    for (const QString& typed : prefixes) {
      window.filter.Filter(typed);
      window.view.repaint();
      QApplication::processEvents();
    }
    state.PauseTiming();
    window.filter.Close();
    QApplication::processEvents();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * prefixes.size()));
  state.counters["keystroke_ms"] =
      benchmark::Counter(static_cast<double>(state.iterations() * prefixes.size()) / 1000.0,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_TypeLatin(benchmark::State& state) { TypeWord(state, "cafe"); }
void BM_TypeCyrillic(benchmark::State& state) { TypeWord(state, "новости"); }
void BM_TypeJapanese(benchmark::State& state) { TypeWord(state, "ニュース"); }
void BM_TypeAddress(benchmark::State& state) { TypeWord(state, "example42.org/9"); }
// One link among 100,000: what a user looking for a link they know types.
void BM_TypeOneLinksNumber(benchmark::State& state) { TypeWord(state, "99999"); }

void BM_CloseAfterAWord(benchmark::State& state) {
  Window& window = Shared();
  for (auto _ : state) {
    state.PauseTiming();
    window.filter.Filter(QString::fromUtf8("новости"));
    QApplication::processEvents();
    state.ResumeTiming();
    window.filter.Close();
    window.view.repaint();
    QApplication::processEvents();
  }
}

BENCHMARK(BM_TypeLatin)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TypeCyrillic)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TypeJapanese)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TypeAddress)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TypeOneLinksNumber)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CloseAfterAWord)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace linkstow::bench

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  if (!linkstow::bench::InitializeHonestly(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
