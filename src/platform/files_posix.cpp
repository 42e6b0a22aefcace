// SPDX-License-Identifier: GPL-3.0-or-later
// The file helpers where the file system minds letter case and Windows' calls do not exist.
#ifndef _WIN32

#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <utility>

#include "platform/error.h"
#include "platform/files.h"
#include "platform/files_failure.h"
#include "platform/paths.h"
#include "platform/stream_path.h"
#include "platform/text.h"
#include "platform/translation.h"

namespace linkstow::files {

using detail::Fail;

namespace {

std::string Parent(std::string_view path) {
  const auto sep = path.rfind(kPathSeparator);
  if (sep == std::string_view::npos) return ".";
  if (sep == 0) return std::string(1, kPathSeparator);
  return std::string(path.substr(0, sep));
}

}  // namespace

std::filesystem::path StreamPath(std::string_view path) { return {std::string(path)}; }

namespace {

// The settings file Windows keeps in a customised folder, marked hidden and system there.
constexpr std::string_view kFolderSettingsFile = "desktop.ini";

bool Exists(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0;
}

// The entry of `folder` whose name equals `name` without regard to case; the smallest such
// name when there are several, so the answer does not depend on the order of the folder.
std::optional<std::string> MatchIgnoringCase(const std::string& folder, std::string_view name) {
  DIR* dir = ::opendir(folder.c_str());
  if (dir == nullptr) return std::nullopt;
  std::optional<std::string> best;
  const std::string lowered = text::ToLower(name);
  while (const dirent* entry = ::readdir(dir)) {
    const std::string_view candidate = entry->d_name;
    if (candidate == "." || candidate == "..") continue;
    if (text::ToLower(candidate) == lowered && (!best || candidate < *best)) best = std::string(candidate);
  }
  ::closedir(dir);
  return best;
}

}  // namespace

std::string ResolveExisting(std::string_view path) {
  std::string whole(path);
  if (path.empty() || Exists(whole)) return whole;
  std::string resolved;
  std::size_t pos = 0;
  if (path.front() == '/') {
    resolved = "/";
    pos = 1;
  }
  while (pos <= path.size()) {
    auto end = path.find('/', pos);
    if (end == std::string_view::npos) end = path.size();
    const std::string_view component = path.substr(pos, end - pos);
    const std::string folder = resolved.empty() ? "." : resolved;
    std::string candidate = resolved;
    if (!candidate.empty() && candidate.back() != '/') candidate += '/';
    if (component.empty() || component == "." || component == ".." ||
        Exists(candidate + std::string(component))) {
      candidate.append(component);
    } else if (auto match = MatchIgnoringCase(folder, component)) {
      candidate.append(*match);
    } else {
      // Nothing matches: keep the rest as written.
      if (!resolved.empty() && resolved.back() != '/') resolved += '/';
      resolved.append(path.substr(pos));
      return resolved;
    }
    resolved = std::move(candidate);
    if (end == path.size()) break;
    pos = end + 1;
  }
  return resolved;
}

bool PathExists(std::string_view filePath, std::string_view folderPath) {
  if (filePath.empty() && folderPath.empty()) return false;
  try {
    if (filePath.empty()) return Exists(ResolveExisting(folderPath));
    // File mode: a regular file (or a link to one) whose name matches without regard to case.
    struct stat info {};
    const std::string resolved = ResolveExisting(filePath);
    return ::stat(resolved.c_str(), &info) == 0 && !S_ISDIR(info.st_mode);
  } catch (...) {
    return false;
  }
}

bool IsFolder(std::string_view path) {
  struct stat info {};
  return ::stat(ResolveExisting(path).c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

namespace {

EntryKind KindOfMode(mode_t mode) {
  if (S_ISREG(mode)) return EntryKind::File;
  if (S_ISDIR(mode)) return EntryKind::Folder;
  return EntryKind::Other;
}

// Most file systems give the type with the name; only a link, or an entry of a file system that
// gives no type, needs a look at what it stands for.
EntryKind KindOf(DIR* dir, std::string_view folder, const dirent& raw) {
  switch (raw.d_type) {
    case DT_REG:
      return EntryKind::File;
    case DT_DIR:
      return EntryKind::Folder;
    case DT_LNK:
    case DT_UNKNOWN:
      break;
    default:
      return EntryKind::Other;  // a pipe, a socket, a device
  }
  struct stat info {};
  if (!detail::HookFails(detail::Step::kLookThrough, folder, raw.d_name) &&
      ::fstatat(::dirfd(dir), raw.d_name, &info, 0) == 0)
    return KindOfMode(info.st_mode);
  // A link that leads nowhere, or round in a circle, stands for nothing. Any other failure (a
  // target in a folder this user may not look into) leaves an entry that exists: it counts as
  // a file, so that reading it tells the user what is wrong with it.
  return errno == ENOENT || errno == ENOTDIR || errno == ELOOP ? EntryKind::Other : EntryKind::File;
}

}  // namespace

std::vector<FolderEntry> ListFolder(std::string_view path) {
  const std::string folder(path);
  DIR* dir = detail::HookFails(detail::Step::kList, path) ? nullptr : ::opendir(folder.c_str());
  if (dir == nullptr) Fail("Cannot list the folder", path, errno);
  std::vector<FolderEntry> entries;
  while (true) {
    // readdir tells an error from the end only through errno.
    errno = 0;
    const dirent* raw = ::readdir(dir);
    if (raw == nullptr) break;
    std::string name = raw->d_name;
    if (name == "." || name == "..") continue;
    FolderEntry entry;
    entry.kind = KindOf(dir, path, *raw);
    entry.hidden = name.front() == '.';
    entry.system =
        name.size() == kFolderSettingsFile.size() && text::EqualsIgnoreCase(name, kFolderSettingsFile);
    entry.name = std::move(name);
    entries.push_back(std::move(entry));
  }
  const int number = errno;
  ::closedir(dir);
  if (number != 0) Fail("Cannot list the folder", path, number);
  return entries;
}

std::optional<std::pair<std::uint64_t, std::uint64_t>> FolderIdentity(std::string_view path) {
  struct stat info {};
  if (::stat(std::string(path).c_str(), &info) != 0) return std::nullopt;
  return std::make_pair(static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino));
}

namespace {

// The file a write or a replacement lands in: the path as spelled on disk, and through any
// symbolic links to their target, so a link stays a link and the file it names is renewed.
std::string ReplacedPath(std::string_view destination) {
  std::string path = ResolveExisting(destination);
  // As many links as the system itself follows before it gives up.
  for (int hops = 0; hops < 40; ++hops) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return path;
    std::string target(PATH_MAX, '\0');
    const ssize_t length = ::readlink(path.c_str(), target.data(), target.size());
    if (length < 0) Fail("Cannot follow the link", destination, errno);
    target.resize(static_cast<std::size_t>(length));
    path = !target.empty() && target.front() == '/' ? target : JoinPath(Parent(path), target);
  }
  Fail("Cannot follow the link", destination, ELOOP);
}

std::optional<struct stat> StatOf(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return std::nullopt;
  return info;
}

// A file nobody may write (no write bit at all) is refused even where the process could write
// it anyway, as Windows refuses a read-only file to its administrators; one that this user may
// not write is refused with the system's reason.
void RefuseUnwritable(const std::string& target, std::string_view destination) {
  const auto info = StatOf(target);
  if (!info || S_ISDIR(info->st_mode)) return;  // the rename gives the reason
  if ((info->st_mode & 0222) == 0) detail::FailReadOnly(destination);
  if (detail::HookFails(detail::Step::kAccess, destination) || ::access(target.c_str(), W_OK) != 0)
    Fail("Cannot replace", destination, errno);
}

// Owner and group first, where the process may set them (changing them clears the set-id bits),
// then the bits themselves.
void TakeOwnershipAndBits(int fd, const struct stat& model) {
  struct stat own {};
  if (::fstat(fd, &own) == 0 && (own.st_uid != model.st_uid || own.st_gid != model.st_gid)) {
    if (::fchown(fd, model.st_uid, model.st_gid) != 0)
      (void)!::fchown(fd, static_cast<uid_t>(-1), model.st_gid);
  }
  (void)!::fchmod(fd, model.st_mode & 07777);
}

// Runs one step: first the test's hand in it, then the call itself; a failure raises the error
// of the step, its own errno.
template <typename Call>
void Run(detail::Step step, std::string_view path, std::string_view action, Call call) {
  int number = detail::HookedFailure(step, path);
  if (number == 0 && !call()) number = errno != 0 ? errno : EIO;
  if (number != 0) Fail(action, path, number);
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t put = ::write(fd, bytes.data(), bytes.size());
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) {
      if (put == 0) errno = EIO;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(put));
  }
  return true;
}

