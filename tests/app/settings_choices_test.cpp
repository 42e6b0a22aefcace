// SPDX-License-Identifier: GPL-3.0-or-later
// What the Settings window fills in, offers, checks, stores and reloads.

#include "app/settings_choices.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/commands.h"
#include "app/startup.h"
#include "handheld/database_fixtures.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/registry_file_store.h"
#include "support/fake_seams.h"
#include "support/scoped_environment.h"
#include "support/temp_dir.h"
#include "support/users_dat.h"

namespace linkstow {
namespace {

using ::testing::ElementsAre;

// GoogleTest builds this fixture anew for each test, so the settings file, the window state and
// the recorded messages start fresh and no test depends on another having run.
class SettingsChoices : public ::testing::Test {
 protected:
  // Points the cache folder into the temporary folder and registers a Favorites folder there. A
  // form that names no Favorites folder leads to this registered one, which is why most forms
  // below can leave that field out.
  SettingsChoices() {
    env.Set("XDG_CACHE_HOME", dir.Join("cache"));
    WriteRegValue(registry, RootKey::CurrentUser,
                  "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders", kRegSz,
                  "Favorites", dir.MakeFolder("Favorites"));
  }

  // Reads the raw value past ReadSettingsForm, so a test sees what was written and not a default
  // filled in while reading. A value that was not stored leaves the text as it was initialised,
  // empty.
  std::string Stored(const char* value) {
    std::string text;
    ReadRegValue(registry, RootKey::LocalMachine, kSettingsKey, value, text);
    return text;
  }
  // A pilot-xfer folder holding the bookmark database among others.
  std::string PilotFolder(const std::string& relative) {
    // The second file is a decoy: the bookmark database has to be found by its name among other
    // .pdb files. The folder is returned as a full path and is not put into the settings; that is
    // left to the test.
    dir.WriteFile(relative + "/Blazer_Bookmarks.pdb", test_support::SampleDatabase());
    dir.WriteFile(relative + "/AddressDB.pdb", "not bookmarks");
    return dir.Join(relative);
  }

