// SPDX-License-Identifier: GPL-3.0-or-later
#include "favorites/shortcut_file.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>

#include "platform/files.h"
#include "support/error_of.h"
#include "support/file_steps.h"
#include "support/temp_dir.h"

#ifndef _WIN32
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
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

// An address beyond Windows-1252 goes whole into the wide section Windows reads it from, and
// into the other lines with %-escapes for what they cannot hold, so a reader of those alone
// still reaches the page.
TEST(WriteShortcut, CarriesAnAddressBeyondWindows1252InTheWideSection) {
  TempDir dir;
  const std::string address = "http://example.com/caf\u00E9/\u65E5\u672C?q=\U0001F600+1";
  WriteShortcut(dir.Path(), "\u65E5\u672C News", address);
  const std::string path = dir.Join("\u65E5\u672C News.url");
  EXPECT_EQ(files::ReadFile(path),
            "[Default]\r\n"
            "BASEURL=http://example.com/caf\xE9/%E6%97%A5%E6%9C%AC?q=%F0%9F%98%80+1\r\n"
            "[InternetShortcut]\r\n"
            "URL=http://example.com/caf\xE9/%E6%97%A5%E6%9C%AC?q=%F0%9F%98%80+1\r\n"
            "[InternetShortcut.W]\r\n"
            "URL=http://example.com/caf+AOk-/+ZeVnLA-?q=+2D3eAA-+-1\r\n");
  EXPECT_EQ(ReadShortcutUrl(path), address);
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
    } catch (const Error& refusal) {
      EXPECT_EQ(refusal.Why().kind, FailureKind::UnsafeAddress);
      EXPECT_EQ(RefusedAddressReason(refusal), UnsafeAddressReason(address));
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

// Refused through the file helpers' hook, so as root and on Windows too.
TEST(WriteShortcut, NamesTheFileInAFolderWithoutWritePermission) {
  TempDir dir;
  const std::string folder = dir.MakeFolder("Locked");
  const auto refusal = test_support::FileSteps::Refuse(test_support::Step::kCreate, folder);
  const std::string message = ErrorOf([&] { WriteShortcut(folder, "News", "http://a/"); });
  EXPECT_NE(message.find(dir.Join("Locked/News.url")), std::string::npos) << message;
  EXPECT_FALSE(files::PathExists("", dir.Join("Locked/News.url")));
}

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
        ReadCase{"OnlyOneLineFeedBelongsToTheLineEnd", "[x]\r\n\nURL=http://a/\r\n", "http://a/"},
        ReadCase{"EmptyLineBetweenCarriageReturns", "[x]\r\r\nURL=http://a/\r\n", "http://a/"},
        ReadCase{"LineFeedsAloneEndLines", "[InternetShortcut]\nURL=http://a/\n", "http://a/"},
        ReadCase{"LineFeedsAloneFromTheStart", "URL=http://a/\nIconIndex=1\n", "http://a/"},
        ReadCase{"LinuxToolShortcut",
                 "[{000214A0-0000-0000-C000-000000000046}]\nProp3=19,11\n[InternetShortcut]\n"
                 "IDList=\nURL=http://linux.example/a?b=c\nIconIndex=0\n",
                 "http://linux.example/a?b=c"},
        ReadCase{"LineFeedThenCarriageReturnAreTwoLineEnds", "[x]\n\rURL=http://a/\n", "http://a/"},
        ReadCase{"LineEndsMixed", "[x]\r\nA=1\nB=2\rURL=http://a/\n\r\n", "http://a/"},
        ReadCase{"LineFeedEndsTheAddress", "URL=http://a/\nURL=http://b/\r\n", "http://a/"},
        ReadCase{"UrlAloneBeforeALineFeed", "URL\nURL=http://b/\n", ""},
        ReadCase{"UrlInTheMiddleOfALineIsNoAddress", "x URL=http://a/\n", ""},
        ReadCase{"ALineThatBreaksOffWithinUrl", "UR\nURL=http://b/\n", "http://b/"},
        ReadCase{"Windows1252Bytes", "URL=http://caf\xE9.example/\x80\x81\r\n",
                 "http://café.example/€\xC2\x81"},
        ReadCase{"ZeroBytesKept", std::string("URL=a\0b\r\n", 9), std::string("a\0b", 3)},
        // Windows writes the address it cannot put in the ANSI code page as "?" there, and whole
        // in UTF-7 in a section of its own.
        ReadCase{
            "WideSectionAsWindowsWritesIt",
            "[{000214A0-0000-0000-C000-000000000046}]\r\nProp3=19,11\r\n[InternetShortcut]\r\n"
            "IDList=\r\nURL=http://??.example/\r\n[InternetShortcut.W]\r\nURL=http://+ZeVnLA-.example/\r\n",
            "http://\u65E5\u672C.example/"},
        ReadCase{"WideSectionBeforeTheOther",
                 "[InternetShortcut.W]\r\nURL=+BB0EPg-\r\n[InternetShortcut]\r\nURL=http://x/\r\n",
                 "\u041D\u043E"},
        ReadCase{"WideSectionNameInAnyCase", "URL=a\n[internetshortcut.w]\nURL=+AOk-\n", "\u00E9"},
        ReadCase{"WideSectionWithoutAddress", "URL=http://a/\r\n[InternetShortcut.W]\r\nIconIndex=0\r\n",
                 "http://a/"},
        ReadCase{"AddressAfterTheWideSectionEnded",
                 "[InternetShortcut.W]\r\nX=1\r\n[InternetShortcut]\r\nURL=http://a/\r\n", "http://a/"},
        ReadCase{"OnlyThatSectionNameIsTheWideSection", "URL=http://a/\n[InternetShortcut.Wx]\nURL=+AOk-\n",
                 "http://a/"},
        ReadCase{"WideAddressOnTheLastLineWithoutLineEnd", "URL=a\n[InternetShortcut.W]\nURL=+ZeVnLA-",
                 "\u65E5\u672C"}),
    [](const auto& param) { return std::string(param.param.name); });

