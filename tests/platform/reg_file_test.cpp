// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/reg_file.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cctype>

#include "platform/error.h"

namespace linkstow::regfile {
namespace {

using ::testing::HasSubstr;

// Checks the .reg reader and writer on byte strings held in memory; kFile is just the name handed
// along, which error texts must quote. Parse turns bytes into a Document (format, sections,
// entries) and Serialize turns a Document back into bytes, so many tests run the two in a loop and
// compare. Text values are expected as UTF-8 with any terminating zero byte counted as data,
// whatever encoding the file uses. Faults in a file's structure must raise Error with a line
// number, while undecodable text in a value is noted in that value's problem field.
constexpr std::string_view kFile = "settings.reg";

// UTF-16LE bytes of a text, as regedit writes a "Version 5.00" export.
std::string Utf16Le(std::u16string_view text, bool byteOrderMark = true) {
  // Units are copied one by one without checking surrogate pairs, which lets the malformed cases
  // below build a lone surrogate.
  std::string bytes = byteOrderMark ? "\xFF\xFE" : "";
  for (const char16_t unit : text) {
    // Low byte first: U+20AC becomes AC 20.
    bytes += static_cast<char>(unit & 0xFF);
    bytes += static_cast<char>(unit >> 8);
  }
  return bytes;
}

// Looks a value up by its full key path and name, both compared exactly, including case. The
// result points into the document, so it is valid only as long as that document lives; null means
// no match.
const Value* Find(const Document& document, std::string_view key, std::string_view name) {
  const Value* found = nullptr;
  for (const auto& section : document.sections) {
    // The path starts with the name HiveName gives, so callers write HKEY_LOCAL_MACHINE even where
    // the file says HKLM.
    std::string path = HiveName(section.hive);
    for (const auto& part : section.path) path += "\\" + part;
    if (path != key) continue;
    for (const auto& entry : section.entries) {
      // The search goes on after a hit: of several values with the same name, the last one in the
      // file is returned.
      if (entry.value && entry.value->name == name) found = &*entry.value;
    }
  }
  return found;
}

// Taking unsigned char lets callers write bytes such as 0xde without a narrowing error, and the
// iterator pair keeps zero bytes that a C string would end at.
std::string Bytes(std::initializer_list<unsigned char> bytes) {
  return std::string(bytes.begin(), bytes.end());
}

TEST(RegFileParse, ReadsRegeditsVersion5ExportInUtf16) {
  const std::u16string exported =
      u"Windows Registry Editor Version 5.00\r\n"
      u"\r\n"
      u"[HKEY_CURRENT_USER\\Software\\U.S. Robotics\\Pilot Desktop\\Core]\r\n"
      u"\"Path\"=\"C:\\\\Palm \\\"Desktop\\\"\"\r\n"
      u"@=\"caf\u00E9 \u20AC\"\r\n"
      u"\"Count\"=dword:0000010a\r\n"
      u"\"Blob\"=hex:de,ad,\\\r\n"
      u"  be,ef\r\n"
      u"; a comment\r\n"
      u"\"Plain\"=hex(1):4a,00,fc,00\r\n"
      u"\"Expand\"=hex(2):25,00,41,00,25,00,00,00\r\n"
      u"\"Multi\"=hex(7):61,00,00,00,62,00,00,00,00,00\r\n"
      u"\"Nothing\"=hex(0):\r\n"
      u"\r\n"
      u"[HKLM\\SOFTWARE\\Quellby\\LSW\\1.0]\r\n"
      u"\"LSW-DBPATH\"=\"\"\r\n"
      u"\r\n";
  const Document document = Parse(Utf16Le(exported), kFile);

  EXPECT_EQ(document.format.header, Header::Version5);
  EXPECT_EQ(document.format.encoding, Encoding::Utf16Le);
  EXPECT_TRUE(document.format.byteOrderMark);
  EXPECT_EQ(document.format.lineEnd, "\r\n");
  ASSERT_EQ(document.sections.size(), 2U);
  // The file abbreviates this root to HKLM; it must give the same Hive as the long name.
  EXPECT_EQ(document.sections[1].hive, Hive::LocalMachine);
  // Keys split at backslashes only, so the dot in "1.0" stays inside one part.
  EXPECT_EQ(document.sections[1].path, (std::vector<std::string>{"SOFTWARE", "Quellby", "LSW", "1.0"}));

  const std::string core = "HKEY_CURRENT_USER\\Software\\U.S. Robotics\\Pilot Desktop\\Core";
  struct Expected {
    std::string name;
    std::uint32_t type;
    std::string data;
  };
  // Data is compared with its zero bytes, hence the explicit lengths: the 17 characters of C:\Palm
  // "Desktop" and one zero make 18. The dword 0000010a is stored low byte first as 0a 01 00 00.
  // Hex data of the text types is converted from UTF-16LE, so the ten bytes of "Multi" become the
  // five bytes a, 0, b, 0, 0, whereas "Blob" keeps its bytes as they are, joined across the
  // continued line.
  const std::vector<Expected> expected = {
      {"Path", 1, std::string("C:\\Palm \"Desktop\"\0", 18)},
      {"", 1, std::string("caf\u00E9 \u20AC") + '\0'},  // texts in UTF-8
      {"Count", 4, Bytes({0x0a, 0x01, 0, 0})},
      {"Blob", 3, Bytes({0xde, 0xad, 0xbe, 0xef})},
      {"Plain", 1, "J\u00FC"},  // no terminating zero byte: kept so
      {"Expand", 2, std::string("%A%\0", 4)},
      {"Multi", 7, std::string("a\0b\0\0", 5)},
      {"Nothing", 0, ""},
  };
  for (const auto& value : expected) {
    SCOPED_TRACE(value.name);
    const Value* found = Find(document, core, value.name);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->type, value.type);
    EXPECT_EQ(found->data, value.data);
    EXPECT_EQ(found->problem, "");
  }
  // Empty quotes still stand for a terminated text, so the data is one zero byte and not empty.
  EXPECT_EQ(Find(document, "HKEY_LOCAL_MACHINE\\SOFTWARE\\Quellby\\LSW\\1.0", "LSW-DBPATH")->data,
            std::string("\0", 1));
}

// Under this header, hex text is one byte per character: 4a,fc is "J" and U+00FC. Read as
// UTF-16LE, the same two bytes would be the single unit FC4A. Quoted text gains a terminating
// zero, while hex gets nothing added.
TEST(RegFileParse, ReadsRegedit4InWindows1252AndItsHexAsSingleBytes) {
  const std::string exported =
      "REGEDIT4\r\n\r\n"
      "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Quellby\\LSW\\1.0]\r\n"
      "\"LSW-HotSyncID\"=\"J\xFCrgen\"\r\n"
      "\"Raw\"=hex(1):4a,fc\r\n";
  const Document document = Parse(exported, kFile);
  EXPECT_EQ(document.format.header, Header::Regedit4);
  EXPECT_EQ(document.format.encoding, Encoding::Windows1252);
  const std::string key = "HKEY_LOCAL_MACHINE\\SOFTWARE\\Quellby\\LSW\\1.0";
  EXPECT_EQ(Find(document, key, "LSW-HotSyncID")->data, std::string("J\u00FCrgen") + '\0');
  EXPECT_EQ(Find(document, key, "Raw")->data, "J\u00FC");
}

TEST(RegFileParse, ReadsHandWrittenUtf8WithOrWithoutByteOrderMark) {
  for (const bool bom : {false, true}) {
    SCOPED_TRACE(bom);
    // Besides the encoding, this covers what people type by hand: the short root HKCU,
    // indentation, blanks around the equals sign and at the end of the line, and bare "\n" line
    // ends.
    const std::string written =
        std::string(bom ? "\xEF\xBB\xBF" : "") +
        "Windows Registry Editor Version 5.00\n"
        "[HKCU\\Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders]\n"
        "  \"Favorites\" = \"/home/j\u00FCrgen/Favorites\"  \n";
    const Document document = Parse(written, kFile);
    EXPECT_EQ(document.format.encoding, Encoding::Utf8);
    EXPECT_EQ(document.format.byteOrderMark, bom);
    EXPECT_EQ(document.format.lineEnd, "\n");
    const Value* favorites = Find(
        document, "HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders",
        "Favorites");
    ASSERT_NE(favorites, nullptr);
    EXPECT_EQ(favorites->data, std::string("/home/j\u00FCrgen/Favorites") + '\0');
  }
}

TEST(RegFileParse, EmptyFileIsAnEmptyRegistry) {
  // A byte order mark with nothing after it counts as empty too. The header is demanded only once
  // there is content, as the "no header" case below shows.
  for (const std::string& bytes : {std::string(), std::string("\xEF\xBB\xBF"), std::string("\xFF\xFE")}) {
    const Document document = Parse(bytes, kFile);
    EXPECT_TRUE(document.sections.empty());
  }
}

// Texts hold any character, as Linux paths do; broken UTF-16 spoils that value only, and says
// where it is.
TEST(RegFileParse, AnyTextReadsAndBrokenUtf16MarksOnlyThatValue) {
  const std::string written =
      "Windows Registry Editor Version 5.00\n\n"
      "[HKEY_CURRENT_USER\\Software\\Other]\n"
      "\"Title\"=\"\u65E5\u672C\"\n"
      "\"Wide\"=hex(1):e5,65\n"
      "\"Broken\"=hex(2):41,00,42\n"
      "\"Fine\"=\"ok\"\n";
  // Parse must return normally here: the broken value is reported through its problem field, and
  // "Fine", which follows it, must still be read.
  const Document document = Parse(written, kFile);
  const std::string key = "HKEY_CURRENT_USER\\Software\\Other";
  EXPECT_EQ(Find(document, key, "Title")->data, std::string("\u65E5\u672C") + '\0');
  EXPECT_EQ(Find(document, key, "Title")->problem, "");
  EXPECT_EQ(Find(document, key, "Wide")->data, "\u65E5");
  EXPECT_EQ(Find(document, key, "Wide")->problem, "");
  EXPECT_THAT(Find(document, key, "Broken")->problem,
              AllOf(HasSubstr("\"settings.reg\""), HasSubstr("line 6"), HasSubstr("odd number")));
  EXPECT_EQ(Find(document, key, "Fine")->problem, "");
}

// `line` counts from 1. `bytes` is a std::string because the UTF-16 rows contain zero bytes, at
// which a C string would end.
struct MalformedCase {
  const char* what;
  std::string bytes;
  std::size_t line;
  const char* message;
};

class RegFileMalformed : public ::testing::TestWithParam<MalformedCase> {};

TEST_P(RegFileMalformed, NamesTheFileTheLineAndWhatIsWrong) {
  const MalformedCase& c = GetParam();
  try {
    Parse(c.bytes, kFile);
    FAIL() << "no error for " << c.what;
  } catch (const Error& e) {
    EXPECT_THAT(e.what(), HasSubstr("\"settings.reg\", line " + std::to_string(c.line) + ":"));
    EXPECT_THAT(e.what(), HasSubstr(c.message));
  }
}

const std::string kHead = "Windows Registry Editor Version 5.00\r\n\r\n[HKEY_CURRENT_USER\\Software]\r\n";

INSTANTIATE_TEST_SUITE_P(
    Cases, RegFileMalformed,
    ::testing::Values(
        MalformedCase{"no header", "[HKEY_CURRENT_USER\\Software]\r\n", 1, "does not begin with"},
        MalformedCase{"misspelt header", "Windows Registry Editor Version 4.00\r\n", 1,
                      "does not begin with"},
        MalformedCase{"value before section", "REGEDIT4\r\n\"a\"=\"b\"\r\n", 2, "before the first [key]"},
        MalformedCase{"stray line", kHead + "Favorites=C:\\Fav\r\n", 4, "neither a [key] section"},
        MalformedCase{"unclosed section", kHead + "[HKEY_CURRENT_USER\\Software\r\n", 4, "no closing \"]\""},
        MalformedCase{"unknown root", kHead + "[HKEY_NOWHERE\\x]\r\n", 4, "\"HKEY_NOWHERE\" is no root key"},
        MalformedCase{"empty key name", kHead + "[HKCU\\a\\\\b]\r\n", 4, "empty name"},
        MalformedCase{"key deletion", kHead + "[-HKCU\\a]\r\n", 4, "deletes the key"},
        MalformedCase{"value deletion", kHead + "\"a\"=-\r\n", 4, "to be deleted"},
        MalformedCase{"no equals sign", kHead + "\"a\" \"b\"\r\n", 4, "no \"=\""},
        MalformedCase{"unclosed name", kHead + "\"abc\r\n", 4, "no closing quote"},
        MalformedCase{"unclosed text", kHead + "\"a\"=\"b\r\n", 4, "no closing quote"},
        MalformedCase{"unknown escape", kHead + "\"a\"=\"C:\\Palm\"\r\n", 4, "\"\\P\" is no escape"},
        MalformedCase{"text after quote", kHead + "\"a\"=\"b\" c\r\n", 4, "after its closing quote"},
        MalformedCase{"unknown kind", kHead + "\"a\"=qword:1\r\n", 4, "neither a quoted text"},
        MalformedCase{"bad dword", kHead + "\"a\"=dword:12345678a\r\n", 4, "one to eight hex digits"},
        MalformedCase{"empty dword", kHead + "\"a\"=dword:\r\n", 4, "one to eight hex digits"},
        MalformedCase{"bad hex byte", kHead + "\"a\"=hex:01,zz\r\n", 4, "\"zz\", which is no hex byte"},
        MalformedCase{"long hex byte", kHead + "\"a\"=hex:012\r\n", 4, "\"012\", which is no hex byte"},
        MalformedCase{"empty hex byte", kHead + "\"a\"=hex:01,,02\r\n", 4, "\"\", which is no hex byte"},
        MalformedCase{"bad hex type", kHead + "\"a\"=hex(x):01\r\n", 4, "hex(N):"},
        MalformedCase{"unclosed hex type", kHead + "\"a\"=hex(2:01\r\n", 4, "hex(N):"},
        MalformedCase{"bad continued byte", kHead + "\"a\"=hex:01,\\\r\n  02,g1\r\n", 4, "\"g1\""},
        MalformedCase{"continuation at end", kHead + "\"a\"=hex:01,\\\r\n", 4, "the file ends"},
        MalformedCase{"big-endian UTF-16", "\xFE\xFF", 1, "big-endian"},
        MalformedCase{"odd UTF-16", Utf16Le(u"REGEDIT4\r\n\r\n") + "x", 3, "odd number of bytes"},
        MalformedCase{"lone surrogate", Utf16Le(u"REGEDIT4\r\n\xD800\r\n"), 2, "unpaired UTF-16 surrogate"}),
    [](const ::testing::TestParamInfo<MalformedCase>& row) {
      // GoogleTest accepts only letters, digits and underscores in these names and needs them
      // unique, so "odd UTF-16" becomes odd_UTF_16. Two descriptions that differ only in
      // punctuation would collide.
      std::string name;
      for (const char* p = row.param.what; *p; ++p)
        name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
      return name;
    });

// Every cut of a well-formed file either reads or raises an Error; nothing reads past the end.
TEST(RegFileParse, EveryTruncationReadsOrFailsCleanly) {
  // Every odd length cuts a two-byte unit in half, and other cuts fall inside the header, an
  // escape, the hex type or the continued line.
  const std::string whole = Utf16Le(
      u"Windows Registry Editor Version 5.00\r\n\r\n[HKEY_CURRENT_USER\\Software\\A]\r\n\"s\"=\"x\\\\y\"\r\n"
      u"\"d\"=dword:00000001\r\n\"h\"=hex(2):41,00,\\\r\n  00,00\r\n@=hex:\r\n");
  // The two-byte U+00E9 gives a cut in the middle of a UTF-8 character, and the escaped quote
  // after it a cut just behind the backslash.
  const std::string utf8 =
      "Windows Registry Editor Version 5.00\n[HKCU\\A]\n\"s\"=\"\u00E9\\\"\"\n\"h\"=hex(7):61,00,\\\n "
      "00,00\n";
  for (const std::string* file : {&whole, &utf8}) {
    for (std::size_t length = 0; length <= file->size(); ++length) {
      // A copy of exactly `length` bytes, so a read past its end is caught by the sanitizers.
      const std::string cut = file->substr(0, length);
      // Success and Error are both accepted; an exception of another type leaves the try block and
      // fails the test.
      try {
        Parse(cut, kFile);
      } catch (const Error& e) {
        EXPECT_THAT(e.what(), HasSubstr("settings.reg"));
      }
    }
  }
}

TEST(RegFileSerialize, AnUnchangedFileComesOutByteForByte) {
  // Each file has something a normalizing writer would lose: an unusual indent on a continued
  // line, UTF-16 without a byte order mark, a lowercase root, the byte 81 that Windows-1252 leaves
  // unassigned, and a dword of one digit.
  const std::vector<std::string> files = {
      Utf16Le(u"Windows Registry Editor Version 5.00\r\n\r\n[HKEY_CURRENT_USER\\Software\\A]\r\n"
              u"\"s\"=\"caf\u00E9\"\r\n\"h\"=hex:01,\\\r\n    02\r\n; note \u65E5\r\n\r\n"),
      Utf16Le(u"REGEDIT4\r\n[HKCU\\A]\r\n@=\"x\"\r\n", /*byteOrderMark=*/false),
      "\xEF\xBB\xBFWindows Registry Editor Version 5.00\n[hklm\\Software]\n\"t\"=\"\u65E5\"\n",
      "REGEDIT4\r\n\r\n[HKEY_LOCAL_MACHINE\\SOFTWARE]\r\n\"a\"=\"\xE9\x81\"\r\n\r\n",
      "REGEDIT4\n[HKLM\\SOFTWARE]\n\"a\"=dword:7",  // no line end after the last line
  };
  for (const auto& file : files) {
    EXPECT_EQ(Serialize(Parse(file, kFile)), file);
  }
}

// Stray carriage returns before a line end (a file converted to CR LF twice) go with the line
// end, so a file written back reads back to itself.
TEST(RegFileSerialize, StrayCarriageReturnsDoNotShiftOnEveryRewrite) {
  for (const std::string& file : {std::string("REGEDIT4\n; note\r\r\n[HKLM\\A]\r\r\n\"v\"=\"x\"\r\r"),
                                  std::string("REGEDIT4\r\r\n;H[K\0\0\r\r", 19)}) {
    // The first rewrite is not compared with the input; what counts is that a second one changes
    // nothing more. The explicit 19 above keeps the two zero bytes inside that text.
    const std::string once = Serialize(Parse(file, kFile));
    EXPECT_EQ(Serialize(Parse(once, kFile)), once);
  }
}

// Values written anew: a REG_SZ with exactly one terminating zero as a quoted text; anything else
// as hex, texts as UTF-16LE in a "Version 5.00" file and as bytes in a REGEDIT4 one, long data
// wrapped as regedit wraps it. Each reads back as it was.
TEST(RegFileSerialize, WritesNewValuesInRegeditsWayAndReadsThemBack) {
  struct Case {
    Value value;
    Header header;
    std::string line;
  };
  // 22 bytes fit on the first line of 80 characters, with the "\" that carries it on.
  std::string longFirstLine = "\"Long\"=hex:";
  // The start "Long"=hex: with its quotes takes 11 characters and 22 bytes at three characters
  // each take 66, which makes 77, or 78 with the backslash. A 23rd byte would bring the line to
  // 81.
  for (int i = 0; i < 22; ++i) longFirstLine += "7f,";
  longFirstLine += "\\";
  // The form follows from what would read back unchanged. "Two" ends in two zeros but quotes imply
  // just one, and "Lines" contains a line break, so both become hex. A dword stands for exactly
  // four bytes: 0a 01 00 80 is written as 8000010a, while the single byte of "Short" needs hex(4).
  const std::vector<Case> cases = {
      {{"Path", 1, std::string("C:\\P \"q\"\0", 9), {}}, Header::Version5, "\"Path\"=\"C:\\\\P \\\"q\\\"\""},
      {{"", 1, std::string("x\0", 2), {}}, Header::Version5, "@=\"x\""},
      {{"LSW-HotsyncID", 1, "J\u00FC", {}}, Header::Version5, "\"LSW-HotsyncID\"=hex(1):4a,00,fc,00"},
      {{"LSW-HotsyncID", 1, "J\u00FC", {}}, Header::Regedit4, "\"LSW-HotsyncID\"=hex(1):4a,fc"},
      {{"Euro", 2, "\u20AC", {}}, Header::Version5, "\"Euro\"=hex(2):ac,20"},
      {{"Far", 1, std::string("\u0141\u00F3d\u017A \u0418") + '\0', {}},
       Header::Version5,
       "\"Far\"=\"\u0141\u00F3d\u017A \u0418\""},
      {{"Lines", 1, std::string("a\nb\0", 4), {}},
       Header::Version5,
       "\"Lines\"=hex(1):61,00,0a,00,62,00,00,00"},
      {{"Two", 1, std::string("a\0\0", 3), {}}, Header::Regedit4, "\"Two\"=hex(1):61,00,00"},
      {{"N", 4, Bytes({0x0a, 0x01, 0, 0x80}), {}}, Header::Version5, "\"N\"=dword:8000010a"},
      {{"Short", 4, Bytes({1}), {}}, Header::Version5, "\"Short\"=hex(4):01"},
      {{"B", 3, "", {}}, Header::Version5, "\"B\"=hex:"},
      {{"Q", 0xb, Bytes({1, 0, 0, 0, 0, 0, 0, 0}), {}},
       Header::Version5,
       "\"Q\"=hex(b):01,00,00,00,00,00,00,00"},
      {{"Long", 3, std::string(60, '\x7f'), {}}, Header::Version5, longFirstLine},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value.name + " " + c.line);
    for (const Encoding encoding : {Encoding::Utf8, Encoding::Utf16Le, Encoding::Windows1252}) {
      Document document = NewDocument(Format{c.header, encoding, encoding != Encoding::Windows1252, "\r\n"});
      Section section;
      section.hive = Hive::LocalMachine;
      section.path = {"SOFTWARE", "Quellby"};
      // Only the value is filled in, so the text of its line has to be composed by Serialize.
      section.entries.push_back(Entry{0, {}, c.value, {}});
      document.sections.push_back(section);
      const std::string bytes = Serialize(document);
      if (encoding == Encoding::Utf8) {
        // The exact line is compared in UTF-8 alone, where the expected text is already in the
        // file's encoding; the other encodings are checked by reading the value back.
        EXPECT_THAT(bytes, HasSubstr("[HKEY_LOCAL_MACHINE\\SOFTWARE\\Quellby]\r\n" + c.line + "\r\n"));
      }
      const Document reread = Parse(bytes, kFile);
      // An ASCII file under a "Version 5.00" header reads as UTF-8, which says the same.
      if (encoding != Encoding::Windows1252) {
        EXPECT_EQ(reread.format.encoding, encoding);
      }
      const Value* value = Find(reread, "HKEY_LOCAL_MACHINE\\SOFTWARE\\Quellby", c.value.name);
      ASSERT_NE(value, nullptr);
      EXPECT_EQ(value->type, c.value.type);
      EXPECT_EQ(value->data, c.value.data);
    }
  }
}

