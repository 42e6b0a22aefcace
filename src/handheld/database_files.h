#pragma once

// The file operations the database writer performs, behind an interface so a test can make any
// one of them fail (or fail halfway) and check what the user is left with.

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/files.h"

namespace linkstow {

class DatabaseFiles {
 public:
  virtual ~DatabaseFiles() = default;
  // The existence test in file mode, names compared without regard to case.
  virtual bool Exists(const std::string& path) = 0;
  // The first `count` bytes of the file, or all of it when it is shorter: the writer needs only
  // the old database's header, however large the file.
  virtual std::string ReadStart(const std::string& path, std::size_t count) = 0;
  virtual void Remove(const std::string& path) = 0;
  // Creates or empties the file, writes the bytes and flushes them to the disk. The file has the
  // permission bits of `likeFile` from its first byte on.
  virtual void WriteDurably(const std::string& path, std::string_view bytes, const std::string& likeFile) = 0;
  // As WriteDurably, the bytes made by `pieces` as they are written. Unless a kind of files
  // writes them as they come, they are gathered and handed to WriteDurably.
  virtual void WriteDurablyInPieces(const std::string& path, const files::PieceWriter& pieces,
                                    const std::string& likeFile) {
    std::string bytes;
    pieces([&bytes](std::string_view piece) { bytes.append(piece); });
    WriteDurably(path, bytes, likeFile);
  }
  // Puts `source` in the place of `destination` in one step, keeping the old file's permissions;
  // a destination that is a symbolic link is replaced at its target, a read-only one refused.
  virtual void Replace(const std::string& source, const std::string& destination) = 0;
  // The file's modification time, and setting it back.
  virtual files::FileTime ModificationTime(const std::string& path) { return files::ModificationTime(path); }
  virtual void SetModificationTime(const std::string& path, files::FileTime time) {
    files::SetModificationTime(path, time);
  }
};

// The real file system.
DatabaseFiles& DiskDatabaseFiles();

}  // namespace linkstow