// Writes every piece `pieces` makes. One step however many pieces there are: the first piece
// that cannot be written fails it, with the error it met (the pieces that follow may be made
// meanwhile, and may change errno).
bool WriteAllPieces(int fd, const PieceWriter& pieces) {
  int failure = 0;
  pieces([&](std::string_view piece) {
    if (failure == 0 && !WriteAll(fd, piece)) failure = errno != 0 ? errno : EIO;
  });
  errno = failure;
  return failure == 0;
}

// The rename must reach the disk too, or a crash could bring the old name back. A folder that
// cannot be opened for it (no read permission) or a file system without the call is let be.
void FlushFolder(const std::string& folder, std::string_view destination) {
  int number = detail::HookedFailure(detail::Step::kFlushFolder, destination);
  if (number == 0) {
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0) return;
    if (::fsync(dir) != 0 && errno != EINVAL && errno != EROFS) number = errno;
    ::close(dir);
  }
  if (number != 0) {
    throw Error(
        Failure{.kind = FailureKind::FileSystem,
                .file = std::string(destination),
                .reason = {number, std::strerror(number)},
                .message = {i18n::Tr("Files",
                                     "The new \"%1\" is in place, but its folder could not be flushed to the "
                                     "disk, so a crash now could bring the old file back: %2"),
                            {std::string(destination), std::strerror(number)}}});
  }
}

