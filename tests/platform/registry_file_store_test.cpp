// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/registry_file_store.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "platform/error.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "support/file_steps.h"
#include "support/temp_dir.h"

namespace linkstow {
namespace {

using test_support::Step;
using ::testing::HasSubstr;

std::string Utf16Le(std::u16string_view text) {
  std::string bytes = "\xFF\xFE";
  for (const char16_t unit : text) {
    bytes += static_cast<char>(unit & 0xFF);
    bytes += static_cast<char>(unit >> 8);
  }
  return bytes;
}

std::string Read(Registry& registry, RootKey root, std::string_view key, std::string_view name) {
  std::string output = "(none)";
  ReadRegValue(registry, root, key, name, output);
  return output;
}

class RegistryFile : public ::testing::Test {
 protected:
  test_support::TempDir dir;
  std::string file = dir.Join("registry.reg");
};

TEST_F(RegistryFile, FirstWriteCreatesTheFileInTheNewFileFormat) {
  RegistryFileStore store(file);
  ASSERT_TRUE(WriteRegValue(store, RootKey::LocalMachine, kSettingsKey, 1, "LSW-HotsyncID", "Anna"));
  const std::string expected =
      "Windows Registry Editor Version 5.00\n"
      "\n"
      "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Quellby\\LSW\\1.0]\n"
      "\"LSW-HotsyncID\"=hex(1):41,00,6e,00,6e,00,61,00\n"
      "\n";
#ifdef _WIN32
  std::u16string wide;
  for (const char c : expected) {
    if (c == '\n') wide += u'\r';
    wide += static_cast<char16_t>(c);
  }
  EXPECT_EQ(files::ReadFile(file), Utf16Le(wide));
#else
  EXPECT_EQ(files::ReadFile(file), expected);
#endif
  EXPECT_EQ(Read(store, RootKey::LocalMachine, kSettingsKey, "LSW-HotSyncID"), "Anna");
}

// A regedit export keeps every byte it had but the one value that was set, which keeps the
// name it was stored under, and its quotes, as it reads back as the same text.
TEST_F(RegistryFile, RewriteOfARegeditExportChangesOnlyTheValueSet) {
  const std::u16string before =
      u"Windows Registry Editor Version 5.00\r\n"
      u"\r\n"
      u"; kept by hand \u65E5\r\n"
      u"[HKEY_CURRENT_USER\\Software\\Other]\r\n"
      u"\"Blob\"=hex:01,02,\\\r\n"
      u"      03\r\n"
      u"\"Title\"=\"\u65E5\u672C\"\r\n"
      u"\r\n"
      u"[HKEY_LOCAL_MACHINE\\SOFTWARE\\Quellby\\LSW\\1.0]\r\n"
      u"\"LSW-HotSyncID\"=\"Old\"\r\n"
      u"\"LSW-DBPATH\"=\"\"\r\n"
      u"\r\n"
      u"[HKEY_CLASSES_ROOT\\.pdb]\r\n"
      u"@=\"PalmDatabase\"\r\n"
      u"\r\n";
  files::WriteFile(file, Utf16Le(before));
  RegistryFileStore store(file);
  ASSERT_TRUE(WriteRegValue(store, RootKey::LocalMachine, kSettingsKey, 1, "LSW-HotsyncID", "J\u00FCrgen"));

  std::u16string after = before;
  const std::u16string old = u"\"LSW-HotSyncID\"=\"Old\"";
  after.replace(after.find(old), old.size(), u"\"LSW-HotSyncID\"=\"J\u00FCrgen\"");
  EXPECT_EQ(files::ReadFile(file), Utf16Le(after));
  EXPECT_EQ(Read(store, RootKey::LocalMachine, kSettingsKey, "LSW-HotSyncID"), "J\u00FCrgen");
  EXPECT_EQ(Read(store, RootKey::LocalMachine, kSettingsKey, "LSW-DBPATH"), "");
}

TEST_F(RegistryFile, RewriteKeepsARegedit4FileInWindows1252) {
  const std::string before =
      "REGEDIT4\r\n"
      "\r\n"
      "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Quellby\\LSW\\1.0]\r\n"
      "\"LSW-DBPATH\"=\"C:\\\\Caf\xE9\\\\Bookmarks.PDB\"\r\n"
      "\r\n";
  files::WriteFile(file, before);
  RegistryFileStore store(file);
  ASSERT_TRUE(WriteRegValue(store, RootKey::LocalMachine, kSettingsKey, 1, "LSW-HotsyncID", "J\u00FCrgen"));
  EXPECT_EQ(files::ReadFile(file),
            "REGEDIT4\r\n"
            "\r\n"
            "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Quellby\\LSW\\1.0]\r\n"
            "\"LSW-DBPATH\"=\"C:\\\\Caf\xE9\\\\Bookmarks.PDB\"\r\n"
            "\"LSW-HotsyncID\"=hex(1):4a,fc,72,67,65,6e\r\n"
            "\r\n");
  EXPECT_EQ(Read(store, RootKey::LocalMachine, kSettingsKey, "LSW-DBPATH"), "C:\\Caf\u00E9\\Bookmarks.PDB");
}

TEST_F(RegistryFile, RewriteKeepsAHandWrittenUtf8FileAndAddsTheKeyAtTheEnd) {
  const std::string before =
      "Windows Registry Editor Version 5.00\n"
      "[HKCU\\Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders]\n"
      "\"Favorites\"=\"/home/j\u00FCrgen/Favorites\"";  // no line end at the end
  files::WriteFile(file, before);
  RegistryFileStore store(file);
  // REG_BINARY takes the text's bytes as the file stores texts: UTF-8.
  ASSERT_TRUE(WriteRegValue(store, RootKey::LocalMachine, kSettingsKey, 3, "Raw", "\u00E9"));
  EXPECT_EQ(files::ReadFile(file), before +
                                       "\n"
                                       "\n"
                                       "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Quellby\\LSW\\1.0]\n"
                                       "\"Raw\"=hex:c3,a9\n"
                                       "\n");
  EXPECT_EQ(Read(store, RootKey::CurrentUser,
                 "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders", "Favorites"),
            "/home/j\u00FCrgen/Favorites");
}

// As after an import: the last of several values of one name counts, and a key exists when a
// section names a key below it.
TEST_F(RegistryFile, ReadsTheFileAsRegeditWouldImportIt) {
  files::WriteFile(file,
                   "Windows Registry Editor Version 5.00\n\n"
                   "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Quellby\\LSW\\1.0]\n"
                   "\"LSW-HotSyncID\"=\"First\"\n\n"
                   "[HKEY_LOCAL_MACHINE\\Software\\quellby\\lsw\\1.0]\n"
                   "\"lsw-hotsyncid\"=\"Second\"\n\n"
                   "[HKEY_CURRENT_USER\\Software\\A\\B\\C]\n");
  RegistryFileStore store(file);
  EXPECT_EQ(Read(store, RootKey::LocalMachine, kSettingsKey, "LSW-HotSyncID"), "Second");

  ASSERT_TRUE(WriteRegValue(store, RootKey::LocalMachine, kSettingsKey, 1, "LSW-HotsyncID", "Third"));
  EXPECT_THAT(files::ReadFile(file), HasSubstr("\"LSW-HotSyncID\"=\"First\"\n"));
  EXPECT_THAT(files::ReadFile(file), HasSubstr("\"lsw-hotsyncid\"=\"Third\"\n"));
  EXPECT_EQ(Read(store, RootKey::LocalMachine, kSettingsKey, "LSW-HotSyncID"), "Third");

  // A value set on a key that only a section below it names gets a section of its own.
  ASSERT_TRUE(WriteRegValue(store, RootKey::CurrentUser, "Software\\A", 4, "N", "5"));
  EXPECT_THAT(files::ReadFile(file), HasSubstr("[HKEY_CURRENT_USER\\Software\\A\\B\\C]\n\n"
                                               "[HKEY_CURRENT_USER\\Software\\A]\n\"N\"=dword:00000005\n"));
  EXPECT_EQ(Read(store, RootKey::CurrentUser, "Software\\A", "N"), "5");
}

TEST_F(RegistryFile, ChangesMadeByHandBetweenUsesAreSeen) {
  files::WriteFile(file, "REGEDIT4\n[HKLM\\SOFTWARE\\Quellby\\LSW\\1.0]\n\"LSW-DBPATH\"=\"a\"\n");
  RegistryFileStore store(file);
  EXPECT_EQ(Read(store, RootKey::LocalMachine, kSettingsKey, "LSW-DBPATH"), "a");
  files::WriteFile(file, "REGEDIT4\n[HKLM\\SOFTWARE\\Quellby\\LSW\\1.0]\n\"LSW-DBPATH\"=\"b\"\n");
  EXPECT_EQ(Read(store, RootKey::LocalMachine, kSettingsKey, "LSW-DBPATH"), "b");
}

TEST_F(RegistryFile, MalformedFileRaisesAnErrorAndIsLeftAlone) {
  const std::string broken = "REGEDIT4\n\n[HKLM\\SOFTWARE\\Quellby\\LSW\\1.0]\n\"LSW-DBPATH\"=C:\\x.pdb\n";
  files::WriteFile(file, broken);
  RegistryFileStore store(file);
  std::string output;
  for (const bool write : {false, true}) {
    try {
      if (write) {
        WriteRegValue(store, RootKey::LocalMachine, kSettingsKey, 1, "LSW-HotsyncID", "Anna");
      } else {
        ReadRegValue(store, RootKey::LocalMachine, kSettingsKey, "LSW-DBPATH", output);
      }
      ADD_FAILURE() << "no error";
    } catch (const Error& e) {
      EXPECT_THAT(e.what(), AllOf(HasSubstr("\"" + file + "\""), HasSubstr("line 4")));
    }
  }
  EXPECT_EQ(files::ReadFile(file), broken);
}

// The file is replaced in one step: when the new one cannot be written, the old one stays whole,
// no temporary copy stays beside it, the error names the settings file (not its copy) with the
// reason of the step that failed, and the store goes on reading the old file.
TEST_F(RegistryFile, FailedWriteLeavesTheOldFileWhole) {
  const std::string before = "REGEDIT4\n\n[HKLM\\SOFTWARE\\Quellby\\LSW\\1.0]\n\"LSW-HotSyncID\"=\"Old\"\n";
  for (const Step step : {Step::kCreate, Step::kWrite, Step::kFlush, Step::kReplace}) {
    SCOPED_TRACE(static_cast<int>(step));
    files::WriteFile(file, before);
    const auto steps = test_support::FileSteps::FailAt(step, file, ENOSPC);
    RegistryFileStore store(file);
    try {
      WriteRegValue(store, RootKey::LocalMachine, kSettingsKey, 1, "LSW-HotsyncID", "New");
      ADD_FAILURE() << "no error";
    } catch (const Error& e) {
      EXPECT_THAT(e.what(), HasSubstr("\"" + file + "\""));
      EXPECT_THAT(e.what(), HasSubstr(std::strerror(ENOSPC)));
      EXPECT_EQ(e.Why().reason.number, ENOSPC);
    }
    EXPECT_EQ(files::ReadFile(file), before);
    EXPECT_EQ(Read(store, RootKey::LocalMachine, kSettingsKey, "LSW-HotSyncID"), "Old");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1);
  }
}

TEST_F(RegistryFile, CreatesMissingFoldersOnlyWhenAskedTo) {
  const std::string deep = dir.Join("config/linkstow/registry.reg");
  RegistryFileStore named(deep);
  EXPECT_THROW(WriteRegValue(named, RootKey::LocalMachine, kSettingsKey, 1, "V", "x"), Error);
  EXPECT_FALSE(files::PathExists("", dir.Join("config")));

  RegistryFileStore defaultPlace(deep, /*createFolders=*/true);
  ASSERT_TRUE(WriteRegValue(defaultPlace, RootKey::LocalMachine, kSettingsKey, 1, "V", "x"));
  EXPECT_EQ(Read(defaultPlace, RootKey::LocalMachine, kSettingsKey, "V"), "x");
}

TEST_F(RegistryFile, KeepsThePlatformsRulesForKeysAndValues) {
  files::WriteFile(file, "REGEDIT4\n[HKLM\\SOFTWARE\\Quellby]\n\"V\"=\"x\"\n");
  RegistryFileStore store(file);
  RegistryKey key = 0;
  EXPECT_EQ(store.OpenKey(RootKey::LocalMachine, "SOFTWARE\\\\Quellby", kKeyRead, key), kRegistryBadPathname);
  ASSERT_EQ(store.OpenKey(RootKey::LocalMachine, "SOFTWARE\\Quellby", kKeyRead, key), kRegistrySuccess);
  const unsigned char data[] = {'y'};
  EXPECT_EQ(store.SetValue(key, "V", kRegSz, data, 1), kRegistryAccessDenied);  // opened to read only

  unsigned char small[1] = {0};
  std::uint32_t type = 0;
  std::uint32_t size = sizeof small;
  EXPECT_EQ(store.QueryValue(key, "V", type, small, size), kRegistryMoreData);
  EXPECT_EQ(size, 2U);  // "x" and its zero byte
  EXPECT_EQ(small[0], 0);
  EXPECT_EQ(store.CloseKey(key), kRegistrySuccess);
  EXPECT_EQ(store.CloseKey(key), kRegistryInvalidHandle);

  ASSERT_EQ(store.CreateKey(RootKey::LocalMachine, "SOFTWARE\\Quellby", key), kRegistrySuccess);
  EXPECT_EQ(store.SetValue(key, "Two\nLines", kRegSz, data, 1), kRegistryInvalidParameter);
  store.CloseKey(key);
  EXPECT_EQ(store.CreateKey(RootKey::LocalMachine, "SOFTWARE\\Bad\rName", key), kRegistryInvalidParameter);
  EXPECT_EQ(files::ReadFile(file), "REGEDIT4\n[HKLM\\SOFTWARE\\Quellby]\n\"V\"=\"x\"\n");
}

// Found by fuzzing: a file ending in a hex value carried on ("\") onto a line holding only a
// carriage return read fine, and once "Refresh" had rewritten it, could not be read again.
TEST_F(RegistryFile, RefreshKeepsAFileThatEndsInAContinuedHexValueReadable) {
  const std::string before = "Windows Registry Editor Version 5.00\n[HKEY_CURRENT_USER]\n\"\"=hex:\\\n\r";
  files::WriteFile(file, before);
  {
    RegistryFileStore store(file);
    ASSERT_TRUE(WriteRegValue(store, RootKey::LocalMachine, kSettingsKey, 1, "LSW-HotsyncID", "Jane"));
  }
  const std::string after = files::ReadFile(file);
  EXPECT_EQ(after.substr(0, before.size()), before);
  RegistryFileStore again(file);
  EXPECT_EQ(Read(again, RootKey::LocalMachine, kSettingsKey, "LSW-HotSyncID"), "Jane");
  EXPECT_EQ(Read(again, RootKey::CurrentUser, "", ""), "(none)");  // the empty REG_BINARY
}

// On Linux a path may hold any character; so may the settings file, written and read.
TEST_F(RegistryFile, HoldsAnyUnicodeText) {
  const std::string favorites = "/home/\u0141ukasz/\u0418\u0437\u0431\u0440\u0430\u043D\u043D\u043E\u0435";
  const std::string shellFolders = "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders";
  files::WriteFile(file, "Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\" + shellFolders +
                             "]\n\"Favorites\"=\"" + favorites + "\"\n");
  RegistryFileStore store(file);
  EXPECT_EQ(Read(store, RootKey::CurrentUser, shellFolders, "Favorites"), favorites);

  const std::string user = "\u65E5\u672C \u0141";
  ASSERT_TRUE(WriteRegValue(store, RootKey::LocalMachine, kSettingsKey, 1, "LSW-HotsyncID", user));
  ASSERT_TRUE(
      WriteRegValue(store, RootKey::LocalMachine, kSettingsKey + std::string("\\\u0416"), 1, "\u0416", "x"));
  RegistryFileStore reread(file);
  EXPECT_EQ(Read(reread, RootKey::LocalMachine, kSettingsKey, "LSW-HotSyncID"), user);
  EXPECT_EQ(Read(reread, RootKey::LocalMachine, kSettingsKey + std::string("\\\u0416"), "\u0416"), "x");
  EXPECT_EQ(Read(reread, RootKey::CurrentUser, shellFolders, "Favorites"), favorites);
}

// "Refresh" stores the user without a terminating zero byte. Over a value written by hand in
// quotes it stays in quotes where that reads back as the same text; otherwise it is hex.
TEST_F(RegistryFile, RefreshKeepsAHandWrittenQuotedValueReadable) {
  struct Case {
    std::string user;
    std::string line;
  };
  const std::vector<Case> cases = {
      {"John Roe", "\"LSW-HotSyncID\"=\"John Roe\""},
      {"\u0141 \"q\" \\", "\"LSW-HotSyncID\"=\"\u0141 \\\"q\\\" \\\\\""},
      {"Two\nLines", "\"LSW-HotSyncID\"=hex(1):54,00,77,00,6f,00,0a,00,4c,00,69,00,6e,00,65,00,73,00"},
      {"", "\"LSW-HotSyncID\"=hex(1):"},  // empty quotes would read back as one zero byte
  };
  const std::string head =
      "Windows Registry Editor Version 5.00\n\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\Quellby\\LSW\\1.0]\n";
  const std::string tail = "\n\"LSW-DBPATH\"=\"\"\n";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    files::WriteFile(file, head + "\"LSW-HotSyncID\"=\"Jane Doe\"" + tail);
    RegistryFileStore store(file);
    ASSERT_TRUE(WriteRegValue(store, RootKey::LocalMachine, kSettingsKey, 1, "LSW-HotsyncID", c.user));
    EXPECT_EQ(files::ReadFile(file), head + c.line + tail);
    RegistryFileStore reread(file);
    EXPECT_EQ(Read(reread, RootKey::LocalMachine, kSettingsKey, "LSW-HotSyncID"),
              c.user.empty() ? "(none)" : c.user);
  }
}

