// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/registry.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/error.h"
#include "platform/files.h"
#include "platform/registry_file_store.h"
#include "platform/text.h"
#include "support/temp_dir.h"

namespace linkstow {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Hands every call to the store behind it, keeps count of the keys left open, and can play a
// user who may read keys but not write them.
class WatchedRegistry : public Registry {
 public:
  // Keeps a reference, so the inner registry must outlive this wrapper.
  explicit WatchedRegistry(Registry& inner) : inner_(inner) {}

  // Passed on so that the helpers encode texts for the store behind the wrapper and not for the
  // base class's default.
  [[nodiscard]] RegistryText TextEncoding() const override { return inner_.TextEncoding(); }

  long OpenKey(RootKey root, std::string_view subKey, std::uint32_t access, RegistryKey& key) override {
    // Recorded before the refusal below, so that a refused attempt shows up in the list too.
    accessAsked.push_back(access);
    // Any request that includes the right to set values is refused, even when it also asks to
    // read; a request for kKeyRead gets through.
    if (readOnly && (access & kKeySetValue) != 0) return kRegistryAccessDenied;
    const long result = inner_.OpenKey(root, subKey, access, key);
    // A failed open yields no key to close, so it must not be counted.
    if (result == kRegistrySuccess) ++openKeys;
    return result;
  }
  long QueryValue(RegistryKey key, std::string_view valueName, std::uint32_t& type, unsigned char* buffer,
                  std::uint32_t& size) override {
    return inner_.QueryValue(key, valueName, type, buffer, size);
  }
  long CreateKey(RootKey root, std::string_view subKey, RegistryKey& key) override {
    // Refused before the inner store is reached, so nothing is created there.
    if (readOnly) return kRegistryAccessDenied;
    const long result = inner_.CreateKey(root, subKey, key);
    if (result == kRegistrySuccess) ++openKeys;
    return result;
  }
  long SetValue(RegistryKey key, std::string_view valueName, std::uint32_t type, const unsigned char* data,
                std::uint32_t size) override {
    return inner_.SetValue(key, valueName, type, data, size);
  }
  long CloseKey(RegistryKey key) override {
    // Counts down whatever the inner call returns, so a key closed twice would leave the count
    // below zero.
    --openKeys;
    return inner_.CloseKey(key);
  }

  int openKeys = 0;
  bool readOnly = false;
  std::vector<std::uint32_t> accessAsked;

 private:
  Registry& inner_;
};

// The Windows registry as its "A" calls show it: names and texts in Windows-1252, over a store
// that holds any text (as Windows keeps them in UTF-16 and converts at each call).
class AnsiRegistry : public Registry {
 public:
  // TextEncoding is not overridden here, so a WatchedRegistry around this one reports the base
  // class's encoding and the helpers hand over Windows-1252.
  explicit AnsiRegistry(Registry& inner) : inner_(inner) {}

