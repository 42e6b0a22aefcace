// Stand-in until Synchronize lands.
#include "sync/synchronize.h"

namespace linkstow {

void Synchronize(Workspace&, Seams&) {}

}  // namespace linkstow
