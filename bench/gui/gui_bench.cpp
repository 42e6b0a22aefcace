// SPDX-License-Identifier: GPL-3.0-or-later
// The cost of showing a large computer tree in the main window, side by side with building the
// same tree without a window. Start-up builds the trees before the window exists, so the window
// attaches its models to finished trees; the last benchmark shows what announcing every node to
// a live view would cost instead.
//
// The tree here is built in memory in some 50 ms, so the window's own fixed cost (its widgets,
// the fonts, the first paint) weighs far more against it than against a real start-up, which
// reads every file: that one is measured as whole processes by scripts/bench-startup.sh.
//
// Run offscreen: QT_QPA_PLATFORM=offscreen gui_bench

#include <benchmark/benchmark.h>

#include <QApplication>
#include <memory>
#include <string>

#include "app/commands.h"
#include "app/gui/main_window.h"
#include "app/gui/qt_seams.h"
#include "app/startup.h"
#include "handheld/loader.h"
#include "handheld/pdb_format.h"
#include "honest_runs.h"
#include "platform/registry_store.h"
#include "support/temp_dir.h"
#include "trees/subtree_copy.h"

namespace {

using linkstow::NodeKind::Folder;
using linkstow::NodeKind::Link;

constexpr int kNodes = 100'000;
constexpr int kFolders = 1'000;

class NoRegistry final : public linkstow::Registry {
 public:
  long OpenKey(linkstow::RootKey, std::string_view, std::uint32_t, linkstow::RegistryKey&) override {
    return linkstow::kRegistryNotFound;
  }
  long QueryValue(linkstow::RegistryKey, std::string_view, std::uint32_t&, unsigned char*,
                  std::uint32_t&) override {
    return linkstow::kRegistryInvalidHandle;
  }
  long CreateKey(linkstow::RootKey, std::string_view, linkstow::RegistryKey&) override {
    return linkstow::kRegistryAccessDenied;
  }
  long SetValue(linkstow::RegistryKey, std::string_view, std::uint32_t, const unsigned char*,
                std::uint32_t) override {
    return linkstow::kRegistryInvalidHandle;
  }
  long CloseKey(linkstow::RegistryKey) override { return linkstow::kRegistryInvalidHandle; }
};

// A Favorites folder as the loader builds it: the expanded root, 1,000 folders, and links with
// their file paths as keys, spread over the folders.
void BuildComputerTree(linkstow::Tree& tree) {
  const std::string root = "/home/user/Favorites";
  tree.Add(root, "Favorites", linkstow::NodeKind::Folder).SetExpanded(true);
  std::vector<std::string> folders;
  folders.reserve(kFolders);
  for (int f = 0; f < kFolders; ++f) {
    folders.push_back(root + "/Folder " + std::to_string(f));
    tree.AddChild(root, folders.back(), "Folder " + std::to_string(f), linkstow::NodeKind::Folder);
  }
  for (int i = 0; i < kNodes - 1 - kFolders; ++i) {
    const std::string& folder =
        folders[static_cast<std::size_t>(i / ((kNodes - 1 - kFolders) / kFolders + 1))];
    const std::string title = "A link with a title of usual length " + std::to_string(i);
    tree.AddChild(folder, folder + "/" + title + ".url", title, linkstow::NodeKind::Link)
        .SetFields(linkstow::Link{"https://www.example.com/some/page/" + std::to_string(i), std::nullopt});
  }
}

void ShowAndPaint(linkstow::gui::MainWindow& mainWindow) {
  mainWindow.ShowCentred();
  QCoreApplication::processEvents();
  mainWindow.repaint();  // lays out and paints both trees now
}

void BM_HeadlessLoad(benchmark::State& state) {
  for (auto _ : state) {
    auto program = std::make_unique<linkstow::MainWindowState>();
    BuildComputerTree(program->session.computer);
    benchmark::DoNotOptimize(program->session.computer.Count());
    state.PauseTiming();
    program.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_HeadlessLoad)->Unit(benchmark::kMillisecond);

void BM_LoadThenShowWindow(benchmark::State& state) {
  NoRegistry registry;
  linkstow::gui::QtSeams seams;
  for (auto _ : state) {
    auto program = std::make_unique<linkstow::MainWindowState>();
    BuildComputerTree(program->session.computer);
    auto mainWindow = std::make_unique<linkstow::gui::MainWindow>(*program, registry, seams.seams);
    ShowAndPaint(*mainWindow);
    state.PauseTiming();
    mainWindow.reset();
    program.reset();
    QCoreApplication::processEvents();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_LoadThenShowWindow)->Unit(benchmark::kMillisecond);

// For comparison only: the window first, then every node announced to the views one by one.
void BM_ShowWindowThenLoad(benchmark::State& state) {
  NoRegistry registry;
  linkstow::gui::QtSeams seams;
  for (auto _ : state) {
    auto program = std::make_unique<linkstow::MainWindowState>();
    auto mainWindow = std::make_unique<linkstow::gui::MainWindow>(*program, registry, seams.seams);
    ShowAndPaint(*mainWindow);
    BuildComputerTree(program->session.computer);
    QCoreApplication::processEvents();
    mainWindow->repaint();
    state.PauseTiming();
    mainWindow.reset();
    program.reset();
    QCoreApplication::processEvents();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_ShowWindowThenLoad)->Unit(benchmark::kMillisecond);

// The Favorites folder read apart on a worker thread (into a tree no view follows) reaches the
// shown window's tree in one of two ways; what the window's thread spends on each is timed.
// Copied: every node added to the shown tree, each announced to its view.
void BM_CopyReadFavoritesIntoShownTree(benchmark::State& state) {
  NoRegistry registry;
  linkstow::gui::QtSeams seams;
  linkstow::Tree read;
  BuildComputerTree(read);
  for (auto _ : state) {
    state.PauseTiming();
    auto program = std::make_unique<linkstow::MainWindowState>();
    program->session.computer.Add(read.Roots().front()->Key(), "Favorites", Folder).SetExpanded(true);
    auto mainWindow = std::make_unique<linkstow::gui::MainWindow>(*program, registry, seams.seams);
    ShowAndPaint(*mainWindow);
    state.ResumeTiming();
    const linkstow::Node& root = *read.Roots().front();
    for (const linkstow::Node* child : root.ChildNodes())
      linkstow::CopySubtree(*child, program->session.computer, root.Key());
    QCoreApplication::processEvents();
    mainWindow->repaint();
    state.PauseTiming();
    mainWindow.reset();
    program.reset();
    QCoreApplication::processEvents();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_CopyReadFavoritesIntoShownTree)->Unit(benchmark::kMillisecond);

// Taken over: the read tree's nodes become the shown tree's in one step, one reset of the view
// (ShowFavorites).
void BM_TakeOverReadFavoritesInShownTree(benchmark::State& state) {
  NoRegistry registry;
  linkstow::gui::QtSeams seams;
  for (auto _ : state) {
    state.PauseTiming();
    linkstow::Tree read;
    BuildComputerTree(read);
    auto program = std::make_unique<linkstow::MainWindowState>();
    program->session.computer.Add(read.Roots().front()->Key(), "Favorites", Folder).SetExpanded(true);
    auto mainWindow = std::make_unique<linkstow::gui::MainWindow>(*program, registry, seams.seams);
    ShowAndPaint(*mainWindow);
    state.ResumeTiming();
    linkstow::ShowFavorites(program->session.computer, read);
    QCoreApplication::processEvents();
    mainWindow->repaint();
    state.PauseTiming();
    mainWindow.reset();
    program.reset();
    QCoreApplication::processEvents();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_TakeOverReadFavoritesInShownTree)->Unit(benchmark::kMillisecond);

// A database loaded while the window shows it: what the views' following of the tree costs.
std::string DatabaseOfLinks(int links) {
  linkstow::pdb::PdbHeader header;
  header.name = linkstow::pdb::TextField<linkstow::pdb::kNameSize>("Bookmarks");
  linkstow::pdb::PageNames names;
  for (std::size_t i = 0; i < names.names.size(); ++i) names.names[i] = "Folder " + std::to_string(i + 1);
  std::vector<linkstow::pdb::BookmarkRecord> records;
  for (int i = 0; i < links; ++i) {
    records.push_back({static_cast<std::uint8_t>(i % linkstow::pdb::kSlotCount), "Link " + std::to_string(i),
                       "", "https://www.example.com/" + std::string(180, 'p') + std::to_string(i)});
  }
  return linkstow::pdb::BuildDatabase(header, names, records);
}

void BM_LoadHandheldWithWindow(benchmark::State& state) {
  const linkstow::test_support::TempDir folder;
  const std::string path =
      folder.WriteFile("Bookmarks.PDB", DatabaseOfLinks(static_cast<int>(state.range(0))));
  NoRegistry registry;
  linkstow::gui::QtSeams qt;
  linkstow::Seams& seams = qt.seams;
  linkstow::MainWindowState program;
  program.session.databasePath = path;
  linkstow::gui::MainWindow mainWindow(program, registry, seams);
  ShowAndPaint(mainWindow);
  for (auto _ : state) {
    linkstow::LoadHandheldBookmarks(program, seams);
    benchmark::DoNotOptimize(program.session.handheld.Count());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_LoadHandheldWithWindow)->Arg(100)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  if (!linkstow::bench::InitializeHonestly(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
