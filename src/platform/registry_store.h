// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The registry as the platform offers it: open a key with access rights, query a value into the
// caller's buffer, create a key with its missing parents, set a value, close. Names and texts
// are bytes in the backend's TextEncoding: UTF-8 for the Windows registry (converted to and from
// its UTF-16 at the call) and for the settings file that stands in for it, both of which hold
// any text; Windows-1252 for a store that holds only that code page. Results are the
// platform's error codes. Nothing here knows the program's rules (the 1024-byte buffer, the trailing zero
// byte, which types are converted): ReadRegValue and its siblings in registry.h hold those once, for every
// backend.
//
// There is no call that deletes: the program never removes a key or a value.

#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/registry.h"

namespace linkstow {

// An open key. Zero is never a valid handle.
using RegistryKey = std::uintptr_t;

// Access rights, as the platform numbers them.
inline constexpr std::uint32_t kKeySetValue = 0x0002;
// Query value, set value, create subkey, enumerate subkeys, notify, create link, read control.
inline constexpr std::uint32_t kKeyReadWrite = 0x2003F;
// Query value, enumerate subkeys, notify, read control.
inline constexpr std::uint32_t kKeyRead = 0x20019;

// Results, as the platform numbers them.
inline constexpr long kRegistrySuccess = 0;
inline constexpr long kRegistryNotFound = 2;
inline constexpr long kRegistryAccessDenied = 5;
inline constexpr long kRegistryInvalidHandle = 6;
inline constexpr long kRegistryInvalidParameter = 87;
inline constexpr long kRegistryBadPathname = 161;
inline constexpr long kRegistryMoreData = 234;

// How a backend gives names and texts as bytes.
enum class RegistryText { Windows1252, Utf8 };

class Registry {
 public:
  virtual ~Registry() = default;

  // Windows-1252 for a store limited to that code page; a backend that holds any text says Utf8.
  [[nodiscard]] virtual RegistryText TextEncoding() const { return RegistryText::Windows1252; }

  // RegOpenKeyEx: the key at `subKey` below `root` ("" is the root itself).
  virtual long OpenKey(RootKey root, std::string_view subKey, std::uint32_t access, RegistryKey& key) = 0;

  // RegQueryValueEx: copies the value's bytes into `buffer` and sets `type` and `size` (the
  // bytes delivered). When `size` (in: the buffer's size) is too small, nothing is copied, the
  // result is kRegistryMoreData and `size` tells how many bytes the value has.
  virtual long QueryValue(RegistryKey key, std::string_view valueName, std::uint32_t& type,
                          unsigned char* buffer, std::uint32_t& size) = 0;

  // RegCreateKey: opens the key, creating it and any missing keys above it, with all rights.
  virtual long CreateKey(RootKey root, std::string_view subKey, RegistryKey& key) = 0;

  // RegSetValueEx: stores `size` bytes under the value name with the given type, replacing a
  // value of the same name (compared without regard to case).
  virtual long SetValue(RegistryKey key, std::string_view valueName, std::uint32_t type,
                        const unsigned char* data, std::uint32_t size) = 0;

  // RegCloseKey.
  virtual long CloseKey(RegistryKey key) = 0;
};

#ifdef _WIN32
// The machine's own registry (registry_windows.cpp).
std::unique_ptr<Registry> OpenWindowsRegistry();
#endif

}  // namespace linkstow
