// SPDX-License-Identifier: GPL-3.0-or-later
// The file helpers on Windows: the wide ("W") calls, with paths in UTF-16 (converted from and to
// the program's UTF-8 here), long paths in their "\\?\" form.
#ifdef _WIN32

#include <io.h>
#include <windows.h>
// windows.h spells ReplaceFileA this way, which would rename files::ReplaceFile here.
#undef ReplaceFile

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <limits>
#include <memory>
#include <optional>
#include <utility>

#include "platform/error.h"
#include "platform/files.h"
#include "platform/files_failure.h"
#include "platform/paths.h"
#include "platform/settings_location.h"
#include "platform/stream_path.h"
#include "platform/text.h"
#include "platform/translation.h"
#include "platform/utf16.h"

namespace linkstow::files {

using detail::Fail;

namespace {

// The system's own words for a Windows error, with its number for anyone who looks it up.
std::string WindowsErrorText(DWORD error) {
  wchar_t* buffer = nullptr;
  const DWORD length = FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
      error, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
  std::string words =
      length > 0 && buffer != nullptr ? text::FromWide(std::wstring_view(buffer, length)) : "";
  LocalFree(buffer);
  while (!words.empty() && (words.back() == '\n' || words.back() == '\r' || words.back() == ' '))
    words.pop_back();
  const std::string number = std::to_string(error);
  return words.empty() ? i18n::Arg(i18n::Tr("Files", "Windows error %1"), {number})
                       : i18n::Arg(i18n::Tr("Files", "%1 (Windows error %2)"), {words, number});
}

// `reason` in place of the system's words, where the failure needs more said.
[[noreturn]] void FailWindows(std::string_view action, std::string_view path, DWORD error,
                              const std::string& reason = {}) {
  const std::string words = WindowsErrorText(error);
  throw Error(Failure{
      .kind = FailureKind::FileSystem,
      .file = std::string(path),
      .reason = {static_cast<int>(error), words},
      .message = {detail::ActionSentence(action), {std::string(path), reason.empty() ? words : reason}}});
}

// The part after the last separator. The Windows calls take "/" for one as well.
std::string_view LastComponent(std::string_view path) {
  const auto sep = path.find_last_of("\\/");
  return sep == std::string_view::npos ? path : path.substr(sep + 1);
}

std::string FoundName(const WIN32_FIND_DATAW& found) {
  return text::FromWide(std::wstring_view(found.cFileName, wcsnlen(found.cFileName, MAX_PATH)));
}

bool StartsWith(std::wstring_view text, std::wstring_view start) {
  return text.substr(0, start.size()) == start;
}

constexpr std::wstring_view kLongPrefix = L"\\\\?\\";
constexpr std::wstring_view kLongUncPrefix = L"\\\\?\\UNC\\";

// The shortest path the calls take without their long form: CreateDirectoryW stops at
// MAX_PATH - 12 characters, the room of an 8.3 name.
constexpr std::size_t kShortPathLimit = MAX_PATH - 12;

// The path in the form the calls take whatever its length: a long one made whole (the long form
// resolves neither "." nor ".." nor "/") and given its "\\?\" (or "\\?\UNC\") start.
std::wstring Extended(std::wstring wide) {
  if (wide.size() < kShortPathLimit || StartsWith(wide, kLongPrefix)) return wide;
  const DWORD size = GetFullPathNameW(wide.c_str(), 0, nullptr, nullptr);
  if (size == 0) return wide;
  std::wstring full(size, L'\0');
  const DWORD length = GetFullPathNameW(wide.c_str(), size, full.data(), nullptr);
  if (length == 0 || length >= size) return wide;
  full.resize(length);
  if (StartsWith(full, L"\\\\")) return std::wstring(kLongUncPrefix) + full.substr(2);
  return std::wstring(kLongPrefix) + full;
}

// The path without its long form's start, as a user spells it.
std::wstring Plain(std::wstring wide) {
  if (StartsWith(wide, kLongUncPrefix)) return L"\\\\" + wide.substr(kLongUncPrefix.size());
  if (StartsWith(wide, kLongPrefix)) return wide.substr(kLongPrefix.size());
  return wide;
}

std::wstring WidePath(std::string_view path) { return Extended(text::ToWide(path)); }

// Whether two names are one to the file system, which compares them without regard to case.
bool SameName(const std::wstring& a, const std::wstring& b) {
  return CompareStringOrdinal(a.data(), static_cast<int>(a.size()), b.data(), static_cast<int>(b.size()),
                              TRUE) == CSTR_EQUAL;
}

// The Windows error the system gives for a failure a test's hook names by its errno.
DWORD WindowsErrorOf(int number) {
  switch (number) {
    case EACCES:
    case EPERM:
      return ERROR_ACCESS_DENIED;
    case ENOENT:
      return ERROR_FILE_NOT_FOUND;
    case EBUSY:
      return ERROR_SHARING_VIOLATION;
    case ENOSPC:
      return ERROR_DISK_FULL;
    default:
      return ERROR_GEN_FAILURE;
  }
}

// Whether a test's hook fails the Windows call `step` on `path`; when it does, the last error is
// the one the system would have left, so the failure goes on as the system's own.
bool HookFailsCall(detail::Step step, std::string_view path) {
  if (!detail::HookFails(step, path)) return false;
  SetLastError(WindowsErrorOf(errno));
  return true;
}

// Errors of a file that another program holds open, which go away once it lets go.
bool IsBusy(DWORD error) {
  return error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION || error == ERROR_ACCESS_DENIED;
}

}  // namespace

std::filesystem::path StreamPath(std::string_view path) { return {WidePath(path)}; }

bool PathExists(std::string_view filePath, std::string_view folderPath) {
  if (filePath.empty() && folderPath.empty()) return false;
  const bool fileMode = !filePath.empty();
  try {
    // The search text goes to the find call as given; in file mode the entries found are
    // matched against the name sought, without regard to case.
    const std::wstring search = WidePath(fileMode ? filePath : folderPath);
    const std::wstring sought = fileMode ? text::ToWide(LastComponent(filePath)) : std::wstring();
    WIN32_FIND_DATAW found;
    HANDLE handle = FindFirstFileW(search.c_str(), &found);
    if (handle == INVALID_HANDLE_VALUE) return false;
    bool result = !fileMode;
    // Every file takes part, a file whose only attribute is FILE_ATTRIBUTE_NORMAL included;
    // a folder of that name is no file.
    while (!result) {
      result = (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0 &&
               SameName(std::wstring(found.cFileName, wcsnlen(found.cFileName, MAX_PATH)), sought);
      if (!result && !FindNextFileW(handle, &found)) break;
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
  const DWORD attributes = GetFileAttributesW(WidePath(path).c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

namespace {

// What a symbolic link or a junction leads to: the kind of its target, or Other when the target
// is not there. A target that is there but cannot be opened keeps the kind the link itself shows,
// so that reading it tells the user what is wrong with it.
EntryKind KindOfTarget(std::string_view path, EntryKind shown) {
  HANDLE handle =
      HookFailsCall(detail::Step::kLookThrough, path)
          ? INVALID_HANDLE_VALUE
          : CreateFileW(WidePath(path).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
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
EntryKind KindOf(const WIN32_FIND_DATAW& found, std::string_view folder) {
  const DWORD attributes = found.dwFileAttributes;
  const EntryKind shown = (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0 ? EntryKind::Folder : EntryKind::File;
  if ((attributes & FILE_ATTRIBUTE_DEVICE) != 0) return EntryKind::Other;
  if ((attributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0) return shown;
  const DWORD tag = found.dwReserved0;
  if (tag == IO_REPARSE_TAG_AF_UNIX) return EntryKind::Other;  // a socket a program made
  if (tag != IO_REPARSE_TAG_SYMLINK && tag != IO_REPARSE_TAG_MOUNT_POINT) return shown;
  return KindOfTarget(JoinPath(folder, FoundName(found)), shown);
}

}  // namespace

std::vector<FolderEntry> ListFolder(std::string_view path) {
  std::wstring search = text::ToWide(path);
  if (search.empty() || (search.back() != L'\\' && search.back() != L'/')) search += L'\\';
  search = Extended(search + L'*');
  std::vector<FolderEntry> entries;
  WIN32_FIND_DATAW found;
  HANDLE handle = HookFailsCall(detail::Step::kList, path) ? INVALID_HANDLE_VALUE
                                                           : FindFirstFileW(search.c_str(), &found);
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
    } while (FindNextFileW(handle, &found));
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
  HANDLE handle =
      CreateFileW(WidePath(path).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                  OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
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
DWORD ReplaceByStepAside(const std::wstring& from, const std::wstring& to, std::string_view destination) {
  const DWORD attributes = GetFileAttributesW(to.c_str());
  // A read-only file is refused, as the rename over it was.
  if (attributes == INVALID_FILE_ATTRIBUTES ||
      (attributes & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY)) != 0) {
    return ERROR_ACCESS_DENIED;
  }
  DWORD error = ERROR_ACCESS_DENIED;
  // A name left by an earlier attempt is never taken over: it may hold the only old copy.
  for (int n = 1; n <= 9; ++n) {
    const std::wstring aside = Extended(to + L".replaced" + (n > 1 ? std::to_wstring(n) : L""));
    if (!MoveFileExW(to.c_str(), aside.c_str(), kRenameFlags)) {
      error = GetLastError();
      if (error == ERROR_ALREADY_EXISTS || error == ERROR_FILE_EXISTS) continue;
      // Another writer of the same file moved it meanwhile: its place is free for the next try.
      if (error == ERROR_FILE_NOT_FOUND) return ERROR_SHARING_VIOLATION;
      return error;
    }
    if (MoveFileExW(from.c_str(), to.c_str(), kRenameFlags)) {
      DeleteFileW(aside.c_str());  // pending until the holder lets go; a leftover only wastes room
      return ERROR_SUCCESS;
    }
    error = GetLastError();
    if (error == ERROR_ALREADY_EXISTS || error == ERROR_FILE_EXISTS) {
      // Another writer of the same file put its new one in place meanwhile: the old one is
      // replaced either way, and this writer tries again over the other's.
      DeleteFileW(aside.c_str());
      return ERROR_SHARING_VIOLATION;
    }
    if (!MoveFileExW(aside.c_str(), to.c_str(), kRenameFlags)) {
      FailWindows(
          "Cannot replace", destination, error,
          i18n::Arg(i18n::Tr("Files", "the old file could not get its name back and is now \"%1\": %2"),
                    {text::FromWide(Plain(aside)), WindowsErrorText(error)}));
    }
    return error;
  }
  return error;
}

}  // namespace

namespace {

// A virus scanner, an indexer or the HotSync manager may hold the old file for a moment: the
// replacement is tried for about two seconds before it gives up. A failed attempt leaves the old
// file as it was.
DWORD ReplaceNative(const std::wstring& from, const std::wstring& to, std::string_view destination) {
  constexpr int kAttempts = 20;
  constexpr DWORD kPauseMilliseconds = 100;
  for (int attempt = 1;; ++attempt) {
    if (MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | kRenameFlags)) return ERROR_SUCCESS;
    DWORD error = GetLastError();
    if (error == ERROR_ACCESS_DENIED) error = ReplaceByStepAside(from, to, destination);
    if (error == ERROR_SUCCESS || !IsBusy(error) || attempt == kAttempts) return error;
    Sleep(kPauseMilliseconds);
  }
}

}  // namespace

namespace {

// Attributes a new copy takes over from the file it stands in for. Read-only is not among them:
// a read-only file is refused before anything is written.
constexpr DWORD kCopiedAttributes = FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM |
                                    FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;

// What a new file gets when there is no file to take attributes from.
constexpr DWORD kNewFileAttributes = FILE_ATTRIBUTE_ARCHIVE;

std::optional<DWORD> AttributesOf(const std::wstring& native) {
  const DWORD attributes = GetFileAttributesW(native.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return std::nullopt;
  return attributes;
}

// The file a write or a replacement lands in: a symbolic link is followed to its target, so it
// stays a link and the file it names is renewed. A link whose target cannot be found is
// replaced itself.
std::wstring ReplacedPath(std::string_view destination) {
  std::wstring native = WidePath(destination);
  const auto attributes = AttributesOf(native);
  if (!attributes || (*attributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0) return native;
  HANDLE handle = CreateFileW(native.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                              nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return native;
  std::wstring target(MAX_PATH, L'\0');
  DWORD length = GetFinalPathNameByHandleW(handle, target.data(), static_cast<DWORD>(target.size()),
                                           FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
  if (length >= target.size()) {  // the size it needs, with its closing zero
    target.assign(length, L'\0');
    length = GetFinalPathNameByHandleW(handle, target.data(), static_cast<DWORD>(target.size()),
                                       FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
  }
  CloseHandle(handle);
  if (length == 0 || length >= target.size()) return native;
  target.resize(length);
  return Extended(Plain(std::move(target)));
}

std::wstring NativeParent(const std::wstring& native) {
  const auto sep = native.find_last_of(L"\\/");
  if (sep == std::wstring::npos) return L".";
  return native.substr(0, sep);
}

void RefuseUnwritable(const std::wstring& native, std::string_view destination) {
  const auto attributes = AttributesOf(native);
  if (attributes && (*attributes & FILE_ATTRIBUTE_READONLY) != 0 &&
      (*attributes & FILE_ATTRIBUTE_DIRECTORY) == 0)
    detail::FailReadOnly(destination);
}

// Runs one step: first the test's hand in it (its number taken as an errno), then the call; a
// failure raises the error of the step, with the system's own error of that call.
template <typename Call>
void Run(detail::Step step, std::string_view path, std::string_view action, Call call) {
  if (const int number = detail::HookedFailure(step, path); number != 0) Fail(action, path, number);
  if (!call()) FailWindows(action, path, GetLastError());
}

bool WriteAll(HANDLE handle, std::string_view bytes) {
  while (!bytes.empty()) {
    const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1U << 30));
    DWORD put = 0;
    if (!::WriteFile(handle, bytes.data(), chunk, &put, nullptr)) return false;
    if (put == 0) {
      SetLastError(ERROR_WRITE_FAULT);
      return false;
    }
    bytes.remove_prefix(put);
  }
  return true;
}

// Writes every piece `pieces` makes. One step however many pieces there are: the first piece
// that cannot be written fails it, with the error it met (the pieces that follow may be made
// meanwhile, and may change the last error).
bool WriteAllPieces(HANDLE handle, const PieceWriter& pieces) {
  DWORD failure = ERROR_SUCCESS;
  pieces([&](std::string_view piece) {
    if (failure == ERROR_SUCCESS && !WriteAll(handle, piece)) failure = GetLastError();
  });
  SetLastError(failure);
  return failure == ERROR_SUCCESS;
}

void Write(std::string_view path, const PieceWriter& pieces, bool durably, std::string_view likeFile) {
  const std::wstring native = WidePath(path);
  DWORD attributes = FILE_ATTRIBUTE_NORMAL;
  if (const auto model = likeFile.empty() ? std::nullopt : AttributesOf(WidePath(likeFile))) {
    attributes = (*model & kCopiedAttributes) != 0 ? (*model & kCopiedAttributes) : FILE_ATTRIBUTE_NORMAL;
  }
  HANDLE handle = INVALID_HANDLE_VALUE;
  Run(detail::Step::kCreate, path, "Cannot write", [&] {
    handle = CreateFileW(native.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_ALWAYS, attributes,
                         nullptr);
    return handle != INVALID_HANDLE_VALUE;
  });
  try {
    Run(detail::Step::kWrite, path, "Cannot write", [&] { return WriteAllPieces(handle, pieces); });
    if (durably)
      Run(detail::Step::kFlush, path, "Cannot write", [&] { return FlushFileBuffers(handle) != 0; });
  } catch (...) {
    CloseHandle(handle);
    throw;
  }
  Run(detail::Step::kClose, path, "Cannot write", [&] { return CloseHandle(handle) != 0; });
}

// FILETIME counts 100-nanosecond ticks from 1601-01-01; FileTime nanoseconds from 1970-01-01.
constexpr std::int64_t kTicksFrom1601To1970 = 116444736000000000LL;

FILETIME FileTimeOf(FileTime time) {
  const auto ticks = static_cast<std::uint64_t>(time / 100 + kTicksFrom1601To1970);
  return FILETIME{static_cast<DWORD>(ticks & 0xFFFFFFFFU), static_cast<DWORD>(ticks >> 32)};
}

// A temporary copy of a writer that was killed. A live writer holds its copy without sharing
// deletion while it writes, so the delete fails; between closing it and renaming it (Windows
// renames no file that is held that way) the copy is unprotected for a moment, so only a copy
// that nothing has written for a minute counts as abandoned.
bool LongUnwritten(const FILETIME& written) {
  constexpr std::uint64_t kMinuteIn100ns = 60ULL * 10'000'000ULL;
  FILETIME now;
  GetSystemTimeAsFileTime(&now);
  const auto ticks = [](const FILETIME& t) {
    return (static_cast<std::uint64_t>(t.dwHighDateTime) << 32) | t.dwLowDateTime;
  };
  return ticks(now) > ticks(written) + kMinuteIn100ns;
}

void ClearAbandonedCopies(const std::wstring& folder) {
  WIN32_FIND_DATAW found;
  HANDLE search = FindFirstFileW(Extended(folder + L"\\.linkstow-*.tmp").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return;
  do {
    const std::string name = FoundName(found);
    if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0 && detail::IsTemporaryName(name) &&
        LongUnwritten(found.ftLastWriteTime)) {
      DeleteFileW(Extended(folder + L"\\" + text::ToWide(name)).c_str());
    }
  } while (FindNextFileW(search, &found));
  FindClose(search);
}

DWORD ReplaceNative(const std::wstring& from, const std::wstring& to, std::string_view destination);

// A temporary copy beside the file it stands in for: hidden, created exclusively and held
// without sharing deletion while it is written, so a writer clearing abandoned copies never takes
// it. It is removed at the end unless it has taken the file's place.
class TemporaryCopy {
 public:
  TemporaryCopy(const std::wstring& folder, std::string_view destination, DWORD attributes,
                bool clearAbandoned)
      : destination_(destination), attributes_(attributes) {
    if (clearAbandoned) ClearAbandonedCopies(folder);
    for (int attempt = 0; handle_ == INVALID_HANDLE_VALUE; ++attempt) {
      path_ = Extended(folder + L"\\" + text::ToWide(detail::NewTemporaryName()));
      if (const int number = detail::HookedFailure(detail::Step::kCreate, destination); number != 0)
        Fail("Cannot write", destination, number);
      const std::string seen = text::FromWide(Plain(path_));
      detail::SeeCreate({seen, true, 0});
      handle_ = CreateFileW(path_.c_str(), GENERIC_WRITE | DELETE, FILE_SHARE_READ, nullptr, CREATE_NEW,
                            FILE_ATTRIBUTE_HIDDEN, nullptr);
      if (handle_ != INVALID_HANDLE_VALUE) break;
      const DWORD error = GetLastError();
      if ((error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS) && attempt < 100) continue;
      FailWindows("Cannot write", destination, error);
    }
    created_ = true;
  }

  ~TemporaryCopy() {
    if (handle_ != INVALID_HANDLE_VALUE) CloseHandle(handle_);
    if (created_ && !placed_) DeleteFileW(path_.c_str());
  }

  TemporaryCopy(const TemporaryCopy&) = delete;
  TemporaryCopy& operator=(const TemporaryCopy&) = delete;

  // Written, flushed, and given the attributes of the file it stands in for (no longer hidden)
  // before the handle lets go.
  void Write(std::string_view bytes) {
    Write([bytes](const PieceSink& put) { put(bytes); }, std::nullopt);
  }

  // Given the name `target`, which must be free: whatever stands there (another writer's file
  // of the same name) is never replaced, and the copy fails instead.
  void PlaceAsNew(const std::wstring& target) {
    if (const int number = detail::HookedFailure(detail::Step::kReplace, destination_); number != 0)
      Fail("Cannot write", destination_, number);
    if (!MoveFileExW(path_.c_str(), target.c_str(), MOVEFILE_WRITE_THROUGH))
      FailWindows("Cannot write", destination_, GetLastError());
    placed_ = true;
  }

  void Write(const PieceWriter& pieces, std::optional<FileTime> time) {
    Run(detail::Step::kWrite, destination_, "Cannot write", [&] { return WriteAllPieces(handle_, pieces); });
    Run(detail::Step::kFlush, destination_, "Cannot write", [&] { return FlushFileBuffers(handle_) != 0; });
    if (time) {
      const FILETIME written = FileTimeOf(*time);
      if (!SetFileTime(handle_, nullptr, nullptr, &written))
        FailWindows("Cannot set the modification time of", destination_, GetLastError());
    }
    FILE_BASIC_INFO basic{};
    basic.FileAttributes = attributes_;
    const bool shown = SetFileInformationByHandle(handle_, FileBasicInfo, &basic, sizeof basic) != 0;
    Run(detail::Step::kClose, destination_, "Cannot write", [&] {
      const BOOL closed = CloseHandle(handle_);
      handle_ = INVALID_HANDLE_VALUE;
      return closed != 0;
    });
    if (!shown) SetFileAttributesW(path_.c_str(), attributes_);
  }

 public:
  void Replace(const std::wstring& target) {
    if (const int number = detail::HookedFailure(detail::Step::kReplace, destination_); number != 0)
      Fail("Cannot replace", destination_, number);
    const DWORD error = ReplaceNative(path_, target, destination_);
    if (error == ERROR_SUCCESS) {
      placed_ = true;
      return;
    }
    FailWindows(
        "Cannot replace", destination_, error,
        IsBusy(error) ? "it is still unchanged; another program may hold it open" : "it is still unchanged");
  }

 private:
  std::string destination_;
  DWORD attributes_;
  std::wstring path_;
  HANDLE handle_ = INVALID_HANDLE_VALUE;
  bool created_ = false;
  bool placed_ = false;
};

DWORD AttributesFor(const std::wstring& target, std::string_view likeFile) {
  const auto model = likeFile.empty() ? AttributesOf(target) : AttributesOf(WidePath(likeFile));
  const DWORD attributes = model ? (*model & kCopiedAttributes) : kNewFileAttributes;
  return attributes != 0 ? attributes : FILE_ATTRIBUTE_NORMAL;
}

void WriteBeside(const std::wstring& target, std::string_view destination, std::string_view bytes,
                 DWORD attributes, bool clearAbandoned = true) {
  TemporaryCopy copy(NativeParent(target), destination, attributes, clearAbandoned);
  copy.Write(bytes);
  copy.Replace(target);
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
  const std::wstring target = ReplacedPath(path);
  RefuseUnwritable(target, path);
  WriteBeside(target, path, bytes, AttributesFor(target, likeFile), !known.abandonedCopiesCleared);
}

struct StagedFile::Copy {
  Copy(std::wstring replaced, std::string_view path, DWORD attributes)
      : target(std::move(replaced)), copy(NativeParent(target), path, attributes, true) {}
  std::wstring target;
  TemporaryCopy copy;
};

StagedFile::StagedFile(std::string_view path, std::string_view likeFile) {
  std::wstring target = ReplacedPath(path);
  RefuseUnwritable(target, path);
  const DWORD attributes = AttributesFor(target, likeFile);
  copy_ = std::make_unique<Copy>(std::move(target), path, attributes);
}

StagedFile::~StagedFile() = default;

void StagedFile::Write(const PieceWriter& pieces, std::optional<FileTime> time) {
  copy_->copy.Write(pieces, time);
}

void StagedFile::PutInPlace() { copy_->copy.Replace(copy_->target); }

WriteLock::~WriteLock() {
  if (handle_ != kNone) CloseHandle(reinterpret_cast<HANDLE>(handle_));
}

WriteLock::WriteLock(WriteLock&& other) noexcept : handle_(std::exchange(other.handle_, kNone)) {}

WriteLock& WriteLock::operator=(WriteLock&& other) noexcept {
  if (this != &other) {
    if (handle_ != kNone) CloseHandle(reinterpret_cast<HANDLE>(handle_));
    handle_ = std::exchange(other.handle_, kNone);
  }
  return *this;
}

namespace {

// The lock file of `target` (a native path): named after the whole path, without regard to letter
// case as Windows names files, in the "locks" folder of the user's cache folder.
std::wstring LockFileOf(const std::wstring& target, std::string_view path) {
  const DWORD size = GetFullPathNameW(target.c_str(), 0, nullptr, nullptr);
  std::wstring full(size, L'\0');
  const DWORD length = size == 0 ? 0 : GetFullPathNameW(target.c_str(), size, full.data(), nullptr);
  if (length == 0 || length >= size) FailWindows("Cannot lock", path, GetLastError());
  full = Plain(full.substr(0, length));
  // Lower case as the file system folds names, for every script, not only Windows-1252's.
  CharLowerBuffW(full.data(), static_cast<DWORD>(full.size()));
  const std::string folder = JoinPath(UserCacheFolder(), "locks");
  CreatePrivateFolder(folder);
  return WidePath(JoinPath(folder, PathMark(text::FromWide(full)) + ".lock"));
}

}  // namespace

// The lock file is held open without any sharing: while one writer holds it, every other open of
// it is refused, and it is let go however the holder ends.
WriteLock LockForWriting(std::string_view path, const LockWait& wait) {
  const std::wstring lockFile = LockFileOf(ReplacedPath(path), path);
  for (int attempts = 1;; ++attempts) {
    HANDLE handle = CreateFileW(lockFile.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle != INVALID_HANDLE_VALUE) return WriteLock(reinterpret_cast<std::intptr_t>(handle));
    const DWORD error = GetLastError();
    if (error != ERROR_SHARING_VIOLATION && error != ERROR_LOCK_VIOLATION)
      FailWindows("Cannot lock", path, error);
    if (!wait(attempts)) throw detail::BusyError(path);
  }
}

void ReplaceFile(std::string_view source, std::string_view destination) {
  const std::wstring from = WidePath(source);
  const std::wstring to = ReplacedPath(destination);
  RefuseUnwritable(to, destination);
  if (AttributesOf(to)) SetFileAttributesW(from.c_str(), AttributesFor(to, {}));
  if (const int number = detail::HookedFailure(detail::Step::kReplace, destination); number != 0)
    Fail("Cannot replace", destination, number);
  const DWORD error = ReplaceNative(from, to, destination);
  if (error == ERROR_SUCCESS) return;
  if (error == ERROR_NOT_SAME_DEVICE) {
    // The link leads to another volume: a copy beside the target takes its place instead.
    WriteBeside(to, destination, ReadFile(source), AttributesFor(to, {}));
    DeleteFileW(from.c_str());
    return;
  }
  const std::string hint = IsBusy(error)
                               ? "it is still unchanged; another program may hold it open, or it is read-only"
                               : "it is still unchanged";
  FailWindows("Cannot replace", destination, error, hint);
}

bool ExistsExactly(std::string_view path) {
  return GetFileAttributesW(WidePath(path).c_str()) != INVALID_FILE_ATTRIBUTES;
}

FileTime ModificationTime(std::string_view path) {
  WIN32_FILE_ATTRIBUTE_DATA data{};
  if (!GetFileAttributesExW(WidePath(ResolveExisting(path)).c_str(), GetFileExInfoStandard, &data))
    FailWindows("Cannot look at", path, GetLastError());
  const std::int64_t ticks = (static_cast<std::int64_t>(data.ftLastWriteTime.dwHighDateTime) << 32) |
                             data.ftLastWriteTime.dwLowDateTime;
  return (ticks - kTicksFrom1601To1970) * 100;
}

void SetModificationTime(std::string_view path, FileTime time) {
  const std::wstring native = WidePath(ResolveExisting(path));
  HANDLE handle = CreateFileW(native.c_str(), FILE_WRITE_ATTRIBUTES,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE)
    FailWindows("Cannot set the modification time of", path, GetLastError());
  const FILETIME written = FileTimeOf(time);
  const bool set = SetFileTime(handle, nullptr, nullptr, &written) != 0;
  const DWORD error = GetLastError();
  CloseHandle(handle);
  if (!set) FailWindows("Cannot set the modification time of", path, error);
}

void RemoveFile(std::string_view path) {
  if (HookFailsCall(detail::Step::kRemove, path) || !DeleteFileW(WidePath(path).c_str()))
    FailWindows("Cannot delete", path, GetLastError());
}

void CreateFolder(std::string_view path) {
  if (CreateDirectoryW(WidePath(path).c_str(), nullptr)) return;
  const DWORD error = GetLastError();
  if (error == ERROR_ALREADY_EXISTS && IsFolder(path)) return;
  FailWindows("Cannot create the folder", path, error);
}

// A folder under %LOCALAPPDATA% inherits that folder's access list, which admits the user alone.
void CreatePrivateFolder(std::string_view path) {
  const auto separator = path.find_last_of("\\/");
  if (separator != std::string_view::npos && separator > 2) {
    const std::string_view parent = path.substr(0, separator);
    if (!AttributesOf(WidePath(parent))) CreatePrivateFolder(parent);
  }
  CreateFolder(path);
}

void WriteNewPrivateFile(std::string_view path, std::string_view bytes, std::string_view likeFile) {
  WriteNewPrivateFileInPieces(
      path, [bytes](const PieceSink& put) { put(bytes); }, likeFile);
}

void WriteNewPrivateFileInPieces(std::string_view path, const PieceWriter& pieces,
                                 std::string_view /*likeFile*/) {
  const std::wstring native = WidePath(path);
  if (AttributesOf(native)) FailWindows("Cannot write", path, ERROR_FILE_EXISTS);
  // Written whole under a temporary name and only then given its own, so a writer killed
  // halfway leaves no file of that name cut short: the next write in the folder clears the copy.
  TemporaryCopy copy(NativeParent(native), path, FILE_ATTRIBUTE_NORMAL, /*clearAbandoned=*/true);
  copy.Write(pieces, std::nullopt);
  copy.PlaceAsNew(native);
}

void RemoveEmptyFolder(std::string_view path) {
  if (!RemoveDirectoryW(WidePath(path).c_str()))
    FailWindows("Cannot delete the folder", path, GetLastError());
}

std::string ReadFile(std::string_view path) {
  const std::wstring native = WidePath(ResolveExisting(path));
  std::FILE* file = detail::HookFails(detail::Step::kOpen, path) ? nullptr : _wfopen(native.c_str(), L"rb");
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
  const std::wstring native = WidePath(ResolveExisting(path));
  std::FILE* file = detail::HookFails(detail::Step::kOpen, path) ? nullptr : _wfopen(native.c_str(), L"rb");
  if (file == nullptr) Fail("Cannot open", path, errno);
  if (GetFileType(reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(file)))) != FILE_TYPE_DISK) {
    std::fclose(file);
    throw Error(Failure{
        .kind = FailureKind::FileSystem,
        .file = std::string(path),
        .reason = {ERROR_INVALID_FUNCTION, {}},
        .message = {i18n::Tr("Files", "Cannot read \"%1\": it is not a regular file"), {std::string(path)}}});
  }
  // Unbuffered: every piece goes straight from the system into the one buffer here.
  std::setvbuf(file, nullptr, _IONBF, 0);
  // A file read as far as the size it had when opened has ended: no read is spent learning so.
  LARGE_INTEGER size{};
  std::int64_t left = GetFileSizeEx(reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(file))), &size) != 0
                          ? size.QuadPart
                          : std::numeric_limits<std::int64_t>::max();
  char piece[kReadPieceSize];
  bool wanted = true;
  try {
    while (wanted) {
      const std::size_t got = std::fread(piece, 1, sizeof piece, file);
      if (got == 0) break;
      wanted = take(std::string_view(piece, got));
      left -= static_cast<std::int64_t>(got);
      if (left <= 0 && got < sizeof piece) break;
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

void ReadListedFileInPieces(std::string_view path, const std::function<bool(std::string_view piece)>& take) {
  ReadInPieces(path, take);
}

// Windows opens files by their paths only: the folder is not held.
HeldFolder::HeldFolder(std::string_view /*path*/) {}

HeldFolder::~HeldFolder() = default;

void HeldFolder::ReadListedFileInPieces(std::string_view /*name*/, std::string_view path,
                                        const std::function<bool(std::string_view piece)>& take) const {
  files::ReadListedFileInPieces(path, take);
}

}  // namespace linkstow::files

#endif