TEST(RegFileSerialize, WrappedHexStaysWithinRegeditsLineWidth) {
  Document document = NewDocument(NewFileFormat());
  Section section;
  section.path = {"Software"};
  // On one line, 300 bytes would need 899 characters of hex, so the value has to wrap several
  // times.
  section.entries.push_back(Entry{0, {}, Value{"Blob", 3, std::string(300, '\x01'), {}}, {}});
  document.sections.push_back(section);
  // NewFileFormat differs by platform. Fixing UTF-8 and "\n" makes one byte equal one character
  // here, so byte distances below are line widths.
  document.format.encoding = Encoding::Utf8;
  document.format.lineEnd = "\n";
  const std::string bytes = Serialize(document);
  std::size_t start = 0;
  while (start < bytes.size()) {
    const auto end = bytes.find('\n', start);
    EXPECT_LE(end - start, 80U) << bytes.substr(start, end - start);
    start = end + 1;
  }
}

TEST(RegFileFormat, NewFilesAreVersion5) {
  const Format format = NewFileFormat();
  EXPECT_EQ(format.header, Header::Version5);
#ifdef _WIN32
  EXPECT_EQ(format.encoding, Encoding::Utf16Le);
  EXPECT_TRUE(format.byteOrderMark);
  EXPECT_EQ(format.lineEnd, "\r\n");
#else
  EXPECT_EQ(format.encoding, Encoding::Utf8);
  EXPECT_FALSE(format.byteOrderMark);
  EXPECT_EQ(format.lineEnd, "\n");
#endif
  // A document without sections still gets its header and one blank line.
  EXPECT_EQ(Serialize(NewDocument(Format{Header::Version5, Encoding::Utf16Le, true, "\r\n"})),
            Utf16Le(u"Windows Registry Editor Version 5.00\r\n\r\n"));
}