void Write(std::string_view path, const PieceWriter& pieces, bool durably, std::string_view likeFile) {
  const std::optional<struct stat> model =
      likeFile.empty() ? std::nullopt : StatOf(ResolveExisting(likeFile));
  // A new file has the model's bits from its creation on, not only once it is written.
  const mode_t bits = model ? (model->st_mode & 0777) : 0666;
  int fd = -1;
  Run(detail::Step::kCreate, path, "Cannot write", [&] {
    detail::SeeCreate({path, false, bits});
    fd = ::open(std::string(path).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, bits);
    return fd >= 0;
  });
  try {
    if (model) TakeOwnershipAndBits(fd, *model);
    Run(detail::Step::kWrite, path, "Cannot write", [&] { return WriteAllPieces(fd, pieces); });
    if (durably) Run(detail::Step::kFlush, path, "Cannot write", [&] { return ::fsync(fd) == 0; });
  } catch (...) {
    ::close(fd);
    throw;
  }
  Run(detail::Step::kClose, path, "Cannot write", [&] { return ::close(fd) == 0; });
}

struct timespec TimeSpecOf(FileTime time) {
  constexpr FileTime kBillion = 1'000'000'000;
  FileTime seconds = time / kBillion;
  FileTime nanoseconds = time % kBillion;
  if (nanoseconds < 0) {  // a time before 1970
    nanoseconds += kBillion;
    --seconds;
  }
  struct timespec converted {};
  converted.tv_sec = static_cast<time_t>(seconds);
  converted.tv_nsec = static_cast<long>(nanoseconds);
  return converted;
}

// A temporary copy of a writer that was killed: nobody holds its lock. The lock is taken on
// what the name stands for now, and the name must still stand for it when it goes.
void RemoveIfAbandoned(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return;
  struct stat held {};
  struct stat named {};
  if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &held) == 0 && ::lstat(path.c_str(), &named) == 0 &&
      S_ISREG(held.st_mode) && held.st_dev == named.st_dev && held.st_ino == named.st_ino) {
    ::unlink(path.c_str());
  }
  ::close(fd);
}