  // The order of these members matters: the registry and the places are initialised from the
  // temporary folder, so it must be declared before them. Being first, it is also destroyed last,
  // after the objects that use paths inside it.
  test_support::TempDir dir;
  test_support::ScopedEnvironment env;
  RegistryFileStore registry{dir.Join("registry.reg")};
  // The home folder searched for backups lies inside the temporary folder, so a detected backup
  // there is one the test has made.
  DetectionPlaces places{dir.MakeFolder("home"), "", ""};
  MainWindowState state;
  test_support::FakeSeams fakes;
};

TEST_F(SettingsChoices, TheFormIsStoredAndReadBackLeavingTheOtherValuesAlone) {
  // Two values in the same key that are not fields of the form. They must neither make the form
  // read back as filled in nor be lost when it is stored.
  WriteRegValue(registry, RootKey::LocalMachine, kSettingsKey, kRegSz, "LSW-HotsyncID", "Jane");
  WriteRegValue(registry, RootKey::LocalMachine, kSettingsKey, kRegSz, "LSW-SupportURL",
                "https://x.example/");
  EXPECT_EQ(ReadSettingsForm(registry), SettingsForm{});

  // The fields are, in order: Favorites folder, layout, backup folder, database file and port.
  // "x.pdb" is not created, because storing does not check the paths; CheckSettingsForm does that.
  const SettingsForm form{dir.MakeFolder("Fav"), BackupKind::Folder, dir.MakeFolder("pilot"),
                          dir.Join("x.pdb"), "net:any"};
  StoreSettingsForm(registry, form);
  EXPECT_EQ(ReadSettingsForm(registry), form);
  EXPECT_EQ(Stored("LSW-BackupLayout"), "folder");
  EXPECT_EQ(Stored("LSW-BackupFolder"), form.backupFolder);
  EXPECT_EQ(Stored("LSW-PilotPort"), "net:any");
  EXPECT_EQ(Stored("LSW-Favorites"), form.favorites);
  EXPECT_EQ(Stored("LSW-DBPATH"), form.databaseFile);
  EXPECT_EQ(Stored("LSW-HotsyncID"), "Jane");
  EXPECT_EQ(Stored("LSW-SupportURL"), "https://x.example/");
  // What another program reads: the settings file itself holds the values.
  RegistryFileStore again{dir.Join("registry.reg")};
  EXPECT_EQ(ReadSettingsForm(again), form);

  // No layout: start-up finds one again, and a folder left in the field is not kept.
  StoreSettingsForm(registry, {"", BackupKind::None, dir.Join("pilot"), "", ""});
  // Storing replaces the form's earlier values and does not merge with them: the Favorites folder,
  // database file and port stored above are gone too, or this would not equal an empty form.
  EXPECT_EQ(ReadSettingsForm(registry), SettingsForm{});
  EXPECT_EQ(Stored("LSW-HotsyncID"), "Jane");
}

// Unset, the number follows the default and storing the form leaves it unset; a number chosen is
// stored and in effect after the reload; one that is no number shows the default and is put
// right when the form is stored.
TEST_F(SettingsChoices, TheVersionsKeptAreStoredWhenChangedAndTakeEffectOnReload) {
  EXPECT_EQ(ReadSettingsForm(registry).historyVersions, kDefaultHistoryVersions);
  // Writes back just what was read. The value must stay unset, so that an installation which never
  // chose a number goes on following the default.
  StoreSettingsForm(registry, ReadSettingsForm(registry));
  EXPECT_EQ(Stored(kHistoryVersionsValue), "");

  SettingsForm off;
  // Zero is a number that was chosen, not a sign for "unset": it has to come back as 0 from the
  // registry, from the form and in the running state, and not turn into the default.
  off.historyVersions = 0;
  ASSERT_TRUE(ApplySettings(state, registry, fakes.seams, off, places));
  EXPECT_EQ(ReadHistoryVersions(registry), 0);
  EXPECT_EQ(ReadSettingsForm(registry).historyVersions, 0);
  EXPECT_EQ(state.history.versions, 0);
  SettingsForm five;
  five.historyVersions = 5;
  ASSERT_TRUE(ApplySettings(state, registry, fakes.seams, five, places));
  EXPECT_EQ(state.history.versions, 5);

  // Written straight to the registry, since the form holds a number and could not carry such a
  // text.
  WriteRegValue(registry, RootKey::LocalMachine, kSettingsKey, kRegSz, kHistoryVersionsValue, "many");
  const SettingsForm read = ReadSettingsForm(registry);
  EXPECT_EQ(read.historyVersions, kDefaultHistoryVersions);
  StoreSettingsForm(registry, read);
  EXPECT_EQ(ReadHistoryVersions(registry), kDefaultHistoryVersions);

  SettingsForm negative;
  // The limit lies between 0, which was applied above, and -1, which is refused with a message.
  negative.historyVersions = -1;
  EXPECT_EQ(CheckSettingsForm(negative), "The number of versions to keep cannot be less than 0.");
}

// Handed to a window, the reload stops after the bookmark folders: the Favorites folder is read
// apart, from any thread, and the steps after it run in `show`. The trees then hold what a reload
// at once leaves, and a failure of those steps still disables the buttons.
TEST_F(SettingsChoices, AReloadHandedToAWindowReadsTheFavoritesApartThenGoesOn) {
  dir.WriteFile("Favorites/Work/a.url", "[InternetShortcut]\r\nURL=http://a.example/\r\n");
  const std::string pilot = PilotFolder("pilot");
  // Stored without ApplySettings, which would itself reload; the reload under test is the one
  // started below.
  StoreSettingsForm(registry, {"", BackupKind::Folder, pilot, "", ""});
  std::function<void(PassProgress&)> read;
  std::function<void()> show;
  // The handler only keeps the two functions, so the test can run them one at a time and look at
  // the state in between. They are moved into variables that outlive the call, since they run
  // after ReloadFromSettings has returned.
  ReloadFromSettings(state, registry, fakes.seams, places,
                     [&](std::function<void(PassProgress&)> r, std::function<void()> s) {
                       read = std::move(r);
                       show = std::move(s);
                     });
  // Calling an empty std::function throws, so both are checked before use.
  ASSERT_TRUE(read && show);
  // The Favorites path is already settled when the handler is called, before the folder has been
  // read.
  const std::string favorites = state.session.favoritesPath;
  // The half-way state a window shows while it waits: one computer node, no handheld nodes and
  // Synchronize off, so no pass can start on trees that are not complete.
  EXPECT_EQ(state.session.computer.Count(), 1);
  EXPECT_EQ(state.session.handheld.Count(), 0);
  EXPECT_FALSE(state.synchronizeEnabled);
  read(NoPassProgress());
  EXPECT_EQ(state.session.computer.Count(), 1);  // read apart: the session's tree is as it was
  // Only now does what was read reach the session, followed by the handheld tree and the buttons.
  show();
  EXPECT_EQ(state.session.computer.At(JoinPath(JoinPath(favorites, "Work"), "a.url")).Address(),
            "http://a.example/");
  // The test makes no such folder; the node comes from the reload itself, so it shows that the
  // steps after the reading have run as well.
  EXPECT_TRUE(state.session.computer.Contains(JoinPath(favorites, "Bookmarks")));
  EXPECT_GT(state.session.handheld.Count(), 0);
  EXPECT_TRUE(state.synchronizeEnabled);

  // The same as a reload at once leaves it, node for node.
  MainWindowState atOnce;
  // Without a handler the same call does all steps before it returns. It runs on a state of its
  // own, so that the two results can be compared.
  ReloadFromSettings(atOnce, registry, fakes.seams, places);
  ASSERT_EQ(atOnce.session.computer.Count(), state.session.computer.Count());
  // Nodes are numbered from 1 up to and including Count(). Comparing them by number also checks
  // their order, and the expanded flag checks how the tree is opened.
  for (int i = 1; i <= state.session.computer.Count(); ++i) {
    EXPECT_EQ(atOnce.session.computer.At(i).Key(), state.session.computer.At(i).Key());
    EXPECT_EQ(atOnce.session.computer.At(i).Expanded(), state.session.computer.At(i).Expanded());
  }

  // A database that cannot be read after the walk: said by `show`, the buttons disabled.
  dir.WriteFile("pilot/Blazer_Bookmarks.pdb", "damaged");
  ReloadFromSettings(state, registry, fakes.seams, places,
                     [&](std::function<void(PassProgress&)> r, std::function<void()> s) {
                       // This handler runs both functions at once. Reading the Favorites still
                       // succeeds, as it does not touch the damaged database; the failure comes
                       // out of the second function and is caught here, so it does not pass
                       // through ReloadFromSettings. Synchronize was enabled before, so finding it
                       // off afterwards shows that the failure switched it off.
                       r(NoPassProgress());
                       EXPECT_ANY_THROW(s());
                     });
  EXPECT_FALSE(state.synchronizeEnabled);
  EXPECT_FALSE(state.updateEnabled);
}

// The database does not say its character set: the window shows its first titles as each set
// reads them, and the set chosen is stored and read in by the reload.
TEST_F(SettingsChoices, TheHandheldsCharacterSetShowsTheTitlesAndTakesEffectOnReload) {
  // Three characters of two bytes each in Shift-JIS: 93 FA, 96 7B and 8C EA. The same six bytes
  // are also readable as Windows-1252, which is why the choice has to be made by looking at the
  // titles.
  const std::string sjis = "\x93\xFA\x96\x7B\x8C\xEA";  // 日本語
  const std::string pilot = dir.MakeFolder("pilot");
  dir.WriteFile("pilot/Blazer_Bookmarks.pdb",
                test_support::SampleDatabase({test_support::Bookmark(0, sjis, "http://jp/"),
                                              test_support::Bookmark(1, "News", "http://news/")}));
  SettingsForm form{"", BackupKind::Folder, pilot, "", ""};
  // The last argument is an upper limit: 4 are asked for and the database has two, so two come
  // back. With 1 below, only the first does.
  EXPECT_THAT(FirstTitlesAsRead(form, registry, places, text::CodePage::ShiftJis, 4),
              ElementsAre("\u65E5\u672C\u8A9E", "News"));
  // Read as Windows-1252 each byte is a character of its own, so three characters become six: 93
  // gives a left quotation mark, FA an accented u, 96 a dash, 7B a brace, 8C the OE ligature and
  // EA an accented e.
  EXPECT_THAT(FirstTitlesAsRead(form, registry, places, text::CodePage::Windows1252, 1),
              ElementsAre("\u201C\u00FA\u2013{\u0152\u00EA"));
  EXPECT_EQ(CodePagePreviewText({"\u65E5\u672C\u8A9E", "News"}),
            "The first titles read so: \"\u65E5\u672C\u8A9E\", \"News\"");
  // A database file chosen by hand that is missing gives no titles, although the backup folder
  // still holds a readable database: there is no falling back to it. The field is cleared
  // afterwards because the form is used again below.
  form.databaseFile = dir.Join("none.pdb");
  EXPECT_THAT(FirstTitlesAsRead(form, registry, places, text::CodePage::ShiftJis, 4), ElementsAre());
  form.databaseFile.clear();

  EXPECT_EQ(ReadSettingsForm(registry).codePage, text::CodePage::Windows1252);
  StoreSettingsForm(registry, form);
  EXPECT_EQ(Stored(kHandheldCodePageValue), "");  // the default is not written
  form.codePage = text::CodePage::ShiftJis;
  ASSERT_TRUE(ApplySettings(state, registry, fakes.seams, form, places));
  // The set is stored as its code page number in text form, 932 for Shift-JIS.
  EXPECT_EQ(Stored(kHandheldCodePageValue), "932");
  EXPECT_EQ(ReadSettingsForm(registry).codePage, text::CodePage::ShiftJis);
  EXPECT_EQ(state.session.handheldCodePage, text::CodePage::ShiftJis);
  // The titles in the tree are converted while the database is loaded, so a new character set
  // shows only after a reload; ApplySettings has done one here.
  EXPECT_EQ(state.session.handheld.Find("key0")->Text(), "\u65E5\u672C\u8A9E");

  // A value that names no set is said once, and Windows-1252 is read.
  WriteRegValue(registry, RootKey::LocalMachine, kSettingsKey, kRegSz, kHandheldCodePageValue, "ebcdic");
  // Emptied so that the count below covers this reload alone.
  fakes.messages.shown.clear();
  ReloadFromSettings(state, registry, fakes.seams, places);
  EXPECT_EQ(state.session.handheldCodePage, text::CodePage::Windows1252);
  // A bad value is reported with the text that was found and does not stop the reload, which goes
  // on with the default set.
  ASSERT_EQ(fakes.messages.shown.size(), 1U);
  EXPECT_NE(fakes.messages.shown[0].text.find("\"ebcdic\""), std::string::npos);
  EXPECT_EQ(ReadSettingsForm(registry).codePage, text::CodePage::Windows1252);
}

// Follows a backup from detection through its caption into the form, and then shows how the list
// changes once settings are stored.
TEST_F(SettingsChoices, ADetectedBackupIsOfferedWithWhetherItHoldsADatabaseAndChoosingItTakesItsPlace) {
  dir.WriteFile("home/.jpilot/backup/Bookmarks.pdb", test_support::SampleDatabase());
  const std::string jpilot = dir.Join("home/.jpilot");
  const std::vector<BackupCandidate> offered = OfferedBackups(registry, places);
  // Nothing is stored yet, so the one entry is the J-Pilot folder found below the home folder.
  ASSERT_EQ(offered.size(), 1U);
  EXPECT_EQ(CandidateCaption(offered[0], places.home),
            "J-Pilot in " + JoinPath("~", ".jpilot") + ", with a bookmark database");

  // All that a candidate may replace is filled in beforehand. The layout and folder change and the
  // port stays. The database file is cleared, because a file chosen by hand goes before the backup
  // and would hide the one just picked.
  const SettingsForm before{"", BackupKind::Folder, dir.Join("old"), dir.Join("hand.pdb"), "net:any"};
  const SettingsForm chosen = WithCandidate(before, offered[0]);
  EXPECT_EQ(chosen, (SettingsForm{"", BackupKind::JPilot, jpilot, "", "net:any"}));
  EXPECT_EQ(DatabaseFoundText(chosen, registry, places),
            "Bookmark database found: " + JoinPath(JoinPath(jpilot, "backup"), "Bookmarks.pdb"));

  // The current settings come first, in use now; one without a database says so.
  StoreSettingsForm(registry, {"", BackupKind::Folder, dir.MakeFolder("empty pilot"), "", ""});
  // The stored folder is listed although it holds no database, and the detected one moves to
  // second place.
  const std::vector<BackupCandidate> now = OfferedBackups(registry, places);
  ASSERT_EQ(now.size(), 2U);
  EXPECT_EQ(CandidateCaption(now[0], places.home), "Backup folder (pilot-xfer) in " +
                                                       dir.Join("empty pilot") +
                                                       ", without a bookmark database, in use now");
  EXPECT_EQ(now[1].choice.kind, BackupKind::JPilot);
}

// Each entry of "Backups found" is one line: the kind, the place (the home folder as "~"), whether
// a bookmark database is there, and whether the settings use it now.
TEST(BackupCaptions, SayTheKindThePlaceAndWhetherADatabaseIsThere) {
  const std::string home = JoinPath("", "home") + kPathSeparator + "jane";  // "/home/jane"
  // Builds a path below the home folder. The home folder is captured by reference, so the lambda
  // must not outlive it.
  const auto in = [&home](const char* rest) { return home + kPathSeparator + rest; };
  struct Case {
    BackupCandidate candidate;
    std::string caption;
  };
  // The last case starts with the same letters as the home folder but lies beside it:
  // "/home/janeie/Palm" is not in "/home/jane". Shortening to "~" must therefore match up to a
  // separator, not just a prefix. The percent signs in another case must come out as they are, and
  // the origin decides between "under Wine" and "in use now".
  const std::vector<Case> cases = {
      {{{BackupKind::JPilot, in(".jpilot"), ""}, kOriginJPilot, true, in(".jpilot/Bookmarks.pdb")},
       "J-Pilot in ~" + std::string(1, kPathSeparator) + ".jpilot, with a bookmark database"},
      {{{BackupKind::HotSync, in("Palm"), ""}, kOriginHome, false, ""},
       "HotSync folder in ~" + std::string(1, kPathSeparator) + "Palm, without a bookmark database"},
      {{{BackupKind::HotSync, in(".wine/drive_c/Program Files/Palm"), ""}, kOriginWine, true, "x"},
       "HotSync folder under Wine in ~" + std::string(1, kPathSeparator) +
           ".wine/drive_c/Program Files/Palm, with a bookmark database"},
      {{{BackupKind::Folder, "/srv/palm %2 %1", ""}, kOriginSettings, false, ""},
       "Backup folder (pilot-xfer) in /srv/palm %2 %1, without a bookmark database, in use now"},
      {{{BackupKind::HotSync, home + "ie/Palm", ""}, kOriginSettings, true, "x"},  // not inside the home
       "HotSync folder in " + home + "ie/Palm, with a bookmark database, in use now"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.caption);
    EXPECT_EQ(CandidateCaption(c.candidate, home), c.caption);
    // A line break inside a caption would spoil a list that gives one line to each entry.
    EXPECT_EQ(CandidateCaption(c.candidate, home).find('\n'), std::string::npos);
  }
}

// Browse to a HotSync user's folder or to that user's Backup folder for the HotSync folder: the
// HotSync folder above it is taken, with that user, never .../Backup/Backup/....
TEST_F(SettingsChoices, AUsersBackupFolderLeadsToItsHotSyncFolderAndThatUser) {
  const std::string palm = dir.MakeFolder("home/Palm");
  // The users file names two users, Jane Doe and one called "Backup". The second makes the folder
  // name ambiguous: it can be a user's folder or the Backup folder inside one.
  dir.WriteFile(
      "home/Palm/users.dat",
      test_support::UsersDat().ClassHeader("CUser").Record("Jane Doe").Marker().Record("Backup").Bytes());
  dir.WriteFile("home/Palm/Jane Doe/Backup/Bookmarks.PDB", test_support::SampleDatabase());
  dir.MakeFolder("home/Palm/backup/Backup");
  // A folder named Backup with no users file above it, so there is no HotSync folder to climb to
  // and the choice has to stay as it is.
  dir.MakeFolder("home/Other/Backup");
  struct Case {
    std::string chosen;
    BackupKind layout;
    std::string folder;  // the backup folder taken
    std::string user;
  };
  // The second case differs in upper and lower case and ends in a separator, yet gives the user as
  // the users file spells it. For "home/Palm/backup" the parent is already the HotSync folder, so
  // the name is taken as the user; one level deeper leads to the same user. The layout matters
  // too: the first and last cases choose the same folder, but only the HotSync layout climbs.
  const std::vector<Case> cases = {
      {dir.Join("home/Palm/Jane Doe/Backup"), BackupKind::HotSync, palm, "Jane Doe"},
      {dir.Join("home/Palm/jane doe/BACKUP") + kPathSeparator, BackupKind::HotSync, palm, "Jane Doe"},
      {dir.Join("home/Palm/Jane Doe"), BackupKind::HotSync, palm, "Jane Doe"},
      {dir.Join("home/Palm/backup"), BackupKind::HotSync, palm, "Backup"},  // a user named "Backup"
      {dir.Join("home/Palm/backup/Backup"), BackupKind::HotSync, palm, "Backup"},
      {palm, BackupKind::HotSync, palm, ""},
      {dir.Join("home/Other/Backup"), BackupKind::HotSync, dir.Join("home/Other/Backup"), ""},
      // A pilot-xfer folder is taken as it is: a user's Backup folder is one.
      {dir.Join("home/Palm/Jane Doe/Backup"), BackupKind::Folder, dir.Join("home/Palm/Jane Doe/Backup"), ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.chosen);
    SettingsForm form;
    form.layout = c.layout;
    // An earlier user is set so that the cases expecting none show that it is removed, and not
    // left behind for a folder it does not belong to.
    form.hotSyncUser = "Earlier";
    const SettingsForm taken = WithBackupFolder(form, c.chosen);
    EXPECT_EQ(taken.backupFolder, c.folder);
    EXPECT_EQ(taken.hotSyncUser, c.user);
  }

  // Stored, the user is the one remembered, so the reload selects it and finds its database.
  SettingsForm form;
  form.layout = BackupKind::HotSync;
  form = WithBackupFolder(form, dir.Join("home/Palm/Jane Doe/Backup"));
  // The backup folder is now the HotSync folder itself, so it is the user in the form that leads
  // on to "Jane Doe/Backup".
  EXPECT_EQ(DatabaseFoundText(form, registry, places),
            "Bookmark database found: " + dir.Join("home/Palm/Jane Doe/Backup/Bookmarks.PDB"));
  StoreSettingsForm(registry, form);
  EXPECT_EQ(Stored("LSW-HotSyncID"), "Jane Doe");
  EXPECT_EQ(Stored(kBackupFolderValue), palm);
  // The user is passed on once, from the choice to the stored value, and is not a setting that the
  // form shows again.
  EXPECT_EQ(ReadSettingsForm(registry).hotSyncUser, "");  // read back, it is the remembered user's
}

// The arranging function is a plain function pointer, so the lambdas below cannot capture
// anything; the temporary folder is handed to them instead. The name becomes part of the test's
// name and so must be unique and made of letters, digits or underscores.
struct FoundCase {
  const char* name;
  // Makes the files; returns the form and the text expected.
  std::pair<SettingsForm, std::string> (*arrange)(const test_support::TempDir& dir);
};

// Joins the fixture with the parameter, so each case gets its own temporary folder, registry and
// places.
class DatabaseFound : public SettingsChoices, public ::testing::WithParamInterface<FoundCase> {};

TEST_P(DatabaseFound, SaysWhetherADatabaseIsWhereTheFormPoints) {
  // The case is arranged here and not where it is listed, because the list is built before the
  // fixture and its folder exist.
  const auto [form, expected] = GetParam().arrange(dir);
  EXPECT_EQ(DatabaseFoundText(form, registry, places), expected);
}

INSTANTIATE_TEST_SUITE_P(
    SettingsChoices, DatabaseFound,
    ::testing::Values(
        FoundCase{"ABackupFolderWithTheDatabase",
                  [](const test_support::TempDir& dir) {
                    // The name on disk is in capitals: the search ignores case, and the text shows
                    // the name as it is on disk.
                    dir.WriteFile("pilot/BLAZER_BOOKMARKS.PDB", test_support::SampleDatabase());
                    return std::pair{SettingsForm{"", BackupKind::Folder, dir.Join("pilot"), "", ""},
                                     "Bookmark database found: " + dir.Join("pilot/BLAZER_BOOKMARKS.PDB")};
                  }},
        FoundCase{"ABackupFolderWithout",
                  [](const test_support::TempDir& dir) {
                    // A folder with some other .pdb file in it counts as one without a bookmark
                    // database.
                    dir.WriteFile("pilot/MemoDB.pdb", "x");
                    return std::pair{SettingsForm{"", BackupKind::Folder, dir.Join("pilot"), "", ""},
                                     "No bookmark database was found in " + dir.Join("pilot")};
                  }},
        FoundCase{"JPilotsDefaultFolderWhenNoneIsNamed",
                  [](const test_support::TempDir& dir) {
                    // With no folder named, J-Pilot's own folder below the home folder is used.
                    // The database lies directly in it here, while an earlier test has it in the
                    // "backup" folder; both are found.
                    dir.WriteFile("home/.jpilot/Bookmarks.pdb", test_support::SampleDatabase());
                    return std::pair{SettingsForm{"", BackupKind::JPilot, "", "", ""},
                                     "Bookmark database found: " + dir.Join("home/.jpilot/Bookmarks.pdb")};
                  }},
        FoundCase{"AHotSyncFolderNamedNowhere",
                  [](const test_support::TempDir&) {
                    // The text is made a std::string on purpose: from a bare literal the pair
                    // would be deduced with a const char*, and the lambda would no longer convert
                    // to the function pointer type. Unlike J-Pilot, the HotSync layout has no
                    // default folder to try.
                    return std::pair{SettingsForm{"", BackupKind::HotSync, "", "", ""},
                                     std::string("No folder is named.")};
                  }},
        FoundCase{"NothingChosenAndNothingFound",
                  [](const test_support::TempDir&) {
                    // With no layout chosen the text reports what detection finds, and the home
                    // folder is empty here.
                    return std::pair{SettingsForm{}, std::string("No backup was found.")};
                  }},
        FoundCase{"AHandChosenFileStandsInFrontOfTheBackup",
                  [](const test_support::TempDir& dir) {
                    const std::string file =
                        dir.WriteFile("hand/Bookmarks.pdb", test_support::SampleDatabase());
                    // The backup folder exists but is empty, and the text does not mention that: a
                    // file chosen by hand is looked at first.
                    return std::pair{SettingsForm{"", BackupKind::Folder, dir.MakeFolder("pilot"), file, ""},
                                     "The database file chosen is used: " + file};
                  }},
        FoundCase{"AHandChosenFileThatIsGone",
                  [](const test_support::TempDir& dir) {
                    return std::pair{SettingsForm{"", BackupKind::None, "", dir.Join("gone.pdb"), ""},
                                     "The database file does not exist: " + dir.Join("gone.pdb")};
                  }}),
    [](const ::testing::TestParamInfo<FoundCase>& param) { return std::string(param.param.name); });

struct CheckCase {
  const char* name;
  std::pair<SettingsForm, std::string> (*arrange)(const test_support::TempDir& dir);
};

// A suite of its own, since CheckSettingsForm answers a different question: whether the form may
// be stored, not whether a database will be found.
class FormCheck : public SettingsChoices, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(FormCheck, NamesWhatStandsInTheWay) {
  // The check looks at the form and the disk only; it takes neither the registry nor the places.
  // An empty answer means that nothing stands in the way.
  const auto [form, expected] = GetParam().arrange(dir);
  EXPECT_EQ(CheckSettingsForm(form), expected);
}

INSTANTIATE_TEST_SUITE_P(
    SettingsChoices, FormCheck,
    ::testing::Values(
        CheckCase{"NothingChosen",
                  [](const test_support::TempDir&) {
                    // Choosing nothing is allowed, or a user could not go back to having no
                    // backup.
                    return std::pair{SettingsForm{}, std::string()};
                  }},
        CheckCase{"EverythingThere",
                  [](const test_support::TempDir& dir) {
                    // The database file holds just "x": the check asks whether the file exists,
                    // not whether it can be read. Unreadable content comes up later, in the
                    // reload.
                    return std::pair{SettingsForm{dir.MakeFolder("F"), BackupKind::Folder,
                                                  dir.MakeFolder("p"), dir.WriteFile("d.pdb", "x"), "usb:"},
                                     std::string()};
                  }},
        CheckCase{"AFavoritesFolderThatIsGone",
                  [](const test_support::TempDir& dir) {
                    return std::pair{SettingsForm{dir.Join("gone"), BackupKind::None, "", "", ""},
                                     "The Favorites folder does not exist: " + dir.Join("gone")};
                  }},
        CheckCase{"ABackupFolderNotNamed",
                  [](const test_support::TempDir&) {
                    // The pilot-xfer layout has no default folder, so it needs a name; the check
                    // says so before it looks at the disk.
                    return std::pair{
                        SettingsForm{"", BackupKind::Folder, "", "", ""},
                        std::string("Name the backup folder that holds the pilot-xfer backups.")};
                  }},
        CheckCase{"AJPilotFolderThatIsGone",
                  [](const test_support::TempDir& dir) {
                    return std::pair{SettingsForm{"", BackupKind::JPilot, dir.Join("gone"), "", ""},
                                     "The backup folder does not exist: " + dir.Join("gone")};
                  }},
        CheckCase{"AFileWhereTheBackupFolderShouldBe",
                  [](const test_support::TempDir& dir) {
                    // Existing is not enough: a path that leads to a file is refused as a folder,
                    // with the same message as a missing one.
                    const std::string file = dir.WriteFile("file", "x");
                    return std::pair{SettingsForm{"", BackupKind::HotSync, file, "", ""},
                                     "The backup folder does not exist: " + file};
                  }},
        CheckCase{"ADatabaseFileThatIsGone",
                  [](const test_support::TempDir& dir) {
                    return std::pair{SettingsForm{"", BackupKind::None, "", dir.Join("gone.pdb"), ""},
                                     "The bookmark database file does not exist: " + dir.Join("gone.pdb")};
                  }}),
    [](const ::testing::TestParamInfo<CheckCase>& param) { return std::string(param.param.name); });

// --- Taking effect ------------------------------------------------------------------------------

TEST_F(SettingsChoices, AppliedAfterTheFirstRunTheChoiceIsStoredAndBothTreesReload) {
  // A first run with nothing stored and nothing to detect, so the state begins with no backup
  // chosen and the change below is visible.
  RunStartUp(state, registry, fakes.seams, StartUpThrough::All, std::nullopt, places);
  ASSERT_TRUE(state.noBackupChosen);
  // Kept to compare after the reload: nodes added to the old tree instead of a fresh one would
  // raise this number.
  const int computerNodes = state.session.computer.Count();
  // Drops what start-up has shown, so that the check for no messages speaks of ApplySettings
  // alone.
  fakes.messages.shown.clear();

  const std::string pilot = PilotFolder("pilot");
  EXPECT_TRUE(
      ApplySettings(state, registry, fakes.seams, {"", BackupKind::Folder, pilot, "", "net:any"}, places));

  EXPECT_THAT(fakes.messages.Texts(), ElementsAre());
  EXPECT_EQ(Stored("LSW-BackupLayout"), "folder");
  EXPECT_EQ(Stored("LSW-BackupFolder"), pilot);
  // The port typed in the form reaches the running state together with the layout and folder,
  // without a restart.
  EXPECT_EQ(state.backup, (BackupChoice{BackupKind::Folder, pilot, "net:any"}));
  EXPECT_FALSE(state.noBackupChosen);
  // The sample database gives 11 nodes; the tests below use the same number to tell a loaded
  // handheld tree from an empty one.
  EXPECT_EQ(state.session.handheld.Count(), 11);
  EXPECT_TRUE(state.updateEnabled);
  EXPECT_TRUE(state.synchronizeEnabled);
  // A plain backup folder has no users to choose from, so the list shows the folder as its one
  // entry and is disabled.
  EXPECT_THAT(state.users.entries, ElementsAre("Backup folder: " + pilot));
  EXPECT_FALSE(state.users.enabled);
  // The computer tree is built afresh, not added to.
  EXPECT_EQ(state.session.computer.Count(), computerNodes);

  // Another Favorites folder: the computer tree now shows it and its shortcut.
  const std::string favorites = dir.MakeFolder("Other Favorites");
  dir.WriteFile("Other Favorites/Daily.url", "[InternetShortcut]\r\nURL=http://daily.example/\r\n");
  EXPECT_TRUE(ApplySettings(state, registry, fakes.seams,
                            {favorites, BackupKind::Folder, pilot, "", "net:any"}, places));
  EXPECT_EQ(state.session.favoritesPath, favorites);
  EXPECT_TRUE(state.session.computer.Contains(JoinPath(favorites, "Daily.url")));
  // The old root must be gone, not standing beside the new one.
  EXPECT_FALSE(state.session.computer.Contains(dir.Join("Favorites")));
  EXPECT_EQ(state.session.handheld.Count(), 11);
}

TEST_F(SettingsChoices, BackToNothingChosenTheTreeEmptiesAndTheMessageSaysWhereToChoose) {
  StoreSettingsForm(registry, {"", BackupKind::Folder, PilotFolder("pilot"), "", ""});
  RunStartUp(state, registry, fakes.seams, StartUpThrough::All, std::nullopt, places);
  // Makes sure the handheld tree was full beforehand; otherwise finding it empty below would show
  // nothing.
  ASSERT_EQ(state.session.handheld.Count(), 11);

  // The result is true although a message appears: it tells that the form was stored, and storing
  // "nothing chosen" succeeds.
  EXPECT_TRUE(ApplySettings(state, registry, fakes.seams, SettingsForm{}, places));
  EXPECT_TRUE(state.noBackupChosen);
  EXPECT_EQ(state.session.handheld.Count(), 0);
  EXPECT_FALSE(state.updateEnabled);
  EXPECT_THAT(state.users.entries, ElementsAre());
  // Messages are not cleared after start-up here, so this also says that start-up with a valid
  // backup showed none.
  EXPECT_THAT(fakes.messages.Texts(), ElementsAre(kNoBackupChosenMessage));
}

TEST_F(SettingsChoices, AFormThatFailsItsCheckStoresNothingAndChangesNothing) {
  const std::string pilot = PilotFolder("pilot");
  StoreSettingsForm(registry, {"", BackupKind::Folder, pilot, "", ""});
  RunStartUp(state, registry, fakes.seams, StartUpThrough::All, std::nullopt, places);
  // The whole settings file is kept as bytes, so a change to any value would be noticed, not just
  // to those of the form.
  const std::string before = files::ReadFile(dir.Join("registry.reg"));

  // The form is checked before anything is written or reloaded. With that order reversed, a
  // missing folder would already be stored when the message appears.
  EXPECT_FALSE(ApplySettings(state, registry, fakes.seams, {"", BackupKind::JPilot, dir.Join("gone"), "", ""},
                             places));
  ASSERT_EQ(fakes.messages.shown.size(), 1U);
  EXPECT_EQ(fakes.messages.shown[0].text, "The backup folder does not exist: " + dir.Join("gone"));
  EXPECT_EQ(fakes.messages.shown[0].icon, MessageIcon::Exclamation);
  EXPECT_EQ(files::ReadFile(dir.Join("registry.reg")), before);
  EXPECT_EQ(state.session.handheld.Count(), 11);
  // The window stays usable with the earlier backup after the refusal.
  EXPECT_TRUE(state.updateEnabled);
}

TEST_F(SettingsChoices, ASettingsFileThatCannotBeWrittenIsShownAndTheTreesStay) {
  RunStartUp(state, registry, fakes.seams, StartUpThrough::All, std::nullopt, places);
  fakes.messages.shown.clear();
  const int computerNodes = state.session.computer.Count();
  // The settings file's folder is a file: nothing can be written there.
  dir.WriteFile("blocked", "x");
  // Opening a store at a path that cannot be written does not fail here; the failure comes when
  // ApplySettings writes to it.
  RegistryFileStore blocked{dir.Join("blocked/registry.reg")};

  // The form itself is valid, so the check passes and the refusal comes from the writing. The
  // state must still be the one before the call, since a reload would show a choice that was not
  // kept.
  EXPECT_FALSE(ApplySettings(state, blocked, fakes.seams,
                             {"", BackupKind::Folder, PilotFolder("pilot"), "", ""}, places));
  ASSERT_EQ(fakes.messages.shown.size(), 1U);
  EXPECT_EQ(fakes.messages.shown[0].icon, MessageIcon::Exclamation);
  // The message has to name the path, so the user can tell which file could not be written.
  EXPECT_NE(fakes.messages.shown[0].text.find("blocked"), std::string::npos) << fakes.messages.shown[0].text;
  EXPECT_EQ(state.session.computer.Count(), computerNodes);
  EXPECT_EQ(state.backup.kind, BackupKind::None);
}

TEST_F(SettingsChoices, AReloadThatFailsIsShownTheChoiceStaysStoredAndTheButtonsAreOff) {
  StoreSettingsForm(registry, {"", BackupKind::Folder, PilotFolder("pilot"), "", ""});
  RunStartUp(state, registry, fakes.seams, StartUpThrough::All, std::nullopt, places);
  // Update is on before the damaged folder is chosen, so finding it off later is the work of the
  // failed reload.
  ASSERT_TRUE(state.updateEnabled);

  // A damaged database cannot be loaded.
  const std::string damaged = dir.Join("damaged");
  dir.WriteFile("damaged/Bookmarks.pdb", "no database at all");
  // True again, because the choice was stored; that the reload failed is told by the message and
  // the disabled buttons. Compare the blocked settings file above, where the result is false.
  EXPECT_TRUE(ApplySettings(state, registry, fakes.seams, {"", BackupKind::Folder, damaged, "", ""}, places));
  ASSERT_EQ(fakes.messages.shown.size(), 1U);
  EXPECT_EQ(fakes.messages.shown[0].icon, MessageIcon::Exclamation);
  EXPECT_NE(fakes.messages.shown[0].text.find(damaged), std::string::npos) << fakes.messages.shown[0].text;
  EXPECT_EQ(Stored("LSW-BackupFolder"), damaged);
  // The tree of the earlier backup does not stay behind, as it would show links that do not belong
  // to the folder now stored.
  EXPECT_EQ(state.session.handheld.Count(), 0);
  EXPECT_FALSE(state.updateEnabled);
  EXPECT_FALSE(state.synchronizeEnabled);

  // Put right, the next choice loads again.
  dir.WriteFile("damaged/Bookmarks.pdb", test_support::SampleDatabase());
  // The same form as before, now with a readable file: a failed reload leaves nothing in the state
  // that keeps a later one from succeeding.
  EXPECT_TRUE(ApplySettings(state, registry, fakes.seams, {"", BackupKind::Folder, damaged, "", ""}, places));
  EXPECT_EQ(state.session.handheld.Count(), 11);
  EXPECT_TRUE(state.updateEnabled);
}

TEST_F(SettingsChoices, TheChoosersOpenInTheTypedFolderElseTheOneInEffectElseHome) {
  // Both variables are set so that the home folder is the test's own whichever of the two the
  // platform reads.
  env.Set("HOME", dir.Join("home"));
  env.Set("USERPROFILE", dir.Join("home"));
  const std::string typed = dir.MakeFolder("typed");
  const std::string inEffect = dir.MakeFolder("in effect");
  EXPECT_EQ(ChooserStartFolder(typed, inEffect), typed);
  // A folder that is typed but does not exist is passed over, not handed to the chooser.
  EXPECT_EQ(ChooserStartFolder(dir.Join("gone"), inEffect), inEffect);
  EXPECT_EQ(ChooserStartFolder("", ""), dir.Join("home"));
  env.Set("HOME", dir.Join("no home"));
  env.Set("USERPROFILE", dir.Join("no home"));
  // Neither the folder in effect nor the home folder exists now, so there is none to offer and the
  // answer is empty.
  EXPECT_EQ(ChooserStartFolder("", dir.Join("gone")), "");
}

}  // namespace
}  // namespace linkstow
