// SPDX-License-Identifier: GPL-3.0-or-later
// The handheld's character sets through iconv, on every platform but Windows.

#ifndef _WIN32

#include <iconv.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <optional>
#include <string>

#include "platform/code_page_native.h"
#include "platform/error.h"
#include "platform/translation.h"

namespace linkstow::text::native {
namespace {

const char* IconvName(int number) {
  switch (number) {
    case 932:
      return "CP932";  // Microsoft's Shift-JIS, as the handheld's desktop software wrote it
    case 936:
      return "CP936";
    case 950:
      return "CP950";
    case 1250:
      return "CP1250";
    case 1251:
      return "CP1251";
    case 1253:
      return "CP1253";
    default:
      return nullptr;
  }
}

// One converter each way per set, opened once per thread and kept: opening one reads tables.
class Converter {
 public:
  Converter(const char* to, const char* from, int number) {
    handle_ = iconv_open(to, from);
    // iconv_open says it failed with the pointer whose value is -1, as POSIX defines it.
    if (handle_ == reinterpret_cast<iconv_t>(-1)) {  // NOLINT(performance-no-int-to-ptr)
      throw Error(
          FailureKind::Program,
          Message{i18n::Tr("Texts", "This system cannot convert texts in the character set of code page %1."),
                  {std::to_string(number)}});
    }
  }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;
  ~Converter() { iconv_close(handle_); }

  // Converts as far as the input allows, appending to `out`; returns the bytes taken.
  std::size_t Run(std::string_view in, std::string& out) {
    iconv(handle_, nullptr, nullptr, nullptr, nullptr);
    // iconv takes a pointer to non-const input that it never writes through.
    char* input = const_cast<char*>(in.data());  // NOLINT(cppcoreguidelines-pro-type-const-cast)
    std::size_t inputLeft = in.size();
    std::array<char, 4096> buffer{};
    while (inputLeft > 0) {
      char* output = buffer.data();
      std::size_t outputLeft = buffer.size();
      const std::size_t result = iconv(handle_, &input, &inputLeft, &output, &outputLeft);
      out.append(buffer.data(), static_cast<std::size_t>(output - buffer.data()));
      if (result == static_cast<std::size_t>(-1) && errno != E2BIG) break;  // EILSEQ, EINVAL
    }
    return in.size() - inputLeft;
  }

 private:
  iconv_t handle_;
};

Converter& ConverterFor(int number, bool toUtf8) {
  struct Pair {
    int number = 0;
    std::optional<Converter> decoder;
    std::optional<Converter> encoder;
  };
  thread_local std::array<Pair, 8> cache{};
  const char* name = IconvName(number);
  if (name == nullptr) {
    throw Error(FailureKind::Program, Message{i18n::Tr("Texts", "There is no character set of code page %1."),
                                              {std::to_string(number)}});
  }
  for (Pair& pair : cache) {
    if (pair.number != number && pair.number != 0) continue;
    pair.number = number;
    std::optional<Converter>& converter = toUtf8 ? pair.decoder : pair.encoder;
    if (!converter) {
      if (toUtf8) {
        converter.emplace("UTF-8", name, number);
      } else {
        converter.emplace(name, "UTF-8", number);
      }
    }
    return *converter;
  }
  throw Error(FailureKind::Program, Message{i18n::Tr("Texts", "There is no character set of code page %1."),
                                            {std::to_string(number)}});
}

}  // namespace

std::size_t DecodeValidStart(int number, std::string_view bytes, std::string& out) {
  return ConverterFor(number, true).Run(bytes, out);
}

bool AppendEncoded(int number, std::string_view utf8, std::string& out) {
  return ConverterFor(number, false).Run(utf8, out) == utf8.size();
}

}  // namespace linkstow::text::native

#endif
