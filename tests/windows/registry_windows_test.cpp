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

}  // namespace
}  // namespace linkstow
