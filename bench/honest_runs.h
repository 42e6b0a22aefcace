// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Every benchmark executable here runs its benchmarks in random interleaved order, each
// repeated, and reports the aggregates (the median among them), unless its command line says
// otherwise (a flag given there comes later and wins). In a fixed order the first benchmark
// pays for fresh memory and each meets the machine in whatever state the one before left it;
// compare medians of the same run only.

#include <benchmark/benchmark.h>

#include <vector>

namespace linkstow::bench {

inline constexpr const char* kHonestDefaults[] = {
    "--benchmark_enable_random_interleaving=true",
    "--benchmark_repetitions=5",
    "--benchmark_report_aggregates_only=true",
};

// argv with the defaults put right after the program's name, for benchmark::Initialize.
inline std::vector<char*> WithHonestDefaults(int argc, char** argv) {
  std::vector<char*> args{argv[0]};
  for (const char* flag : kHonestDefaults) args.push_back(const_cast<char*>(flag));
  for (int i = 1; i < argc; ++i) args.push_back(argv[i]);
  args.push_back(nullptr);
  return args;
}

// benchmark::Initialize with the defaults above; false when an argument was not understood.
inline bool InitializeHonestly(int argc, char** argv) {
  static std::vector<char*> args = WithHonestDefaults(argc, argv);
  int count = static_cast<int>(args.size()) - 1;
  benchmark::Initialize(&count, args.data());
  return !benchmark::ReportUnrecognizedArguments(count, args.data());
}

}  // namespace linkstow::bench
