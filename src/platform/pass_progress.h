// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// How a long pass (the Favorites load, "Synchronize", an import) tells how far it has come and
// hears that it is to stop. The window runs such a pass on a worker thread and shows both; the
// console runs it to its end with NoPassProgress.

#include <atomic>
#include <cstddef>
#include <functional>
#include <utility>

namespace linkstow {

class PassProgress {
 public:
  virtual ~PassProgress() = default;
  // `done` of `total` steps (links, files); `total` is 0 while the pass cannot know it. Called
  // on the pass's own thread, between two steps.
  virtual void Advanced(std::size_t done, std::size_t total) = 0;
  // Asked on the pass's own thread between two steps, each of them whole (a file written, a
  // folder listed): true when the pass is to stop there.
  [[nodiscard]] virtual bool CancelRequested() const = 0;
};

// Hears nothing and never stops a pass.
PassProgress& NoPassProgress();

// A progress that any thread may cancel, and that hands each report to `report` on the pass's
// thread (which must itself take it over to a window's thread, as a queued signal does).
class CancellableProgress final : public PassProgress {
 public:
  explicit CancellableProgress(std::function<void(std::size_t, std::size_t)> report = {})
      : report_(std::move(report)) {}

  void Advanced(std::size_t done, std::size_t total) override {
    if (report_) report_(done, total);
  }
  [[nodiscard]] bool CancelRequested() const override { return cancel_.load(std::memory_order_relaxed); }
  void Cancel() { cancel_.store(true, std::memory_order_relaxed); }

 private:
  std::function<void(std::size_t, std::size_t)> report_;
  std::atomic<bool> cancel_{false};
};

}  // namespace linkstow
