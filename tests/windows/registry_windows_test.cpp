// SPDX-License-Identifier: GPL-3.0-or-later
// The settings helpers over the machine's own registry. Values are stored with the Windows
// calls directly, so what the helpers read back is what Windows hands them, not what our own
// writer made.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <windows.h>

#include <memory>
#include <random>
#include <string>

#include "app/startup.h"
#include "platform/files.h"
#include "platform/registry.h"
#include "platform/registry_store.h"
#include "platform/utf16.h"
#include "support/temp_dir.h"

namespace linkstow {
namespace {

// A key of its own under HKEY_CURRENT_USER for every test (HKEY_LOCAL_MACHINE may need an
// administrator), removed with everything below it when the test ends.
class WindowsRegistryTest : public ::testing::Test {
 protected:
  WindowsRegistryTest() {
    std::random_device seed;
    key_ = "Software\\LinkstowTest-" + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(seed());
  }
  ~WindowsRegistryTest() override { RegDeleteTreeA(HKEY_CURRENT_USER, key_.c_str()); }

  // Stores exactly `bytes`. RegSetValueExA counts one byte more for a text when the byte after
  // the ones it is given is a zero (as it is after the characters of any std::string), so the
  // bytes are followed by one that is not.
  void Store(const std::string& name, DWORD type, const std::string& bytes) {
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyA(HKEY_CURRENT_USER, key_.c_str(), &key), ERROR_SUCCESS);
    const std::string guarded = bytes + 'X';
    const LONG result =
        RegSetValueExA(key, name.c_str(), 0, type, reinterpret_cast<const BYTE*>(guarded.data()),
                       static_cast<DWORD>(bytes.size()));
    RegCloseKey(key);
    ASSERT_EQ(result, ERROR_SUCCESS);
  }

  struct Stored {
    DWORD type = 0;
    std::string bytes;
  };
  // The value as Windows holds it, read without our helpers.
  [[nodiscard]] Stored Fetch(const std::string& subKey, const std::string& name) const {
    Stored stored;
    HKEY key = nullptr;
    EXPECT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, subKey.c_str(), 0, KEY_QUERY_VALUE, &key), ERROR_SUCCESS)
        << subKey;
    if (key == nullptr) return stored;
    char buffer[2048];
    DWORD size = sizeof buffer;
    const LONG result =
        RegQueryValueExA(key, name.c_str(), nullptr, &stored.type, reinterpret_cast<BYTE*>(buffer), &size);
    RegCloseKey(key);
    EXPECT_EQ(result, ERROR_SUCCESS) << subKey << " " << name;
    if (result == ERROR_SUCCESS) stored.bytes.assign(buffer, size);
    return stored;
  }

  // Stores exactly `units` with the wide call, under `subKey` (UTF-8) below the test's key.
  void StoreWide(const std::string& subKey, const std::wstring& name, DWORD type, const std::wstring& units) {
    StoreWideBytes(subKey, name, type,
                   std::string(reinterpret_cast<const char*>(units.data()), units.size() * sizeof(wchar_t)));
  }
  // As StoreWide, of raw bytes, so that half a UTF-16 unit can be stored. The bytes are followed
  // by a unit that is not zero, for the reason Store gives.
  void StoreWideBytes(const std::string& subKey, const std::wstring& name, DWORD type,
                      const std::string& bytes) {
    HKEY key = nullptr;
    const std::wstring path = text::ToWide(subKey.empty() ? key_ : key_ + "\\" + subKey);
    ASSERT_EQ(RegCreateKeyW(HKEY_CURRENT_USER, path.c_str(), &key), ERROR_SUCCESS);
    const std::string guarded = bytes + "XX";
    const LONG result =
        RegSetValueExW(key, name.c_str(), 0, type, reinterpret_cast<const BYTE*>(guarded.data()),
                       static_cast<DWORD>(bytes.size()));
    RegCloseKey(key);
    ASSERT_EQ(result, ERROR_SUCCESS);
  }

  // The value as the wide call hands it, `subKey` in UTF-8.
  [[nodiscard]] std::wstring FetchWide(const std::string& subKey, const std::wstring& name) const {
    HKEY key = nullptr;
    EXPECT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, text::ToWide(subKey).c_str(), 0, KEY_QUERY_VALUE, &key),
              ERROR_SUCCESS);
    if (key == nullptr) return L"<no key>";
    wchar_t buffer[1024];
    DWORD size = sizeof buffer;
    DWORD type = 0;
    const LONG result =
        RegQueryValueExW(key, name.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(buffer), &size);
    RegCloseKey(key);
    EXPECT_EQ(result, ERROR_SUCCESS);
    EXPECT_EQ(type, static_cast<DWORD>(REG_SZ));
    if (result != ERROR_SUCCESS) return L"<no value>";
    return {buffer, size / sizeof(wchar_t)};
  }

  std::string key_;
  std::unique_ptr<Registry> registry_ = OpenWindowsRegistry();
};

