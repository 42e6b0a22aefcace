#include "favorites/shortcut_file.h"

#include <gtest/gtest.h>

#include <ostream>

#include "platform/files.h"
#include "support/error_of.h"
#include "support/temp_dir.h"

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace linkstow {
namespace {

using test_support::ErrorOf;
using test_support::TempDir;

TEST(WriteShortcut, WritesExactlyFourLinesWithTheAddressTwice) {
  TempDir dir;
  WriteShortcut(dir.Path(), "News", "http://news.example.com/a b?c=1&d=\"2\"");
  EXPECT_EQ(files::ReadFile(dir.Join("News.url")),
            "[Default]\r\n"
            "BASEURL=http://news.example.com/a b?c=1&d=\"2\"\r\n"
            "[InternetShortcut]\r\n"
            "URL=http://news.example.com/a b?c=1&d=\"2\"\r\n");
  EXPECT_EQ(ReadShortcutUrl(dir.Join("News.url")), "http://news.example.com/a b?c=1&d=\"2\"");
}

TEST(WriteShortcut, StoresTheAddressInWindows1252AndReadsItBack) {
  TempDir dir;
  WriteShortcut(dir.Path(), "Café", "http://example.com/café/€");
  const std::string bytes = files::ReadFile(dir.Join("Café.url"));
  EXPECT_NE(bytes.find("URL=http://example.com/caf\xE9/\x80\r\n"), std::string::npos);
  EXPECT_EQ(ReadShortcutUrl(dir.Join("Café.url")), "http://example.com/café/€");
}

TEST(WriteShortcut, ReplacesAFileOfThatName) {
  TempDir dir;
  WriteShortcut(dir.Path(), "News", "http://old.example.com/");
  WriteShortcut(dir.Path(), "News", "http://new.example.com/");
  EXPECT_EQ(ReadShortcutUrl(dir.Join("News.url")), "http://new.example.com/");
  EXPECT_FALSE(files::PathExists("", dir.Join("News.url.new")));
}

TEST(WriteShortcut, RefusesAnAddressWindows1252CannotHoldAndKeepsTheOldFile) {
  TempDir dir;
  WriteShortcut(dir.Path(), "News", "http://old.example.com/");
  const std::string message = ErrorOf([&] { WriteShortcut(dir.Path(), "News", "http://example.com/ā"); });
  EXPECT_NE(message.find(dir.Join("News.url")), std::string::npos) << message;
  EXPECT_NE(message.find("ā"), std::string::npos) << message;
  EXPECT_EQ(ReadShortcutUrl(dir.Join("News.url")), "http://old.example.com/");
}

TEST(WriteShortcut, NamesTheFileItCannotWrite) {
  TempDir dir;
  const std::string missingFolder = dir.Join("Missing");
  std::string message = ErrorOf([&] { WriteShortcut(missingFolder, "News", "http://a/"); });
  EXPECT_NE(message.find(dir.Join("Missing/News.url")), std::string::npos) << message;

  // A folder in the way of the file.
  dir.MakeFolder("Taken.url");
  message = ErrorOf([&] { WriteShortcut(dir.Path(), "Taken", "http://a/"); });
  EXPECT_NE(message.find(dir.Join("Taken.url")), std::string::npos) << message;
  EXPECT_TRUE(files::IsFolder(dir.Join("Taken.url")));
}

struct UnsafeAddressCase {
  const char* name;
  std::string address;
  std::string reasonPart;
};

void PrintTo(const UnsafeAddressCase& row, std::ostream* os) { *os << row.name; }

class UnsafeAddresses : public ::testing::TestWithParam<UnsafeAddressCase> {};

// Each would give the file lines of the address's own making, or cut it short for its readers.
TEST_P(UnsafeAddresses, AreRefusedBeforeTheFileIsTouched) {
  TempDir dir;
  const std::string kept = dir.WriteFile("Kept.url", "[InternetShortcut]\r\nURL=http://kept.example/\r\n");
  const std::string& address = GetParam().address;
  EXPECT_NE(UnsafeAddressReason(address).find(GetParam().reasonPart), std::string::npos)
      << UnsafeAddressReason(address);

  for (const char* name : {"New", "Kept"}) {
    try {
      WriteShortcut(dir.Path(), name, address);
      ADD_FAILURE() << "written: " << name;
    } catch (const UnsafeShortcutAddress& refusal) {
      EXPECT_EQ(refusal.Reason(), UnsafeAddressReason(address));
      EXPECT_NE(std::string(refusal.what()).find(dir.Join(std::string(name) + ".url")), std::string::npos)
          << refusal.what();
    }
  }
  EXPECT_FALSE(files::ExistsExactly(dir.Join("New.url")));
  EXPECT_EQ(files::ReadFile(kept), "[InternetShortcut]\r\nURL=http://kept.example/\r\n");
  EXPECT_EQ(files::ListFolder(dir.Path()).size(), 1U) << "a temporary copy was left";
}

INSTANTIATE_TEST_SUITE_P(
    Addresses, UnsafeAddresses,
    ::testing::Values(
        UnsafeAddressCase{"AnotherAddressAndAnIconOnANetworkShare",
                          "http://a/\r\nIconFile=\\\\host\\share\\i.ico\r\nURL=http://b/", "line break"},
        UnsafeAddressCase{"CarriageReturnAlone", "http://a/\rURL=http://b/", "line break"},
        UnsafeAddressCase{"LineFeedAlone", "http://a/\nURL=http://b/", "line break"},
        UnsafeAddressCase{"LineEndAtTheEnd", "http://a/\r\n", "line break"},
        UnsafeAddressCase{"ZeroCharacter", std::string("http://a/") + '\0' + "http://b/", "zero character"},
        UnsafeAddressCase{"ZeroAndLineBreak", std::string("\0\n", 2), "line break"}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(UnsafeAddressReason, LeavesOrdinaryAddressesAlone) {
  for (const std::string address : {"", "http://a/ b\t?c=\"1\"", "http://caf\u00E9/\u20AC",
                                    "a\x01"
                                    "b",
                                    "\x7F\x1F"}) {
    EXPECT_EQ(UnsafeAddressReason(address), "") << address;
  }
  TempDir dir;
  WriteShortcut(dir.Path(), "Tab", "http://a/\tb\x01");
  EXPECT_EQ(ReadShortcutUrl(dir.Join("Tab.url")), "http://a/\tb\x01");
}

#ifndef _WIN32
TEST(WriteShortcut, NamesTheFileInAFolderWithoutWritePermission) {
  if (::geteuid() == 0) GTEST_SKIP() << "root writes anyway";
  TempDir dir;
  const std::string folder = dir.MakeFolder("Locked");
  ASSERT_EQ(::chmod(folder.c_str(), 0555), 0);
  const std::string message = ErrorOf([&] { WriteShortcut(folder, "News", "http://a/"); });
  EXPECT_NE(message.find(dir.Join("Locked/News.url")), std::string::npos) << message;
  EXPECT_FALSE(files::PathExists("", dir.Join("Locked/News.url")));
}
#endif

struct ReadCase {
  const char* name;
  std::string contents;
  std::string address;
};

void PrintTo(const ReadCase& row, std::ostream* os) { *os << row.name; }

class ReadShortcutUrlCases : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadShortcutUrlCases, FollowTheLineRules) {
  TempDir dir;
  const std::string path = dir.WriteFile("Link.url", GetParam().contents);
  EXPECT_EQ(ReadShortcutUrl(path), GetParam().address);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, ReadShortcutUrlCases,
    ::testing::Values(
        ReadCase{"InternetShortcutSection", "[InternetShortcut]\r\nURL=http://a/\r\n", "http://a/"},
        ReadCase{"BaseUrlNeverMatches", "[Default]\r\nBASEURL=http://base/\r\nURL=http://a/\r\n",
                 "http://a/"},
        ReadCase{"SmallLettersDoNotMatch", "[InternetShortcut]\r\nurl=http://a/\r\n", ""},
        ReadCase{"NoAddressLine", "Just some notes\r\nabout nothing\r\n", ""}, ReadCase{"EmptyFile", "", ""},
        ReadCase{"UrlAlone", "URL\r\n", ""}, ReadCase{"UrlAndEqualsSign", "URL=\r\n", ""},
        ReadCase{"FifthCharacterOnWhateverTheFourth", "URL:http://a/\r\n", "http://a/"},
        ReadCase{"NothingIsTrimmed", "URL= http://a/ \t\r\n", " http://a/ \t"},
        ReadCase{"FirstOfTwoWins", "URL=http://first/\r\nURL=http://second/\r\n", "http://first/"},
        ReadCase{"LastLineWithoutLineEnd", "[x]\r\nURL=http://a/", "http://a/"},
        ReadCase{"CarriageReturnsAlone", "[x]\rURL=http://a/\rmore", "http://a/"},
        ReadCase{"OnlyOneLineFeedBelongsToTheLineEnd", "[x]\r\n\nURL=http://a/\r\n", ""},
        ReadCase{"EmptyLineBetweenCarriageReturns", "[x]\r\r\nURL=http://a/\r\n", "http://a/"},
        ReadCase{"LineFeedsAloneMakeOneLine", "[InternetShortcut]\nURL=http://a/\n", ""},
        ReadCase{"LineFeedsAloneFromTheStart", "URL=http://a/\nIconIndex=1\n", "http://a/\nIconIndex=1\n"},
        ReadCase{"Windows1252Bytes", "URL=http://caf\xE9.example/\x80\x81\r\n",
                 "http://café.example/€\xC2\x81"},
        ReadCase{"ZeroBytesKept", std::string("URL=a\0b\r\n", 9), std::string("a\0b", 3)}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(ReadShortcutUrl, NamesTheFileItCannotOpen) {
  TempDir dir;
  const std::string path = dir.Join("Gone.url");
  const std::string message = ErrorOf([&] { (void)ReadShortcutUrl(path); });
  EXPECT_NE(message.find(path), std::string::npos) << message;
}

}  // namespace
}  // namespace linkstow
