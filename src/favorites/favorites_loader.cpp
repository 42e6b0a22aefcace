// Stand-in until the Favorites loader lands.
#include "favorites/favorites_loader.h"

namespace linkstow {

void RegisterFolderFiles(Tree&, std::string_view) {}

}  // namespace linkstow
