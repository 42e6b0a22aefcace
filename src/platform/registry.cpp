// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/registry.h"

#include <array>
#include <charconv>
#include <optional>

#include "platform/error.h"
#include "platform/registry_store.h"
#include "platform/text.h"
#include "platform/translation.h"

namespace linkstow {
namespace {

// The read helpers query into a buffer of this many bytes; a longer value reads as missing.
constexpr std::uint32_t kReadBufferSize = kLongestValueRead;

// Closes the key on every way out, an error included.
class OpenedKey {
 public:
  OpenedKey(Registry& registry, RegistryKey key) : registry_(registry), key_(key) {}
  OpenedKey(const OpenedKey&) = delete;
  OpenedKey& operator=(const OpenedKey&) = delete;
  ~OpenedKey() { registry_.CloseKey(key_); }
  [[nodiscard]] RegistryKey Handle() const { return key_; }

 private:
  Registry& registry_;
  RegistryKey key_;
};

struct QueriedValue {
  std::uint32_t type = 0;
  std::uint32_t size = 0;
  std::array<unsigned char, kReadBufferSize> buffer{};
};

std::string KeyDescription(RootKey root, std::string_view keyPath) {
  std::string description = RootKeyName(root);
  if (!keyPath.empty()) description += "\\" + std::string(keyPath);
  return description;
}

// A name or text as the store's bytes: nullopt where a Windows-1252 store cannot hold it.
std::optional<std::string> StoreBytes(const Registry& registry, std::string_view utf8) {
  if (registry.TextEncoding() == RegistryText::Utf8) return std::string(utf8);
  return text::ToWindows1252(utf8);
}

std::string StoreBytesOrThrow(const Registry& registry, std::string_view utf8, std::string_view what) {
  if (registry.TextEncoding() == RegistryText::Utf8) return std::string(utf8);
  return text::ToWindows1252OrThrow(utf8, what);
}

// Steps 1 and 2 of the read family: open with read and write rights (read rights alone where
// only those are granted), query into the zero-filled buffer, close. Nullopt when the key or
// the value is missing or the value does not fit.
std::optional<QueriedValue> QueryValueOf(Registry& registry, RootKey root, std::string_view keyPath,
                                         std::string_view valueName) {
  // A name Windows-1252 cannot hold names nothing the "A" calls can reach.
  const auto nativePath = StoreBytes(registry, keyPath);
  const auto nativeName = StoreBytes(registry, valueName);
  if (!nativePath || !nativeName) return std::nullopt;

  RegistryKey handle = 0;
  long result = registry.OpenKey(root, *nativePath, kKeyReadWrite, handle);
  if (result == kRegistryAccessDenied) result = registry.OpenKey(root, *nativePath, kKeyRead, handle);
  if (result != kRegistrySuccess) return std::nullopt;
  const OpenedKey key(registry, handle);

  QueriedValue value;
  value.size = kReadBufferSize;
  if (registry.QueryValue(key.Handle(), *nativeName, value.type, value.buffer.data(), value.size) !=
      kRegistrySuccess) {
    return std::nullopt;
  }
  if (value.size > kReadBufferSize) return std::nullopt;  // a backend that overstates what it delivered
  return value;
}

// Steps 4 and 5: the first `size` bytes less one trailing zero byte, converted by type.
void ConvertInto(const Registry& registry, const QueriedValue& value, std::string& output) {
  if (value.type == kRegSz) {
    std::size_t length = value.size;
    if (length > 0 && value.buffer[length - 1] == 0) --length;
    const std::string_view bytes(reinterpret_cast<const char*>(value.buffer.data()), length);
    output = registry.TextEncoding() == RegistryText::Utf8 ? text::FromUtf8OrWindows1252(bytes)
                                                           : text::FromWindows1252(bytes);
  } else if (value.type == kRegDword) {
    // The number is taken from the buffer's first four bytes (zero-filled beyond what was
    // delivered), so a zero high byte is never mistaken for a terminator.
    const std::uint32_t number =
        static_cast<std::uint32_t>(value.buffer[0]) | static_cast<std::uint32_t>(value.buffer[1]) << 8 |
        static_cast<std::uint32_t>(value.buffer[2]) << 16 | static_cast<std::uint32_t>(value.buffer[3]) << 24;
    output = std::to_string(number);
  }
}

// The text of a REG_DWORD: optional spaces around an optionally signed decimal number that
// fits in 32 bits, signed or not. Negative numbers are stored as their two's complement.
std::uint32_t DwordFromText(std::string_view value, std::string_view valueName) {
  std::string_view digits = value;
  while (!digits.empty() && digits.front() == ' ') digits.remove_prefix(1);
  while (!digits.empty() && digits.back() == ' ') digits.remove_suffix(1);
  bool negative = false;
  if (!digits.empty() && (digits.front() == '-' || digits.front() == '+')) {
    negative = digits.front() == '-';
    digits.remove_prefix(1);
  }
  std::uint64_t magnitude = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), magnitude);
  if (digits.empty() || error == std::errc::invalid_argument || end != digits.data() + digits.size()) {
    throw Error(
        FailureKind::Registry,
        Message{i18n::Tr("Registry", "The value \"%1\" given for the registry value \"%2\" is not a number."),
                {std::string(value), std::string(valueName)}});
  }
  const std::uint64_t limit = negative ? 0x80000000ULL : 0xFFFFFFFFULL;
  if (error == std::errc::result_out_of_range || magnitude > limit) {
    throw Error(
        FailureKind::Registry,
        Message{i18n::Tr("Registry",
                         "The value \"%1\" given for the registry value \"%2\" does not fit in a 32-bit "
                         "number."),
                {std::string(value), std::string(valueName)}});
  }
  const auto bits = static_cast<std::uint32_t>(magnitude);
  return negative ? ~bits + 1U : bits;
}

}  // namespace