  long OpenKey(RootKey root, std::string_view subKey, std::uint32_t access, RegistryKey& key) override {
    return inner_.OpenKey(root, text::FromWindows1252(subKey), access, key);
  }
  long QueryValue(RegistryKey key, std::string_view valueName, std::uint32_t& type, unsigned char* buffer,
                  std::uint32_t& size) override {
    // The value is fetched whole first, because the size the caller sees is known only after
    // conversion: "ü" takes two bytes in UTF-8 and one in Windows-1252. A value that does not fit
    // these 4096 bytes returns the inner result and leaves the caller's size as it was.
    std::string held(4096, '\0');
    auto heldSize = static_cast<std::uint32_t>(held.size());
    const long result = inner_.QueryValue(key, text::FromWindows1252(valueName), type,
                                          reinterpret_cast<unsigned char*>(held.data()), heldSize);
    if (result != kRegistrySuccess) return result;
    held.resize(heldSize);
    // A text with any character outside Windows-1252 comes back as a single "?" in place of the
    // whole text, not as one "?" per character.
    const std::string bytes = IsText(type) ? text::ToWindows1252(held).value_or("?") : held;
    if (bytes.size() > size) {
      // The caller learns the size needed after conversion, and its buffer stays untouched.
      size = static_cast<std::uint32_t>(bytes.size());
      return kRegistryMoreData;
    }
    std::copy(bytes.begin(), bytes.end(), buffer);
    size = static_cast<std::uint32_t>(bytes.size());
    return kRegistrySuccess;
  }
  long CreateKey(RootKey root, std::string_view subKey, RegistryKey& key) override {
    return inner_.CreateKey(root, text::FromWindows1252(subKey), key);
  }
  long SetValue(RegistryKey key, std::string_view valueName, std::uint32_t type, const unsigned char* data,
                std::uint32_t size) override {
    // Built from pointer and length, so zero bytes inside the data are kept.
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    // Binary data and numbers must pass unchanged: converting the byte FF as text would turn it
    // into the two bytes C3 BF.
    const std::string held = IsText(type) ? text::FromWindows1252(bytes) : bytes;
    return inner_.SetValue(key, text::FromWindows1252(valueName), type,
                           reinterpret_cast<const unsigned char*>(held.data()),
                           static_cast<std::uint32_t>(held.size()));
  }
  long CloseKey(RegistryKey key) override { return inner_.CloseKey(key); }

 private:
  static bool IsText(std::uint32_t type) {
    return type == kRegSz || type == kRegExpandSz || type == kRegMultiSz;
  }
  Registry& inner_;
};

constexpr const char* kCoreKey = "Software\\U.S. Robotics\\Pilot Desktop\\Core";

class RegistryHelpers : public ::testing::Test {
 protected:
  // Stores raw bytes, as another program would.
  void Put(RootKey root, std::string_view key, std::string_view name, std::uint32_t type,
           std::string_view bytes) {
    Put(store, root, key, name, type, bytes);
  }
  // Static and open to any registry, so a test can also store bytes through the "A" calls.
  static void Put(Registry& into, RootKey root, std::string_view key, std::string_view name,
                  std::uint32_t type, std::string_view bytes) {
    RegistryKey handle = 0;
    // A failed ASSERT returns from this function alone, and the calling test carries on. The macro
    // also requires the function to return void.
    ASSERT_EQ(into.CreateKey(root, key, handle), kRegistrySuccess);
    EXPECT_EQ(into.SetValue(handle, name, type, reinterpret_cast<const unsigned char*>(bytes.data()),
                            static_cast<std::uint32_t>(bytes.size())),
              kRegistrySuccess);
    into.CloseKey(handle);
  }

  // The bytes and type as stored.
  std::pair<std::uint32_t, std::string> Stored(RootKey root, std::string_view key, std::string_view name) {
    return Stored(store, root, key, name);
  }
  // Absence is reported in the result, with type 0 and "(no key)" or "(no value)", so a test can
  // tell a key that was never created from one that holds no such value.
  static std::pair<std::uint32_t, std::string> Stored(Registry& from, RootKey root, std::string_view key,
                                                      std::string_view name) {
    // Hides the fixture's member of the same name; below, store is the registry passed in.
    Registry& store = from;
    RegistryKey handle = 0;
    if (store.OpenKey(root, key, kKeyRead, handle) != kRegistrySuccess) return {0, "(no key)"};
    std::string buffer(4096, '\0');
    std::uint32_t type = 0;
    // Goes in as the room available and comes back as the value's length, to which the buffer is
    // then cut. A value of more than 4096 bytes would be reported as "(no value)".
    auto size = static_cast<std::uint32_t>(buffer.size());
    const long result =
        store.QueryValue(handle, name, type, reinterpret_cast<unsigned char*>(buffer.data()), size);
    // Closed before the result is looked at, so a missing value leaves no key open.
    store.CloseKey(handle);
    if (result != kRegistrySuccess) return {0, "(no value)"};
    buffer.resize(size);
    return {type, buffer};
  }

