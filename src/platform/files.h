// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// File helpers. Paths are UTF-8 inside the program; on Windows they are handed to the wide calls
// in UTF-16, so a name in any script is found, opened and written, and a path may be as long as
// the file system allows (the calls' long form past 260 characters). Every failure raises an
// Error whose description names the path and the reason.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/error.h"

namespace linkstow::files {

// The existence test, in its two modes. File mode (filePath not empty; folderPath is then
// ignored): does a file of that name exist, its name compared without regard to letter case?
// Folder mode (filePath empty): does anything at all exist at folderPath? Both empty: false.
// Never raises an error.
bool PathExists(std::string_view filePath, std::string_view folderPath);

// The path as it is spelled on disk. Where the file system minds letter case, every component
// that does not exist as written is matched without regard to case against its folder's
// entries (a backup copied from Windows holds "Bookmarks.pdb" where "Bookmarks.PDB" is asked
// for). Components from the first one that matches nothing on are kept as written.
std::string ResolveExisting(std::string_view path);

// The file as it is spelled on disk when it exists (PathExists in file mode), else `path` as
// it is.
std::string AsOnDisk(std::string_view path);

// The name of the entry of `folder` that is `name` without regard to letter case, as the
// folder spells it: `name` itself when an entry is spelled exactly so, else the smallest of
// the others, so the answer does not depend on the order of the folder. Nullopt when no entry
// matches or the folder cannot be listed. Where the file system ignores case this is the one
// way to learn the spelling that a listing, and so the computer tree, gives a folder.
std::optional<std::string> EntryNameOnDisk(std::string_view folder, std::string_view name);

// Whole-file reads and writes. Reads go through ResolveExisting.
std::string ReadFile(std::string_view path);

// The most ReadInPieces holds of a file at any time.
constexpr std::size_t kReadPieceSize = std::size_t{64} * 1024;
// Reads the file from its start and hands it to `take` piece by piece, each piece at most
// kReadPieceSize bytes, until the file ends or `take` answers false; so a file of any size is
// read in the same small room, and only as far as the caller needs. The path goes through
// ResolveExisting. Only a regular file is read: a pipe or a device may never end.
void ReadInPieces(std::string_view path, const std::function<bool(std::string_view piece)>& take);
// As ReadInPieces, for a file that a listing of its folder has just shown to be a file
// (EntryKind::File): a walk that reads every file it lists need not ask the system again what
// each one is and how long. The look is taken only where a read answers something a small
// regular file does not (nothing, a failure, or a whole piece), so the failures are those of
// ReadInPieces.
void ReadListedFileInPieces(std::string_view path, const std::function<bool(std::string_view piece)>& take);

// A folder held open while files that a listing showed in it are read one after another, so each
// is opened by its name alone rather than along the whole path again. Where the folder cannot be
// held, or the platform has no such call, each file is opened by its path.
class HeldFolder {
 public:
  explicit HeldFolder(std::string_view path);
  ~HeldFolder();
  HeldFolder(const HeldFolder&) = delete;
  HeldFolder& operator=(const HeldFolder&) = delete;

  // ReadListedFileInPieces(path, take) for the file `name` of this folder, whose path is `path`:
  // the same pieces and the same failures, told with `path`.
  void ReadListedFileInPieces(std::string_view name, std::string_view path,
                              const std::function<bool(std::string_view piece)>& take) const;