struct ReadCase {
  const char* name;
  DWORD type;
  std::string bytes;
  bool result;
  std::string output;  // "before" when the helper must leave the caller's text alone
};

class WindowsRegistryReads : public WindowsRegistryTest, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(WindowsRegistryReads, ReadRegValueTakesWhatWindowsDelivers) {
  const ReadCase& row = GetParam();
  Store("Value", row.type, row.bytes);
  std::string output = "before";
  EXPECT_EQ(ReadRegValue(*registry_, RootKey::CurrentUser, key_, "Value", output), row.result);
  EXPECT_EQ(output, row.output);
}

INSTANTIATE_TEST_SUITE_P(
    Table, WindowsRegistryReads,
    ::testing::Values(
        ReadCase{"SzWithItsZeroByte", REG_SZ, std::string("Jane\0", 5), true, "Jane"},
        ReadCase{"SzWithoutZeroByte", REG_SZ, "Jane", true, "Jane"},
        // Only one zero byte is dropped.
        ReadCase{"SzWithTwoZeroBytes", REG_SZ, std::string("Jane\0\0", 6), true, std::string("Jane\0", 5)},
        ReadCase{"SzInWindows1252", REG_SZ, "Ren\xE9", true, "Ren\u00E9"},
        ReadCase{"ExpandSzKeepsTheText", REG_EXPAND_SZ, std::string("%USERPROFILE%\\x\0", 16), true,
                 "before"},
        ReadCase{"ExactlyTheBuffer", REG_SZ, std::string(1024, 'a'), true, std::string(1024, 'a')},
        ReadCase{"ExactlyTheBufferWithZero", REG_SZ, std::string(1023, 'a') + '\0', true,
                 std::string(1023, 'a')},
        ReadCase{"OneByteLonger", REG_SZ, std::string(1025, 'a'), false, "before"},
        ReadCase{"NoBytes", REG_SZ, "", false, "before"},
        ReadCase{"DwordUnsigned", REG_DWORD, std::string("\xFF\xFF\xFF\xFF", 4), true, "4294967295"}),
    [](const auto& row) { return std::string(row.param.name); });

// Texts stored by the wide call, as a user's profile folder named in any script leaves them.
struct WideReadCase {
  const char* name;
  std::string bytes;  // UTF-16 as stored
  bool result;
  std::string output;
};

std::wstring Terminated(std::wstring units) { return units + L'\0'; }

std::string Units(std::wstring_view units) {
  return {reinterpret_cast<const char*>(units.data()), units.size() * sizeof(wchar_t)};
}

class WindowsRegistryWideReads : public WindowsRegistryTest,
                                 public ::testing::WithParamInterface<WideReadCase> {};

TEST_P(WindowsRegistryWideReads, ReadRegValueTakesTheTextAsUtf8) {
  const WideReadCase& row = GetParam();
  StoreWideBytes("", L"Value", REG_SZ, row.bytes);
  std::string output = "before";
  EXPECT_EQ(ReadRegValue(*registry_, RootKey::CurrentUser, key_, "Value", output), row.result);
  EXPECT_EQ(output, row.output);
}

