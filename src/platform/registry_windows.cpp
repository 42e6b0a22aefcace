// SPDX-License-Identifier: GPL-3.0-or-later
// The Windows registry through its wide ("W") calls, which hold any text: names and string
// values cross here between the program's UTF-8 and the registry's UTF-16, so a profile folder
// named in any script reads and writes whole.
#ifdef _WIN32

#include <windows.h>

#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "platform/registry_store.h"
#include "platform/text.h"
#include "platform/utf16.h"

namespace linkstow {
namespace {

// Turns each Registry call into the matching Win32 call, once its name is free of zero bytes, and
// returns the result code unchanged, since the kRegistry constants use the platform's own numbers.
// No state is kept here: an opened HKEY goes to the caller as an integer RegistryKey and comes
// back for queries, writes and the close, so the caller must close it once.
HKEY RootHandle(RootKey root) {
  return root == RootKey::CurrentUser ? HKEY_CURRENT_USER : HKEY_LOCAL_MACHINE;
}

HKEY HandleOf(RegistryKey key) { return reinterpret_cast<HKEY>(key); }

bool IsHighSurrogate(wchar_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(wchar_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// `utf8` as UTF-16, or nullopt when it is no valid UTF-8: a stray byte would otherwise turn
// into U+FFFD and name, or store, something the caller never asked for.
std::optional<std::wstring> StrictWide(std::string_view utf8) {
  if (!text::IsUtf8(utf8)) return std::nullopt;
  return text::ToWide(utf8);
}

// `wide` as UTF-8, or nullopt when it holds a surrogate without its partner, which UTF-8
// cannot carry and registry.cpp would take for another character.
std::optional<std::string> StrictUtf8(std::wstring_view wide) {
  for (std::size_t i = 0; i < wide.size(); ++i) {
    if (IsHighSurrogate(wide[i]) && i + 1 < wide.size() && IsLowSurrogate(wide[i + 1])) {
      ++i;
    } else if (IsHighSurrogate(wide[i]) || IsLowSurrogate(wide[i])) {
      return std::nullopt;
    }
  }
  return text::FromWide(wide);
}

// The calls take zero-terminated names; a name with a zero byte inside would be cut short.
std::optional<std::wstring> NameOf(std::string_view name) {
  if (name.find('\0') != std::string_view::npos) return std::nullopt;
  return StrictWide(name);
}

bool IsText(DWORD type) { return type == REG_SZ || type == REG_EXPAND_SZ || type == REG_MULTI_SZ; }

// The value's type and bytes as the registry holds them, however long. A value that grows
// between asking its size and reading it is asked again.
LONG QueryWhole(HKEY key, const std::wstring& name, DWORD& type, std::vector<BYTE>& bytes) {
  for (;;) {
    DWORD size = 0;
    LONG result = RegQueryValueExW(key, name.c_str(), nullptr, &type, nullptr, &size);
    if (result != ERROR_SUCCESS) return result;
    bytes.resize(size);
    result =
        RegQueryValueExW(key, name.c_str(), nullptr, &type, bytes.empty() ? nullptr : bytes.data(), &size);
    if (result == ERROR_MORE_DATA) continue;
    if (result == ERROR_SUCCESS) bytes.resize(size);
    return result;
  }
}

class WindowsRegistry final : public Registry {
 public:
  [[nodiscard]] RegistryText TextEncoding() const override { return RegistryText::Utf8; }

  long OpenKey(RootKey root, std::string_view subKey, std::uint32_t access, RegistryKey& key) override {
    const auto name = NameOf(subKey);
    if (!name) return kRegistryInvalidParameter;
    HKEY opened = nullptr;
    const LONG result = RegOpenKeyExW(RootHandle(root), name->c_str(), 0, access, &opened);
    if (result == ERROR_SUCCESS) key = reinterpret_cast<RegistryKey>(opened);
    return result;
  }

  // A text comes as UTF-8, converted unit for unit, so its terminating zero (or its lack, or a
  // second one) comes through as the "A" calls gave it. The caller's buffer limit then counts
  // UTF-8 bytes, as it does in the settings file: 1024 of them hold any path of MAX_PATH (260)
  // UTF-16 units, which take at most three bytes each.
  long QueryValue(RegistryKey key, std::string_view valueName, std::uint32_t& type, unsigned char* buffer,
                  std::uint32_t& size) override {
    const auto name = NameOf(valueName);
    if (!name) return kRegistryInvalidParameter;
    DWORD receivedType = 0;
    std::vector<BYTE> stored;
    const LONG result = QueryWhole(HandleOf(key), *name, receivedType, stored);
    if (result != ERROR_SUCCESS) return result;

    std::string delivered;
    if (IsText(receivedType)) {
      if (stored.size() % sizeof(wchar_t) != 0) return kRegistryInvalidParameter;  // half a unit
      std::wstring wide(stored.size() / sizeof(wchar_t), L'\0');
      if (!stored.empty()) std::memcpy(wide.data(), stored.data(), stored.size());
      const auto utf8 = StrictUtf8(wide);
      if (!utf8) return kRegistryInvalidParameter;
      delivered = *utf8;
    } else {
      delivered.assign(stored.begin(), stored.end());
    }

    type = receivedType;
    const auto needed = static_cast<std::uint32_t>(delivered.size());
    if (buffer != nullptr && needed > size) {
      size = needed;
      return kRegistryMoreData;
    }
    if (buffer != nullptr && needed > 0) std::memcpy(buffer, delivered.data(), needed);
    size = needed;
    return kRegistrySuccess;
  }

  long CreateKey(RootKey root, std::string_view subKey, RegistryKey& key) override {
    const auto name = NameOf(subKey);
    if (!name) return kRegistryInvalidParameter;
    HKEY created = nullptr;
    const LONG result = RegCreateKeyW(RootHandle(root), name->c_str(), &created);
    if (result == ERROR_SUCCESS) key = reinterpret_cast<RegistryKey>(created);
    return result;
  }

  long SetValue(RegistryKey key, std::string_view valueName, std::uint32_t type, const unsigned char* data,
                std::uint32_t size) override {
    const auto name = NameOf(valueName);
    if (!name) return kRegistryInvalidParameter;
    if (!IsText(type)) return RegSetValueExW(HandleOf(key), name->c_str(), 0, type, data, size);
    const auto wide = StrictWide(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!wide) return kRegistryInvalidParameter;
    // The units are followed by the string's own zero, as the bytes the "A" call was given
    // were: both calls then count a missing terminator in the same way.
    return RegSetValueExW(HandleOf(key), name->c_str(), 0, type, reinterpret_cast<const BYTE*>(wide->c_str()),
                          static_cast<DWORD>(wide->size() * sizeof(wchar_t)));
  }

  long CloseKey(RegistryKey key) override { return RegCloseKey(HandleOf(key)); }
};

}  // namespace

std::unique_ptr<Registry> OpenWindowsRegistry() { return std::make_unique<WindowsRegistry>(); }

}  // namespace linkstow

#endif  // _WIN32
