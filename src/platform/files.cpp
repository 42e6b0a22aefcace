// The file helpers every platform shares; the rest lies in files_posix.cpp and
// files_windows.cpp.
#include "platform/files.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/error.h"
#include "platform/files_failure.h"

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
