// SPDX-License-Identifier: GPL-3.0-or-later
// The Windows registry through its single-byte ("A") calls, which exchange texts in the
// system code page, as the rest of the program expects.
#ifdef _WIN32

#include <windows.h>

#include <string>

#include "platform/registry_store.h"

namespace linkstow {
namespace {

HKEY RootHandle(RootKey root) {
  return root == RootKey::CurrentUser ? HKEY_CURRENT_USER : HKEY_LOCAL_MACHINE;
}

HKEY HandleOf(RegistryKey key) { return reinterpret_cast<HKEY>(key); }

// The calls take zero-terminated names; a name with a zero byte inside would be cut short.
bool HasNul(std::string_view name) { return name.find('\0') != std::string_view::npos; }

class WindowsRegistry final : public Registry {
 public:
  long OpenKey(RootKey root, std::string_view subKey, std::uint32_t access, RegistryKey& key) override {
    if (HasNul(subKey)) return kRegistryInvalidParameter;
    HKEY opened = nullptr;
    const std::string name(subKey);
    const LONG result = RegOpenKeyExA(RootHandle(root), name.c_str(), 0, access, &opened);
    if (result == ERROR_SUCCESS) key = reinterpret_cast<RegistryKey>(opened);
    return result;
  }

  long QueryValue(RegistryKey key, std::string_view valueName, std::uint32_t& type, unsigned char* buffer,
                  std::uint32_t& size) override {
    if (HasNul(valueName)) return kRegistryInvalidParameter;
    const std::string name(valueName);
    DWORD receivedType = 0;
    DWORD receivedSize = size;
    const LONG result =
        RegQueryValueExA(HandleOf(key), name.c_str(), nullptr, &receivedType, buffer, &receivedSize);
    type = receivedType;
    size = receivedSize;
    return result;
  }

  long CreateKey(RootKey root, std::string_view subKey, RegistryKey& key) override {
    if (HasNul(subKey)) return kRegistryInvalidParameter;
    HKEY created = nullptr;
    const std::string name(subKey);
    const LONG result = RegCreateKeyA(RootHandle(root), name.c_str(), &created);
    if (result == ERROR_SUCCESS) key = reinterpret_cast<RegistryKey>(created);
    return result;
  }

  long SetValue(RegistryKey key, std::string_view valueName, std::uint32_t type, const unsigned char* data,
                std::uint32_t size) override {
    if (HasNul(valueName)) return kRegistryInvalidParameter;
    const std::string name(valueName);
    return RegSetValueExA(HandleOf(key), name.c_str(), 0, type, data, size);
  }

  long CloseKey(RegistryKey key) override { return RegCloseKey(HandleOf(key)); }
};

}  // namespace

std::unique_ptr<Registry> OpenWindowsRegistry() { return std::make_unique<WindowsRegistry>(); }

}  // namespace linkstow

#endif  // _WIN32