void ClearAbandonedCopies(const std::string& folder) {
  DIR* dir = ::opendir(folder.c_str());
  if (dir == nullptr) return;
  while (const dirent* entry = ::readdir(dir)) {
    if (detail::IsTemporaryName(entry->d_name)) RemoveIfAbandoned(JoinPath(folder, entry->d_name));
  }
  ::closedir(dir);
}

// A temporary copy beside the file it stands in for, locked for as long as this writer lives, so
// a writer clearing abandoned copies never takes it. It is removed at the end unless it has
// taken the file's place.
class TemporaryCopy {
 public:
  TemporaryCopy(const std::string& folder, std::string_view destination, const struct stat* model,
                bool clearAbandoned)
      : destination_(destination) {
    if (clearAbandoned) ClearAbandonedCopies(folder);
    const mode_t bits = model != nullptr ? (model->st_mode & 0777) : 0666;
    for (int attempt = 0; fd_ < 0; ++attempt) {
      path_ = JoinPath(folder, detail::NewTemporaryName());
      int number = detail::HookedFailure(detail::Step::kCreate, destination);
      if (number == 0) {
        detail::SeeCreate({path_, true, bits});
        fd_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, bits);
        if (fd_ < 0) number = errno;
      }
      if (fd_ < 0) {
        if (number == EEXIST && attempt < 100) continue;
        Fail("Cannot write", destination, number);
      }
      // A writer clearing abandoned copies may have taken this one between its creation and the
      // lock: then it is gone, and another name is drawn.
      const bool locked = ::flock(fd_, LOCK_EX) == 0;
      struct stat held {};
      struct stat named {};
      const bool stillNamed = ::fstat(fd_, &held) == 0 && ::lstat(path_.c_str(), &named) == 0 &&
                              held.st_dev == named.st_dev && held.st_ino == named.st_ino;
      if (locked && stillNamed) break;
      if (stillNamed) ::unlink(path_.c_str());
      ::close(fd_);
      fd_ = -1;
      if (attempt >= 100) Fail("Cannot write", destination, EAGAIN);
    }
    if (model != nullptr) TakeOwnershipAndBits(fd_, *model);
  }

  ~TemporaryCopy() {
    if (!placed_) ::unlink(path_.c_str());
    if (fd_ >= 0) ::close(fd_);
  }

  TemporaryCopy(const TemporaryCopy&) = delete;
  TemporaryCopy& operator=(const TemporaryCopy&) = delete;

  void Write(std::string_view bytes) {
    Write([bytes](const PieceSink& put) { put(bytes); }, std::nullopt);
  }

  void Write(const PieceWriter& pieces, std::optional<FileTime> time) {
    Run(detail::Step::kWrite, destination_, "Cannot write", [&] { return WriteAllPieces(fd_, pieces); });
    Run(detail::Step::kFlush, destination_, "Cannot write", [&] { return ::fsync(fd_) == 0; });
    if (time) {
      const struct timespec times[2] = {{0, UTIME_OMIT}, TimeSpecOf(*time)};
      if (::futimens(fd_, times) != 0) Fail("Cannot set the modification time of", destination_, errno);
    }
  }

  // Given the name `target`, which must be free: whatever stands there (another writer's file
  // of the same name) is never replaced, and the copy fails with EEXIST instead.
  void PlaceAsNew(const std::string& target) {
    Run(detail::Step::kReplace, destination_, "Cannot write", [&] { return RenameWithoutReplacing(target); });
    placed_ = true;
    ::close(fd_);
    fd_ = -1;
  }

  // Renamed into the place of `target` while still locked; closed only after that, so its
  // close can fail nothing any more.
  void Replace(const std::string& target) {
    Run(detail::Step::kReplace, destination_, "Cannot replace",
        [&] { return ::rename(path_.c_str(), target.c_str()) == 0; });
    placed_ = true;
    ::close(fd_);
    fd_ = -1;
  }

 private:
  bool RenameWithoutReplacing(const std::string& target) {
#ifdef RENAME_NOREPLACE
    if (::renameat2(AT_FDCWD, path_.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP) return false;
#endif
    // A file system without that rename: a second name, which link() never gives over another
    // file, then the first name goes.
    if (::link(path_.c_str(), target.c_str()) != 0) return false;
    ::unlink(path_.c_str());
    return true;
  }

  std::string destination_;
  std::string path_;
  int fd_ = -1;
  bool placed_ = false;
};

