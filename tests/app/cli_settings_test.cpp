// SPDX-License-Identifier: GPL-3.0-or-later
// linkstow-cli settings and users, run as their own processes on a made-up profile.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "platform/files.h"
#include "platform/paths.h"
#include "support/run_cli.h"
#include "support/temp_dir.h"

#ifndef _WIN32
#include <sys/wait.h>
#endif

namespace linkstow {
namespace {

using test_support::Quote;
using test_support::RunCompanion;
using ::testing::AllOf;
using ::testing::HasSubstr;

// users.dat with the class header and the users Ann, Bob and Bob.
std::string UsersDat() {
  // The length is given because the bytes contain zeros, at which a plain C string would end: 8
  // header bytes and 9 letters make 17. The literal is split so that the "C" isn't read as another
  // digit of the \x00 escape.
  std::string bytes(
      "\x03\x00\xff\xff\x01\x00\x09\x00"
      "CUserData",
      17);
  // Six bytes come before the name, the last of them its length, so "Ann" makes a record of 9
  // bytes. The length has to fit in one byte.
  const auto record = [](const std::string& name) {
    return std::string(4, '\0') + '\0' + static_cast<char>(name.size()) + name;
  };
  // The two-byte mark stands between records, not before the first. Bob is there twice so that the
  // choice between equal names can be tested.
  return bytes + record("Ann") + "\x01\x80" + record("Bob") + "\x01\x80" + record("Bob");
}

// Each test starts with a user list in a Palm folder and a registry file that leads to it. Tests
// pass the registry by --registry, and some then break one part of this setup to see how the
// command fails.
class CliSettings : public ::testing::Test {
 protected:
  void SetUp() override {
#ifdef _WIN32
    GTEST_SKIP() << "the console test runs the companion as a POSIX process";
#endif
    dir.WriteFile("Palm/users.dat", UsersDat());
    // Written here and not in a member initializer because its text needs paths inside dir. The
    // Palm folder isn't named by a value of its own: it is the folder of Instapp.exe in the open
    // command for prcFile. The stored user name, Bob, decides which user is selected.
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
  // The same list is reached in two ways, first through the Palm folder in the registry, then by a
  // path on the command line. Both must give the same answer.
  for (const std::string& args :
       {"users --registry " + Quote(registry),
        "users --registry " + Quote(registry) + " " + Quote(dir.Join("Palm/users.dat"))}) {
    const auto result = RunCompanion(dir, args);
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const auto json = nlohmann::json::parse(result.out);
    EXPECT_EQ(json["entries"], (std::vector<std::string>{"Ann", "Bob", "Bob"}));
    // The index counts from 0. Bob stands at 1 and 2, and the later one wins.
    EXPECT_EQ(json["selected"], 2);
  }
}

TEST_F(CliSettings, FailuresAndUsageErrorsHaveTheirExitCodes) {
  // A file that can't be read is a failure, exit code 1, while a command line that can't be
  // understood gives 2, as further down. The error names the file, and standard output stays
  // empty.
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
  // Takes the first line with its line break. Without any line break, npos + 1 wraps to 0 and the
  // comparison sees an empty string, so the check fails.
  EXPECT_EQ(version.out.substr(0, version.out.find('\n') + 1), "linkstow-cli 1.3\n");
}

TEST_F(CliSettings, VersionAndHelpAnswerAsUsersExpect) {
  for (const char* args : {"-V", "--version"}) {
    const auto result = RunCompanion(dir, args);
    EXPECT_EQ(result.exitCode, 0) << args;
    EXPECT_EQ(result.out.substr(0, result.out.find('\n') + 1), "linkstow-cli 1.3\n") << args;
    EXPECT_NE(result.out.find("\nLicense GPLv3+: GNU GPL version 3 or later"), std::string::npos)
        << result.out;
  }
  const auto help = RunCompanion(dir, "help");
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_EQ(help.out, RunCompanion(dir, "--help").out);
  const auto sync = RunCompanion(dir, "help sync");
  EXPECT_EQ(sync.exitCode, 0);
  EXPECT_NE(sync.out.find("--yes"), std::string::npos) << sync.out;
}

// The help follows the user's language, CLI11's own headings and marks too; asked for no
// language it is English, as the manual pages made from it are.
TEST_F(CliSettings, TheHelpSpeaksTheUsersLanguage) {
  const auto french = RunCompanion(dir, "--help", "LANGUAGE=fr ");
  EXPECT_EQ(french.exitCode, 0);
  EXPECT_THAT(
      french.out,
      AllOf(HasSubstr("Utilisation\u00A0: linkstow-cli [OPTIONS] COMMANDE"), HasSubstr("\nOptions\u00A0:\n"),
            HasSubstr("Afficher ce message d\u2019aide et quitter"), HasSubstr("\nCommandes\u00A0:\n"),
            HasSubstr("Importer les signets du magasin propre \u00E0 un navigateur")));
  const auto french_import = RunCompanion(dir, "import-browser --help", "LANGUAGE=fr ");
  EXPECT_THAT(french_import.out, AllOf(HasSubstr("D\u2019o\u00F9 viennent les signets"),
                                       HasSubstr("--folder NAME Requiert\u00A0: --favorites")));
  // A command's own help flag stands under the translated heading, not under one of its own.
  const auto german_dump = RunCompanion(dir, "dump --help", "LANGUAGE=de ");
  // The heading and the flag are matched as one piece of text, so nothing may come between them.
  // Not has no using declaration above; it is found through the namespace of its argument.
  EXPECT_THAT(german_dump.out, AllOf(HasSubstr("\nOptionen:\n  -h,--help"), Not(HasSubstr("Options:"))));

  // LC_ALL=C overrides the other locale variables and LANGUAGE is emptied, so the language of the
  // machine running the test has no say.
  const auto english = RunCompanion(dir, "--help", "LANGUAGE= LC_ALL=C ");
  EXPECT_THAT(english.out,
              AllOf(HasSubstr("Usage: linkstow-cli [OPTIONS] SUBCOMMAND"), HasSubstr("\nOptions:\n"),
                    HasSubstr("Print this help message and exit"), HasSubstr("\nSubcommands:\n")));
}

// A word that names no command is named back with the commands there are; so is a missing one.
TEST_F(CliSettings, AnUnknownCommandIsNamedWithTheCommandsThereAre) {
  struct Case {
    const char* args;
    const char* named;
  };
  for (const Case& c :
       {Case{"frobnicate", "there is no command \"frobnicate\""},
        Case{"help frobnicate", "there is no command \"frobnicate\""}, Case{"", "name one of"}}) {
    SCOPED_TRACE(c.args);
    const auto result = RunCompanion(dir, c.args);
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_EQ(result.out, "");
    // The full stop after "help" pins the end of the list, so a command added after it, or between
    // the ones named here, means changing this text.
    EXPECT_THAT(result.err,
                AllOf(HasSubstr(c.named), HasSubstr("settings, users, favorites"),
                      HasSubstr("import-browser, export-html, import-html, find, find-duplicates, help.")));
  }
  // A known command keeps its own message.
  EXPECT_THAT(RunCompanion(dir, "sync frobnicate").err, HasSubstr("not expected: frobnicate"));
}

// The places are printed even when the user list then fails: they tell where it was looked for.
TEST_F(CliSettings, SettingsPrintsThePlacesFoundWhenTheUserListFails) {
  // The registry still points to Palm, so that folder is printed although users.dat can no longer
  // be found there.
  std::filesystem::rename(dir.Join("Palm"), dir.Join("Gone"));
  const auto result = RunCompanion(dir, "settings --registry " + Quote(registry));
  EXPECT_EQ(result.exitCode, 1);
  const auto json = nlohmann::json::parse(result.out);
  EXPECT_EQ(json["FavoritesPath"], dir.Join("Fav"));
  EXPECT_EQ(json["PalmDesktopFolder"], dir.Join("Palm"));
  EXPECT_EQ(json["DatabasePath"], "/x/Bookmarks.pdb");
  // The name in the registry isn't enough: with no list to find Bob in, the user is printed as
  // null.
  EXPECT_TRUE(json["HotSyncUser"].is_null());
  EXPECT_NE(result.err.find("users.dat"), std::string::npos) << result.err;
}

// --registry that names a folder, or a file in a folder that does not exist, is an error, never
// an empty registry.
TEST_F(CliSettings, ARegistryThatCannotBeAFileIsAnError) {
  struct Case {
    std::string path;
    const char* message;
  };
  // The first path exists but is a folder; the second has a parent folder that was never made.
  for (const Case& c : {Case{dir.Path(), "is a folder"},
                        Case{dir.Join("nowhere") + kPathSeparator + "registry.reg", "does not exist"}}) {
    for (const char* command : {"settings", "users", "sync"}) {
      SCOPED_TRACE(c.path + " " + command);
      const auto result = RunCompanion(dir, std::string(command) + " --registry " + Quote(c.path));
      EXPECT_EQ(result.exitCode, 1);
      // Unlike a failing user list, a registry that can't be read leaves no places to print.
      EXPECT_EQ(result.out, "");
      EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
    }
  }
}

// Output that cannot be written (a full disk behind standard output) fails the command.
TEST_F(CliSettings, OutputThatCannotBeWrittenFailsTheCommand) {
  // Writes to /dev/full fail as on a full disk. Systems without this device skip the test.
  if (!files::PathExists("/dev/full", "")) GTEST_SKIP() << "no /dev/full";
  // The explicit std::string gives both list elements one type, without which the loop's list
  // wouldn't compile.
  for (const std::string& args : {std::string("--help"), "settings --registry " + Quote(registry)}) {
    SCOPED_TRACE(args);
    const std::string err = dir.Join("err.txt");
    // The command line is built here because standard output has to go to the device, while the
    // error text goes to a file that can be read afterwards.
    const std::string command =
        "'" + std::string(test_support::CliPath()) + "' " + args + " >/dev/full 2>'" + err + "' </dev/null";
    const int status = std::system(command.c_str());
#ifndef _WIN32
    // On POSIX, std::system returns a wait status and not the exit code itself. The code can be
    // taken from it only if the process ended normally.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
#else
    EXPECT_EQ(status, 1);
#endif
    EXPECT_NE(files::ReadFile(err).find("cannot write to standard output"), std::string::npos)
        << files::ReadFile(err);
  }
}

}  // namespace
}  // namespace linkstow
