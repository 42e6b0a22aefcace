// Stand-in until the database writer lands.
#include "handheld/writer.h"

namespace linkstow {

int WriteHandheldBookmarks(Workspace&, Seams&) { return 0; }

}  // namespace linkstow
