// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the built linkstow-cli's favorites and shortcut-url commands on Favorites folders made
// in a fresh temporary folder.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/run_cli.h"
#include "support/temp_dir.h"

namespace linkstow {
namespace {

using test_support::CliResult;
using test_support::Quote;

// Runs the program as a separate process and checks its exit code, standard output and standard
// error. Before each test the fixture makes an empty Favorites folder in a temporary one; the
// tests fill it, pass quoted paths on the command line and compare the output as exact text or as
// parsed JSON. Failures are expected to give exit code 1 and name the path on standard error.
class CliFavorites : public ::testing::Test {
 protected:
  void SetUp() override {
#ifdef _WIN32
    // Skipping in SetUp also keeps the test body from running, so no test sees the empty favorites
    // path.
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
  // The slash at the end must not show up in the keys, which are expected to begin with the path
  // without it.
  const CliResult result = Run("favorites " + Quote(favorites + "/"));
  ASSERT_EQ(result.exitCode, 0) << result.err;
  const std::string& f = favorites;
  // The text is compared whole, so the order of the members, the missing spaces and the final line
  // break count too. In the tag, quotes and the backslash are escaped: "x"\y is written as
  // \"x\"\\y.
  EXPECT_EQ(result.out,
            "{\"key\":\"" + f + "\",\"text\":\"Favorites\",\"image\":1,\"tag\":\"\",\"children\":[" +
                "{\"key\":\"" + f + "/a.url\",\"text\":\"a\",\"image\":3," +
                "\"tag\":\"http://a/?q=\\\"x\\\"\\\\y\",\"children\":[]}," + "{\"key\":\"" + f +
                "/Sub\",\"text\":\"Sub\",\"image\":1,\"tag\":\"\",\"children\":[" + "{\"key\":\"" + f +
                "/Sub/b.url\",\"text\":\"b\",\"image\":3,\"tag\":\"http://b/\"," + "\"children\":[]}]}]}\n");
}

TEST_F(CliFavorites, ShowsNamesThatAreNotUtf8WithTheReplacementCharacter) {
  // The lone byte E9 is not valid UTF-8. In the file's name it is shown as U+FFFD, while in the
  // address it is read as Windows-1252 and comes out as é.
  dir.WriteFile("Favorites/caf\xE9.url", "URL=http://caf\xE9/\r\n");
  const CliResult result = Run("favorites " + Quote(favorites));
  ASSERT_EQ(result.exitCode, 0) << result.err;
  EXPECT_NE(result.out.find("\"text\":\"caf\xEF\xBF\xBD\""), std::string::npos) << result.out;
  EXPECT_NE(result.out.find("\"tag\":\"http://café/\""), std::string::npos) << result.out;
}

// Each key is written as its folder's followed by the rest, which must read as the whole key
// written at once: after folders whose names need escaping, are in other scripts, or are not
// UTF-8 at all (whose children are then shown with U+FFFD as well).
TEST_F(CliFavorites, WritesEveryKeyAsTheJsonLibraryWritesIt) {
  // The first folder is the parent of the others. The third name ends in D0 and the fourth begins
  // with 9D: side by side they would form one letter, but the slash between them leaves both
  // invalid.
  const std::vector<std::string> folders = {
      "Caf\xC3\xA9 \xD0\x9D\xD0\xBE\xD0\xB2\xD0\xBE\xD1\x81\xD1\x82\xD0\xB8",
      "Caf\xC3\xA9 \xD0\x9D\xD0\xBE\xD0\xB2\xD0\xBE\xD1\x81\xD1\x82\xD0\xB8/Tax \"2026\" a\\b\tc",
      "Caf\xC3\xA9 \xD0\x9D\xD0\xBE\xD0\xB2\xD0\xBE\xD1\x81\xD1\x82\xD0\xB8/\xE5\xA4\xA9\xE6\xB0\x97 \xD0",
      "Caf\xC3\xA9 \xD0\x9D\xD0\xBE\xD0\xB2\xD0\xBE\xD1\x81\xD1\x82\xD0\xB8/\xE5\xA4\xA9\xE6\xB0\x97 \xD0/"
      "\x9D\xD0\xBE plain",
  };
  for (const std::string& folder : folders) {
    dir.WriteFile("Favorites/" + folder + "/link with a long name.url", "URL=http://x/\r\n");
    dir.WriteFile("Favorites/" + folder + "/\xD0\x96\xE2\x80\x9C\x7F.url", "URL=http://y/\r\n");
  }
  const CliResult result = Run("favorites " + Quote(favorites));
  ASSERT_EQ(result.exitCode, 0) << result.err;
  // A stack of nodes still to visit, in place of recursion. The pointers stay valid because the
  // parsed listing is not changed.
  std::vector<const nlohmann::json*> pending = {};
  const nlohmann::json listing = nlohmann::json::parse(result.out);
  pending.push_back(&listing);
  std::size_t keys = 0;
  while (!pending.empty()) {
    const nlohmann::json& node = *pending.back();
    pending.pop_back();
    const std::string key = node.at("key");
    // Parsing undid the escapes, so writing the key anew gives the library's own spelling to look
    // for in the raw output. Any U+FFFD in it is valid UTF-8 by now, so dump does not throw.
    const std::string written = nlohmann::json(key).dump();
    EXPECT_NE(result.out.find("{\"key\":" + written + ","), std::string::npos) << written;
    ++keys;
    for (const nlohmann::json& child : node.at("children")) pending.push_back(&child);
  }
  // One for Favorites, then three for each of the four folders, the folder and its two links: 13
  // in all.
  EXPECT_EQ(keys, 1 + folders.size() * 3);
  // The folder whose name is not UTF-8 and everything below it, with U+FFFD in its place.
  const std::string shown = favorites + "/" + folders[2] + "/link with a long name.url";
  // By default dump throws on bytes that are not UTF-8; the replace handler writes U+FFFD for
  // them, as the program is expected to.
  EXPECT_NE(
      result.out.find(nlohmann::json(shown).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)),
      std::string::npos);
}

TEST_F(CliFavorites, NamesAFolderThatCannotBeListed) {
  const std::string missing = dir.Join("NoFavorites");
  const CliResult result = Run("favorites " + Quote(missing));
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_NE(result.err.find(missing), std::string::npos) << result.err;
  // Nothing may reach standard output before the failure, so that a reader does not get half a
  // listing.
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
