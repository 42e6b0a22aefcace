// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the places.sqlite of a Firefox that runs and writes beside the read: the private copy
// is one state of the database, is taken again when Firefox moved its log under it, and never
// stays behind in the temporary folder, whatever way the read ends.

#include "exchange/firefox_places.h"

#ifdef LINKSTOW_FIREFOX_BOOKMARKS

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "exchange/collection_outline.h"
#include "exchange/places_copy.h"
#include "exchange/places_fixture.h"
#include "platform/files.h"
#include "support/error_of.h"
#include "support/scoped_environment.h"
#include "support/temp_dir.h"

namespace linkstow::exchange {
namespace {

using test_support::CollectionOutline;
using test_support::ErrorOf;
using test_support::PlacesFixture;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using Writer = PlacesFixture::Writer;

class PlacesCopyTest : public ::testing::Test {
 protected:
  PlacesCopyTest() { environment.Set("TMPDIR", temporary); }
  ~PlacesCopyTest() override { SetPlacesCopyHookForTesting({}); }

  // The copies left in the temporary folder, and anything else found there.
  [[nodiscard]] std::vector<std::string> Left() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(temporary))
      names.push_back(entry.path().filename().string());
    return names;
  }

  // The ways the copies of the next reads are taken, in order.
  void RecordWays() {
    SetPlacesCopyHookForTesting([this](PlacesCopyWay way) { ways.push_back(way); });
  }

  test_support::TempDir dir;
  std::string profile = dir.MakeFolder("abcd1234.default-release");
  std::string places = profile + "/places.sqlite";
  std::string temporary = dir.MakeFolder("tmp");
  test_support::ScopedEnvironment environment;
  std::vector<PlacesCopyWay> ways;
};

// A running Firefox keeps the file locked for itself and its latest changes in the log. The
// read changes not a byte of either, and sees what only the log holds yet.
TEST_F(PlacesCopyTest, ARunningFirefoxIsNotDisturbedAndItsLatestBookmarksAreSeen) {
  PlacesFixture db(places, Writer::FirefoxRunning);
  db.Link(PlacesFixture::kToolbar, "Only in the log", "https://fresh.example/");
  ASSERT_TRUE(std::filesystem::exists(places + "-wal"));
  const std::string databaseBefore = files::ReadFile(places);
  const std::string logBefore = files::ReadFile(places + "-wal");
  RecordWays();

  EXPECT_EQ(CollectionOutline(ReadFirefoxBookmarks(profile).bookmarks),
            "[Bookmarks Toolbar]\n  Only in the log <https://fresh.example/>\n");
  EXPECT_THAT(ways, ElementsAre(PlacesCopyWay::Files));  // no SQLite connection gets in
  EXPECT_EQ(files::ReadFile(places), databaseBefore);
  EXPECT_EQ(files::ReadFile(places + "-wal"), logBefore);
  EXPECT_NO_THROW(db.Link(PlacesFixture::kToolbar, "Afterwards", "https://after.example/"));
  EXPECT_TRUE(Left().empty());
}

// A writer that lets others read beside it is read through SQLite's backup, which sees the log
// too and writes neither file.
TEST_F(PlacesCopyTest, AWriterThatSharesTheFileIsReadThroughABackup) {
  PlacesFixture db(places, Writer::Shared);
  db.Link(PlacesFixture::kMenu, "Only in the log", "https://fresh.example/");
  const std::string databaseBefore = files::ReadFile(places);
  const std::string logBefore = files::ReadFile(places + "-wal");
  RecordWays();

  EXPECT_EQ(CollectionOutline(ReadFirefoxBookmarks(profile).bookmarks),
            "[Bookmarks Menu]\n  Only in the log <https://fresh.example/>\n");
  EXPECT_THAT(ways, ElementsAre(PlacesCopyWay::Backup));
  EXPECT_EQ(files::ReadFile(places), databaseBefore);
  EXPECT_EQ(files::ReadFile(places + "-wal"), logBefore);
  EXPECT_TRUE(Left().empty());
}