// 341 characters of three UTF-8 bytes each and one more byte make 1024 bytes, in only 684 bytes
// of UTF-16: the limit counts the UTF-8.
const std::wstring kKana341(341, L'\u30A2');
const std::string kKana341Utf8 = text::FromWide(kKana341);

INSTANTIATE_TEST_SUITE_P(
    Table, WindowsRegistryWideReads,
    ::testing::Values(
        WideReadCase{"Japanese", Units(Terminated(L"C:\\Users\\\u5C71\u7530\\Favorites")), true,
                     "C:\\Users\\\u5C71\u7530\\Favorites"},
        WideReadCase{"Cyrillic", Units(Terminated(L"C:\\Users\\\u0418\u0432\u0430\u043D\\Favorites")), true,
                     "C:\\Users\\\u0418\u0432\u0430\u043D\\Favorites"},
        WideReadCase{"EmojiAsASurrogatePair", Units(Terminated(L"C:\\Users\\\xD83D\xDE00\\Favorites")), true,
                     "C:\\Users\\\U0001F600\\Favorites"},
        WideReadCase{"WithoutZeroUnit", Units(L"\u5C71\u7530"), true, "\u5C71\u7530"},
        WideReadCase{"OnlyOneZeroUnitIsDropped", Units(Terminated(Terminated(L"\u5C71"))), true,
                     std::string("\u5C71\0", 4)},
        WideReadCase{"ExactlyTheBufferInUtf8", Units(kKana341 + L"a"), true, kKana341Utf8 + "a"},
        WideReadCase{"OneUtf8ByteLonger", Units(kKana341 + L"ab"), false, "before"},
        WideReadCase{"ALoneSurrogate", Units(Terminated(L"C:\\\xD83D\\x")), false, "before"},
        WideReadCase{"HalfAUnit", Units(Terminated(L"Jane")) + "J", false, "before"}),
    [](const auto& row) { return std::string(row.param.name); });

// The key's and the value's names are beyond the code page too.
TEST_F(WindowsRegistryTest, NamesBeyondTheCodePageReadAndWrite) {
  StoreWide("\u8A2D\u5B9A", L"\u041F\u0443\u0442\u044C", REG_SZ, Terminated(L"C:\\\u0414"));
  std::string output;
  EXPECT_TRUE(ReadRegValue(*registry_, RootKey::CurrentUser, key_ + "\\\u8A2D\u5B9A",
                           "\u041F\u0443\u0442\u044C", output));
  EXPECT_EQ(output, "C:\\\u0414");

  const std::string settings = key_ + "\\\u65E5\u672C\\SOFTWARE\\Quellby\\LSW\\1.0";
  EXPECT_TRUE(WriteRegValue(*registry_, RootKey::CurrentUser, settings, kRegSz, "LSW-Favorites",
                            "C:\\Users\\\u0418\u0432\u0430\u043D\\\U0001F600"));
  // The exact UTF-16; the zero unit after it is Windows' own doing, as with the "A" call.
  const std::wstring stored = FetchWide(settings, L"LSW-FAVORITES");
  EXPECT_THAT(stored, ::testing::AnyOf(std::wstring(L"C:\\Users\\\u0418\u0432\u0430\u043D\\\xD83D\xDE00"),
                                       Terminated(L"C:\\Users\\\u0418\u0432\u0430\u043D\\\xD83D\xDE00")));
  EXPECT_TRUE(ReadRegValue(*registry_, RootKey::CurrentUser, settings, "LSW-Favorites", output));
  EXPECT_EQ(output, "C:\\Users\\\u0418\u0432\u0430\u043D\\\U0001F600");
}

