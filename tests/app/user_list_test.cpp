#include "app/user_list.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/paths.h"
#include "platform/registry.h"
#include "platform/registry_file_store.h"
#include "platform/text.h"
#include "support/error_of.h"
#include "support/temp_dir.h"

namespace linkstow {
namespace {

using test_support::ErrorOf;
using test_support::TempDir;

// users.dat, byte by byte, little-endian.
class UsersDat {
 public:
  UsersDat& U8(std::uint8_t value) {
    bytes_ += static_cast<char>(value);
    return *this;
  }
  UsersDat& U16(std::uint16_t value) {
    return U8(static_cast<std::uint8_t>(value & 0xFF)).U8(static_cast<std::uint8_t>(value >> 8));
  }
  UsersDat& U32(std::uint32_t value) {
    return U16(static_cast<std::uint16_t>(value & 0xFFFF)).U16(static_cast<std::uint16_t>(value >> 16));
  }
  UsersDat& Raw(std::string_view bytes) {
    bytes_ += bytes;
    return *this;
  }
  // The word, M = 0xFFFF, the schema word, the class name's length and the name.
  UsersDat& ClassHeader(std::string_view className) {
    return U16(1).U16(0xFFFF).U16(1).U16(static_cast<std::uint16_t>(className.size())).Raw(className);
  }
  UsersDat& NoClassHeader() { return U16(1).U16(0x0002); }
  // A user record: the 32-bit field, the first text, the user's name (Windows-1252 bytes).
  UsersDat& Record(std::string_view name, std::string_view first = "C:\\Palm") {
    return U32(0x12345678)
        .U8(static_cast<std::uint8_t>(first.size()))
        .Raw(first)
        .U8(static_cast<std::uint8_t>(name.size()))
        .Raw(name);
  }
  UsersDat& Marker() { return U8(0x01).U8(0x80); }
  [[nodiscard]] const std::string& Bytes() const { return bytes_; }

 private:
  std::string bytes_;
};

class HotSyncUsers : public ::testing::Test {
 protected:
  HotSyncUsers() : palm(dir.MakeFolder("Palm")), registry(dir.Join("registry.reg")) {}

  void WriteUsers(const std::string& bytes) const { dir.WriteFile("Palm/users.dat", bytes); }
  void Remember(std::string_view user) {
    ASSERT_TRUE(WriteRegValue(registry, RootKey::LocalMachine, kSettingsKey, 1, "LSW-HotsyncID", user));
  }
  UserList Load() {
    UserList users;
    LoadHotSyncUsers(registry, palm, users);
    return users;
  }