// The lines a rewrite keeps come out byte for byte, whatever ends them, and what comes out reads
// again. The first file was found by fuzzing: its lone carriage return at the end once went
// with the line end of the line before, so the rewritten file ended inside the hex data.
TEST(RegFileSerialize, KeptLinesKeepEveryByteAlsoAtTheEnd) {
  const std::vector<std::string> files = {
      "Windows Registry Editor Version 5.00\n[HKEY_CURRENT_USER]\n\"\"=hex:\\\n\r",
      "Windows Registry Editor Version 5.00\r\n[HKCU\\A]\r\n\"h\"=hex:01,\\\r\r\n  02\r",
      "REGEDIT4\n[HKCU\\A]\r\n\"v\"=\"x\"\r\r\r",
      "REGEDIT4\r\n[HKCU\\A]\n\"v\"=\"x\"\n\n\r\n",
      Utf16Le(u"Windows Registry Editor Version 5.00\r\n[HKCU\\A]\r\n\"h\"=hex:\\\n\r"),
  };
  for (const auto& file : files) {
    SCOPED_TRACE(file);
    const Document document = Parse(file, kFile);
    // Checked before anything is added, so a failure here points to the kept lines and not to the
    // new value.
    EXPECT_EQ(Serialize(document), file);

    // A value added after the last line: the kept lines stay, and the file reads again.
    Document changed = document;
    // The new value joins the last section, so its line comes directly after the file's final
    // bytes, some of which are bare carriage returns.
    changed.sections.back().entries.push_back(Entry{0, {}, Value{"n", 4, Bytes({1, 0, 0, 0}), {}}, {}});
    const std::string rewritten = Serialize(changed);
    // Compares only the old length: whatever is needed to separate the new line must come after
    // the old bytes, never alter them.
    EXPECT_EQ(rewritten.substr(0, file.size()), file);
    const Document reread = Parse(rewritten, kFile);
    // In the first file the section is a bare root with an empty path, so the key to look for is
    // the hive name alone.
    std::string key = HiveName(changed.sections.back().hive);
    for (const auto& part : changed.sections.back().path) key += "\\" + part;
    const Value* added = Find(reread, key, "n");
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->data, Bytes({1, 0, 0, 0}));
  }
}