// What is no UTF-8 names nothing and stores nothing, rather than a name or text with U+FFFD.
TEST_F(WindowsRegistryTest, TextThatIsNoUtf8IsRefusedWhole) {
  EXPECT_FALSE(WriteRegValue(*registry_, RootKey::CurrentUser, key_ + "\\Ren\xE9", kRegSz, "Value", "x"));
  HKEY probe = nullptr;
  EXPECT_NE(RegOpenKeyExA(HKEY_CURRENT_USER, key_.c_str(), 0, KEY_READ, &probe), ERROR_SUCCESS);

  EXPECT_FALSE(WriteRegValue(*registry_, RootKey::CurrentUser, key_, kRegSz, "Value", "Ren\xE9"));
  std::string output = "before";
  EXPECT_FALSE(ReadRegValue(*registry_, RootKey::CurrentUser, key_, "Value", output));
  EXPECT_FALSE(ReadRegValue(*registry_, RootKey::CurrentUser, key_, "Val\xFFue", output));
  EXPECT_EQ(output, "before");

  RegistryKey key = 0;
  EXPECT_EQ(registry_->OpenKey(RootKey::CurrentUser, "Software\\\xC0\xAF", kKeyRead, key),
            kRegistryInvalidParameter);
}

// A buffer too small for the UTF-8 gets nothing and learns the UTF-8's size, though the UTF-16
// would have fitted it.
TEST_F(WindowsRegistryTest, QueryTellsTheUtf8SizeWhenTheBufferIsShort) {
  StoreWide("", L"Value", REG_SZ, Terminated(L"\u5C71\u7530"));
  RegistryKey key = 0;
  ASSERT_EQ(registry_->OpenKey(RootKey::CurrentUser, key_, kKeyRead, key), kRegistrySuccess);
  std::string buffer(7, '-');
  std::uint32_t type = 0;
  std::uint32_t size = 6;
  EXPECT_EQ(registry_->QueryValue(key, "Value", type, reinterpret_cast<unsigned char*>(buffer.data()), size),
            kRegistryMoreData);
  EXPECT_EQ(size, 7U);
  EXPECT_EQ(buffer, "-------");
  size = 7;
  EXPECT_EQ(registry_->QueryValue(key, "Value", type, reinterpret_cast<unsigned char*>(buffer.data()), size),
            kRegistrySuccess);
  EXPECT_EQ(type, static_cast<std::uint32_t>(REG_SZ));
  EXPECT_EQ(buffer, std::string("\u5C71\u7530\0", 7));
  registry_->CloseKey(key);
}

TEST_F(WindowsRegistryTest, MissingKeyAndMissingValueLeaveTheOutputAlone) {
  std::string output = "before";
  EXPECT_FALSE(ReadRegValue(*registry_, RootKey::CurrentUser, key_ + "\\Nowhere", "Value", output));
  Store("Other", REG_SZ, "x");
  EXPECT_FALSE(ReadRegValue(*registry_, RootKey::CurrentUser, key_, "Value", output));
  EXPECT_EQ(output, "before");
  EXPECT_FALSE(GetKeyValue(*registry_, RootKey::CurrentUser, key_, "Value", output));
  EXPECT_EQ(output, "");
}

TEST_F(WindowsRegistryTest, ValueWrittenAsHotsyncIdReadsBackAsHotSyncId) {
  const std::string settings = key_ + "\\SOFTWARE\\Quellby\\LSW\\1.0";
  EXPECT_TRUE(
      WriteRegValue(*registry_, RootKey::CurrentUser, settings, kRegSz, "LSW-HotsyncID", "Ren\u00E9"));
  std::string output;
  EXPECT_TRUE(ReadRegValue(*registry_, RootKey::CurrentUser, settings, "LSW-HotSyncID", output));
  EXPECT_EQ(output, "Ren\u00E9");
  // REG_SZ, one byte a character. The zero byte after them is Windows' own doing (see Store).
  const Stored stored = Fetch(settings, "LSW-HOTSYNCID");
  EXPECT_EQ(stored.type, static_cast<DWORD>(REG_SZ));
  EXPECT_THAT(stored.bytes, ::testing::AnyOf(std::string("Ren\xE9"), std::string("Ren\xE9\0", 5)));
}