  // The order of these members matters. Each one is built from those above it, and destruction
  // runs in reverse, so the references held by the wrappers stay valid for as long as they are
  // used.
  test_support::TempDir dir;
  std::string file = dir.Join("registry.reg");
  RegistryFileStore store{file};
  WatchedRegistry registry{store};
  // The same store as the Windows registry's "A" calls show it.
  AnsiRegistry ansiStore{store};
  // Watches from the outside, so it sees the helpers' calls before they are converted; its count
  // is separate from that of registry.
  WatchedRegistry ansi{ansiStore};
};

// How GetKeyValue's outcome relates to ReadRegValue's for the same stored value: the same result
// and output, false with the output emptied, or an Error with the output left alone.
enum class GetKeyValueGives { SameAsRead, Empty, Error };

struct ReadCase {
  const char* what;
  std::uint32_t type;
  // Rows with zero bytes give an explicit length, since a plain literal would end at the first
  // one.
  std::string bytes;
  // May be true although the output stays "before": expandable text, multi text and binary values
  // count as found but are not converted.
  bool found;
  std::string output;  // "before" is what the caller put there
  GetKeyValueGives get = GetKeyValueGives::SameAsRead;
};

// WithParamInterface adds just the parameter. RegistryHelpers already derives from
// ::testing::Test, and TestWithParam would bring in that base a second time.
class RegistryRead : public RegistryHelpers, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(RegistryRead, ConvertsWhatTheBufferHolds) {
  const ReadCase& c = GetParam();
  Put(RootKey::CurrentUser, kCoreKey, "Path", c.type, c.bytes);

  std::string output = "before";
  EXPECT_EQ(ReadRegValue(registry, RootKey::CurrentUser, kCoreKey, "Path", output), c.found);
  EXPECT_EQ(output, c.output);

