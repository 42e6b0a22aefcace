// SPDX-License-Identifier: GPL-3.0-or-later
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <vector>

#include "platform/error.h"
#include "platform/files.h"
#include "platform/registry.h"
#include "platform/settings_location.h"
#include "support/scoped_environment.h"
#include "support/temp_dir.h"

namespace linkstow {
namespace {

using test_support::ScopedEnvironment;

// In the optional fields std::nullopt means the source is absent, while "" means it is given but
// empty. The rows tell the two apart in the input and expect the same outcome: the next source
// decides.
struct LocationCase {
  const char* what;
  std::optional<std::string> commandLine;
  std::optional<std::string> variable;
  std::optional<std::string> xdgConfigHome;
  std::optional<std::string> home;
  std::string expected;
};

class SettingsLocation : public ::testing::TestWithParam<LocationCase> {};

TEST_P(SettingsLocation, FollowsCommandLineThenVariableThenConfigFolder) {
  const LocationCase& c = GetParam();
  ScopedEnvironment environment;
  // The variables are set for each row, absent ones included, so the expected path does not depend
  // on the environment the tests run in.
  environment.Set(kSettingsFileVariable, c.variable);
  environment.Set("XDG_CONFIG_HOME", c.xdgConfigHome);
  environment.Set("HOME", c.home);
  EXPECT_EQ(SettingsFilePath(c.commandLine), c.expected);
}

std::vector<LocationCase> LocationCases() {
  std::vector<LocationCase> cases = {
      {"CommandLineFirst", "/given/a.reg", "/env/b.reg", "/xdg", "/home/u", "/given/a.reg"},
      {"ThenTheVariable", std::nullopt, "/env/b.reg", "/xdg", "/home/u", "/env/b.reg"},
      {"EmptyCommandLineIsNone", "", "/env/b.reg", "/xdg", "/home/u", "/env/b.reg"},
  };
#ifndef _WIN32
  // A relative XDG_CONFIG_HOME is passed over like an empty one: "cfg" with HOME at /home/u gives
  // /home/u/.config/linkstow/registry.reg.
  const std::vector<LocationCase> configFolder = {
      {"ThenXdgConfigHome", std::nullopt, std::nullopt, "/xdg", "/home/u", "/xdg/linkstow/registry.reg"},
      {"EmptyVariableIsNone", std::nullopt, "", "/xdg", "/home/u", "/xdg/linkstow/registry.reg"},
      {"ThenHome", std::nullopt, std::nullopt, std::nullopt, "/home/u",
       "/home/u/.config/linkstow/registry.reg"},
      {"EmptyXdgMeansHome", std::nullopt, std::nullopt, "", "/home/u",
       "/home/u/.config/linkstow/registry.reg"},
      {"RelativeXdgIsIgnored", std::nullopt, std::nullopt, "cfg", "/home/u",
       "/home/u/.config/linkstow/registry.reg"},
  };
  cases.insert(cases.end(), configFolder.begin(), configFolder.end());
#endif
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Cases, SettingsLocation, ::testing::ValuesIn(LocationCases()),
                         [](const ::testing::TestParamInfo<LocationCase>& row) {
                           // GoogleTest builds the test's name from this text, so it must be
                           // unique among the rows and hold no spaces or punctuation.
                           return std::string(row.param.what);
                         });

// The store opened works on the file the path names; at the default place its folder is made
// on the first write, while a folder the user named must exist.
TEST(SettingsStore, OpensTheFileThePathNames) {
  test_support::TempDir dir;
  ScopedEnvironment environment;
  environment.Set(kSettingsFileVariable, std::nullopt);

  const std::string named = dir.Join("named.reg");
  auto store = OpenSettingsStore(named);
  ASSERT_TRUE(WriteRegValue(*store, RootKey::LocalMachine, kSettingsKey, 1, "LSW-HotsyncID", "Anna"));
  EXPECT_TRUE(files::PathExists(named, ""));

  // With no path given, the next open can reach "Anna" only through the variable, which now names
  // the file just written.
  environment.Set(kSettingsFileVariable, named);
  std::string output;
  EXPECT_TRUE(ReadRegValue(*OpenSettingsStore(std::nullopt), RootKey::LocalMachine, kSettingsKey,
                           "LSW-HotSyncID", output));
  EXPECT_EQ(output, "Anna");

  auto missingFolder = OpenSettingsStore(dir.Join("no/such/folder.reg"));
  EXPECT_THROW(WriteRegValue(*missingFolder, RootKey::LocalMachine, kSettingsKey, 1, "V", "x"), Error);

#ifndef _WIN32
  // The variable ranks above the configuration folder, so left set it would lead back to
  // named.reg.
  environment.Set(kSettingsFileVariable, std::nullopt);
  environment.Set("XDG_CONFIG_HOME", dir.Join("config"));
  auto atDefault = OpenSettingsStore(std::nullopt);
  // The read must come before the write, as the write creates the folder whose absence is checked
  // in between.
  EXPECT_FALSE(ReadRegValue(*atDefault, RootKey::LocalMachine, kSettingsKey, "V", output));
  EXPECT_FALSE(files::PathExists("", dir.Join("config")));  // reading creates nothing
  ASSERT_TRUE(WriteRegValue(*atDefault, RootKey::LocalMachine, kSettingsKey, 1, "V", "x"));
  EXPECT_TRUE(files::PathExists(dir.Join("config/linkstow/registry.reg"), ""));
#endif
}

}  // namespace
}  // namespace linkstow
