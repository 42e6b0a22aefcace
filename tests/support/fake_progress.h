// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A pass's progress that keeps every report and asks the pass to stop once it has heard a given
// number of them, so a test can stop a pass between two exact steps.

#include <cstddef>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "platform/pass_progress.h"

namespace linkstow::test_support {

class RecordedProgress final : public PassProgress {
 public:
  // nullopt: never asks the pass to stop.
  explicit RecordedProgress(std::optional<std::size_t> stopAfterReports = std::nullopt)
      : stopAfter_(stopAfterReports) {}

  void Advanced(std::size_t done, std::size_t total) override {
    reports.emplace_back(done, total);
    if (onReport) onReport(done);
  }
  [[nodiscard]] bool CancelRequested() const override {
    ++asked;
    return stopAfter_ && reports.size() >= *stopAfter_;
  }

  std::vector<std::pair<std::size_t, std::size_t>> reports;  // (done, total), in order
  mutable int asked = 0;
  std::function<void(std::size_t done)> onReport;  // lets a test act between two steps

 private:
  std::optional<std::size_t> stopAfter_;
};

}  // namespace linkstow::test_support
