#include "app/startup.h"

namespace linkstow {

void RunStartUp(Workspace&, Registry&, Seams&, StartUpThrough) {}

}  // namespace linkstow
