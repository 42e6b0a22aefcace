// linkstow-cli settings and users, run as their own processes on a made-up profile.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/paths.h"
#include "support/run_cli.h"
#include "support/temp_dir.h"

namespace linkstow {
namespace {

using test_support::Quote;
using test_support::RunCompanion;

// users.dat with the class header and the users Ann, Bob and Bob.
std::string UsersDat() {
  std::string bytes(
      "\x03\x00\xff\xff\x01\x00\x09\x00"
      "CUserData",
      17);
  const auto record = [](const std::string& name) {
    return std::string(4, '\0') + '\0' + static_cast<char>(name.size()) + name;
  };
  return bytes + record("Ann") + "\x01\x80" + record("Bob") + "\x01\x80" + record("Bob");
}

class CliSettings : public ::testing::Test {
 protected:
  void SetUp() override {
#ifdef _WIN32
    GTEST_SKIP() << "the console test runs the companion as a POSIX process";
#endif
    dir.WriteFile("Palm/users.dat", UsersDat());
    registry = dir.WriteFile(
        "registry.reg",
        "REGEDIT4\n\n"
        "[HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders]\n"
        "\"Favorites\"=\"" +
            dir.Join("Fav") +
            "\"\n\n"
            "[HKEY_CURRENT_USER\\Software\\CLASSES\\prcFile\\Shell\\open\\command]\n"
            "@=\"\\\"" +
            dir.Join("Palm") + kPathSeparator +
            "Instapp.exe\\\" \\\"%1\\\"\"\n\n"
            "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Quellby\\LSW\\1.0]\n"
            "\"LSW-HotSyncID\"=\"Bob\"\n\"LSW-DBPATH\"=\"/x/Bookmarks.pdb\"\n");
  }

  test_support::TempDir dir;
  std::string registry;
};

TEST_F(CliSettings, SettingsAreWhatStartUpFinds) {
  const auto result = RunCompanion(dir, "settings --registry " + Quote(registry));
  ASSERT_EQ(result.exitCode, 0) << result.err;
  const auto json = nlohmann::json::parse(result.out);
  EXPECT_EQ(json["FavoritesPath"], dir.Join("Fav"));
  EXPECT_EQ(json["PalmDesktopFolder"], dir.Join("Palm"));
  EXPECT_EQ(json["DatabasePath"], "/x/Bookmarks.pdb");
  EXPECT_EQ(json["HotSyncUser"], "Bob");
}

TEST_F(CliSettings, UsersListsEveryEntryWithTheLastMatchSelected) {
  for (const std::string& args :
       {"users --registry " + Quote(registry),
        "users --registry " + Quote(registry) + " " + Quote(dir.Join("Palm/users.dat"))}) {
    const auto result = RunCompanion(dir, args);
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const auto json = nlohmann::json::parse(result.out);
    EXPECT_EQ(json["entries"], (std::vector<std::string>{"Ann", "Bob", "Bob"}));
    EXPECT_EQ(json["selected"], 2);
  }
}

TEST_F(CliSettings, FailuresAndUsageErrorsHaveTheirExitCodes) {
  const auto missing =
      RunCompanion(dir, "users --registry " + Quote(registry) + " " + Quote(dir.Join("none.dat")));
  EXPECT_EQ(missing.exitCode, 1);
  EXPECT_NE(missing.err.find(dir.Join("none.dat")), std::string::npos) << missing.err;
  EXPECT_EQ(missing.out, "");

  const std::string broken = dir.WriteFile("broken.reg", "REGEDIT4\n\nthis is no line of a settings file\n");
  const auto malformed = RunCompanion(dir, "settings --registry " + Quote(broken));
  EXPECT_EQ(malformed.exitCode, 1);
  EXPECT_NE(malformed.err.find("broken.reg"), std::string::npos) << malformed.err;
  EXPECT_NE(malformed.err.find('3'), std::string::npos) << "names the line: " << malformed.err;

  EXPECT_EQ(RunCompanion(dir, "settings --no-such-option").exitCode, 2);
  EXPECT_EQ(RunCompanion(dir, "").exitCode, 2);
  const auto help = RunCompanion(dir, "--help");
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_NE(help.out.find("favorites"), std::string::npos);
  const auto version = RunCompanion(dir, "--version");
  EXPECT_EQ(version.exitCode, 0);
  EXPECT_EQ(version.out, "linkstow-cli 1.3\n");
}

}  // namespace
}  // namespace linkstow
