// The file helpers on Windows: the "A" calls, with paths in Windows-1252.
#ifdef _WIN32

#include <io.h>
#include <windows.h>
// windows.h spells ReplaceFileA this way, which would rename files::ReplaceFile here.
#undef ReplaceFile

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/error.h"
#include "platform/files.h"
#include "platform/files_failure.h"
#include "platform/paths.h"
#include "platform/text.h"

namespace linkstow::files {

using detail::Fail;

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

namespace {

// What a symbolic link or a junction leads to: the kind of its target, or Other when the target
// is not there. A target that is there but cannot be opened keeps the kind the link itself shows,
// so that reading it tells the user what is wrong with it.
EntryKind KindOfTarget(const std::string& native, EntryKind shown) {
  HANDLE handle = CreateFileA(native.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                              nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (handle == INVALID_HANDLE_VALUE) {
    const DWORD error = GetLastError();
    const bool nowhere = error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ||
                         error == ERROR_CANT_RESOLVE_FILENAME || error == ERROR_INVALID_NAME;
    return nowhere ? EntryKind::Other : shown;
  }
  BY_HANDLE_FILE_INFORMATION info;
  const BOOL ok = GetFileInformationByHandle(handle, &info);
  CloseHandle(handle);
  if (!ok) return shown;
  return (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0 ? EntryKind::Folder : EntryKind::File;
}

// The find calls give attributes, not types: a device is marked as one, and a reparse point
// that is a link is looked through. Every other reparse point (a file kept in the cloud, a
// deduplicated file) is a file or folder of its own and is read as one.
EntryKind KindOf(const WIN32_FIND_DATAA& found, std::string_view folder) {
  const DWORD attributes = found.dwFileAttributes;
  const EntryKind shown = (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0 ? EntryKind::Folder : EntryKind::File;
  if ((attributes & FILE_ATTRIBUTE_DEVICE) != 0) return EntryKind::Other;
  if ((attributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0) return shown;
  const DWORD tag = found.dwReserved0;
  if (tag == IO_REPARSE_TAG_AF_UNIX) return EntryKind::Other;  // a socket a program made
  if (tag != IO_REPARSE_TAG_SYMLINK && tag != IO_REPARSE_TAG_MOUNT_POINT) return shown;
  try {
    return KindOfTarget(NativePath(JoinPath(folder, FoundName(found))), shown);
  } catch (const Error&) {
    return shown;  // a path too long for the calls: reading it will say so
  }
}

}  // namespace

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
      entry.kind = KindOf(found, path);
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

void ReadInPieces(std::string_view path, const std::function<bool(std::string_view piece)>& take) {
  const std::string native = NativePath(ResolveExisting(path));
  std::FILE* file = std::fopen(native.c_str(), "rb");
  if (file == nullptr) Fail("Cannot open", path, errno);
  if (GetFileType(reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(file)))) != FILE_TYPE_DISK) {
    std::fclose(file);
    throw Error("Cannot read \"" + std::string(path) + "\": it is not a regular file", "FileSystem",
                ERROR_INVALID_FUNCTION);
  }
  // Unbuffered: every piece goes straight from the system into the one buffer here.
  std::setvbuf(file, nullptr, _IONBF, 0);
  char piece[kReadPieceSize];
  bool wanted = true;
  try {
    while (wanted) {
      const std::size_t got = std::fread(piece, 1, sizeof piece, file);
      if (got == 0) break;
      wanted = take(std::string_view(piece, got));
    }
  } catch (...) {
    std::fclose(file);
    throw;
  }
  const bool failed = wanted && std::ferror(file) != 0;
  const int number = errno;
  std::fclose(file);
  if (failed) Fail("Cannot read", path, number);
}

namespace detail {

bool FlushToDisk(std::FILE* file) {
  return FlushFileBuffers(reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(file)))) != 0;
}

}  // namespace detail

}  // namespace linkstow::files

#endif
