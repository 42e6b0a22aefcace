// The file helpers every platform shares; the rest lies in files_posix.cpp and
// files_windows.cpp.
#include "platform/files.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/error.h"
#include "platform/files_failure.h"
#include "platform/text.h"

namespace linkstow::files {

namespace detail {

void Fail(std::string_view action, std::string_view path, int number) {
  throw Error(std::string(action) + " \"" + std::string(path) + "\": " + std::strerror(number), "FileSystem",
              number);
}

}  // namespace detail

namespace {

void Write(std::string_view path, std::string_view bytes, bool durably) {
  const std::string native = NativePath(path);
  std::FILE* file = std::fopen(native.c_str(), "wb");
  if (file == nullptr) detail::Fail("Cannot write", path, errno);
  bool ok = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  ok = std::fflush(file) == 0 && ok;
  if (ok && durably) ok = detail::FlushToDisk(file);
  const int number = errno;
  ok = std::fclose(file) == 0 && ok;
  if (!ok) detail::Fail("Cannot write", path, number != 0 ? number : EIO);
}

}  // namespace

void WriteFile(std::string_view path, std::string_view bytes) { Write(path, bytes, false); }

void WriteFileDurably(std::string_view path, std::string_view bytes) { Write(path, bytes, true); }

namespace {

// A name beside `path` that nothing uses yet, as long as ".new": a file of the user's that
// happens to be named so is never written over, and a name that fits with ".new" fits with it.
std::string FreeTemporaryName(std::string_view path) {
  std::string candidate = std::string(path) + ".new";
  for (int n = 1; n < 100 && ExistsExactly(candidate); ++n) {
    candidate = std::string(path) + ".n" + (n < 10 ? "0" : "") + std::to_string(n);
  }
  return candidate;
}

}  // namespace

void WriteFileAtomically(std::string_view path, std::string_view bytes) {
  const std::string temporary = FreeTemporaryName(path);
  WriteFileDurably(temporary, bytes);
  try {
    ReplaceFile(temporary, path);
  } catch (...) {
    std::remove(NativePath(temporary).c_str());
    throw;
  }
}

std::string AsOnDisk(std::string_view path) {
  return PathExists(path, "") ? ResolveExisting(path) : std::string(path);
}

std::optional<std::string> EntryNameOnDisk(std::string_view folder, std::string_view name) {
  std::vector<FolderEntry> entries;
  try {
    entries = ListFolder(folder);
  } catch (const Error&) {
    return std::nullopt;
  }
  std::optional<std::string> best;
  for (FolderEntry& entry : entries) {
    if (entry.name == name) return std::move(entry.name);
    if (text::EqualsIgnoreCase(entry.name, name) && (!best || entry.name < *best))
      best = std::move(entry.name);
  }
  return best;
}

}  // namespace linkstow::files
