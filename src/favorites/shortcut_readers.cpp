// SPDX-License-Identifier: GPL-3.0-or-later
#include "favorites/shortcut_readers.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <system_error>
#include <utility>

#include "favorites/shortcut_file.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/processors.h"

namespace linkstow {
namespace {

// Beyond a few threads the system's own locks on the folders, not the processors, set the pace.
constexpr std::size_t kMostThreads = 8;

// Runs on helper threads too, where an escaping exception would end the program, so a failed read
// is kept in its own slot and still counted as done by ReadFrom.
void ReadOne(const files::HeldFolder& folder, const std::string& path, ShortcutReaders::Read& read) {
  const std::size_t separator = path.rfind(kPathSeparator);
  const std::string_view name =
      separator == std::string::npos ? std::string_view(path) : std::string_view(path).substr(separator + 1);
  try {
    read.address = ReadListedShortcutUrl(folder, name, path);
  } catch (...) {
    read.failure = std::current_exception();
  }
}

}  // namespace

ShortcutReaders::~ShortcutReaders() {
  {
    // Set under the lock, so a helper about to sleep cannot miss the wake-up; one in the middle of
    // a batch finishes it first.
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  for (std::thread& helper : helpers_) helper.join();
}

void ShortcutReaders::StartHelpers() {
  helpersStarted_ = true;
  // The calling thread is the one subtracted: 4 processors give 3 helpers, 16 give 7, 1 gives
  // none.
  const std::size_t count = std::min(UsableProcessors(), kMostThreads) - 1;
  helpers_.reserve(count);  // so that no thread is left unowned by a failed push_back
  try {
    for (std::size_t i = 0; i < count; ++i) helpers_.push_back(StartThreadApart(i, [this] { Help(); }));
  } catch (const std::system_error&) {
    // Fewer helpers than hoped for, or none: the calling thread reads what they do not.
  }
}

ShortcutReaders::Batch& ShortcutReaders::Add(std::string folder, std::vector<const std::string*> paths) {
  if (!helpersStarted_) StartHelpers();
  auto batch = std::make_unique<Batch>();
  batch->folder = std::move(folder);
  // Sized before the batch is shared, so threads can fill separate elements without a lock.
  batch->reads.resize(paths.size());
  batch->paths = std::move(paths);
  Batch& added = *batch;
  {
    const std::lock_guard lock(mutex_);
    unread_ += added.paths.size();
    batches_.push_back(std::move(batch));
  }
  wake_.notify_all();
  return added;
}

// `next` only grows, so a batch once passed over never needs another look.
ShortcutReaders::Batch* ShortcutReaders::Untaken() {
  while (taken_ < batches_.size()) {
    Batch& batch = *batches_[taken_];
    if (batch.next < batch.paths.size()) return &batch;
    ++taken_;
  }
  return nullptr;
}

void ShortcutReaders::ReadFrom(Batch& batch) {
  std::optional<files::HeldFolder> folder;
  while (true) {
    // Each index goes to exactly one thread; with 3 files, whoever draws 3 or more leaves.
    const std::size_t i = batch.next.fetch_add(1);
    if (i >= batch.paths.size()) return;
    // Opened only once a file is drawn, so a latecomer opens nothing.
    if (!folder) folder.emplace(batch.folder);
    ReadOne(*folder, *batch.paths[i], batch.reads[i]);
    // Pairs with the acquire in AllRead: whoever sees the full count also sees the results.
    batch.done.fetch_add(1, std::memory_order_release);
    // A previous value of 1 means this was the last file; the lock keeps Finish from missing the
    // signal between its test and its sleep.
    if (unread_.fetch_sub(1) == 1) {
      const std::lock_guard lock(mutex_);
      done_.notify_all();
    }
  }
}

void ShortcutReaders::Finish() {
  std::unique_lock lock(mutex_);
  while (Batch* batch = Untaken()) {
    lock.unlock();
    ReadFrom(*batch);
    lock.lock();
  }
  // Nothing is left to take, but helpers may still be reading files they took.
  done_.wait(lock, [this] { return unread_ == 0; });
}

void ShortcutReaders::Help() {
  std::unique_lock lock(mutex_);
  while (true) {
    Batch* batch = nullptr;
    // The test also picks the batch; `stopping_` comes first, so `batch` may be null when the wait
    // ends for that reason.
    wake_.wait(lock, [&] { return stopping_ || (batch = Untaken()) != nullptr; });
    if (stopping_) return;
    lock.unlock();
    ReadFrom(*batch);
    lock.lock();
  }
}

}  // namespace linkstow
