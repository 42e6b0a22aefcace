// SPDX-License-Identifier: GPL-3.0-or-later
// Reading and writing a bookmark HTML file of 100,000 links, each beside its floor: a plain read
// of the file's bytes, and a plain write of them. The four run in a random order, repetition by
// repetition (Google Benchmark's random interleaving, on unless the command line says
// otherwise), so that none of them always meets the machine in the same state; at the end the
// medians give the two ratios.
//
//   html_bench [--benchmark_repetitions=N] [any other Google Benchmark option]

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "exchange/bookmark_html_reader.h"
#include "exchange/bookmark_html_writer.h"
#include "platform/files.h"
#include "support/temp_dir.h"

namespace linkstow::bench {
namespace {

constexpr int kLinks = 100'000;
constexpr int kLinksPerFolder = 100;

// As browsers write them: a folder every hundred links, dates, a description now and then, an
// address with a query, and a title with an entity.
exchange::BookmarkCollection Collection() {
  exchange::BookmarkCollection collection;
  std::size_t folder = 0;
  for (int k = 0; k < kLinks; ++k) {
    if (k % kLinksPerFolder == 0)
      folder = collection.AddFolder(exchange::BookmarkCollection::kRoot, "Folder " + std::to_string(k / 100));
    const std::string n = std::to_string(k);
    collection.AddLink(folder, "Link " + n + " & news about it",
                       "https://www.example.com/articles/" + n + "?ref=a&b=c", 1600000000 + k,
                       k % 10 == 0 ? "About link " + n : std::string());
  }
  return collection;
}

struct Fixture {
  Fixture() : collection(Collection()), html(exchange::WriteBookmarkHtml(collection)) {
    path = folder.WriteFile("bookmarks.html", html);
    output = folder.Join("written.html");
  }
  test_support::TempDir folder;
  exchange::BookmarkCollection collection;
  std::string html;
  std::string path;
  std::string output;
};

Fixture& Shared() {
  static Fixture fixture;
  return fixture;
}

void BM_PlainRead(benchmark::State& state) {
  const Fixture& fixture = Shared();
  for (auto _ : state) benchmark::DoNotOptimize(files::ReadFile(fixture.path).size());
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(fixture.html.size()));
}

void BM_ReadHtml(benchmark::State& state) {
  const Fixture& fixture = Shared();
  for (auto _ : state) {
    const exchange::HtmlBookmarks read = exchange::ReadBookmarkHtml(files::ReadFile(fixture.path));
    benchmark::DoNotOptimize(read.collection.Entries().size());
  }
  state.SetItemsProcessed(state.iterations() * kLinks);
}

void BM_PlainWrite(benchmark::State& state) {
  const Fixture& fixture = Shared();
  for (auto _ : state) files::WriteFile(fixture.output, fixture.html);
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(fixture.html.size()));
}

void BM_WriteHtml(benchmark::State& state) {
  const Fixture& fixture = Shared();
  for (auto _ : state) files::WriteFile(fixture.output, exchange::WriteBookmarkHtml(fixture.collection));
  state.SetItemsProcessed(state.iterations() * kLinks);
}

// The console report, and at its end the ratios of the medians of the repetitions.
class RatioReporter final : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.run_type == Run::RT_Iteration && run.iterations > 0)
        times_[run.run_name.function_name].push_back(run.GetAdjustedRealTime());
    }
    ConsoleReporter::ReportRuns(runs);
  }

  void Finalize() override {
    ConsoleReporter::Finalize();
    Ratio("reading the file / a plain read of its bytes", "BM_ReadHtml", "BM_PlainRead");
    Ratio("writing the file / a plain write of its bytes", "BM_WriteHtml", "BM_PlainWrite");
  }

 private:
  double Median(const std::string& name) {
    std::vector<double>& times = times_[name];
    if (times.empty()) return 0;
    std::sort(times.begin(), times.end());
    const std::size_t middle = times.size() / 2;
    return times.size() % 2 == 1 ? times[middle] : (times[middle - 1] + times[middle]) / 2;
  }

  void Ratio(const char* what, const std::string& measured, const std::string& floor) {
    const double top = Median(measured);
    const double bottom = Median(floor);
    if (top <= 0 || bottom <= 0) return;
    std::printf("%s, %d links: %.1fx (medians %.2f ms and %.2f ms)\n", what, kLinks, top / bottom, top,
                bottom);
  }

  std::map<std::string, std::vector<double>> times_;
};

}  // namespace
}  // namespace linkstow::bench

int main(int argc, char** argv) {
  using namespace linkstow::bench;
  struct Benchmark {
    const char* name;
    void (*function)(benchmark::State&);
  };
  for (const Benchmark& b :
       {Benchmark{"BM_PlainRead", BM_PlainRead}, Benchmark{"BM_ReadHtml", BM_ReadHtml},
        Benchmark{"BM_PlainWrite", BM_PlainWrite}, Benchmark{"BM_WriteHtml", BM_WriteHtml}}) {
    benchmark::RegisterBenchmark(b.name, b.function)->Unit(benchmark::kMillisecond);
  }
  // Interleaved at random and repeated, unless the command line says otherwise.
  std::vector<char*> arguments(argv, argv + argc);
  std::string interleaving = "--benchmark_enable_random_interleaving=true";
  std::string repetitions = "--benchmark_repetitions=10";
  arguments.insert(arguments.begin() + 1, {interleaving.data(), repetitions.data()});
  int count = static_cast<int>(arguments.size());
  benchmark::Initialize(&count, arguments.data());
  if (benchmark::ReportUnrecognizedArguments(count, arguments.data())) return 1;
  Shared();  // made before the first measurement
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