const char* RootKeyName(RootKey root) {
  return root == RootKey::CurrentUser ? "HKEY_CURRENT_USER" : "HKEY_LOCAL_MACHINE";
}

bool ReadRegValue(Registry& registry, RootKey root, std::string_view keyPath, std::string_view valueName,
                  std::string& output) {
  const auto value = QueryValueOf(registry, root, keyPath, valueName);
  if (!value || value->size == 0) return false;
  ConvertInto(registry, *value, output);
  return true;
}

bool GetKeyValue(Registry& registry, RootKey root, std::string_view keyPath, std::string_view valueName,
                 std::string& output) {
  const auto value = QueryValueOf(registry, root, keyPath, valueName);
  if (!value) {
    output.clear();
    return false;
  }
  if (value->size == 0) {
    throw Error(FailureKind::Registry,
                Message{i18n::Tr("Registry", "The registry value \"%1\" of \"%2\" is empty."),
                        {std::string(valueName), KeyDescription(root, keyPath)}});
  }
  ConvertInto(registry, *value, output);
  return true;
}

bool WriteRegValue(Registry& registry, RootKey root, std::string_view keyPath, int typeCode,
                   std::string_view valueName, std::string_view value) {
  // Everything that can be refused is checked before a key is created.
  const std::string nativePath =
      StoreBytesOrThrow(registry, keyPath, i18n::Tr("Registry", "The registry key"));
  const std::string nativeName =
      StoreBytesOrThrow(registry, valueName, i18n::Tr("Registry", "The registry value name"));
  std::string data;
  std::uint32_t type = 0;
  if (typeCode == 1 || typeCode == 3) {
    data = StoreBytesOrThrow(registry, value,
                             i18n::Arg(i18n::Tr("Registry", "The registry value \"%1\""), {valueName}));
    type = typeCode == 1 ? kRegSz : kRegBinary;
  } else if (typeCode == 4) {
    const std::uint32_t number = DwordFromText(value, valueName);
    for (int shift = 0; shift < 32; shift += 8) data += static_cast<char>((number >> shift) & 0xFF);
    type = kRegDword;
  }

  RegistryKey handle = 0;
  if (registry.OpenKey(root, nativePath, kKeyReadWrite, handle) != kRegistrySuccess &&
      registry.CreateKey(root, nativePath, handle) != kRegistrySuccess) {
    return false;
  }
  const OpenedKey key(registry, handle);
  if (type == 0) return true;  // a type code that stores nothing
  return registry.SetValue(key.Handle(), nativeName, type,
                           reinterpret_cast<const unsigned char*>(data.data()),
                           static_cast<std::uint32_t>(data.size())) == kRegistrySuccess;
}

}  // namespace linkstow
