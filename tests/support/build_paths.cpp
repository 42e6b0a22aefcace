// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/build_paths.h"

namespace linkstow::test_support {

// The path is fixed at compile time, not looked up at run time.
const char* CliPath() { return LINKSTOW_CLI_PATH; }

const char* TestDataFolder() { return TEST_DATA_DIR; }

}  // namespace linkstow::test_support
