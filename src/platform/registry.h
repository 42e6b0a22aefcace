#pragma once

// The settings store: the Windows registry, or where there is none, a text file in regedit's
// export format that stands in for it. ReadRegValue, WriteRegValue and GetKeyValue hold the
// program's rules (the 1024-byte buffer, the trailing zero byte, the types converted); the
// Registry below them gives only the platform's calls. Texts are UTF-8 here and Windows-1252
// in the store.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace linkstow {

enum class RootKey { CurrentUser, LocalMachine };

// Value types, numbered as the platform numbers them.
inline constexpr std::uint32_t kRegSz = 1;
inline constexpr std::uint32_t kRegExpandSz = 2;
inline constexpr std::uint32_t kRegBinary = 3;
inline constexpr std::uint32_t kRegDword = 4;
inline constexpr std::uint32_t kRegMultiSz = 7;

// The program's settings key under HKEY_LOCAL_MACHINE.
inline constexpr const char* kSettingsKey = "SOFTWARE\\Quellby\\LSW\\1.0";

class Registry;  // registry_store.h

// True when the key opened and a value of at least one byte was read. `output` is set only for
// REG_SZ (the text) and REG_DWORD (its decimal text); otherwise it keeps what the caller put there.
bool ReadRegValue(Registry& registry, RootKey root, std::string_view keyPath, std::string_view valueName,
                  std::string& output);

// typeCode 1 (REG_SZ) or 3 (REG_BINARY): the text's bytes without a zero byte; 4 (REG_DWORD):
// the value as a 32-bit number. Missing keys are created with their parents. True when stored.
bool WriteRegValue(Registry& registry, RootKey root, std::string_view keyPath, int typeCode,
                   std::string_view valueName, std::string_view value);

// As ReadRegValue, but a missing key or value sets `output` empty, and a value of zero bytes
// raises an Error.
bool GetKeyValue(Registry& registry, RootKey root, std::string_view keyPath, std::string_view valueName,
                 std::string& output);

}  // namespace linkstow
