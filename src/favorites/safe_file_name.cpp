// SPDX-License-Identifier: GPL-3.0-or-later
#include "favorites/safe_file_name.h"

#include <array>

#include "platform/paths.h"
#include "platform/text.h"

namespace linkstow {
namespace {

constexpr std::size_t kMaxFileNameBytes = 255;
constexpr std::string_view kShortcutExtension = ".url";
// A shortcut is written as a temporary copy beside it (files::WriteFileAtomically), whose name
// adds this to the shortcut's; that name must fit as well, or the longest titles never save.
constexpr std::string_view kTemporaryCopySuffix = ".new";

bool IsForbidden(char c) {
  const auto byte = static_cast<unsigned char>(c);
  if (byte < 0x20 || byte == 0x7F) return true;
  switch (c) {
    case '\\':
    case '/':
    case ':':
    case '*':
    case '?':
    case '"':
    case '<':
    case '>':
    case '|':
      return true;
    default:
      return false;
  }
}

bool IsDeviceName(std::string_view base) {
  static constexpr std::array<std::string_view, 4> kPlain = {"con", "prn", "aux", "nul"};
  const std::string lowered = text::ToLower(base);
  for (const auto name : kPlain) {
    if (lowered == name) return true;
  }
  return lowered.size() == 4 && (lowered.starts_with("com") || lowered.starts_with("lpt")) &&
         lowered[3] >= '1' && lowered[3] <= '9';
}

// The longest a name may be: with ".url" and the temporary copy's suffix it fits in 255 bytes.
constexpr std::size_t kMaxNameBytes =
    kMaxFileNameBytes - kShortcutExtension.size() - kTemporaryCopySuffix.size();
// A UTF-8 character is at most four bytes: a lead byte and up to three continuation bytes.
constexpr std::size_t kMaxContinuationBytes = 3;

bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Cuts a name that is too long at a character boundary, so the name stays valid UTF-8. Bytes
// that are no UTF-8 (a Linux file name in another encoding) are cut where the limit falls:
// stepping back over them could leave nothing of the name.
void CutToLimit(std::string& name) {
  if (name.size() <= kMaxNameBytes) return;
  std::size_t cut = kMaxNameBytes;
  while (cut > kMaxNameBytes - kMaxContinuationBytes && IsContinuationByte(name[cut])) --cut;
  if (IsContinuationByte(name[cut])) cut = kMaxNameBytes;
  name.resize(cut);
}

}  // namespace

std::string SafeFileName(std::string_view title) {
  std::string name;
  name.reserve(title.size());
  for (const char c : title) name += IsForbidden(c) ? kFileNameSubstitute : c;
  if (name.empty()) return std::string(1, kFileNameSubstitute);
  if (name.front() == '.') name.front() = kFileNameSubstitute;

  // Windows treats "CON.anything" as the device too, so the part before the first dot counts.
  const auto dot = name.find('.');
  if (IsDeviceName(std::string_view(name).substr(0, dot))) {
    name.insert(dot == std::string::npos ? name.size() : dot, 1, kFileNameSubstitute);
  }

  // Last, so nothing added above can take the name past the limit; the cut keeps the first
  // byte, which is neither a "." nor missing.
  CutToLimit(name);
  return name;
}

std::string ShortcutPathFor(std::string_view folder, std::string_view title) {
  return JoinPath(folder, SafeFileName(title) + std::string(kShortcutExtension));
}

Node* NodeOwningFile(const Node& folder, std::string_view path) {
  for (Node* child : folder.ChildNodes()) {
    if (text::EqualsIgnoreCase(child->Key(), path)) return child;
  }
  return nullptr;
}

}  // namespace linkstow
