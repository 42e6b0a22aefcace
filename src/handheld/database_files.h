// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The file operations the database writer performs, behind an interface so a test can make any
// one of them fail (or fail halfway) and check what the user is left with.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/files.h"

namespace linkstow {

// A 64-bit hash of bytes handed to it piece by piece, and how many there were; the same bytes
// give the same value however they are cut into pieces. A load and every write of a database
// hash the whole file, which may be 100 MB: the bytes are taken eight at a time in four
// independent lanes (multiply, rotate), so the hash runs at the speed of memory, where a byte at
// a time cost as much as the rest of a rewrite. It tells a file another program wrote from the
// one that was loaded; it is no defence against anyone who means harm.
class ContentHash {
 public:
  void Add(std::string_view piece);
  [[nodiscard]] std::uint64_t Value() const;
  [[nodiscard]] std::uint64_t Size() const { return size_; }

 private:
  static constexpr std::size_t kStripe = 32;  // four lanes of eight bytes
  void Stripe(const char* bytes);

  std::uint64_t lanes_[4] = {0x9E3779B185EBCA87ULL, 0xC2B2AE3D27D4EB4FULL, 0x165667B19E3779F9ULL,
                             0x85EBCA77C2B2AE63ULL};
  char pending_[kStripe] = {};
  std::size_t pendingSize_ = 0;
  std::uint64_t size_ = 0;
};

// What a database file was when it was read: enough to tell, before it is written, whether
// another program has written it since.
struct DatabaseStamp {
  std::uint64_t size = 0;
  files::FileTime modificationTime = 0;
  std::uint32_t modificationNumber = 0;  // the header's, 0 for a file too short to hold it
  std::uint64_t hash = 0;                // ContentHash of the whole file
  friend bool operator==(const DatabaseStamp&, const DatabaseStamp&) = default;
};

// A new database written under its staging name, waiting to take the old one's place; removed
// again unless it does.
class StagedDatabase {
 public:
  virtual ~StagedDatabase() = default;
  virtual void PutInPlace() = 0;
};

class DatabaseFiles {
 public:
  virtual ~DatabaseFiles() = default;
  // The existence test in file mode, names compared without regard to case.
  virtual bool Exists(const std::string& path) = 0;
  // The first `count` bytes of the file, or all of it when it is shorter: the writer needs only
  // the old database's header, however large the file.
  virtual std::string ReadStart(const std::string& path, std::size_t count) = 0;
  virtual void Remove(const std::string& path) = 0;
  // The one writer's lock on the database, held from before its header is read until the new
  // database is in place (files::LockForWriting). Raises files::FileBusy when another writer
  // keeps it for all of the wait.
  virtual files::WriteLock Lock(const std::string& database) { return files::LockForWriting(database); }
  // The database as it is now, its modification time looked at before its bytes are read, so a
  // file replaced meanwhile never passes for the one read before.
  virtual DatabaseStamp Stamp(const std::string& database);
  // The new database made by `pieces`, written and flushed under a staging name of its own beside
  // the database, with the database's permission bits from its first byte and, given `time`,
  // that modification time (files::StagedFile).
  virtual std::unique_ptr<StagedDatabase> Stage(const std::string& database, const files::PieceWriter& pieces,
                                                std::optional<files::FileTime> time);
  // Puts the staged database in the old one's place in one step.
  virtual void PutInPlace(StagedDatabase& staged) { staged.PutInPlace(); }
  // The file's modification time, and setting it back.
  virtual files::FileTime ModificationTime(const std::string& path) { return files::ModificationTime(path); }
  virtual void SetModificationTime(const std::string& path, files::FileTime time) {
    files::SetModificationTime(path, time);
  }
};

// The real file system.
DatabaseFiles& DiskDatabaseFiles();

}  // namespace linkstow
