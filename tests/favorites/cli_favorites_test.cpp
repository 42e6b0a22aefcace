// Runs the built linkstow-cli's favorites and shortcut-url commands on Favorites folders made
// in a fresh temporary folder.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/files.h"
#include "support/temp_dir.h"

#ifndef _WIN32
#include <sys/wait.h>
#endif

namespace linkstow {
namespace {

struct RunResult {
  int exitCode = -1;
  std::string out;
  std::string err;
};

class CliFavorites : public ::testing::Test {
 protected:
  void SetUp() override {
#ifdef _WIN32
    GTEST_SKIP() << "the console test runs the companion as a POSIX process";
#endif
    favorites = dir.MakeFolder("Favorites");
  }

  // The test's own paths hold no single quote, so quoting them for the shell is safe.
  RunResult Run(const std::string& arguments) const {
    const std::string out = dir.Join("stdout.txt");
    const std::string err = dir.Join("stderr.txt");
    const std::string command = "'" + std::string(LINKSTOW_CLI_PATH) + "' " + arguments + " >'" + out +
                                "' 2>'" + err + "' </dev/null";
    RunResult result;
    const int status = std::system(command.c_str());
#ifndef _WIN32
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
#else
    result.exitCode = status;
#endif
    result.out = files::ReadFile(out);
    result.err = files::ReadFile(err);
    return result;
  }

  test_support::TempDir dir;
  std::string favorites;
};

TEST_F(CliFavorites, PrintsTheComputerTreeAsNestedJson) {
  dir.WriteFile("Favorites/Sub/b.url", "URL=http://b/\r\n");
  dir.WriteFile("Favorites/a.url", "URL=http://a/?q=\"x\"\\y\r\n");
  const RunResult result = Run("favorites '" + favorites + "/'");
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
  const RunResult result = Run("favorites '" + favorites + "'");
  ASSERT_EQ(result.exitCode, 0) << result.err;
  EXPECT_NE(result.out.find("\"text\":\"caf\xEF\xBF\xBD\""), std::string::npos) << result.out;
  EXPECT_NE(result.out.find("\"tag\":\"http://café/\""), std::string::npos) << result.out;
}

TEST_F(CliFavorites, NamesAFolderThatCannotBeListed) {
  const std::string missing = dir.Join("NoFavorites");
  const RunResult result = Run("favorites '" + missing + "'");
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_NE(result.err.find(missing), std::string::npos) << result.err;
  EXPECT_EQ(result.out, "");
}

TEST_F(CliFavorites, ShortcutUrlPrintsTheAddress) {
  const std::string file = dir.WriteFile("Favorites/News.url", "[InternetShortcut]\r\nURL=http://news/\r\n");
  const RunResult result = Run("shortcut-url '" + file + "'");
  EXPECT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(result.out, "http://news/\n");

  const RunResult missing = Run("shortcut-url '" + dir.Join("Gone.url") + "'");
  EXPECT_EQ(missing.exitCode, 1);
  EXPECT_NE(missing.err.find(dir.Join("Gone.url")), std::string::npos) << missing.err;
}

}  // namespace
}  // namespace linkstow
