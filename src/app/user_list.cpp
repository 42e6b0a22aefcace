// Stand-in until the user list lands.
#include "app/user_list.h"

namespace linkstow {

void LoadHotSyncUsers(Registry&, std::string_view, UserList& users) {
  users.Add("");
  users.Select(0);
}

}  // namespace linkstow