TEST_F(WindowsRegistryTest, WriteCreatesTheKeyWithItsMissingParents) {
  const std::string settings = key_ + "\\SOFTWARE\\Quellby\\LSW\\1.0";
  HKEY probe = nullptr;
  ASSERT_NE(RegOpenKeyExA(HKEY_CURRENT_USER, key_.c_str(), 0, KEY_READ, &probe), ERROR_SUCCESS);

  EXPECT_TRUE(WriteRegValue(*registry_, RootKey::CurrentUser, settings, kRegSz, "LSW-HotsyncID", "Jane"));
  ASSERT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, settings.c_str(), 0, KEY_READ, &probe), ERROR_SUCCESS);
  RegCloseKey(probe);
  std::string output;
  EXPECT_TRUE(ReadRegValue(*registry_, RootKey::CurrentUser, settings, "LSW-HotSyncID", output));
  EXPECT_EQ(output, "Jane");
}

TEST_F(WindowsRegistryTest, WriteStoresBinaryAndDwordAsWindowsTypes) {
  EXPECT_TRUE(WriteRegValue(*registry_, RootKey::CurrentUser, key_, kRegBinary, "Bytes", "ab"));
  EXPECT_TRUE(WriteRegValue(*registry_, RootKey::CurrentUser, key_, kRegDword, "Number", "258"));
  const Stored bytes = Fetch(key_, "Bytes");
  EXPECT_EQ(bytes.type, static_cast<DWORD>(REG_BINARY));
  EXPECT_EQ(bytes.bytes, "ab");
  const Stored number = Fetch(key_, "Number");
  EXPECT_EQ(number.type, static_cast<DWORD>(REG_DWORD));
  EXPECT_EQ(number.bytes, std::string("\x02\x01\x00\x00", 4));
}

// Wine, like Windows, names the user's Favorites folder under "Shell Folders"; start-up takes it
// from there.
TEST(WindowsShellFolders, FavoritesPathIsTheOneTheSystemNames) {
  char buffer[MAX_PATH];
  DWORD size = sizeof buffer;
  ASSERT_EQ(
      RegGetValueA(HKEY_CURRENT_USER, "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders",
                   "Favorites", RRF_RT_REG_SZ, nullptr, buffer, &size),
      ERROR_SUCCESS);
  const std::string named(buffer);
  ASSERT_FALSE(named.empty());

  const auto registry = OpenWindowsRegistry();
  const std::string found = FindFavoritesPath(*registry);
  EXPECT_EQ(found, named);
  EXPECT_EQ(found.substr(found.size() - std::string("\\Favorites").size()), "\\Favorites");
  EXPECT_TRUE(files::PathExists("", found));
}

// A Favorites folder under a profile named beyond the code page, as "Shell Folders" names it
// in UTF-16, is the one start-up takes. The prefix's own value is put back afterwards.
TEST(WindowsShellFolders, FavoritesPathBeyondTheCodePageIsTheOneTheSystemNames) {
  const wchar_t* const shellFolders =
      L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders";
  HKEY key = nullptr;
  ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, shellFolders, 0, KEY_QUERY_VALUE | KEY_SET_VALUE, &key),
            ERROR_SUCCESS);
  wchar_t original[MAX_PATH + 1];
  DWORD originalSize = sizeof original;
  DWORD originalType = 0;
  ASSERT_EQ(RegQueryValueExW(key, L"Favorites", nullptr, &originalType, reinterpret_cast<BYTE*>(original),
                             &originalSize),
            ERROR_SUCCESS);

  const test_support::TempDir dir;
  for (const std::string name : {"\u5C71\u7530\u592A\u90CE", "\u0418\u0432\u0430\u043D", "\U0001F600"}) {
    const std::string folder = dir.MakeFolder(name + "/Favorites");
    const std::wstring wide = text::ToWide(folder);
    ASSERT_EQ(RegSetValueExW(key, L"Favorites", 0, REG_SZ, reinterpret_cast<const BYTE*>(wide.c_str()),
                             static_cast<DWORD>((wide.size() + 1) * sizeof(wchar_t))),
              ERROR_SUCCESS);
    const auto registry = OpenWindowsRegistry();
    EXPECT_EQ(FindFavoritesPath(*registry), folder);
  }
  RegSetValueExW(key, L"Favorites", 0, originalType, reinterpret_cast<const BYTE*>(original), originalSize);
  RegCloseKey(key);
}

}  // namespace
}  // namespace linkstow
