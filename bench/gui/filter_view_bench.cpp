// SPDX-License-Identifier: GPL-3.0-or-later
// The filter field over the window's tree view of 100,000 links shaped as people's Favorites
// are, one keystroke at a time, up to the view laid out and painted again: what a user waits for
// after each key. Each benchmark types its word letter by letter and reports the time per
// keystroke (keystroke_ms); closing the filter (Esc) is measured on its own.
//
// Every benchmark runs twice, on two windows of their own: "model" is the filter as the window
// has it (the item model shows only the rows kept, one layout change per key), "hiding" the one
// it replaced (every row without a match hidden in the view, RowHidingView), so that the two are
// compared in one run.
//
// Run offscreen: QT_QPA_PLATFORM=offscreen filter_view_bench

#include <benchmark/benchmark.h>

#include <QApplication>
#include <memory>
#include <string>
#include <vector>

#include "app/gui/bookmark_tree_view.h"
#include "app/gui/tree_filter_view.h"
#include "app/gui/tree_item_model.h"
#include "gui/row_hiding_view.h"
#include "honest_runs.h"
#include "min_max_statistics.h"
#include "trees/outsider_tree.h"

namespace linkstow::bench {
namespace {

template <typename FilterView>
struct Window {
  Window() {
    BuildOutsiderTree(tree);
    view.SetTreeModel(&model);
    view.resize(465, 600);
    view.expand(model.IndexOf(tree.Roots().front()));
    view.show();
    QApplication::processEvents();
  }
  Tree tree;
  gui::TreeItemModel model{tree};
  gui::BookmarkTreeView view;
  FilterView filter{view, model};
};

// Made once, before the first benchmark, and left to the end of the process: a view must go
// before the QApplication, which a static would outlive.
Window<gui::TreeFilterView>* modelWindow = nullptr;
Window<RowHidingView>* hidingWindow = nullptr;

template <typename FilterView>
Window<FilterView>& Shared();
template <>
Window<gui::TreeFilterView>& Shared() {
  return *modelWindow;
}
template <>
Window<RowHidingView>& Shared() {
  return *hidingWindow;
}

std::vector<QString> Prefixes(const char* word) {
  const QString whole = QString::fromUtf8(word);
  std::vector<QString> prefixes;
  for (qsizetype i = 1; i <= whole.size(); ++i) prefixes.push_back(whole.left(i));
  return prefixes;
}

template <typename FilterView>
void TypeWord(benchmark::State& state, const char* word) {
  Window<FilterView>& window = Shared<FilterView>();
  const std::vector<QString> prefixes = Prefixes(word);
  window.filter.Filter(QStringLiteral("x"));  // folds every link once, as opening the field does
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
  const auto typed = static_cast<double>(state.iterations() * prefixes.size());
  state.SetItemsProcessed(static_cast<std::int64_t>(typed));
  state.counters["keystroke_ms"] =
      benchmark::Counter(typed / 1000.0, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

template <typename FilterView>
void CloseAfterAWord(benchmark::State& state) {
  Window<FilterView>& window = Shared<FilterView>();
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

void BM_Model(benchmark::State& state, const char* word) { TypeWord<gui::TreeFilterView>(state, word); }
void BM_Hiding(benchmark::State& state, const char* word) { TypeWord<RowHidingView>(state, word); }
void BM_ModelClose(benchmark::State& state) { CloseAfterAWord<gui::TreeFilterView>(state); }
void BM_HidingClose(benchmark::State& state) { CloseAfterAWord<RowHidingView>(state); }

#define LINKSTOW_TYPE(name, word)                                                           \
  BENCHMARK_CAPTURE(BM_Model, name, word)->Unit(benchmark::kMillisecond)->Apply(MinAndMax); \
  BENCHMARK_CAPTURE(BM_Hiding, name, word)->Unit(benchmark::kMillisecond)->Apply(MinAndMax)

LINKSTOW_TYPE(Latin, "cafe");
LINKSTOW_TYPE(Cyrillic, "новости");
LINKSTOW_TYPE(Japanese, "ニュース");
LINKSTOW_TYPE(Address, "example42.org/9");
// One link among 100,000: what a user looking for a link they know types.
LINKSTOW_TYPE(OneLinksNumber, "99999");
// The first key alone, the dearest: a third of the links, and every one of them.
LINKSTOW_TYPE(FirstKeyAThird, "c");
LINKSTOW_TYPE(FirstKeyEveryLink, "e");
BENCHMARK(BM_ModelClose)->Unit(benchmark::kMillisecond)->Apply(MinAndMax);
BENCHMARK(BM_HidingClose)->Unit(benchmark::kMillisecond)->Apply(MinAndMax);

}  // namespace
}  // namespace linkstow::bench

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  if (!linkstow::bench::InitializeHonestly(argc, argv)) return 1;
  {
    auto modelWindow = std::make_unique<linkstow::bench::Window<linkstow::gui::TreeFilterView>>();
    auto hidingWindow = std::make_unique<linkstow::bench::Window<linkstow::bench::RowHidingView>>();
    linkstow::bench::modelWindow = modelWindow.get();
    linkstow::bench::hidingWindow = hidingWindow.get();
    benchmark::RunSpecifiedBenchmarks();
  }
  benchmark::Shutdown();
  return 0;
}
