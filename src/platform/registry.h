// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The settings store: the Windows registry, or where there is none, a text file in regedit's
// export format that stands in for it. ReadRegValue, WriteRegValue and GetKeyValue hold the
// program's rules (the 1024-byte buffer, the trailing zero byte, the types converted); the
// Registry below them gives only the platform's calls. Texts are UTF-8 here; in the store they
// are what its TextEncoding says: UTF-8 for the real Windows registry (which holds UTF-16) and
// for the settings file.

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

// The most bytes a read takes; a longer value reads as missing.
inline constexpr std::uint32_t kLongestValueRead = 1024;

// The program's settings key under HKEY_LOCAL_MACHINE.
inline constexpr const char* kSettingsKey = "SOFTWARE\\Quellby\\LSW\\1.0";

class Registry;  // registry_store.h

// "HKEY_CURRENT_USER" or "HKEY_LOCAL_MACHINE", for messages.
const char* RootKeyName(RootKey root);

// True when the key opened and a value of at least one byte was read. `output` is set only for
// REG_SZ (the text, less one trailing zero byte) and REG_DWORD (its decimal text, unsigned:
// 0xFFFFFFFF reads "4294967295"); otherwise it keeps what the caller put there. Values longer
// than 1024 bytes read as missing. Where the key can be read but not written, it is read with
// read rights alone. The registry itself never makes this raise an error; the settings file
// that stands in for it raises an Error naming the file and the line when it is malformed.
bool ReadRegValue(Registry& registry, RootKey root, std::string_view keyPath, std::string_view valueName,
                  std::string& output);

// typeCode 1 (REG_SZ) or 3 (REG_BINARY): the text's bytes in the store's encoding, without a
// zero byte;
// 4 (REG_DWORD): the value, a decimal text from -2147483648 to 4294967295, as a 32-bit number;
// any other code stores nothing. Missing keys are created with their parents. True when stored
// (for another code: when the key opened). Raises an Error, before anything is created, when a
// text holds a character a Windows-1252 store cannot hold or code 4 is given no number; the settings
// file raises an Error naming the file when it is malformed or cannot be written.
bool WriteRegValue(Registry& registry, RootKey root, std::string_view keyPath, int typeCode,
                   std::string_view valueName, std::string_view value);

// As ReadRegValue, but a missing key or value sets `output` empty, and a value of zero bytes
// raises an Error naming it.
bool GetKeyValue(Registry& registry, RootKey root, std::string_view keyPath, std::string_view valueName,
                 std::string& output);

}  // namespace linkstow