  TempDir dir;
  std::string palm;
  RegistryFileStore registry;
};

struct FileCase {
  const char* name;
  std::string bytes;
  std::vector<std::string> users;
};

void PrintTo(const FileCase& row, std::ostream* os) { *os << row.name; }

class UsersFileCases : public HotSyncUsers, public ::testing::WithParamInterface<FileCase> {};

TEST_P(UsersFileCases, ListTheUsersInFileOrder) {
  WriteUsers(GetParam().bytes);
  const UserList users = Load();
  EXPECT_EQ(users.entries, GetParam().users);
  EXPECT_EQ(users.selected, 0);
  EXPECT_EQ(users.text, users.entries.front());
}

INSTANTIATE_TEST_SUITE_P(
    Files, UsersFileCases,
    ::testing::Values(
        FileCase{"ClassHeaderAndOneRecord",
                 UsersDat().ClassHeader("CUserIDEntry").Record("Jane").Bytes(),
                 {"Jane"}},
        FileCase{"NoClassHeaderFirstRecordAtOffsetFour",
                 UsersDat().NoClassHeader().Record("Jane").Bytes(),
                 {"Jane"}},
        FileCase{"ThreeRecordsByMarkers",
                 UsersDat()
                     .ClassHeader("CUser")
                     .Record("Jane")
                     .Marker()
                     .Record("Bob")
                     .Marker()
                     .Record("Carol")
                     .Bytes(),
                 {"Jane", "Bob", "Carol"}},
        FileCase{"MarkerInsideOtherDataReadsASpuriousRecord",
                 UsersDat()
                     .NoClassHeader()
                     .Record("Jane")
                     .Raw("other data\x01\x80")
                     .U32(0)
                     .U8(0)
                     .U8(3)
                     .Raw("Odd")
                     .Bytes(),
                 {"Jane", "Odd"}},
        FileCase{
            "DoubledFirstMarkerByteFindsNothing",
            UsersDat().NoClassHeader().Record("Jane").U8(0x01).Marker().U32(0).U8(0).U8(3).Raw("Bob").Bytes(),
            {"Jane"}},
        FileCase{
            "DuplicatesAndEmptyNamesKept",
            UsersDat().NoClassHeader().Record("Jane").Marker().Record("").Marker().Record("Jane").Bytes(),
            {"Jane", "", "Jane"}},
        FileCase{
            "NamesAreWindows1252", UsersDat().NoClassHeader().Record("J\xF6rg \x80").Bytes(), {"Jörg €"}},
        FileCase{"EmptyFile", "", {""}},
        FileCase{"FirstRecordCutShortGivesWhatIsThere",
                 UsersDat().NoClassHeader().U32(0).U8(0).U8(10).Raw("Ja").Bytes(),
                 {"Ja"}},
        FileCase{"EndInsideTheFirstTextGivesAnEmptyName",
                 UsersDat().NoClassHeader().U32(0).U8(20).Raw("C:\\Pa").Bytes(),
                 {""}},
        FileCase{"ClassNameLongerThanTheFile",
                 UsersDat().U16(1).U16(0xFFFF).U16(1).U16(300).Raw("CUser").Bytes(),
                 {""}},
        FileCase{"MarkerAtTheEndAddsAnEmptyName",
                 UsersDat().NoClassHeader().Record("Jane").Marker().Bytes(),
                 {"Jane", ""}},
        FileCase{"LaterRecordCutShort",
                 UsersDat().NoClassHeader().Record("Jane").Marker().U32(0).U8(0).U8(9).Raw("Bo").Bytes(),
                 {"Jane", "Bo"}}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(HotSyncUsers, EveryCutOfTheFileReadsAsWhatItHolds) {
  const std::string whole = UsersDat()
                                .ClassHeader("CUserIDEntry")
                                .Record("Jane")
                                .Marker()
                                .Record("Bob")
                                .Marker()
                                .Record("Carol")
                                .Bytes();
  const std::vector<std::string> names = {"Jane", "Bob", "Carol"};
  for (std::size_t size = 0; size <= whole.size(); ++size) {
    SCOPED_TRACE(size);
    WriteUsers(whole.substr(0, size));
    const UserList users = Load();
    ASSERT_GE(users.entries.size(), 1u);
    ASSERT_LE(users.entries.size(), names.size());
    // Every entry but the last is whole; the last holds the part of its name that is there.
    for (std::size_t i = 0; i + 1 < users.entries.size(); ++i) EXPECT_EQ(users.entries[i], names[i]);
    EXPECT_TRUE(names[users.entries.size() - 1].starts_with(users.entries.back())) << users.entries.back();
  }
}

TEST_F(HotSyncUsers, MissingFileInAnExistingFolderListsOneEmptyEntryAndCreatesNothing) {
  const UserList users = Load();
  EXPECT_EQ(users.entries, std::vector<std::string>{""});
  EXPECT_EQ(users.selected, 0);
  EXPECT_FALSE(files::PathExists("", dir.Join("Palm/users.dat")));
}

TEST_F(HotSyncUsers, FileNameIsFoundWhateverItsLetterCase) {
  dir.WriteFile("Palm/Users.DAT", UsersDat().NoClassHeader().Record("Jane").Bytes());
  EXPECT_EQ(Load().entries, std::vector<std::string>{"Jane"});
}

TEST_F(HotSyncUsers, NegativeClassNameLengthIsAnErrorNamingTheFile) {
  WriteUsers(UsersDat().U16(1).U16(0xFFFF).U16(1).U16(0x8000).Record("Jane").Bytes());
  UserList users;
  const std::string message = ErrorOf([&] { LoadHotSyncUsers(registry, palm, users); });
  EXPECT_NE(message.find(JoinPath(palm, "users.dat")), std::string::npos) << message;
  EXPECT_TRUE(users.entries.empty());
}

TEST_F(HotSyncUsers, MissingFolderIsAnErrorNamingIt) {
  UserList users;
  const std::string missing = dir.Join("NoPalm");
  const std::string message = ErrorOf([&] { LoadHotSyncUsers(registry, missing, users); });
  EXPECT_NE(message.find(missing), std::string::npos) << message;
  EXPECT_TRUE(users.entries.empty());
}

TEST_F(HotSyncUsers, EmptyFolderLooksAtTheTopOfTheFileSystem) {
  const std::string top = std::string(1, kPathSeparator) + "users.dat";
  if (files::PathExists("", top)) GTEST_SKIP() << top << " exists on this machine";
  UserList users;
  LoadHotSyncUsers(registry, "", users);
  EXPECT_EQ(users.entries, std::vector<std::string>{""});
}

struct PreselectCase {
  const char* name;
  std::vector<std::string> users;
  const char* remembered;  // null: no value stored
  int selected;
};

void PrintTo(const PreselectCase& row, std::ostream* os) { *os << row.name; }

class PreselectCases : public HotSyncUsers, public ::testing::WithParamInterface<PreselectCase> {};

TEST_P(PreselectCases, SelectTheRememberedUser) {
  UsersDat file;
  file.NoClassHeader();
  for (std::size_t i = 0; i < GetParam().users.size(); ++i) {
    if (i > 0) file.Marker();
    file.Record(text::ToWindows1252OrThrow(GetParam().users[i], "user"));
  }
  WriteUsers(file.Bytes());
  if (GetParam().remembered != nullptr) Remember(GetParam().remembered);
  const UserList users = Load();
  EXPECT_EQ(users.selected, GetParam().selected);
  EXPECT_EQ(users.text, GetParam().users[static_cast<std::size_t>(GetParam().selected)]);
}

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

}  // namespace
}  // namespace linkstow