void WriteBeside(const std::string& target, std::string_view destination, std::string_view bytes,
                 const std::optional<struct stat>& model, bool clearAbandoned = true) {
  TemporaryCopy copy(Parent(target), destination, model ? &*model : nullptr, clearAbandoned);
  copy.Write(bytes);
  copy.Replace(target);
  FlushFolder(Parent(target), destination);
}

}  // namespace

void WriteFile(std::string_view path, std::string_view bytes) {
  Write(path, [bytes](const PieceSink& put) { put(bytes); }, false, {});
}

void WriteFileDurably(std::string_view path, std::string_view bytes, std::string_view likeFile) {
  Write(
      path, [bytes](const PieceSink& put) { put(bytes); }, true, likeFile);
}

void WriteFileDurablyInPieces(std::string_view path, const PieceWriter& pieces, std::string_view likeFile) {
  Write(path, pieces, true, likeFile);
}

void WriteFileAtomically(std::string_view path, std::string_view bytes, std::string_view likeFile,
                         const KnownFolder& known) {
  const std::string target = known.nameIsNew ? std::string(path) : ReplacedPath(path);
  RefuseUnwritable(target, path);
  WriteBeside(target, path, bytes, StatOf(likeFile.empty() ? target : ResolveExisting(likeFile)),
              !known.abandonedCopiesCleared);
}

struct StagedFile::Copy {
  Copy(std::string replaced, std::string_view path, const std::optional<struct stat>& model)
      : target(std::move(replaced)),
        destination(path),
        copy(Parent(target), path, model ? &*model : nullptr, true) {}
  std::string target;
  std::string destination;
  TemporaryCopy copy;
};

StagedFile::StagedFile(std::string_view path, std::string_view likeFile) {
  std::string target = ReplacedPath(path);
  RefuseUnwritable(target, path);
  const std::optional<struct stat> model = StatOf(likeFile.empty() ? target : ResolveExisting(likeFile));
  copy_ = std::make_unique<Copy>(std::move(target), path, model);
}

StagedFile::~StagedFile() = default;

void StagedFile::Write(const PieceWriter& pieces, std::optional<FileTime> time) {
  copy_->copy.Write(pieces, time);
}

void StagedFile::PutInPlace() {
  copy_->copy.Replace(copy_->target);
  FlushFolder(Parent(copy_->target), copy_->destination);
}

WriteLock::~WriteLock() {
  if (handle_ != kNone) ::close(static_cast<int>(handle_));
}

WriteLock::WriteLock(WriteLock&& other) noexcept : handle_(std::exchange(other.handle_, kNone)) {}

WriteLock& WriteLock::operator=(WriteLock&& other) noexcept {
  if (this != &other) {
    if (handle_ != kNone) ::close(static_cast<int>(handle_));
    handle_ = std::exchange(other.handle_, kNone);
  }
  return *this;
}

// The lock lies on the file the name stands for when it is taken: a writer that put a new file in
// its place meanwhile has left the lock on a file nobody names any more, so it is taken anew on
// the new one.
WriteLock LockForWriting(std::string_view path, const LockWait& wait) {
  const std::string target = ResolveExisting(path);
  for (int attempts = 1;;) {
    const int fd = ::open(target.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) Fail("Cannot lock", path, errno);
    WriteLock lock(fd);
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
      if (errno != EWOULDBLOCK && errno != EINTR) Fail("Cannot lock", path, errno);
      if (!wait(attempts++)) throw detail::BusyError(path);
      continue;
    }
    struct stat held {};
    struct stat named {};
    if (::fstat(fd, &held) == 0 && ::stat(target.c_str(), &named) == 0 && held.st_dev == named.st_dev &&
        held.st_ino == named.st_ino) {
      return lock;
    }
  }
}

