#include "platform/files.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/error.h"
#include "platform/paths.h"
#include "platform/text.h"

#ifdef _WIN32
#include <io.h>
#include <windows.h>
// windows.h spells ReplaceFileA this way, which would rename files::ReplaceFile here.
#undef ReplaceFile
#else
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace linkstow::files {
namespace {

[[noreturn]] void Fail(std::string_view action, std::string_view path, int number) {
  throw Error(std::string(action) + " \"" + std::string(path) + "\": " + std::strerror(number), "FileSystem",
              number);
}

[[maybe_unused]] std::string Parent(std::string_view path) {  // used by the POSIX branches only
  const auto sep = path.rfind(kPathSeparator);
  if (sep == std::string_view::npos) return ".";
  if (sep == 0) return std::string(1, kPathSeparator);
  return std::string(path.substr(0, sep));
}

}  // namespace

#ifdef _WIN32

namespace {

// The system's own words for a Windows error, with its number for anyone who looks it up.
std::string WindowsErrorText(DWORD error) {
  char* buffer = nullptr;
  const DWORD length = FormatMessageA(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
      error, 0, reinterpret_cast<char*>(&buffer), 0, nullptr);
  std::string words =
      length > 0 && buffer != nullptr ? text::FromWindows1252(std::string_view(buffer, length)) : "";
  LocalFree(buffer);
  while (!words.empty() && (words.back() == '\n' || words.back() == '\r' || words.back() == ' '))
    words.pop_back();
  const std::string number = "Windows error " + std::to_string(error);
  return words.empty() ? number : words + " (" + number + ")";
}

[[noreturn]] void FailWindows(std::string_view action, std::string_view path, DWORD error,
                              std::string_view hint = {}) {
  std::string description = std::string(action) + " \"" + std::string(path) + "\": ";
  if (!hint.empty()) description += std::string(hint) + ": ";
  throw Error(description + WindowsErrorText(error), "FileSystem", static_cast<int>(error));
}

// The part after the last separator. The Windows calls take "/" for one as well.
std::string_view LastComponent(std::string_view path) {
  const auto sep = path.find_last_of("\\/");
  return sep == std::string_view::npos ? path : path.substr(sep + 1);
}

std::string FoundName(const WIN32_FIND_DATAA& found) {
  return text::FromWindows1252(TrimAtNul(std::string_view(found.cFileName, sizeof found.cFileName)));
}

// Errors of a file that another program holds open, which go away once it lets go.
bool IsBusy(DWORD error) {
  return error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION || error == ERROR_ACCESS_DENIED;
}

}  // namespace

// The "A" file calls of Windows take no path of MAX_PATH (260) characters or more. Refusing
// such a path here gives one clear message, and the same answer under Wine, which lets longer
// paths through.
std::string NativePath(std::string_view path) {
  std::string native = text::ToWindows1252OrThrow(path, "The path");
  if (native.size() >= MAX_PATH) {
    throw Error("The path \"" + std::string(path) + "\" is too long for Windows: it has " +
                    std::to_string(native.size()) + " characters, and a path may have at most " +
                    std::to_string(MAX_PATH - 1),
                "FileSystem", ERROR_FILENAME_EXCED_RANGE);
  }
  return native;
}

bool PathExists(std::string_view filePath, std::string_view folderPath) {
  if (filePath.empty() && folderPath.empty()) return false;
  const bool fileMode = !filePath.empty();
  try {
    // The search text goes to the find call as given; in file mode the entries found are
    // matched against the name sought, without regard to case.
    const std::string search = NativePath(fileMode ? filePath : folderPath);
    const std::string sought = fileMode ? text::ToLower(LastComponent(filePath)) : std::string();
    WIN32_FIND_DATAA found;
    HANDLE handle = FindFirstFileA(search.c_str(), &found);
    if (handle == INVALID_HANDLE_VALUE) return false;
    bool result = !fileMode;
    // Every file takes part, a file whose only attribute is FILE_ATTRIBUTE_NORMAL included;
    // a folder of that name is no file.
    while (!result) {
      result = (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0 &&
               text::ToLower(FoundName(found)) == sought;
      if (!result && !FindNextFileA(handle, &found)) break;
    }
    FindClose(handle);
    return result;
  } catch (...) {
    return false;
  }
}

// The file system itself finds names without regard to case.
std::string ResolveExisting(std::string_view path) { return std::string(path); }

bool IsFolder(std::string_view path) {
  std::string native;
  try {
    native = NativePath(path);
  } catch (const Error&) {
    return false;  // a path Windows cannot take names no folder
  }
  const DWORD attributes = GetFileAttributesA(native.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

std::vector<FolderEntry> ListFolder(std::string_view path) {
  std::string search = NativePath(path);
  if (search.empty() || (search.back() != '\\' && search.back() != '/')) search += '\\';
  search += '*';
  std::vector<FolderEntry> entries;
  WIN32_FIND_DATAA found;
  HANDLE handle = FindFirstFileA(search.c_str(), &found);
  if (handle == INVALID_HANDLE_VALUE) {
    const DWORD error = GetLastError();
    // Only the root of a drive can be a folder without even "." in it.
    if (error == ERROR_FILE_NOT_FOUND && IsFolder(path)) return entries;
    FailWindows("Cannot list the folder", path, error);
  }
  DWORD error = ERROR_SUCCESS;
  try {
    do {
      std::string name = FoundName(found);
      if (name == "." || name == "..") continue;
      FolderEntry entry;
      entry.name = std::move(name);
      entry.isFolder = (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
      entry.hidden = (found.dwFileAttributes & FILE_ATTRIBUTE_HIDDEN) != 0;
      entry.system = (found.dwFileAttributes & FILE_ATTRIBUTE_SYSTEM) != 0;
      entries.push_back(std::move(entry));
    } while (FindNextFileA(handle, &found));
    error = GetLastError();
  } catch (...) {
    FindClose(handle);
    throw;
  }
  FindClose(handle);
  // The listing ends with ERROR_NO_MORE_FILES; anything else cut it short.
  if (error != ERROR_NO_MORE_FILES) FailWindows("Cannot list the folder", path, error);
  return entries;
}

std::optional<std::pair<std::uint64_t, std::uint64_t>> FolderIdentity(std::string_view path) {
  std::string native;
  try {
    native = NativePath(path);
  } catch (const Error&) {
    return std::nullopt;
  }
  HANDLE handle = CreateFileA(native.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                              nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return std::nullopt;
  BY_HANDLE_FILE_INFORMATION info;
  const BOOL ok = GetFileInformationByHandle(handle, &info);
  CloseHandle(handle);
  if (!ok) return std::nullopt;
  return std::make_pair(static_cast<std::uint64_t>(info.dwVolumeSerialNumber),
                        (static_cast<std::uint64_t>(info.nFileIndexHigh) << 32) | info.nFileIndexLow);
}

namespace {

constexpr DWORD kRenameFlags = MOVEFILE_WRITE_THROUGH;

// Windows will not rename over a file that is open, even where the holder lets others delete
// it (as virus scanners and indexers do). Such a file can still be renamed itself: it steps
// aside, the new file takes its name, and the old one is deleted; the holder reads the old
// bytes until it lets go. Between the two renames the old file stands under the aside name
// only, and it gets its own name back should the second rename fail. A holder that does not
// share deletion stops the first rename, and nothing has changed.
DWORD ReplaceByStepAside(const std::string& from, const std::string& to, std::string_view destination) {
  const DWORD attributes = GetFileAttributesA(to.c_str());
  // A read-only file is refused, as the rename over it was.
  if (attributes == INVALID_FILE_ATTRIBUTES ||
      (attributes & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY)) != 0) {
    return ERROR_ACCESS_DENIED;
  }
  DWORD error = ERROR_ACCESS_DENIED;
  // A name left by an earlier attempt is never taken over: it may hold the only old copy.
  for (int n = 1; n <= 9; ++n) {
    const std::string aside = to + ".replaced" + (n > 1 ? std::to_string(n) : "");
    if (aside.size() >= MAX_PATH) break;
    if (!MoveFileExA(to.c_str(), aside.c_str(), kRenameFlags)) {
      error = GetLastError();
      if (error == ERROR_ALREADY_EXISTS || error == ERROR_FILE_EXISTS) continue;
      return error;
    }
    if (MoveFileExA(from.c_str(), to.c_str(), kRenameFlags)) {
      DeleteFileA(aside.c_str());  // pending until the holder lets go; a leftover only wastes room
      return ERROR_SUCCESS;
    }
    error = GetLastError();
    if (!MoveFileExA(aside.c_str(), to.c_str(), kRenameFlags)) {
      FailWindows(
          "Cannot replace", destination, error,
          "the old file could not get its name back and is now \"" + text::FromWindows1252(aside) + "\"");
    }
    return error;
  }
  return error;
}

}  // namespace

void ReplaceFile(std::string_view source, std::string_view destination) {
  const std::string from = NativePath(source);
  const std::string to = NativePath(destination);
  // A virus scanner, an indexer or the HotSync manager may hold the old file for a moment:
  // the replacement is tried for about two seconds before it gives up. A failed attempt leaves
  // the old file as it was.
  constexpr int kAttempts = 20;
  constexpr DWORD kPauseMilliseconds = 100;
  DWORD error = ERROR_SUCCESS;
  for (int attempt = 1;; ++attempt) {
    if (MoveFileExA(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | kRenameFlags)) return;
    error = GetLastError();
    if (error == ERROR_ACCESS_DENIED) error = ReplaceByStepAside(from, to, destination);
    if (error == ERROR_SUCCESS) return;
    if (!IsBusy(error) || attempt == kAttempts) break;
    Sleep(kPauseMilliseconds);
  }
  const std::string hint = IsBusy(error)
                               ? "it is still unchanged; another program may hold it open, or it is read-only"
                               : "it is still unchanged";
  FailWindows("Cannot replace", destination, error, hint);
}

bool ExistsExactly(std::string_view path) {
  try {
    return GetFileAttributesA(NativePath(path).c_str()) != INVALID_FILE_ATTRIBUTES;
  } catch (const Error&) {
    return false;  // a path Windows-1252 cannot hold names nothing there
  }
}

void RemoveFile(std::string_view path) {
  if (!DeleteFileA(NativePath(path).c_str())) FailWindows("Cannot delete", path, GetLastError());
}

void CreateFolder(std::string_view path) {
  if (!CreateDirectoryA(NativePath(path).c_str(), nullptr)) {
    FailWindows("Cannot create the folder", path, GetLastError());
  }
}

#else

std::string NativePath(std::string_view path) { return std::string(path); }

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
  const std::string whole(path);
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
    if (component.empty() || component == "." || component == "..") {
      candidate.append(component);
    } else if (Exists(candidate + std::string(component))) {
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

std::vector<FolderEntry> ListFolder(std::string_view path) {
  const std::string folder(path);
  DIR* dir = ::opendir(folder.c_str());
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
    // Most file systems give the type with the name; only links and the rest need a look at
    // what they stand for.
    if (raw->d_type == DT_DIR || raw->d_type == DT_REG) {
      entry.isFolder = raw->d_type == DT_DIR;
    } else {
      struct stat info {};
      entry.isFolder = ::stat(JoinPath(folder, name).c_str(), &info) == 0 && S_ISDIR(info.st_mode);
    }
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

void ReplaceFile(std::string_view source, std::string_view destination) {
  const std::string from(source);
  const std::string to = ResolveExisting(destination);
  struct stat old {};
  if (::stat(to.c_str(), &old) == 0) ::chmod(from.c_str(), old.st_mode & 07777);
  if (::rename(from.c_str(), to.c_str()) != 0) Fail("Cannot replace", destination, errno);
  // The rename itself must reach the disk too, or a crash could bring the old name back.
  const int dir = ::open(Parent(to).c_str(), O_RDONLY | O_DIRECTORY);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
}

// Exactly the file named: where two names differ only in letter case they are two files here,
// each perhaps another link's, so a missing one is never looked for in other letter case.
void RemoveFile(std::string_view path) {
  if (::unlink(std::string(path).c_str()) != 0) Fail("Cannot delete", path, errno);
}

bool ExistsExactly(std::string_view path) {
  struct stat info {};
  return ::lstat(std::string(path).c_str(), &info) == 0;
}

void CreateFolder(std::string_view path) {
  if (::mkdir(std::string(path).c_str(), 0777) != 0) Fail("Cannot create the folder", path, errno);
}

#endif

#ifndef _WIN32

namespace {

// Reads the rest of an open file after `bytes`. Only a regular file is read on: a pipe could
// feed it forever and a device may never end.
void ReadRest(int fd, std::string_view path, std::string& bytes) {
  struct stat info {};
  if (::fstat(fd, &info) != 0) Fail("Cannot read", path, errno);
  if (!S_ISREG(info.st_mode)) {
    throw Error("Cannot read \"" + std::string(path) + "\": it is not a regular file", "FileSystem", EINVAL);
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

}  // namespace

std::string ReadFile(std::string_view path) {
  // Opened as written first: the case-insensitive lookup costs a look at every folder on the
  // way, and is only needed when the name as written is not there. O_NONBLOCK keeps the open of
  // a pipe from waiting for a writer.
  constexpr int kFlags = O_RDONLY | O_NONBLOCK | O_CLOEXEC;
  int fd = ::open(std::string(path).c_str(), kFlags);
  if (fd < 0 && errno == ENOENT) fd = ::open(ResolveExisting(path).c_str(), kFlags);
  if (fd < 0) Fail("Cannot open", path, errno);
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

#else

std::string ReadFile(std::string_view path) {
  const std::string native = NativePath(ResolveExisting(path));
  std::FILE* file = std::fopen(native.c_str(), "rb");
  if (file == nullptr) Fail("Cannot open", path, errno);
  std::string bytes;
  char buffer[65536];
  std::size_t got = 0;
  while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) bytes.append(buffer, got);
  const bool failed = std::ferror(file) != 0;
  const int number = errno;
  std::fclose(file);
  if (failed) Fail("Cannot read", path, number);
  return bytes;
}

#endif

namespace {

void Write(std::string_view path, std::string_view bytes, bool durably) {
  const std::string native = NativePath(path);
  std::FILE* file = std::fopen(native.c_str(), "wb");
  if (file == nullptr) Fail("Cannot write", path, errno);
  bool ok = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  ok = std::fflush(file) == 0 && ok;
#ifndef _WIN32
  if (ok && durably) ok = ::fsync(::fileno(file)) == 0;
#else
  if (ok && durably) ok = FlushFileBuffers(reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(file)))) != 0;
#endif
  const int number = errno;
  ok = std::fclose(file) == 0 && ok;
  if (!ok) Fail("Cannot write", path, number != 0 ? number : EIO);
}

}  // namespace

void WriteFile(std::string_view path, std::string_view bytes) { Write(path, bytes, false); }

void WriteFileDurably(std::string_view path, std::string_view bytes) { Write(path, bytes, true); }

void WriteFileAtomically(std::string_view path, std::string_view bytes) {
  const std::string temporary = std::string(path) + ".new";
  WriteFileDurably(temporary, bytes);
  try {
    ReplaceFile(temporary, path);
  } catch (...) {
    std::remove(NativePath(temporary).c_str());
    throw;
  }
}

}  // namespace linkstow::files