// Every row read with its bytes cut in two at every place, and one byte at a time: a line end,
// "URL" or the address falling across two pieces changes nothing.
TEST_P(ReadShortcutUrlCases, ReadTheSameInPiecesCutAnywhere) {
  const std::string& bytes = GetParam().contents;
  for (std::size_t cut = 0; cut <= bytes.size(); ++cut) {
    SCOPED_TRACE("cut at " + std::to_string(cut));
    ShortcutAddressFinder finder;
    if (finder.Take(std::string_view(bytes).substr(0, cut))) finder.Take(std::string_view(bytes).substr(cut));
    EXPECT_EQ(finder.Address(), GetParam().address);
  }
  ShortcutAddressFinder finder;
  for (std::size_t i = 0; i < bytes.size() && finder.Take(std::string_view(bytes).substr(i, 1)); ++i) {
  }
  EXPECT_EQ(finder.Address(), GetParam().address);
}

// The finder asks for nothing once the wide section's address line has ended (the byte that
// ends it is the last one it wants), nor, once it has an address, past the window in which the
// wide section is looked for.
TEST(ShortcutAddressFinder, WantsNothingPastWhatItNeeds) {
  struct Row {
    std::string bytes;
    std::size_t lastWanted;  // the byte after which nothing more is wanted, or npos
  };
  const std::string wide =
      "[InternetShortcut]\r\nURL=http://a/\r\n[InternetShortcut.W]\r\nURL=+AOk-\r\nIconIndex=1\r\n";
  const Row rows[] = {
      {wide, wide.find("-\r") + 1},
      {"URL=http://a/\n" + std::string(kWideSectionWindow, 'x'), kWideSectionWindow - 1},
      {"URL\r" + std::string(kWideSectionWindow, '\n'), kWideSectionWindow - 1},
      {"[x]\nurl=a\nno address here", std::string::npos},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.bytes);
    ShortcutAddressFinder finder;
    std::size_t stoppedAt = std::string::npos;
    for (std::size_t i = 0; i < row.bytes.size(); ++i) {
      if (!finder.Take(std::string_view(row.bytes).substr(i, 1))) {
        stoppedAt = i;
        break;
      }
    }
    EXPECT_EQ(stoppedAt, row.lastWanted);
  }
}