 private:
  int handle_ = -1;
};
// Creates or empties the file and writes the bytes.
void WriteFile(std::string_view path, std::string_view bytes);
// As WriteFile, and the bytes are on the disk (flushed) before it returns. Given `likeFile`, the
// file has that file's permission bits from its first byte on (and its owner and group where
// the process may set them).
void WriteFileDurably(std::string_view path, std::string_view bytes, std::string_view likeFile = {});
// What a writer in pieces is handed: it puts the file's bytes, in order, one piece at a time.
using PieceSink = std::function<void(std::string_view piece)>;
using PieceWriter = std::function<void(const PieceSink& put)>;
// As WriteFileDurably, the bytes made by `pieces` as they are written, so a large file never
// stands whole in memory. Whatever `pieces` raises leaves the file cut short and is raised on.
void WriteFileDurablyInPieces(std::string_view path, const PieceWriter& pieces,
                              std::string_view likeFile = {});
// Puts `source` in the place of `destination` in one step: a crash leaves either the old or
// the new file at `destination`, whole. The old file's permission bits, owner and group (where
// the process may set them) are kept. A destination that is a symbolic link is replaced at its
// target, and stays a link; a destination that may not be written (read-only) is refused. Where
// the target lies on another file system than `source`, the bytes are copied beside it first.
// On Windows a destination that another program holds open is retried for a short while.
void ReplaceFile(std::string_view source, std::string_view destination);
// What a caller that writes many files into one folder has learned of it from its own listing,
// so that each write does not list the whole folder again and a batch of writes stays linear in
// the size of the folder.
struct KnownFolder {
  // An earlier write into the folder has cleared the temporary copies killed writers left there.
  bool abandonedCopiesCleared = false;
  // No entry of the folder has the file's name in any letter case, and the folder is spelled as
  // on disk: the path needs no matching against the folder's entries.
  bool nameIsNew = false;
};

// Writes the bytes to a temporary copy beside `path` (beside its target, for a symbolic link)
// and replaces `path` with it, as ReplaceFile does. The copy has the permission bits, owner and
// group of the file it replaces (of `likeFile`, when given) from its first byte. Its name is
// hidden and drawn afresh, and it is created exclusively: two writers never share one. A
// failure at any step removes the copy, and only it; a copy that a writer left behind when it
// was killed is cleared by the next write in that folder. Every error names `path`.
void WriteFileAtomically(std::string_view path, std::string_view bytes, std::string_view likeFile = {},
                         const KnownFolder& known = {});

// A file's last modification, in nanoseconds since 1970-01-01 00:00 UTC (to the precision the
// file system keeps).
using FileTime = std::int64_t;

// A new version of a file, written under a staging name of its own and put in the file's place
// in one step, as WriteFileAtomically does it, for a writer that needs to make the bytes piece by
// piece and to set the new file's time before it takes the old one's place. The staging file
// lies beside `path` (beside its target, for a symbolic link); its name is hidden, drawn afresh
// and never another file's, and it is created exclusively with the permission bits, owner and
// group of the file it replaces (of `likeFile`, when given) from its first byte. It is removed
// again unless it has taken the file's place. A read-only `path` is refused. Every error names
// `path`, never the staging file.
class StagedFile {
 public:
  explicit StagedFile(std::string_view path, std::string_view likeFile = {});
  ~StagedFile();
  StagedFile(const StagedFile&) = delete;
  StagedFile& operator=(const StagedFile&) = delete;

  // Writes the bytes `pieces` makes and flushes them to the disk; given `time`, the file then
  // has that modification time. Whatever `pieces` raises is raised on.
  void Write(const PieceWriter& pieces, std::optional<FileTime> time = std::nullopt);
  // Puts the staging file in the place of `path`, as ReplaceFile does, and flushes the folder.
  void PutInPlace();

 private:
  struct Copy;
  std::unique_ptr<Copy> copy_;
};

// How a writer waits for a lock that another holds: called after each refused attempt with the
// number of attempts so far; it waits for a while and answers whether to try again.
using LockWait = std::function<bool(int attempts)>;
// How long a writer waits for another writer of the same file.
inline constexpr int kLockWaitSeconds = 5;
// Tries ten times a second for kLockWaitSeconds.
bool WaitAFewSeconds(int attempts);

// The exclusive right to write one file, held for the object's life (and no longer than the
// process's). Every writer of a bookmark database takes it before it reads what it changes.
class WriteLock {
 public:
  WriteLock() = default;
  ~WriteLock();
  WriteLock(WriteLock&& other) noexcept;
  WriteLock& operator=(WriteLock&& other) noexcept;
  WriteLock(const WriteLock&) = delete;
  WriteLock& operator=(const WriteLock&) = delete;
  [[nodiscard]] bool Held() const { return handle_ != kNone; }