void ReplaceFile(std::string_view source, std::string_view destination) {
  const std::string from(source);
  const std::string to = ReplacedPath(destination);
  RefuseUnwritable(to, destination);
  const std::optional<struct stat> old = StatOf(to);
  if (old) {
    const int fd = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd >= 0) {
      TakeOwnershipAndBits(fd, *old);
      ::close(fd);
    }
  }
  int number = detail::HookedFailure(detail::Step::kReplace, destination);
  if (number == 0 && ::rename(from.c_str(), to.c_str()) != 0) number = errno;
  if (number == EXDEV) {
    // The link leads to another file system: a copy beside the target takes its place instead.
    WriteBeside(to, destination, ReadFile(from), old);
    ::unlink(from.c_str());
    return;
  }
  if (number != 0) Fail("Cannot replace", destination, number);
  FlushFolder(Parent(to), destination);
}

FileTime ModificationTime(std::string_view path) {
  struct stat info {};
  if (::stat(ResolveExisting(path).c_str(), &info) != 0) Fail("Cannot look at", path, errno);
  return static_cast<FileTime>(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec;
}

void SetModificationTime(std::string_view path, FileTime time) {
  // The last access stays as it is.
  const struct timespec times[2] = {{0, UTIME_OMIT}, TimeSpecOf(time)};
  if (::utimensat(AT_FDCWD, ResolveExisting(path).c_str(), times, 0) != 0)
    Fail("Cannot set the modification time of", path, errno);
}

// Exactly the file named: where two names differ only in letter case they are two files here,
// each perhaps another link's, so a missing one is never looked for in other letter case.
void RemoveFile(std::string_view path) {
  if (detail::HookFails(detail::Step::kRemove, path) || ::unlink(std::string(path).c_str()) != 0)
    Fail("Cannot delete", path, errno);
}

bool ExistsExactly(std::string_view path) {
  struct stat info {};
  return ::lstat(std::string(path).c_str(), &info) == 0;
}

void CreateFolder(std::string_view path) {
  const std::string folder(path);
  if (::mkdir(folder.c_str(), 0777) == 0) return;
  const int number = errno;
  if (number == EEXIST && IsFolder(folder)) return;
  Fail("Cannot create the folder", path, number);
}

void CreatePrivateFolder(std::string_view path) {
  const std::string folder(path);
  const std::string parent = Parent(folder);
  if (parent != folder && parent != "." && !Exists(parent)) CreatePrivateFolder(parent);
  if (::mkdir(folder.c_str(), 0700) == 0) return;
  const int number = errno;
  if (number != EEXIST || !IsFolder(folder)) Fail("Cannot create the folder", path, number);
  struct stat info {};
  // Another user's folder is left as it is; writing into it is then refused or not, and says so.
  if (::stat(folder.c_str(), &info) == 0 && info.st_uid == ::getuid() && (info.st_mode & 077) != 0)
    (void)!::chmod(folder.c_str(), info.st_mode & 0700);
}

void WriteNewPrivateFile(std::string_view path, std::string_view bytes, std::string_view likeFile) {
  WriteNewPrivateFileInPieces(
      path, [bytes](const PieceSink& put) { put(bytes); }, likeFile);
}

void WriteNewPrivateFileInPieces(std::string_view path, const PieceWriter& pieces,
                                 std::string_view likeFile) {
  const std::string file(path);
  if (ExistsExactly(file)) Fail("Cannot write", path, EEXIST);
  const std::optional<struct stat> model = StatOf(ResolveExisting(likeFile));
  // The user's own bits alone, the right to read it at least, for this user: the copy has them
  // from its creation on, whatever the umask.
  struct stat own {};
  own.st_mode = ((model ? model->st_mode : 0600) & 0700) | 0400;
  own.st_uid = ::geteuid();
  own.st_gid = ::getegid();
  // Written whole under a temporary name and only then given its own, so a writer killed
  // halfway leaves no file of that name cut short: the next write in the folder clears the copy.
  TemporaryCopy copy(Parent(file), path, &own, /*clearAbandoned=*/true);
  copy.Write(pieces, std::nullopt);
  copy.PlaceAsNew(file);
  FlushFolder(Parent(file), path);
}

void RemoveEmptyFolder(std::string_view path) {
  if (::rmdir(std::string(path).c_str()) != 0) Fail("Cannot delete the folder", path, errno);
}

namespace {

// Reads the rest of an open file after `bytes`. Only a regular file is read on: a pipe could
// feed it forever and a device may never end.
void ReadRest(int fd, std::string_view path, std::string& bytes) {
  struct stat info {};
  if (::fstat(fd, &info) != 0) Fail("Cannot read", path, errno);
  if (!S_ISREG(info.st_mode)) {
    throw Error(Failure{
        .kind = FailureKind::FileSystem,
        .file = std::string(path),
        .reason = {EINVAL, {}},
        .message = {i18n::Tr("Files", "Cannot read \"%1\": it is not a regular file"), {std::string(path)}}});
  }
  std::size_t filled = bytes.size();
  // One byte more than the size, so the end is met without growing the buffer.
  bytes.resize(std::max(filled, static_cast<std::size_t>(info.st_size)) + 1);
  while (true) {
    if (filled == bytes.size()) bytes.resize(bytes.size() * 2);  // the file grew meanwhile
    const ssize_t got = ::read(fd, bytes.data() + filled, bytes.size() - filled);
    if (got == 0) break;
    if (got < 0) {
      if (errno == EINTR) continue;
      Fail("Cannot read", path, errno);
    }
    filled += static_cast<std::size_t>(got);
  }
  bytes.resize(filled);
}

class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() { ::close(fd_); }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;

 private:
  int fd_;
};

ssize_t ReadRetrying(int fd, char* buffer, std::size_t size) {
  ssize_t got = 0;
  do {
    got = ::read(fd, buffer, size);
  } while (got < 0 && errno == EINTR);
  return got;
}

constexpr int kReadFlags = O_RDONLY | O_NONBLOCK | O_CLOEXEC;

// Opens the file by its path, or where a held folder is given (not -1) by its name in that
// folder. Either is ended by its zero on the stack: a walk opens file after file, and a copy of
// each on the heap adds an allocation to every one.
int OpenAsWritten(std::string_view path, int folder, std::string_view name) {
  const bool byName = folder >= 0 && !name.empty() && name.find('/') == std::string_view::npos;
  const std::string_view given = byName ? name : path;
  char spelled[1024];
  if (given.size() >= sizeof spelled) return ::open(std::string(path).c_str(), kReadFlags);
  std::memcpy(spelled, given.data(), given.size());
  spelled[given.size()] = '\0';
  return byName ? ::openat(folder, spelled, kReadFlags) : ::open(spelled, kReadFlags);
}

// Opened as written first: the case-insensitive lookup costs a look at every folder on the way,
// and is only needed when the name as written is not there. O_NONBLOCK keeps the open of a pipe
// from waiting for a writer.
int OpenToRead(std::string_view path, int folder = -1, std::string_view name = {}) {
  constexpr int kFlags = kReadFlags;
  int fd = detail::HookFails(detail::Step::kOpen, path) ? -1 : OpenAsWritten(path, folder, name);
  if (fd < 0 && errno == ENOENT) fd = ::open(ResolveExisting(path).c_str(), kFlags);
  if (fd < 0) Fail("Cannot open", path, errno);
  return fd;
}

}  // namespace

