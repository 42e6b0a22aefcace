// SPDX-License-Identifier: GPL-3.0-or-later
// The handheld's character sets through Windows' own converter.

#ifdef _WIN32

#include <windows.h>

#include <climits>
#include <string>

#include "platform/code_page_native.h"
#include "platform/error.h"
#include "platform/translation.h"

namespace linkstow::text::native {
namespace {

int Length(std::size_t size) {
  if (size > static_cast<std::size_t>(INT_MAX))
    throw Error(FailureKind::Program, Message{i18n::Tr("Texts", "A text is too long to be converted."), {}});
  return static_cast<int>(size);
}

void RequireCodePage(int number) {
  if (IsValidCodePage(static_cast<UINT>(number)) == 0) {
    throw Error(
        FailureKind::Program,
        Message{i18n::Tr("Texts", "This system cannot convert texts in the character set of code page %1."),
                {std::to_string(number)}});
  }
}

// `bytes` as UTF-16, or false when they are not whole characters of the set.
bool ToWide(UINT codePage, DWORD flags, std::string_view bytes, std::wstring& wide) {
  wide.clear();
  if (bytes.empty()) return true;
  const int size = MultiByteToWideChar(codePage, flags, bytes.data(), Length(bytes.size()), nullptr, 0);
  if (size <= 0) return false;
  wide.resize(static_cast<std::size_t>(size));
  return MultiByteToWideChar(codePage, flags, bytes.data(), Length(bytes.size()), wide.data(), size) == size;
}

void AppendUtf8(const std::wstring& wide, std::string& out) {
  if (wide.empty()) return;
  const int size =
      WideCharToMultiByte(CP_UTF8, 0, wide.data(), Length(wide.size()), nullptr, 0, nullptr, nullptr);
  const std::size_t start = out.size();
  out.resize(start + static_cast<std::size_t>(size));
  WideCharToMultiByte(CP_UTF8, 0, wide.data(), Length(wide.size()), out.data() + start, size, nullptr,
                      nullptr);
}

// How many bytes at the start of `bytes` are whole characters of the set: Windows says only
// whether all of them are, so the characters are looked at one by one.
std::size_t ValidStart(UINT codePage, std::string_view bytes) {
  std::wstring wide;
  std::size_t pos = 0;
  while (pos < bytes.size()) {
    const bool lead = IsDBCSLeadByteEx(codePage, static_cast<BYTE>(bytes[pos])) != 0;
    const std::size_t length = lead ? 2 : 1;
    if (pos + length > bytes.size()) break;
    if (!ToWide(codePage, MB_ERR_INVALID_CHARS, bytes.substr(pos, length), wide)) break;
    pos += length;
  }
  return pos;
}

}  // namespace

std::size_t DecodeValidStart(int number, std::string_view bytes, std::string& out) {
  RequireCodePage(number);
  const auto codePage = static_cast<UINT>(number);
  std::wstring wide;
  std::size_t valid = bytes.size();
  if (!ToWide(codePage, MB_ERR_INVALID_CHARS, bytes, wide)) {
    valid = ValidStart(codePage, bytes);
    ToWide(codePage, MB_ERR_INVALID_CHARS, bytes.substr(0, valid), wide);
  }
  AppendUtf8(wide, out);
  return valid;
}

bool AppendEncoded(int number, std::string_view utf8, std::string& out) {
  RequireCodePage(number);
  std::wstring wide;
  if (!ToWide(CP_UTF8, MB_ERR_INVALID_CHARS, utf8, wide)) return false;
  if (wide.empty()) return true;
  const auto codePage = static_cast<UINT>(number);
  // No best fit: a character the set lacks is refused, never written as a look-alike.
  BOOL usedDefault = FALSE;
  const int size = WideCharToMultiByte(codePage, WC_NO_BEST_FIT_CHARS, wide.data(), Length(wide.size()),
                                       nullptr, 0, nullptr, &usedDefault);
  if (size <= 0 || usedDefault != FALSE) return false;
  const std::size_t start = out.size();
  out.resize(start + static_cast<std::size_t>(size));
  WideCharToMultiByte(codePage, WC_NO_BEST_FIT_CHARS, wide.data(), Length(wide.size()), out.data() + start,
                      size, nullptr, &usedDefault);
  return usedDefault == FALSE;
}

}  // namespace linkstow::text::native

#endif
