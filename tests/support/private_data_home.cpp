// SPDX-License-Identifier: GPL-3.0-or-later
// Every test process keeps the program's data (the database history) and its cache (companion
// files, lock files) in a folder of its own, removed when the process ends, so no test writes
// into the folders of whoever runs it, and the console companions a test starts inherit the same
// folder.

#include <gtest/gtest.h>

#include <memory>

#include "support/scoped_environment.h"
#include "support/temp_dir.h"

namespace linkstow::test_support {
namespace {

class PrivateDataHome final : public ::testing::Environment {
 public:
  void SetUp() override {
    folder_ = std::make_unique<TempDir>();
    environment_ = std::make_unique<ScopedEnvironment>();
    environment_->Set("XDG_DATA_HOME", folder_->Path());
    environment_->Set("XDG_CACHE_HOME", folder_->Join("cache"));
  }
  void TearDown() override {
    environment_.reset();
    folder_.reset();
  }

 private:
  std::unique_ptr<TempDir> folder_;
  std::unique_ptr<ScopedEnvironment> environment_;
};

// gtest owns what it is given.
[[maybe_unused]] ::testing::Environment* const kRegistered =
    ::testing::AddGlobalTestEnvironment(new PrivateDataHome);  // NOLINT(cppcoreguidelines-owning-memory)

}  // namespace
}  // namespace linkstow::test_support
