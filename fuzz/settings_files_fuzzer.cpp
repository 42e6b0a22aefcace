// Fuzzes the two other files Linkstow reads from outside: the settings file in regedit's
// export format, and the HotSync user list. Neither parser may read outside its input or fail
// other than with an Error; a settings file that parses must serialize back to bytes that
// parse to the same values.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "hotsync/users_dat.h"
#include "platform/error.h"
#include "platform/reg_file.h"

namespace {

void CheckSettingsFile(std::string_view bytes) {
  using namespace linkstow;
  regfile::Document document;
  try {
    document = regfile::Parse(bytes, "fuzz.reg");
  } catch (const Error&) {
    return;  // a malformed file is refused with a message; that is all it may do
  }
  const std::string written = regfile::Serialize(document);
  // What was read and written once must read back and write again to the same bytes.
  const std::string again = regfile::Serialize(regfile::Parse(written, "fuzz.reg"));
  if (again != written) std::abort();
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