// A text a Windows-1252 file cannot hold is refused, naming the file, and the file is left as
// it was; a REGEDIT4 file of plain ASCII takes it as UTF-8.
TEST_F(RegistryFile, AWindows1252FileRefusesWhatItCannotHold) {
  const std::string western =
      "REGEDIT4\r\n\r\n[HKLM\\SOFTWARE\\Quellby\\LSW\\1.0]\r\n\"LSW-DBPATH\"=\"Caf\xE9\"\r\n";
  files::WriteFile(file, western);
  RegistryFileStore store(file);
  try {
    WriteRegValue(store, RootKey::LocalMachine, kSettingsKey, 1, "LSW-HotsyncID", "\u0141ukasz");
    ADD_FAILURE() << "no error";
  } catch (const Error& e) {
    EXPECT_THAT(e.what(),
                AllOf(HasSubstr("\"" + file + "\""), HasSubstr("\u0141"), HasSubstr("cannot hold")));
  }
  EXPECT_EQ(files::ReadFile(file), western);

  const std::string ascii =
      "REGEDIT4\r\n\r\n[HKLM\\SOFTWARE\\Quellby\\LSW\\1.0]\r\n\"LSW-HotSyncID\"=\"Jane\"\r\n";
  files::WriteFile(file, ascii);
  ASSERT_TRUE(WriteRegValue(store, RootKey::LocalMachine, kSettingsKey, 1, "LSW-HotsyncID", "\u0141ukasz"));
  EXPECT_EQ(files::ReadFile(file),
            "REGEDIT4\r\n\r\n[HKLM\\SOFTWARE\\Quellby\\LSW\\1.0]\r\n"
            "\"LSW-HotSyncID\"=\"\u0141ukasz\"\r\n");
  EXPECT_EQ(Read(store, RootKey::LocalMachine, kSettingsKey, "LSW-HotSyncID"), "\u0141ukasz");
}

// A path that cannot be the settings file is an error when it is first read, never an empty
// registry.
TEST_F(RegistryFile, AFolderOrAFileInAMissingFolderIsAnError) {
  struct Case {
    std::string path;
    const char* message;
  };
  const std::vector<Case> cases = {
      {dir.Path(), "is a folder"},
      {dir.Join("missing") + kPathSeparator + "registry.reg", "does not exist"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    RegistryFileStore store(c.path);
    for (const bool write : {false, true}) {
      try {
        std::string output;
        if (write) {
          WriteRegValue(store, RootKey::LocalMachine, kSettingsKey, 1, "LSW-HotsyncID", "Anna");
        } else {
          ReadRegValue(store, RootKey::CurrentUser, "Software", "Favorites", output);
        }
        ADD_FAILURE() << "no error";
      } catch (const Error& e) {
        EXPECT_THAT(e.what(), AllOf(HasSubstr("\"" + c.path + "\""), HasSubstr(c.message)));
      }
    }
  }
  EXPECT_FALSE(files::PathExists("", dir.Join("missing")));
}

}  // namespace
}  // namespace linkstow
