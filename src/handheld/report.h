// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "handheld/pdb_format.h"
#include "platform/ui_seams.h"

namespace linkstow {

// The report of a database header, one line per field, each ended by CR LF.
std::string DatabaseInfoReport(const pdb::HeaderBytes& header);

// "Info": the message with the number 32, then the report of the header last read or written.
void ShowDatabaseInfo(const pdb::HeaderBytes& lastHeader, Seams& seams);

}  // namespace linkstow