  // A fresh variable, so that this call's effect on the output is not mixed up with that of
  // ReadRegValue.
  std::string got = "before";
  switch (c.get) {
    case GetKeyValueGives::SameAsRead:
      EXPECT_EQ(GetKeyValue(registry, RootKey::CurrentUser, kCoreKey, "Path", got), c.found);
      EXPECT_EQ(got, c.output);
      break;
    case GetKeyValueGives::Empty:
      EXPECT_FALSE(GetKeyValue(registry, RootKey::CurrentUser, kCoreKey, "Path", got));
      EXPECT_EQ(got, "");
      break;
    case GetKeyValueGives::Error:
      try {
        GetKeyValue(registry, RootKey::CurrentUser, kCoreKey, "Path", got);
        ADD_FAILURE() << "no error";
      } catch (const Error& e) {
        EXPECT_THAT(e.what(),
                    AllOf(HasSubstr("\"Path\""), HasSubstr("HKEY_CURRENT_USER\\Software\\U.S. Robotics"),
                          HasSubstr("empty")));
      }
      // The error is raised before the output is touched.
      EXPECT_EQ(got, "before");
      break;
  }
  // Reached after the error case as well, so it also shows that the key is closed when GetKeyValue
  // throws.
  EXPECT_EQ(registry.openKeys, 0);
}

// The limit is 1024 stored bytes, a terminating zero included: 1023 characters and a zero read as
// 1023 characters, 1024 without a zero read in full, and 1025 are not found. Exactly one trailing
// zero is dropped, so "ab" with two zeros keeps one. A REG_DWORD is little-endian and unsigned: 00
// 01 00 00 reads as 256, and its last zero byte must not be dropped as a text's would be.
INSTANTIATE_TEST_SUITE_P(
    Cases, RegistryRead,
    ::testing::Values(
        ReadCase{"TextWithItsZeroByte", kRegSz, std::string("C:\\Palm\0", 8), true, "C:\\Palm"},
        ReadCase{"TextWithoutZeroByte", kRegSz, "C:\\Palm", true, "C:\\Palm"},
        ReadCase{"OnlyOneZeroByteDropped", kRegSz, std::string("ab\0\0", 4), true, std::string("ab\0", 3)},
        ReadCase{"OnlyAZeroByte", kRegSz, std::string("\0", 1), true, ""},
        ReadCase{"AnyText", kRegSz, std::string("J\u00FCrgen \u20AC \u0141\u0416") + '\0', true,
                 "J\u00FCrgen \u20AC \u0141\u0416"},
        ReadCase{"Exactly1024Bytes", kRegSz, std::string(1024, 'x'), true, std::string(1024, 'x')},
        ReadCase{"Exactly1024BytesWithZero", kRegSz, std::string(1023, 'x') + '\0', true,
                 std::string(1023, 'x')},
        ReadCase{"LongerThan1024Bytes", kRegSz, std::string(1025, 'x'), false, "before",
                 GetKeyValueGives::Empty},
        ReadCase{"ZeroBytes", kRegSz, "", false, "before", GetKeyValueGives::Error},
        ReadCase{"ExpandableText", kRegExpandSz, std::string("%WINDIR%\0", 9), true, "before"},
        ReadCase{"MultiText", kRegMultiSz, std::string("a\0b\0\0", 5), true, "before"},
        ReadCase{"Binary", kRegBinary, "\x01\x02", true, "before"},
        ReadCase{"Dword", kRegDword, std::string("\x0a\0\0\0", 4), true, "10"},
        ReadCase{"DwordWithZeroLastByte", kRegDword, std::string("\0\x01\0\0", 4), true, "256"},
        ReadCase{"DwordHighBitSetIsUnsigned", kRegDword, "\xFF\xFF\xFF\xFF", true, "4294967295"},
        ReadCase{"DwordOf2To31", kRegDword, std::string("\0\0\0\x80", 4), true, "2147483648"}),
    [](const ::testing::TestParamInfo<ReadCase>& row) { return std::string(row.param.what); });

TEST_F(RegistryHelpers, MissingKeyOrValueLeavesTheOutputOrEmptiesIt) {
  Put(RootKey::CurrentUser, kCoreKey, "Other", kRegSz, "x");
  struct Where {
    RootKey root;
    const char* key;
    const char* name;
  };
  // The three rows miss in different ways: no such key, a key without the value, and a value that
  // exists under the other root.
  for (const Where& where :
       {Where{RootKey::CurrentUser, "Software\\Nowhere", "Path"},
        Where{RootKey::CurrentUser, kCoreKey, "Path"}, Where{RootKey::LocalMachine, kCoreKey, "Other"}}) {
    SCOPED_TRACE(std::string(where.key) + " " + where.name);
    std::string output = "before";
    EXPECT_FALSE(ReadRegValue(registry, where.root, where.key, where.name, output));
    EXPECT_EQ(output, "before");
    // The output still holds "before" from the failed read, so the empty string expected next
    // comes from GetKeyValue.
    EXPECT_FALSE(GetKeyValue(registry, where.root, where.key, where.name, output));
    EXPECT_EQ(output, "");
  }
  EXPECT_EQ(registry.openKeys, 0);
}

// A missing file in an existing folder counts as an empty registry, not as an error.
TEST_F(RegistryHelpers, ReadsNothingAndCreatesNoFileWhereNoneExists) {
  std::string output = "before";
  EXPECT_FALSE(ReadRegValue(registry, RootKey::LocalMachine, kSettingsKey, "LSW-DBPATH", output));
  EXPECT_EQ(output, "before");
  EXPECT_FALSE(files::PathExists(file, ""));
}

TEST_F(RegistryHelpers, NamesAreComparedWithoutRegardToCase) {
  // Written as "HotsyncID" and read as "HotSyncID", so the program's two spellings must meet in
  // one value.
  ASSERT_TRUE(
      WriteRegValue(registry, RootKey::LocalMachine, kSettingsKey, 1, "LSW-HotsyncID", "J\u00FCrgen"));
  std::string output;
  EXPECT_TRUE(ReadRegValue(registry, RootKey::LocalMachine, kSettingsKey, "LSW-HotSyncID", output));
  EXPECT_EQ(output, "J\u00FCrgen");
  // Cleared so that the next check cannot pass on the text left by the first read.
  output.clear();
  EXPECT_TRUE(
      ReadRegValue(registry, RootKey::LocalMachine, "software\\QUELLBY\\lsw\\1.0", "lsw-hotsyncid", output));
  EXPECT_EQ(output, "J\u00FCrgen");

  // A second write replaces the value rather than adding one beside it.
  ASSERT_TRUE(WriteRegValue(registry, RootKey::LocalMachine, kSettingsKey, 1, "LSW-HOTSYNCID", "Anna"));
  EXPECT_TRUE(ReadRegValue(registry, RootKey::LocalMachine, kSettingsKey, "LSW-HotSyncID", output));
  EXPECT_EQ(output, "Anna");
  EXPECT_EQ(Stored(RootKey::LocalMachine, kSettingsKey, "LSW-HotsyncID").second, "Anna");
}

TEST_F(RegistryHelpers, WriteCreatesTheSettingsKeyWithItsParents) {
  ASSERT_TRUE(WriteRegValue(registry, RootKey::LocalMachine, kSettingsKey, 1, "LSW-HotsyncID", "Anna"));
  // Opened on the store itself, so these keys stay out of the count checked at the end.
  for (const char* key : {"SOFTWARE", "SOFTWARE\\Quellby", "SOFTWARE\\Quellby\\LSW", kSettingsKey}) {
    RegistryKey handle = 0;
    EXPECT_EQ(store.OpenKey(RootKey::LocalMachine, key, kKeyRead, handle), kRegistrySuccess) << key;
    store.CloseKey(handle);
  }
  RegistryKey handle = 0;
  // The parents are made under the root that was named and nowhere else; a failed open leaves
  // nothing to close.
  EXPECT_EQ(store.OpenKey(RootKey::CurrentUser, "SOFTWARE", kKeyRead, handle), kRegistryNotFound);
  EXPECT_EQ(store.OpenKey(RootKey::LocalMachine, "SOFTWARE\\Other", kKeyRead, handle), kRegistryNotFound);
  EXPECT_EQ(registry.openKeys, 0);
}

// Code 1 stores REG_SZ, 3 stores REG_BINARY and 4 stores REG_DWORD. Numbers may be signed or
// unsigned and may have blanks around them; a negative one is stored as its 32-bit two's
// complement, so " -1 " and "4294967295" both give FF FF FF FF.
TEST_F(RegistryHelpers, WriteStoresTheTypeCodesBytes) {
  struct Case {
    int code;
    const char* value;
    std::uint32_t type;
    std::string bytes;
  };
  const std::vector<Case> cases = {
      {1, "J\u00FCrgen \u0141", kRegSz, "J\u00FCrgen \u0141"},  // no terminating zero byte
      {1, "", kRegSz, ""},
      {3, "a\u20AC", kRegBinary, "a\u20AC"},  // the bytes of the text as the store holds texts
      {4, "42", kRegDword, std::string("\x2a\0\0\0", 4)},
      {4, " -1 ", kRegDword, "\xFF\xFF\xFF\xFF"},
      {4, "+7", kRegDword, std::string("\x07\0\0\0", 4)},
      {4, "4294967295", kRegDword, "\xFF\xFF\xFF\xFF"},
      {4, "-2147483648", kRegDword, std::string("\0\0\0\x80", 4)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    // The rows share one value name, so each write must replace the type as well as the bytes of
    // the row before.
    ASSERT_TRUE(WriteRegValue(registry, RootKey::LocalMachine, kSettingsKey, c.code, "V", c.value));
    EXPECT_EQ(Stored(RootKey::LocalMachine, kSettingsKey, "V"), std::make_pair(c.type, c.bytes));
  }
  EXPECT_EQ(registry.openKeys, 0);
}

// Conversion has to fail before the key is created. The numbers 4294967296 and -2147483649 lie one
// past either end of the accepted range, and a blank between sign and digits makes "- 1" no
// number. The last four rows put a character outside Windows-1252 in the text, the binary data,
// the key and the value name in turn.
TEST_F(RegistryHelpers, WriteRefusesBeforeCreatingAnything) {
  struct Case {
    int code;
    const char* key;
    const char* name;
    const char* value;
    const char* message;
  };
  const std::vector<Case> cases = {
      {4, kSettingsKey, "N", "abc", "\"abc\" given for the registry value \"N\" is not a number"},
      {4, kSettingsKey, "N", "", "is not a number"},
      {4, kSettingsKey, "N", "1.5", "\"1.5\" given for the registry value \"N\" is not a number"},
      {4, kSettingsKey, "N", "- 1", "is not a number"},
      {4, kSettingsKey, "N", "4294967296", "does not fit in a 32-bit number"},
      {4, kSettingsKey, "N", "-2147483649", "does not fit in a 32-bit number"},
      {4, kSettingsKey, "N", "99999999999999999999999", "does not fit in a 32-bit number"},
      {1, kSettingsKey, "LSW-HotsyncID", "\u65E5\u672C", "\u65E5"},
      {3, kSettingsKey, "B", "a\u2603", "\u2603"},
      {1, "SOFTWARE\\\u2603", "V", "x", "\u2603"},
      {1, kSettingsKey, "\u2603", "x", "\u2603"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    try {
      // Only the Windows registry is bound to Windows-1252: the texts go through its "A" calls.
      WriteRegValue(ansi, RootKey::LocalMachine, c.key, c.code, c.name, c.value);
      ADD_FAILURE() << "no error";
    } catch (const Error& e) {
      EXPECT_THAT(e.what(), HasSubstr(c.message));
    }
  }
  // One check after the loop covers the rows together, as none of them may leave a file behind.
  EXPECT_FALSE(files::PathExists(file, ""));
  EXPECT_EQ(ansi.openKeys, 0);
}

// Through the "A" calls texts are Windows-1252: a REG_SZ reads as its characters, a write stores
// one byte per character, and a name beyond Windows-1252 finds nothing.
TEST_F(RegistryHelpers, TheAnsiCallsExchangeWindows1252) {
  // Nine bytes: eight characters, of which 80 is the euro sign in Windows-1252, and a zero. They
  // go through ansiStore and not ansi, which keeps the count at zero.
  Put(ansiStore, RootKey::CurrentUser, kCoreKey, "Path", kRegSz, std::string("J\xFCrgen \x80\0", 9));
  std::string output;
  EXPECT_TRUE(ReadRegValue(ansi, RootKey::CurrentUser, kCoreKey, "Path", output));
  EXPECT_EQ(output, "J\u00FCrgen \u20AC");

  ASSERT_TRUE(WriteRegValue(ansi, RootKey::LocalMachine, kSettingsKey, 1, "V", "J\u00FCrgen"));
  EXPECT_EQ(Stored(ansiStore, RootKey::LocalMachine, kSettingsKey, "V"),
            std::make_pair(kRegSz, std::string("J\xFCrgen")));
  // The helper itself encodes the text here, as AnsiRegistry leaves REG_BINARY bytes unconverted:
  // the euro sign arrives as the single byte 80.
  ASSERT_TRUE(WriteRegValue(ansi, RootKey::LocalMachine, kSettingsKey, 3, "B", "a\u20AC"));
  EXPECT_EQ(Stored(ansiStore, RootKey::LocalMachine, kSettingsKey, "B"),
            std::make_pair(kRegBinary, std::string("a\x80")));

  output = "before";
  // Reading under such a name returns false and leaves the output alone, whereas writing under one
  // raises an error.
  EXPECT_FALSE(ReadRegValue(ansi, RootKey::LocalMachine, kSettingsKey, "\u0141", output));
  EXPECT_EQ(output, "before");
  EXPECT_EQ(ansi.openKeys, 0);
}

// The settings file holds what the "A" calls cannot: the same writes are stored and read back.
TEST_F(RegistryHelpers, TheSettingsFileTakesTextsBeyondWindows1252) {
  // The key and the name use the character that the "A" calls refuse, so the limit belongs to the
  // encoding and not to the helpers.
  ASSERT_TRUE(
      WriteRegValue(registry, RootKey::LocalMachine, "SOFTWARE\\\u2603", 1, "\u2603", "\u65E5\u672C"));
  std::string output;
  EXPECT_TRUE(ReadRegValue(registry, RootKey::LocalMachine, "SOFTWARE\\\u2603", "\u2603", output));
  EXPECT_EQ(output, "\u65E5\u672C");
  EXPECT_EQ(registry.openKeys, 0);
}

// Codes other than 1, 3 and 4 still report success. An existing value is kept, and a missing key
// is created without the value, which is why "(no value)" and not "(no key)" is expected for it.
TEST_F(RegistryHelpers, OtherTypeCodesStoreNothingButOpenTheKey) {
  Put(RootKey::LocalMachine, kSettingsKey, "V", kRegSz, "kept");
  for (const int code : {0, 2, 7, 11}) {
    EXPECT_TRUE(WriteRegValue(registry, RootKey::LocalMachine, kSettingsKey, code, "V", "other")) << code;
    EXPECT_TRUE(WriteRegValue(registry, RootKey::LocalMachine, "SOFTWARE\\New", code, "V", "other")) << code;
  }
  EXPECT_EQ(Stored(RootKey::LocalMachine, kSettingsKey, "V").second, "kept");
  EXPECT_EQ(Stored(RootKey::LocalMachine, "SOFTWARE\\New", "V").second, "(no value)");
  EXPECT_EQ(registry.openKeys, 0);
}

// A key the user may read but not write is still read, with read rights alone.
TEST_F(RegistryHelpers, ReadsWithReadRightsWhereWritingIsRefused) {
  Put(RootKey::LocalMachine, "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO", "PATH", kRegSz,
      std::string("C:\\msinfo32.exe\0", 16));
  // Switched on after Put, and acting only in the wrapper; the store underneath stays writable.
  registry.readOnly = true;
  std::string output;
  EXPECT_TRUE(GetKeyValue(registry, RootKey::LocalMachine, "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO",
                          "PATH", output));
  EXPECT_EQ(output, "C:\\msinfo32.exe");
  // GetKeyValue first asks for read and write rights and, once refused, tries again with read
  // rights; both requests are on record.
  EXPECT_THAT(registry.accessAsked, ElementsAre(kKeyReadWrite, kKeyRead));

  // A refusal by the registry is reported as false, not thrown, and "(no key)" below shows that
  // the store was not reached.
  EXPECT_FALSE(WriteRegValue(registry, RootKey::LocalMachine, kSettingsKey, 1, "LSW-HotsyncID", "Anna"));
  EXPECT_EQ(Stored(RootKey::LocalMachine, kSettingsKey, "LSW-HotsyncID").second, "(no key)");
  EXPECT_EQ(registry.openKeys, 0);
}

// A value the settings file cannot give (broken UTF-16) stops the read with the file's line,
// and the key is closed all the same; the other values still read.
TEST_F(RegistryHelpers, UnreadableValueRaisesAnErrorAndClosesTheKey) {
  files::WriteFile(file,
                   "Windows Registry Editor Version 5.00\n\n"
                   "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Quellby\\LSW\\1.0]\n"
                   "\"LSW-DBPATH\"=hex(1):43,00,00,d8\n"
                   "\"LSW-HotSyncID\"=\"Anna\"\n");
  std::string output = "before";
  try {
    ReadRegValue(registry, RootKey::LocalMachine, kSettingsKey, "LSW-DBPATH", output);
    ADD_FAILURE() << "no error";
  } catch (const Error& e) {
    EXPECT_THAT(e.what(), AllOf(HasSubstr(file), HasSubstr("line 4"), HasSubstr("surrogate")));
  }
  EXPECT_EQ(output, "before");
  EXPECT_EQ(registry.openKeys, 0);
  // Uses the same store after the error, so one unreadable value must not spoil the key's other
  // values.
  EXPECT_TRUE(ReadRegValue(registry, RootKey::LocalMachine, kSettingsKey, "LSW-HotSyncID", output));
  EXPECT_EQ(output, "Anna");
}

}  // namespace
}  // namespace linkstow