 private:
  friend WriteLock LockForWriting(std::string_view path, const LockWait& wait);
  static constexpr std::intptr_t kNone = -1;
  explicit WriteLock(std::intptr_t handle) : handle_(handle) {}
  std::intptr_t handle_ = kNone;
};

// Takes the lock on writing the existing file at `path` (at its target, for a symbolic link):
// where the file system has them, an advisory lock (flock) on the file itself, taken again when
// another writer has meanwhile put a new file in its place; on Windows a lock file in the user's
// cache folder, held open without sharing. While another holds it, `wait` decides whether to try
// again; when it gives up, an Error of the kind FileBusy names `path`. Other failures raise an Error naming
// `path`.
WriteLock LockForWriting(std::string_view path, const LockWait& wait = WaitAFewSeconds);

// The modification time of the file (of a link's target); raises an Error naming the path when
// the file cannot be looked at.
FileTime ModificationTime(std::string_view path);
// Sets the file's modification time (a link's target's), leaving its contents and its other
// times alone. Raises an Error naming the path on failure.
void SetModificationTime(std::string_view path, FileTime time);

// Removes exactly the file named (where names differ in letter case, never another one).
void RemoveFile(std::string_view path);
// Whether anything exists at exactly this path, as the file system names it (no matching of
// other letter case where the file system minds case).
bool ExistsExactly(std::string_view path);
// Creates the folder. A folder already there (made by another program meanwhile, say) is fine;
// a file of that name is not.
void CreateFolder(std::string_view path);
// Removes the folder, which must be empty: a folder that still holds anything is refused, so
// nobody's files go with it.
void RemoveEmptyFolder(std::string_view path);
bool IsFolder(std::string_view path);

// Creates the folder and whichever folders above it are missing, each new one open to this user
// alone (0700 where permission bits exist); the folder itself, when it is already there, is
// closed to everyone else. For what the program keeps of the user's own data. Raises an Error
// naming the folder that cannot be made.
void CreatePrivateFolder(std::string_view path);

// Creates the file, which must not exist yet (an Error when it does), writes the
// bytes and flushes them to the disk. Where permission bits exist the file carries the user's
// own bits of `likeFile` (and at least the right to read it), none for anybody else, from its
// first byte on. A file that cannot be written whole is removed again.
void WriteNewPrivateFile(std::string_view path, std::string_view bytes, std::string_view likeFile);
// As WriteNewPrivateFile, the bytes made by `pieces` as they are written (a copy of a large file
// in the room of one piece). Whatever `pieces` raises removes the file and is raised on.
void WriteNewPrivateFileInPieces(std::string_view path, const PieceWriter& pieces, std::string_view likeFile);

// What an entry of a folder is, seen through any symbolic link (or junction) it is.
enum class EntryKind {
  File,    // a regular file, or an entry whose target exists but cannot be looked at
  Folder,  // a folder
  Other,   // anything else: a pipe, a socket, a device, a link that leads nowhere
};

struct FolderEntry {
  std::string name;
  EntryKind kind = EntryKind::Other;
  bool hidden = false;  // Linux: the name begins with "."
  bool system = false;  // Linux: "desktop.ini", the folder's settings file
};

// Every entry of the folder but "." and "..", in no particular order.
std::vector<FolderEntry> ListFolder(std::string_view path);

// Identity of a folder on its file system, the same for every path that leads to it, so a walk
// can tell when a link leads back to a folder it is inside. Nullopt where the platform gives
// none.
std::optional<std::pair<std::uint64_t, std::uint64_t>> FolderIdentity(std::string_view path);

}  // namespace linkstow::files
