// SPDX-License-Identifier: GPL-3.0-or-later
#include "hotsync/users_dat.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hotsync/hotsync_folder.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "support/error_of.h"
#include "support/temp_dir.h"
#include "support/users_dat.h"

namespace linkstow {
namespace {

using test_support::ErrorOf;
using test_support::TempDir;
using test_support::UsersDat;
using test_support::UsersFileCase;

// A HotSync folder "Palm" whose users.dat the test writes.
class HotSyncUsers : public ::testing::Test {
 protected:
  HotSyncUsers() : palm(dir.MakeFolder("Palm")) {}

  void WriteUsers(const std::string& bytes) const { dir.WriteFile("Palm/users.dat", bytes); }
  // Builds a new HotSyncFolder on each call, so a test that rewrites users.dat between calls gets
  // no list held by an earlier object.
  [[nodiscard]] std::vector<std::string> Users() const { return HotSyncFolder(palm).Users(); }

  // Must stay declared before palm: members are built in declaration order, and palm's initializer
  // calls MakeFolder on this object.
  TempDir dir;
  std::string palm;
};

class UsersFileCases : public HotSyncUsers, public ::testing::WithParamInterface<UsersFileCase> {};

TEST_P(UsersFileCases, ListTheUsersInFileOrder) {
  WriteUsers(GetParam().bytes);
  EXPECT_EQ(Users(), GetParam().users);
}

// GoogleTest takes the returned string as part of the test's name, so each case name must be
// unique and hold just ASCII letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Files, UsersFileCases, ::testing::ValuesIn(test_support::UsersFiles()),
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
  // Runs from the empty file, size 0, up to and including the whole one.
  for (std::size_t size = 0; size <= whole.size(); ++size) {
    SCOPED_TRACE(size);
    WriteUsers(whole.substr(0, size));
    const std::vector<std::string> users = Users();
    // Even an empty file must give one entry. The two ASSERTs stop the test here because
    // users.back() and names[users.size() - 1] below are valid only for one to three entries.
    ASSERT_GE(users.size(), 1u);
    ASSERT_LE(users.size(), names.size());
    // Every entry but the last is whole; the last holds the part of its name that is there.
    for (std::size_t i = 0; i + 1 < users.size(); ++i) EXPECT_EQ(users[i], names[i]);
    // A cut inside the second name may give {"Jane", "Bo"}: names[1] is "Bob", which starts with
    // "Bo". An empty last entry passes too, for a cut before the name's first letter.
    EXPECT_TRUE(names[users.size() - 1].starts_with(users.back())) << users.back();
  }
}

TEST_F(HotSyncUsers, MissingFileInAnExistingFolderListsOneEmptyEntryAndCreatesNothing) {
  EXPECT_EQ(Users(), std::vector<std::string>{""});
  EXPECT_FALSE(files::PathExists("", dir.Join("Palm/users.dat")));
}

TEST_F(HotSyncUsers, FileNameIsFoundWhateverItsLetterCase) {
  // Written directly, as WriteUsers fixes the spelling "users.dat".
  dir.WriteFile("Palm/Users.DAT", UsersDat().NoClassHeader().Record("Jane").Bytes());
  EXPECT_EQ(Users(), std::vector<std::string>{"Jane"});
}

TEST_F(HotSyncUsers, NegativeClassNameLengthIsAnErrorNamingTheFile) {
  // As a signed 16-bit number, 0x8000 is -32768, the lowest value a length field can take.
  WriteUsers(UsersDat().U16(1).U16(0xFFFF).U16(1).U16(0x8000).Record("Jane").Bytes());
  const std::string message = ErrorOf([&] { (void)Users(); });
  EXPECT_NE(message.find(JoinPath(palm, "users.dat")), std::string::npos) << message;
}

TEST_F(HotSyncUsers, MissingFolderIsAnErrorNamingIt) {
  const std::string missing = dir.Join("NoPalm");
  // The constructor and Users() both run inside the lambda, so either may raise the error.
  const std::string message = ErrorOf([&] { (void)HotSyncFolder(missing).Users(); });
  EXPECT_NE(message.find(missing), std::string::npos) << message;
}

TEST_F(HotSyncUsers, EmptyFolderLooksAtTheTopOfTheFileSystem) {
  const std::string top = std::string(1, kPathSeparator) + "users.dat";
  // A real file there would have unknown users, while the single empty entry expected below is the
  // answer for a missing file.
  if (files::PathExists("", top)) GTEST_SKIP() << top << " exists on this machine";
  EXPECT_EQ(HotSyncFolder("").Users(), std::vector<std::string>{""});
}

}  // namespace
}  // namespace linkstow
