#include "hotsync/hotsync_folder.h"

#include <gtest/gtest.h>

#include "platform/paths.h"
#include "platform/text.h"
#include "support/temp_dir.h"

namespace linkstow {
namespace {

// Windows spells a path as it is asked for; elsewhere the names on disk are looked up.
void ExpectSamePath(const std::string& actual, const std::string& expected) {
#ifdef _WIN32
  EXPECT_TRUE(text::EqualsIgnoreCase(actual, expected)) << actual << " vs " << expected;
#else
  EXPECT_EQ(actual, expected);
#endif
}

// The folders on the way are found in any letter case also when the database is not there, so
// the paths name the Backup folder the user has, and the companion lies beside the database.
TEST(HotSyncFolderPaths, StartFromTheFoldersAsSpelledOnDisk) {
  test_support::TempDir dir;
  const std::string backup = dir.MakeFolder("Palm/JANE DOE/backup");
  const HotSyncFolder folder(dir.Join("Palm"));

  DatabasePaths paths = folder.PathsFor("Jane Doe");
  ExpectSamePath(paths.database, JoinPath(backup, "Blazer_Bookmarks.PDB"));
  ExpectSamePath(paths.companion, JoinPath(backup, "Blazer_Bookmarks2.PDB"));

  dir.WriteFile("Palm/JANE DOE/backup/BOOKMARKS.pdb", "x");
  paths = folder.PathsFor("Jane Doe");
  ExpectSamePath(paths.database, JoinPath(backup, "BOOKMARKS.pdb"));
  ExpectSamePath(paths.companion, JoinPath(backup, "Bookmarks2.PDB"));
}

}  // namespace
}  // namespace linkstow
