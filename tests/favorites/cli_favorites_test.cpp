// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the built linkstow-cli's favorites and shortcut-url commands on Favorites folders made
// in a fresh temporary folder.

#include <gtest/gtest.h>

#include <string>

#include "support/run_cli.h"
#include "support/temp_dir.h"

namespace linkstow {
namespace {

using test_support::CliResult;
using test_support::Quote;

class CliFavorites : public ::testing::Test {
 protected:
  void SetUp() override {
#ifdef _WIN32
    GTEST_SKIP() << "the console test runs the companion as a POSIX process";
#endif
    favorites = dir.MakeFolder("Favorites");
  }

  CliResult Run(const std::string& arguments) const { return test_support::RunCompanion(dir, arguments); }

  test_support::TempDir dir;
  std::string favorites;
};

TEST_F(CliFavorites, PrintsTheComputerTreeAsNestedJson) {
  dir.WriteFile("Favorites/Sub/b.url", "URL=http://b/\r\n");
  dir.WriteFile("Favorites/a.url", "URL=http://a/?q=\"x\"\\y\r\n");
  const CliResult result = Run("favorites " + Quote(favorites + "/"));
  ASSERT_EQ(result.exitCode, 0) << result.err;
  const std::string& f = favorites;
  EXPECT_EQ(result.out,
            "{\"key\":\"" + f + "\",\"text\":\"Favorites\",\"image\":1,\"tag\":\"\",\"children\":[" +
                "{\"key\":\"" + f + "/a.url\",\"text\":\"a\",\"image\":3," +
                "\"tag\":\"http://a/?q=\\\"x\\\"\\\\y\",\"children\":[]}," + "{\"key\":\"" + f +
                "/Sub\",\"text\":\"Sub\",\"image\":1,\"tag\":\"\",\"children\":[" + "{\"key\":\"" + f +
                "/Sub/b.url\",\"text\":\"b\",\"image\":3,\"tag\":\"http://b/\"," + "\"children\":[]}]}]}\n");
}

TEST_F(CliFavorites, ShowsNamesThatAreNotUtf8WithTheReplacementCharacter) {
  dir.WriteFile("Favorites/caf\xE9.url", "URL=http://caf\xE9/\r\n");
  const CliResult result = Run("favorites " + Quote(favorites));
  ASSERT_EQ(result.exitCode, 0) << result.err;
  EXPECT_NE(result.out.find("\"text\":\"caf\xEF\xBF\xBD\""), std::string::npos) << result.out;
  EXPECT_NE(result.out.find("\"tag\":\"http://café/\""), std::string::npos) << result.out;
}

TEST_F(CliFavorites, NamesAFolderThatCannotBeListed) {
  const std::string missing = dir.Join("NoFavorites");
  const CliResult result = Run("favorites " + Quote(missing));
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_NE(result.err.find(missing), std::string::npos) << result.err;
  EXPECT_EQ(result.out, "");
}

TEST_F(CliFavorites, ShortcutUrlPrintsTheAddress) {
  const std::string file = dir.WriteFile("Favorites/News.url", "[InternetShortcut]\r\nURL=http://news/\r\n");
  const CliResult result = Run("shortcut-url " + Quote(file));
  EXPECT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(result.out, "http://news/\n");

  const CliResult missing = Run("shortcut-url " + Quote(dir.Join("Gone.url")));
  EXPECT_EQ(missing.exitCode, 1);
  EXPECT_NE(missing.err.find(dir.Join("Gone.url")), std::string::npos) << missing.err;
}

}  // namespace
}  // namespace linkstow
