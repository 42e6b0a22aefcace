#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/ui_seams.h"
#include "trees/workspace.h"

namespace linkstow {

// The report of a database header, one line per field, each ended by CR LF.
std::string DatabaseInfoReport(const std::array<std::uint8_t, 78>& header);

// "Info": the message with the number 32, then the report of the header last read or written.
void ShowDatabaseInfo(const Workspace& workspace, Seams& seams);

}  // namespace linkstow
