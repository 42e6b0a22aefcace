// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/user_list.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/registry.h"
#include "platform/registry_file_store.h"
#include "platform/text.h"
#include "support/error_of.h"
#include "support/temp_dir.h"
#include "support/users_dat.h"

namespace linkstow {
namespace {

using test_support::ErrorOf;
using test_support::TempDir;
using test_support::UsersDat;

// The "User:" list filled from a HotSync folder "Palm", with the settings in a file.
class LoadedUserList : public ::testing::Test {
 protected:
  // Members are initialised in the order they are declared, not the order written here, so dir
  // must stay ahead of palm and registry, which both take their paths from it. No settings are
  // stored at this point.
  LoadedUserList() : palm(dir.MakeFolder("Palm")), registry(dir.Join("registry.reg")) {}

  void WriteUsers(const std::string& bytes) const { dir.WriteFile("Palm/users.dat", bytes); }
  void Remember(std::string_view user) {
    // Must run before Load, which reads the value. A failing ASSERT leaves only this helper, not
    // the test that called it.
    ASSERT_TRUE(WriteRegValue(registry, RootKey::LocalMachine, kSettingsKey, 1, "LSW-HotsyncID", user));
  }
  UserList Load() {
    // Starts from a new list each time, so nothing from an earlier load shows in the result.
    UserList users;
    LoadHotSyncUsers(registry, palm, users);
    return users;
  }

