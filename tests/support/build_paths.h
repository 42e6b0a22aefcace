// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Where the tests find what the build made and what they read: named in one file alone, so that
// the compiler cache finds every other test file the same wherever the source tree lies (a fresh
// clone in another folder compiles to the same objects).

namespace linkstow::test_support {

// The built console companion.
const char* CliPath();
// tests/data: the scripts and sample files the tests read.
const char* TestDataFolder();

}  // namespace linkstow::test_support