std::string ReadFile(std::string_view path) {
  const int fd = OpenToRead(path);
  const FileDescriptor closeAtEnd(fd);

  // The files read here (shortcuts, the user list, bookmark databases) are mostly small: one
  // read into a buffer on the stack, and a second that meets the end, is all they cost. Anything
  // else is read on after a look at what the file is.
  char first[4096];
  const ssize_t head = ReadRetrying(fd, first, sizeof first);
  if (head < 0) Fail("Cannot read", path, errno);
  auto filled = static_cast<std::size_t>(head);
  if (filled < sizeof first) {
    const ssize_t more = ReadRetrying(fd, first + filled, sizeof first - filled);
    if (more < 0) Fail("Cannot read", path, errno);
    if (more == 0) return std::string(first, filled);
    filled += static_cast<std::size_t>(more);
  }
  std::string bytes(first, filled);
  ReadRest(fd, path, bytes);
  return bytes;
}

namespace {

// The size of the regular file open at `fd`; the refusal of anything else.
off_t RegularFileSize(int fd, std::string_view path) {
  struct stat info {};
  if (::fstat(fd, &info) != 0) Fail("Cannot read", path, errno);
  if (!S_ISREG(info.st_mode)) {
    throw Error(Failure{
        .kind = FailureKind::FileSystem,
        .file = std::string(path),
        .reason = {EINVAL, {}},
        .message = {i18n::Tr("Files", "Cannot read \"%1\": it is not a regular file"), {std::string(path)}}});
  }
  return info.st_size;
}

// Reads on from where `left` bytes of the regular file at `fd` were still to come.
void ReadPiecesFrom(int fd, std::string_view path, off_t left, char* piece,
                    const std::function<bool(std::string_view piece)>& take) {
  while (true) {
    const ssize_t got = ReadRetrying(fd, piece, kReadPieceSize);
    if (got < 0) Fail("Cannot read", path, errno);
    if (got == 0 || !take(std::string_view(piece, static_cast<std::size_t>(got)))) return;
    left -= got;
    if (left <= 0 && static_cast<std::size_t>(got) < kReadPieceSize) return;
  }
}

}  // namespace