  TempDir dir;
  std::string palm;
  RegistryFileStore registry;
};

// Takes the parameter through WithParamInterface because LoadedUserList already derives from Test;
// TestWithParam would bring in a second Test base.
class ListedUsers : public LoadedUserList,
                    public ::testing::WithParamInterface<test_support::UsersFileCase> {};

TEST_P(ListedUsers, SelectTheFirstAndShowIt) {
  WriteUsers(GetParam().bytes);
  const UserList users = Load();
  // Guards the front() call below, which is undefined on an empty list.
  ASSERT_FALSE(users.entries.empty());
  EXPECT_EQ(users.selected, 0);
  EXPECT_EQ(users.text, users.entries.front());
}

INSTANTIATE_TEST_SUITE_P(Files, ListedUsers, ::testing::ValuesIn(test_support::UsersFiles()),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(LoadedUserList, MissingFileSelectsTheOneEmptyEntry) {
  // No users.dat has been written. Index 0 instead of -1 means the list does hold an entry.
  const UserList users = Load();
  EXPECT_EQ(users.selected, 0);
}

TEST_F(LoadedUserList, AListThatCannotBeReadLeavesTheBoxEmpty) {
  // A damaged file (a negative class-name length), then a folder that does not exist.
  WriteUsers(UsersDat().U16(1).U16(0xFFFF).U16(1).U16(0x8000).Record("Jane").Bytes());
  for (const std::string& folder : {palm, dir.Join("NoPalm")}) {
    SCOPED_TRACE(folder);
    // Passed in directly instead of through Load, so that the list can still be inspected after
    // the call has failed.
    UserList users;
    ErrorOf([&] { LoadHotSyncUsers(registry, folder, users); });
    EXPECT_TRUE(users.entries.empty());
  }
}

struct PreselectCase {
  const char* name;
  std::vector<std::string> users;
  const char* remembered;  // null: no value stored
  // Zero-based index into users; the test also takes the expected text from that position.
  int selected;
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name in failures instead
// of its raw bytes.
void PrintTo(const PreselectCase& row, std::ostream* os) { *os << row.name; }

class PreselectCases : public LoadedUserList, public ::testing::WithParamInterface<PreselectCase> {};

TEST_P(PreselectCases, SelectTheRememberedUser) {
  UsersDat file;
  file.NoClassHeader();
  for (std::size_t i = 0; i < GetParam().users.size(); ++i) {
    // Markers stand only between records: three users give record, marker, record, marker, record.
    if (i > 0) file.Marker();
    // The file holds Windows-1252 text, so the names are converted first: the "ö" in "Jörg" takes
    // one byte there but two in UTF-8.
    file.Record(text::ToWindows1252OrThrow(GetParam().users[i], "user"));
  }
  WriteUsers(file.Bytes());
  // A null leaves the value out altogether, which is a different case from storing an empty name.
  if (GetParam().remembered != nullptr) Remember(GetParam().remembered);
  const UserList users = Load();
  EXPECT_EQ(users.selected, GetParam().selected);
  EXPECT_EQ(users.text, GetParam().users[static_cast<std::size_t>(GetParam().selected)]);
}

// With Bob, Jane, Bob, Carol and "Bob" remembered, the result is 2, not 0. A one-character name is
// not searched for, so "B" falls back to entry 0. The "Ö" row shows that the length is counted in
// characters, since its two UTF-8 bytes would otherwise pass.
INSTANTIATE_TEST_SUITE_P(
    Registry, PreselectCases,
    ::testing::Values(PreselectCase{"ThirdEntry", {"Jane", "Bob", "Carol"}, "Carol", 2},
                      PreselectCase{"TwoEqualEntriesTheLaterWins", {"Bob", "Jane", "Bob", "Carol"}, "Bob", 2},
                      PreselectCase{"LetterCaseMustMatch", {"Jane", "Carol"}, "carol", 0},
                      PreselectCase{"OneCharacterIsNotLookedFor", {"A", "B"}, "B", 0},
                      PreselectCase{"NotInTheList", {"Jane", "Bob"}, "Zoe", 0},
                      PreselectCase{"NoValueStored", {"Jane", "Bob"}, nullptr, 0},
                      PreselectCase{"OneNonAsciiCharacterIsNotLookedFor", {"A", "Ö"}, "Ö", 0},
                      PreselectCase{"Windows1252Name", {"Jane", "Jörg"}, "Jörg", 1}),
    [](const auto& param) { return std::string(param.param.name); });

// What the box does with the user's typing and picking: `entries`, with entry `selected` chosen
// first (-1: none, the box empty), then `act`.
struct EditCase {
  const char* name;
  std::vector<std::string> entries;
  int selected;
  std::function<void(UserList&)> act;
  int selectedAfter;
  // May differ from every entry, in which case selectedAfter is -1.
  std::string textAfter;
};

void PrintTo(const EditCase& row, std::ostream* os) { *os << row.name; }

// Captures the text by value, because the returned function runs long after this call has ended.
// It sets the box's whole text at once, not key by key.
std::function<void(UserList&)> Typing(std::string typed) {
  return [typed](UserList& users) { users.Type(typed); };
}
std::function<void(UserList&)> Choosing(int index) {
  return [index](UserList& users) { users.Choose(index); };
}

class UserListEdits : public ::testing::TestWithParam<EditCase> {};

TEST_P(UserListEdits, LeaveTheEntryTheBoxShowsSelected) {
  UserList users;
  // The entries go in before Select, whose index refers to them.
  for (const std::string& entry : GetParam().entries) users.Add(entry);
  if (GetParam().selected >= 0) users.Select(GetParam().selected);
  GetParam().act(users);
  EXPECT_EQ(users.selected, GetParam().selectedAfter);
  EXPECT_EQ(users.text, GetParam().textAfter);
  // Typing an unknown name must not add it to the list, nor may choosing reorder the entries.
  EXPECT_EQ(users.entries, GetParam().entries);
}

// The selected entry is compared before the others. In Bob, Jane, Bob, typing "Bob" with entry 2
// selected keeps 2, but with Jane selected it finds the first match, 0. Valid indexes run from 0
// to the size less one, so Choosing(2) on two entries changes nothing.
INSTANTIATE_TEST_SUITE_P(
    Table, UserListEdits,
    ::testing::Values(
        EditCase{"TypingAnEntrysNameSelectsIt", {"Jane", "Bob"}, 0, Typing("Bob"), 1, "Bob"},
        EditCase{"TypingAnotherNameSelectsNone", {"Jane", "Bob"}, 0, Typing("Bo"), -1, "Bo"},
        EditCase{"TypingIsExactInLetterCase", {"Jane", "Bob"}, 0, Typing("bob"), -1, "bob"},
        EditCase{"TypingIsExactInSpaces", {"Jane", "Bob"}, 1, Typing("Bob "), -1, "Bob "},
        EditCase{"TypingANameAfterNoneSelectsIt", {"Jane", "Bob"}, -1, Typing("Jane"), 0, "Jane"},
        EditCase{"TypingTheSelectedNameKeepsItOverAnEarlierEqualOne",
                 {"Bob", "Jane", "Bob"},
                 2,
                 Typing("Bob"),
                 2,
                 "Bob"},
        EditCase{"TypingARepeatedNameOtherwiseSelectsTheFirst",
                 {"Bob", "Jane", "Bob"},
                 1,
                 Typing("Bob"),
                 0,
                 "Bob"},
        EditCase{"TypingNothingSelectsNone", {"Jane", "Bob"}, 0, Typing(""), -1, ""},
        // A HotSync folder without users.dat lists one empty name.
        EditCase{"TypingNothingSelectsAnEmptyEntry", {"Jane", ""}, 0, Typing(""), 1, ""},
        EditCase{"TypingIntoAnEmptyListSelectsNone", {}, -1, Typing("Jane"), -1, "Jane"},
        EditCase{"ChoosingAnEntryShowsIt", {"Jane", "Bob"}, 0, Choosing(1), 1, "Bob"},
        EditCase{"ChoosingAfterTypingShowsTheEntry",
                 {"Jane", "Bob"},
                 0,
                 [](UserList& users) {
                   users.Type("Zoe");
                   // Entry 0 was also selected at the start, yet choosing it must still replace
                   // the typed "Zoe" with "Jane".
                   users.Choose(0);
                 },
                 0,
                 "Jane"},
        EditCase{"ChoosingANegativeIndexChangesNothing", {"Jane", "Bob"}, 1, Choosing(-1), 1, "Bob"},
        EditCase{"ChoosingANegativeIndexKeepsWhatWasTyped",
                 {"Jane", "Bob"},
                 0,
                 [](UserList& users) {
                   users.Type("Zoe");
                   // Typing "Zoe" has already cleared the selection, so a negative index must
                   // neither bring back entry 0 nor empty the text.
                   users.Choose(-1);
                 },
                 -1,
                 "Zoe"},
        EditCase{"ChoosingPastTheEndChangesNothing", {"Jane", "Bob"}, 1, Choosing(2), 1, "Bob"},
        EditCase{"ChoosingInAnEmptyListChangesNothing", {}, -1, Choosing(0), -1, ""}),
    [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace linkstow