// Firefox checkpoints after the database was copied and before its log is: the log's pages are
// in the database now and the log is empty, so the pair copied is none that ever was. The copy
// is taken again and the read sees both bookmarks.
TEST_F(PlacesCopyTest, ALogTruncatedBetweenTheDatabaseAndTheLogIsCopiedAgain) {
  PlacesFixture db(places, Writer::FirefoxRunning);
  db.Link(PlacesFixture::kToolbar, "Before", "https://before.example/");
  int copies = 0;
  SetPlacesCopyHookForTesting([&](PlacesCopyWay way) {
    ASSERT_EQ(way, PlacesCopyWay::Files);
    if (++copies > 1) return;
    db.Link(PlacesFixture::kToolbar, "During", "https://during.example/");
    db.CheckpointAndTruncate();
  });

  EXPECT_EQ(CollectionOutline(ReadFirefoxBookmarks(profile).bookmarks),
            "[Bookmarks Toolbar]\n  Before <https://before.example/>\n  During <https://during.example/>\n");
  EXPECT_EQ(copies, 2);
  EXPECT_EQ(std::filesystem::file_size(places + "-wal"), 0U);
  EXPECT_TRUE(Left().empty());
}

// A writer that adds bookmarks and truncates its log all the while: every read succeeds, sees
// a state the writer had (as many links as it had made by then, at least as many as the read
// before), and leaves no copy behind.
class PlacesCopyBesideAWriter : public PlacesCopyTest, public ::testing::WithParamInterface<Writer> {};

TEST_P(PlacesCopyBesideAWriter, EveryReadSucceedsWhileTheWriterTruncatesItsLog) {
  PlacesFixture db(places, GetParam());
  db.Link(PlacesFixture::kMenu, "Link 0", "https://0.example/");
  std::atomic<bool> stop = false;
  std::atomic<int> written = 1;
  std::thread writer([&] {
    for (int n = 1; !stop; ++n) {
      db.Link(PlacesFixture::kMenu, "Link " + std::to_string(n),
              "https://" + std::to_string(n) + ".example/");
      written = n + 1;
      if (n % 3 == 0) db.CheckpointAndTruncate();
      std::this_thread::sleep_for(std::chrono::microseconds(300));
    }
  });
  std::size_t seen = 0;
  for (int read = 0; read < 5; ++read) {
    SCOPED_TRACE(read);
    try {
      const int before = written;
      const std::size_t links = ReadFirefoxBookmarks(profile).bookmarks.LinkCount();
      EXPECT_GE(links, seen);
      EXPECT_GE(links, static_cast<std::size_t>(before));
      EXPECT_LE(links, static_cast<std::size_t>(written.load()));
      seen = links;
    } catch (const Error& e) {
      ADD_FAILURE() << e.what();
    }
  }
  stop = true;
  writer.join();
  EXPECT_TRUE(Left().empty());
}

INSTANTIATE_TEST_SUITE_P(Writers, PlacesCopyBesideAWriter,
                         ::testing::Values(Writer::FirefoxRunning, Writer::Shared),
                         [](const ::testing::TestParamInfo<Writer>& param) {
                           return std::string(param.param == Writer::FirefoxRunning ? "FirefoxRunning"
                                                                                    : "Shared");
                         });

// However the read fails, the copy of the history goes with it.
TEST_F(PlacesCopyTest, NoCopyStaysBehindAFailedRead) {
  files::WriteFile(places, std::string(8192, '\x5A'));
  EXPECT_THAT(ErrorOf([&] { (void)ReadFirefoxBookmarks(profile); }), HasSubstr("not a database"));
  std::filesystem::remove(places);

  { PlacesFixture(places).Run("DELETE FROM moz_bookmarks WHERE parent = 0"); }
  EXPECT_THAT(ErrorOf([&] { (void)ReadFirefoxBookmarks(profile); }), HasSubstr("no bookmark root"));

  // The copy fails on its way, once with each way of copying.
  {
    PlacesFixture running(places + ".running", Writer::FirefoxRunning);
    for (const std::string& file : {places, places + ".running"}) {
      SetPlacesCopyHookForTesting([](PlacesCopyWay) { throw Error("The disk is full."); });
      EXPECT_EQ(ErrorOf([&] { (void)ReadFirefoxBookmarks(file); }), "The disk is full.");
    }
  }
  EXPECT_TRUE(Left().empty());
}

