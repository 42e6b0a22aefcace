// Stand-in until the settings store lands: every read finds nothing, every write fails.
#include "platform/registry.h"

namespace linkstow {

bool ReadRegValue(Registry&, RootKey, std::string_view, std::string_view, std::string&) { return false; }
bool WriteRegValue(Registry&, RootKey, std::string_view, int, std::string_view, std::string_view) { return false; }
bool GetKeyValue(Registry&, RootKey, std::string_view, std::string_view, std::string& output) {
  output.clear();
  return false;
}

}  // namespace linkstow