void ReadInPieces(std::string_view path, const std::function<bool(std::string_view piece)>& take) {
  const int fd = OpenToRead(path);
  const FileDescriptor closeAtEnd(fd);
  // A file read as far as the size it had when opened has ended: no read is spent learning so.
  const off_t size = RegularFileSize(fd, path);
  char piece[kReadPieceSize];
  ReadPiecesFrom(fd, path, size, piece, take);
}

namespace {

void ReadOpenedListedFile(int fd, std::string_view path,
                          const std::function<bool(std::string_view piece)>& take) {
  const FileDescriptor closeAtEnd(fd);
  char piece[kReadPieceSize];
  const ssize_t got = ReadRetrying(fd, piece, sizeof piece);
  if (got <= 0) {
    // Nothing, or a failure: what the file is decides which, as it does for ReadInPieces.
    const int number = errno;
    (void)RegularFileSize(fd, path);
    if (got < 0) Fail("Cannot read", path, number);
    return;
  }
  // A regular file that gives less than was asked for has ended there.
  if (static_cast<std::size_t>(got) < sizeof piece) {
    (void)take(std::string_view(piece, static_cast<std::size_t>(got)));
    return;
  }
  const off_t size = RegularFileSize(fd, path);
  if (!take(std::string_view(piece, sizeof piece))) return;
  ReadPiecesFrom(fd, path, size - got, piece, take);
}

}  // namespace

void ReadListedFileInPieces(std::string_view path, const std::function<bool(std::string_view piece)>& take) {
  ReadOpenedListedFile(OpenToRead(path), path, take);
}

HeldFolder::HeldFolder(std::string_view path) {
#ifdef O_PATH
  constexpr int kFlags = O_PATH | O_DIRECTORY | O_CLOEXEC;
#else
  constexpr int kFlags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;
#endif
  handle_ = ::open(std::string(path).c_str(), kFlags);
}

HeldFolder::~HeldFolder() {
  if (handle_ >= 0) ::close(handle_);
}

void HeldFolder::ReadListedFileInPieces(std::string_view name, std::string_view path,
                                        const std::function<bool(std::string_view piece)>& take) const {
  ReadOpenedListedFile(OpenToRead(path, handle_, name), path, take);
}

}  // namespace linkstow::files

#endif
