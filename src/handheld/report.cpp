// Stand-in until the information report lands.
#include "handheld/report.h"

namespace linkstow {

std::string DatabaseInfoReport(const std::array<std::uint8_t, 78>&) { return {}; }
void ShowDatabaseInfo(const Workspace&, Seams&) {}

}  // namespace linkstow
