// Stand-in until the shortcut files land.
#include "favorites/shortcut_file.h"

namespace linkstow {

void WriteShortcut(std::string_view, std::string_view, std::string_view) {}
std::string ReadShortcutUrl(std::string_view) { return {}; }

}  // namespace linkstow