// The room the reading needs: longer files than one piece, with the address line in the first
// piece, across the cut between two pieces, or far behind it.
TEST(ReadShortcutUrl, FindsTheAddressWhereverThePiecesOfTheFileAreCut) {
  TempDir dir;
  const std::string address = "http://example.com/edge";
  const std::string line = "URL=" + address + "\r\n";
  const std::size_t piece = files::kReadPieceSize;
  const std::string path = dir.Join("Long.url");
  for (const std::size_t before : {std::size_t{0}, piece - line.size(), piece - 6, piece - 4, piece - 3,
                                   piece - 2, piece - 1, piece, piece + 1, 3 * piece + 5}) {
    SCOPED_TRACE("address line at " + std::to_string(before));
    // One long comment line (ended by a line feed) before the address, and much after it.
    std::string bytes = before == 0 ? "" : std::string(before - 1, ';') + "\n";
    bytes += line;
    bytes += std::string(2 * piece, 'x');
    files::WriteFile(path, bytes);
    EXPECT_EQ(ReadShortcutUrl(path), address);
  }
  // An address longer than a piece is read whole.
  const std::string longAddress = "http://long/" + std::string(piece + 100, 'a');
  files::WriteFile(path, "[InternetShortcut]\r\nURL=" + longAddress + "\r\n");
  EXPECT_EQ(ReadShortcutUrl(path), longAddress);
}

#ifndef _WIN32

// Run in a child process of the test: limits the room of the process to what it already has and
// 64 MiB more, reads both files, and ends with 0 when both read as they should.
[[noreturn]] void ReadInLimitedRoom(const std::string& noAddress, const std::string& addressFirst) {
  long pages = 0;
  std::FILE* statm = std::fopen("/proc/self/statm", "r");
  if (statm == nullptr || std::fscanf(statm, "%ld", &pages) != 1) std::_Exit(2);
  std::fclose(statm);
  const rlim_t room =
      static_cast<rlim_t>(pages) * static_cast<rlim_t>(::sysconf(_SC_PAGESIZE)) + (rlim_t{64} << 20);
  const rlimit limit{room, room};
  if (::setrlimit(RLIMIT_AS, &limit) != 0) std::_Exit(3);
  const bool right = ReadShortcutUrl(noAddress).empty() && ReadShortcutUrl(addressFirst) == "http://first/";
  std::_Exit(right ? 0 : 1);
}

// A file far larger than the room given to the process, with no address or with the address
// first, reads as a shortcut does: nothing of it is kept but the address. The file is sparse, so
// it takes no room on the disk.
TEST(ReadShortcutUrl, ReadsAHugeFileInTheRoomOfOnePiece) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the address sanitizer reserves more room than the limit set here";
#endif
  TempDir dir;
  constexpr off_t kHuge = off_t{512} << 20;
  const std::string noAddress = dir.WriteFile("Video.url", "UR");
  ASSERT_EQ(::truncate(noAddress.c_str(), kHuge), 0);
  const std::string addressFirst = dir.WriteFile("First.url", "URL=http://first/\r\n");
  ASSERT_EQ(::truncate(addressFirst.c_str(), kHuge), 0);
  EXPECT_EXIT(ReadInLimitedRoom(noAddress, addressFirst), ::testing::ExitedWithCode(0), "");
}

// A file that exists but cannot be read is named, as one that cannot be opened is. The first
// page of the process's own memory is never mapped, so reading it fails, for root as well.
TEST(ReadShortcutUrl, NamesTheFileThatCannotBeRead) {
  TempDir dir;
  const std::string path = dir.Join("Broken.url");
  ASSERT_EQ(::symlink("/proc/self/mem", path.c_str()), 0);
  const std::string message = ErrorOf([&] { (void)ReadShortcutUrl(path); });
  EXPECT_NE(message.find(path), std::string::npos) << message;
}

TEST(ReadShortcutUrl, RefusesAPipeWithoutWaiting) {
  TempDir dir;
  const std::string path = dir.Join("Pipe.url");
  ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
  const std::string message = ErrorOf([&] { (void)ReadShortcutUrl(path); });
  EXPECT_NE(message.find(path), std::string::npos) << message;
}

#endif

TEST(ReadShortcutUrl, NamesTheFileItCannotOpen) {
  TempDir dir;
  const std::string path = dir.Join("Gone.url");
  const std::string message = ErrorOf([&] { (void)ReadShortcutUrl(path); });
  EXPECT_NE(message.find(path), std::string::npos) << message;
}

}  // namespace
}  // namespace linkstow
