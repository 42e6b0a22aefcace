// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The fastest and the slowest repetition beside the median Google Benchmark reports, so that a
// figure can be quoted as min / median / max.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

namespace linkstow::bench {

// For Benchmark::Apply: BENCHMARK(...)->Apply(MinAndMax).
inline void MinAndMax(benchmark::internal::Benchmark* benchmark) {
  benchmark
      ->ComputeStatistics("min",
                          [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); })
      ->ComputeStatistics("max",
                          [](const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); });
}

}  // namespace linkstow::bench