// A file written by hand in UTF-8 with one byte pasted from a Windows-1252 text: that byte reads
// as its Windows-1252 character and every other line as the UTF-8 it is, with or without a byte
// order mark. A Windows-1252 export whose bytes happen to form one UTF-8 character stays
// Windows-1252.
TEST(RegFileParse, AStrayWindows1252ByteSpoilsNoOtherLine) {
  struct Case {
    const char* what;
    std::string file;
    Encoding encoding;
    std::vector<std::string> texts;
  };
  // The byte E9 before a closing quote cannot be valid UTF-8, while the lines around it hold
  // Cyrillic and Polish letters that Windows-1252 would garble.
  const std::string body =
      "[HKCU\\A]\n\"a\"=\"/home/j\u00FCrgen/\u0418\u0437\u0431\u0440\u0430\u043D\u043D\u043E\u0435\"\n"
      "\"b\"=\"Caf\xE9\"\n\"c\"=\"\u0141\u00F3d\u017A\"\n";
  // In the last case C3 A9 happens to be valid UTF-8 for U+00E9, but E9 and FC are not, so the
  // whole file reads as Windows-1252 and the pair becomes two characters, U+00C3 and U+00A9.
  const std::vector<Case> cases = {
      {"UTF-8",
       "Windows Registry Editor Version 5.00\n" + body,
       Encoding::Utf8,
       {"/home/j\u00FCrgen/\u0418\u0437\u0431\u0440\u0430\u043D\u043D\u043E\u0435", "Caf\u00E9",
        "\u0141\u00F3d\u017A"}},
      {"UTF-8 with BOM",
       "\xEF\xBB\xBFREGEDIT4\n" + body,
       Encoding::Utf8,
       {"/home/j\u00FCrgen/\u0418\u0437\u0431\u0440\u0430\u043D\u043D\u043E\u0435", "Caf\u00E9",
        "\u0141\u00F3d\u017A"}},
      {"Windows-1252",
       "REGEDIT4\r\n[HKCU\\A]\r\n\"a\"=\"\xC3\xA9t\xE9\"\r\n\"b\"=\"\xFC\"\r\n\"c\"=\"x\"\r\n",
       Encoding::Windows1252,
       {"\u00C3\u00A9t\u00E9", "\u00FC", "x"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Document document = Parse(c.file, kFile);
    EXPECT_EQ(document.format.encoding, c.encoding);
    const std::vector<std::string> names = {"a", "b", "c"};
    for (std::size_t i = 0; i < names.size(); ++i) {
      const Value* value = Find(document, "HKEY_CURRENT_USER\\A", names[i]);
      ASSERT_NE(value, nullptr);
      EXPECT_EQ(value->data, c.texts[i] + '\0') << names[i];
    }
    // The stray byte must be written back as the single byte E9, not converted to the UTF-8 form
    // of the character it was read as.
    EXPECT_EQ(Serialize(document), c.file);
  }
}

// New lines in a Windows-1252 file: one that holds only ASCII takes a text beyond Windows-1252
// as UTF-8, which reads back the same; one with other Windows-1252 bytes refuses it, naming the
// file, rather than garble the rest.
TEST(RegFileSerialize, AWindows1252FileTakesUnicodeOnlyWhereNothingElseChanges) {
  // U+0141 has no place in Windows-1252, which forces the choice between UTF-8 and refusal.
  const Value polish{"Favorites", 1, std::string("/home/\u0141ukasz") + '\0', {}};
  Document ascii = Parse("REGEDIT4\r\n[HKCU\\A]\r\n\"v\"=\"x\"\r\n", kFile);
  // Pure ASCII under REGEDIT4 is reported as Windows-1252, so the new text really does go beyond
  // the document's stated encoding.
  ASSERT_EQ(ascii.format.encoding, Encoding::Windows1252);
  ascii.sections.back().entries.push_back(Entry{0, {}, polish, {}});
  const std::string bytes = Serialize(ascii, kFile);
  EXPECT_EQ(bytes, "REGEDIT4\r\n[HKCU\\A]\r\n\"v\"=\"x\"\r\n\"Favorites\"=\"/home/\u0141ukasz\"\r\n");
  // The parsed document is a temporary that lives until the end of this statement, so the pointer
  // from Find must be used right here and not stored.
  EXPECT_EQ(Find(Parse(bytes, kFile), "HKEY_CURRENT_USER\\A", "Favorites")->data, polish.data);

  // The byte E9 in a kept line means something else in UTF-8, so the file cannot simply change
  // encoding to take in the new value.
  Document western = Parse("REGEDIT4\r\n[HKCU\\A]\r\n\"v\"=\"caf\xE9\"\r\n", kFile);
  western.sections.back().entries.push_back(Entry{0, {}, polish, {}});
  try {
    Serialize(western, kFile);
    ADD_FAILURE() << "no error";
  } catch (const Error& e) {
    EXPECT_THAT(e.what(), AllOf(HasSubstr("\"settings.reg\""), HasSubstr("\u0141"), HasSubstr("UTF-8")));
  }
}

}  // namespace
}  // namespace linkstow::regfile