// Ctrl+C or a termination in the middle of the copy: the copy is removed, and the program is
// stopped by the signal as it would have been without the read.
struct StopCase {
  const char* name;
  int signal;
  Writer writer;
};

void PrintTo(const StopCase& stop, std::ostream* out) { *out << stop.name; }

class PlacesCopyStopped : public PlacesCopyTest, public ::testing::WithParamInterface<StopCase> {};

TEST_P(PlacesCopyStopped, TheCopyIsRemovedAndTheProgramStops) {
  const StopCase& stop = GetParam();
  PlacesFixture db(places, stop.writer);
  db.Link(PlacesFixture::kMenu, "Private", "https://private.example/");
  EXPECT_EXIT(
      {
        SetPlacesCopyHookForTesting([&](PlacesCopyWay) {
          // The copy is there when the signal comes.
          bool there = false;
          for (const auto& entry : std::filesystem::directory_iterator(temporary))
            there = there || std::filesystem::exists(entry.path() / "places.sqlite");
          if (there) ::raise(stop.signal);
        });
        (void)ReadFirefoxBookmarks(profile);
      },
      ::testing::KilledBySignal(stop.signal), "");
  EXPECT_TRUE(Left().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Signals, PlacesCopyStopped,
    ::testing::Values(StopCase{"CtrlCDuringABackup", SIGINT, Writer::Done},
                      StopCase{"CtrlCDuringACopyOfTheFiles", SIGINT, Writer::FirefoxRunning},
                      StopCase{"TerminatedDuringACopyOfTheFiles", SIGTERM, Writer::FirefoxRunning}),
    [](const ::testing::TestParamInfo<StopCase>& param) { return std::string(param.param.name); });

// Copy folders that earlier reads left behind (a kill no handler sees, a version of this
// program that left them) go at the next read; a folder that may be another read's of now
// stays, as does anything else in the temporary folder.
TEST_F(PlacesCopyTest, CopiesThatEarlierReadsLeftBehindAreRemoved) {
  { PlacesFixture db(places); }
  const std::string stale = dir.WriteFile("tmp/linkstow-places-a1B2c3/places.sqlite", "a history");
  const std::string fresh = dir.WriteFile("tmp/linkstow-places-d4E5f6/places.sqlite", "another");
  const std::string other = dir.MakeFolder("tmp/linkstow-places-notours");
  const auto yesterday = std::filesystem::file_time_type::clock::now() - std::chrono::hours(25);
  std::filesystem::last_write_time(std::filesystem::path(stale).parent_path(), yesterday);
  std::filesystem::last_write_time(other, yesterday);

  (void)ReadFirefoxBookmarks(profile);
  std::vector<std::string> left = Left();
  std::sort(left.begin(), left.end());
  EXPECT_THAT(left, ElementsAre("linkstow-places-d4E5f6", "linkstow-places-notours"));
}

// The signals are the program's own again once no copy exists.
TEST_F(PlacesCopyTest, TheProgramsOwnSignalActionsComeBackAfterTheRead) {
  { PlacesFixture db(places); }
  struct sigaction before {};
  ASSERT_EQ(::sigaction(SIGINT, nullptr, &before), 0);
  bool handledDuringTheCopy = false;
  SetPlacesCopyHookForTesting([&](PlacesCopyWay) {
    struct sigaction during {};
    ::sigaction(SIGINT, nullptr, &during);
    handledDuringTheCopy = during.sa_handler != before.sa_handler;
  });
  (void)ReadFirefoxBookmarks(profile);
  struct sigaction after {};
  ASSERT_EQ(::sigaction(SIGINT, nullptr, &after), 0);
  EXPECT_TRUE(handledDuringTheCopy);
  EXPECT_EQ(after.sa_handler, before.sa_handler);
}

}  // namespace
}  // namespace linkstow::exchange

#endif  // LINKSTOW_FIREFOX_BOOKMARKS
