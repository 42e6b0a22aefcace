// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The addresses of many shortcut files read on several threads at once: a Favorites folder of
// a hundred thousand links is mostly the system's work of opening and reading small files, which
// several processors do side by side while the walk goes on listing folders. Each batch's
// results stay in the order of its paths, so the tree is built exactly as reading one file after
// the other would build it.

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <exception>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace linkstow {

class ShortcutReaders {
 public:
  // What reading one file gave: its address, or the failure ReadListedShortcutUrl raised. The
  // files are those a listing has just shown to be files.
  struct Read {
    std::string address;
    std::exception_ptr failure;
  };
  // Files of one folder to be read, and once Finish has returned, what each gave: reads[i] for
  // *paths[i].
  struct Batch {
    std::string folder;
    std::vector<const std::string*> paths;
    std::vector<Read> reads;
    std::atomic<std::size_t> next = 0;  // the next file to be taken
    std::atomic<std::size_t> done = 0;  // files read

    // Whether every read of the batch is in `reads`, so that the caller may take them before
    // Finish, while the helpers read other batches.
    [[nodiscard]] bool AllRead() const { return done.load(std::memory_order_acquire) == paths.size(); }
  };

  ShortcutReaders() = default;
  ~ShortcutReaders();
  ShortcutReaders(const ShortcutReaders&) = delete;
  ShortcutReaders& operator=(const ShortcutReaders&) = delete;

  // Hands the files of the folder to the helpers; the paths must stay as they are until Finish
  // returns. The batch lives as long as the readers.
  Batch& Add(std::string folder, std::vector<const std::string*> paths);
  // Reads on the calling thread whatever is still unread, and waits until every file of every
  // batch is read. On a single processor everything is read here.
  void Finish();

 private:
  void StartHelpers();
  void Help();
  // Takes the batch's files one at a time and reads each, until none is left to take; the folder
  // is held meanwhile, so each file is opened by its name.
  void ReadFrom(Batch& batch);
  // The batch files are still to be taken from, or null; the lock must be held.
  Batch* Untaken();

  std::vector<std::thread> helpers_;
  bool helpersStarted_ = false;

  std::mutex mutex_;
  std::condition_variable wake_;  // a new batch, or the end
  std::condition_variable done_;  // the last unread file is read
  bool stopping_ = false;
  std::vector<std::unique_ptr<Batch>> batches_;
  std::size_t taken_ = 0;                // batches before this one have no file left to take
  std::atomic<std::size_t> unread_ = 0;  // files handed over and not read yet
};

}  // namespace linkstow
