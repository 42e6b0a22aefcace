// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes the two other files Linkstow reads from outside: the settings file in regedit's
// export format, and the HotSync user list. Neither parser may read outside its input or fail
// other than with an Error; a settings file that parses must serialize back to its own bytes,
// and with a value added, to bytes that parse to the same values.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "hotsync/users_dat.h"
#include "platform/error.h"
#include "platform/reg_file.h"

namespace {

using ValueList = std::vector<std::tuple<std::string, std::uint32_t, std::string>>;

ValueList Values(const linkstow::regfile::Document& document) {
  ValueList values;
  for (const auto& section : document.sections) {
    for (const auto& entry : section.entries) {
      if (entry.value) values.emplace_back(entry.value->name, entry.value->type, entry.value->data);
    }
  }
  return values;
}

void CheckSettingsFile(std::string_view bytes) {
  using namespace linkstow;
  using regfile::Document;
  Document document;
  try {
    document = regfile::Parse(bytes, "fuzz.reg");
  } catch (const Error&) {
    return;  // a malformed file is refused with a message; that is all it may do
  }
  const std::string written = regfile::Serialize(document);
  // An unchanged file is written back byte for byte (an empty one gets its header).
  if (!document.rawHeader.empty() && written != bytes) std::abort();
  // A value set anew keeps the file readable, every other value as it was.
  Document changed = document;
  if (!changed.sections.empty()) {
    changed.sections.back().entries.push_back(
        regfile::Entry{0, {}, regfile::Value{"LSW-HotsyncID", 1, std::string("Jane\0", 5), {}}, {}});
    const std::string rewritten = regfile::Serialize(changed);  // an ASCII line fits every file
    if (Values(regfile::Parse(rewritten, "fuzz.reg")) != Values(changed)) std::abort();
  }
}

void CheckUserList(std::string_view bytes) {
  try {
    const auto users = linkstow::ParseHotSyncUsers(bytes, "users.dat");
    if (users.empty()) std::abort();  // the first record's entry is always there
  } catch (const linkstow::Error&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  // The first byte picks the parser, so one corpus serves both.
  const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
  if (data[0] % 2 == 0) {
    CheckSettingsFile(bytes);
  } else {
    CheckUserList(bytes);
  }
  return 0;
}
