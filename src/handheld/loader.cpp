// Stand-in until the database loader lands.
#include "handheld/loader.h"

namespace linkstow {

DatabasePaths ChooseDatabasePaths(const Workspace&) { return {}; }

void LoadHandheldBookmarks(Workspace& workspace, Seams&) {
  workspace.handheld.Clear();
  workspace.synchronizeEnabled = false;
  workspace.updateEnabled = false;
  workspace.StateChanged();
}

void Refresh(Workspace& workspace, Registry&, Seams& seams) { LoadHandheldBookmarks(workspace, seams); }

}  // namespace linkstow
