#include "favorites/shortcut_file.h"

#include <algorithm>

#include "platform/error.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/text.h"

namespace linkstow {
namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kAddressLinePrefix = "URL";
// "URL=" is four characters; the address starts at the fifth whatever the fourth one is.
constexpr std::size_t kAddressStart = 4;

// The Internet shortcut as Internet Explorer reads it: a [Default] section that repeats the
// address as BASEURL, then the [InternetShortcut] section with the address itself.
std::string ShortcutBytes(std::string_view address) {
  std::string bytes;
  bytes.reserve(64 + 2 * address.size());
  bytes.append("[Default]").append(kLineEnd);
  bytes.append("BASEURL=").append(address).append(kLineEnd);
  bytes.append("[InternetShortcut]").append(kLineEnd);
  bytes.append("URL=").append(address).append(kLineEnd);
  return bytes;
}

// The first line that begins with "URL", lines ending at a carriage return (a line feed right
// after it belongs to that line end). A lone line feed is part of its line, as the text reader
// of Windows sees it.
std::string_view FirstAddressLine(std::string_view bytes) {
  std::size_t start = 0;
  while (start < bytes.size()) {
    const std::size_t cr = bytes.find('\r', start);
    const std::size_t end = cr == std::string_view::npos ? bytes.size() : cr;
    const std::string_view line = bytes.substr(start, end - start);
    if (line.starts_with(kAddressLinePrefix)) return line;
    if (cr == std::string_view::npos) break;
    start = cr + 1;
    if (start < bytes.size() && bytes[start] == '\n') ++start;
  }
  return {};
}

}  // namespace

std::string UnsafeAddressReason(std::string_view address) {
  if (address.find_first_of("\r\n") != std::string_view::npos) {
    return "its address holds a line break (a carriage return or a line feed), which would add lines of its "
           "own to the shortcut file";
  }
  if (address.find('\0') != std::string_view::npos) {
    return "its address holds a zero character, which a shortcut file cannot hold";
  }
  return {};
}

void WriteShortcut(std::string_view folderPath, std::string_view name, std::string_view address) {
  const std::string path = JoinPath(folderPath, std::string(name) + ".url");
  if (std::string reason = UnsafeAddressReason(address); !reason.empty()) {
    throw UnsafeShortcutAddress(path, std::move(reason));
  }
  // Converted before the file is touched, so an address the file cannot hold leaves any old
  // shortcut of that name as it was.
  const std::string bytes =
      ShortcutBytes(text::ToWindows1252OrThrow(address, "Cannot write \"" + path + "\": the address"));
  // Written beside the old file and renamed over it, so a failure halfway never leaves a
  // shortcut cut short. The failure is told in terms of the shortcut, not of the temporary file.
  try {
    files::WriteFileAtomically(path, bytes);
  } catch (const Error& e) {
    throw Error("Cannot write the shortcut \"" + path + "\" (" + e.what() + ")", e.Source(), e.Number());
  }
}

std::string ReadShortcutUrl(std::string_view filePath) {
  const std::string bytes = files::ReadFile(filePath);
  const std::string_view line = FirstAddressLine(bytes);
  if (line.size() <= kAddressStart) return {};
  const std::string_view address = line.substr(kAddressStart);
  // ASCII is the same in Windows-1252 and UTF-8, and nearly every address is ASCII.
  const bool ascii = std::all_of(address.begin(), address.end(),
                                 [](char c) { return static_cast<unsigned char>(c) < 0x80; });
  return ascii ? std::string(address) : text::FromWindows1252(address);
}

}  // namespace linkstow
