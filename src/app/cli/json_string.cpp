// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/cli/json_string.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace linkstow::cli {
namespace {

// What stands in the string for each byte: 0 for the byte itself, else the letter after the
// backslash ('u' for the \u00xx form).
constexpr std::array<char, 256> kEscapes = [] {
  std::array<char, 256> escapes{};
  for (std::size_t byte = 0; byte < 0x20; ++byte) escapes[byte] = 'u';
  escapes['\b'] = 'b';
  escapes['\t'] = 't';
  escapes['\n'] = 'n';
  escapes['\f'] = 'f';
  escapes['\r'] = 'r';
  escapes['"'] = '"';
  escapes['\\'] = '\\';
  return escapes;
}();

// Where the first byte at or after `pos` that needs escaping may be: eight bytes are looked at
// in one step, and a word without a control character, a quote or a backslash is passed whole.
// Nearly every text has none, so a long address is scanned at a few instructions per word.
std::size_t PlainRunEnd(std::string_view text, std::size_t pos) {
  constexpr std::uint64_t kOnes = 0x0101010101010101U;
  constexpr std::uint64_t kHighBits = 0x8080808080808080U;
  // Whether some byte of the word is zero (exact: a borrow reaches no byte before the first
  // zero one, so a word without one is never taken for one with).
  const auto hasZeroByte = [](std::uint64_t word) { return ((word - kOnes) & ~word & kHighBits) != 0; };
  while (pos + sizeof(std::uint64_t) <= text.size()) {
    std::uint64_t word = 0;
    std::memcpy(&word, text.data() + pos, sizeof word);
    // A byte below 0x20 is one with none of the bits 0xE0.
    const bool control = hasZeroByte(word & (kOnes * 0xE0));
    if (control || hasZeroByte(word ^ (kOnes * '"')) || hasZeroByte(word ^ (kOnes * '\\'))) break;
    pos += sizeof word;
  }
  return pos;
}

// Where the first byte at or after `pos` that is not plain printable ASCII may be: the bytes of
// other scripts stop it too, as well as those PlainRunEnd stops at.
std::size_t AsciiPlainRunEnd(std::string_view text, std::size_t pos) {
  constexpr std::uint64_t kOnes = 0x0101010101010101U;
  constexpr std::uint64_t kHighBits = 0x8080808080808080U;
  const auto hasZeroByte = [](std::uint64_t word) { return ((word - kOnes) & ~word & kHighBits) != 0; };
  while (pos + sizeof(std::uint64_t) <= text.size()) {
    std::uint64_t word = 0;
    std::memcpy(&word, text.data() + pos, sizeof word);
    if ((word & kHighBits) != 0 || hasZeroByte(word & (kOnes * 0xE0)) || hasZeroByte(word ^ (kOnes * '"')) ||
        hasZeroByte(word ^ (kOnes * '\\')))
      break;
    pos += sizeof word;
  }
  return pos;
}

// The length of the UTF-8 sequence that starts at `pos` with a byte of 0x80 or more, or 0 where
// it is none: the same sequences that text::IsUtf8 takes, no overlong form, no surrogate, nothing
// beyond U+10FFFF.
std::size_t Utf8SequenceAt(std::string_view text, std::size_t pos) {
  const auto at = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const auto follows = [&](std::size_t i) { return i < text.size() && (at(i) & 0xC0) == 0x80; };
  const unsigned lead = at(pos);
  if (lead >= 0xC2 && lead <= 0xDF) return follows(pos + 1) ? 2 : 0;
  if ((lead & 0xF0) == 0xE0) {
    if (!follows(pos + 1) || !follows(pos + 2)) return 0;
    const unsigned second = at(pos + 1);
    return (lead == 0xE0 && second < 0xA0) || (lead == 0xED && second >= 0xA0) ? 0 : 3;
  }
  if (lead >= 0xF0 && lead <= 0xF4) {
    if (!follows(pos + 1) || !follows(pos + 2) || !follows(pos + 3)) return 0;
    const unsigned second = at(pos + 1);
    return (lead == 0xF0 && second < 0x90) || (lead == 0xF4 && second >= 0x90) ? 0 : 4;
  }
  return 0;
}

}  // namespace

bool AppendJsonStringIfUtf8(std::string& out, std::string_view text) {
  const std::size_t start = out.size();
  out.reserve(start + text.size() + 2);
  out += '"';
  std::size_t run = 0;  // where the bytes not yet copied begin
  std::size_t i = 0;
  while (true) {
    i = AsciiPlainRunEnd(text, i);
    if (i == text.size()) break;
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte >= 0x80) {
      const std::size_t length = Utf8SequenceAt(text, i);
      if (length == 0) {
        out.resize(start);
        return false;
      }
      i += length;
      continue;
    }
    const char escape = kEscapes[byte];
    if (escape == 0) {
      ++i;
      continue;
    }
    out.append(text.substr(run, i - run));
    run = i + 1;
    out += '\\';
    out += escape;
    if (escape == 'u') {
      constexpr std::string_view kHex = "0123456789abcdef";
      out += "00";
      out += kHex[byte >> 4];
      out += kHex[byte & 0xF];
    }
    ++i;
  }
  out.append(text.substr(run));
  out += '"';
  return true;
}

void AppendJsonString(std::string& out, std::string_view text) {
  out.reserve(out.size() + text.size() + 2);
  out += '"';
  std::size_t run = 0;
  for (std::size_t i = PlainRunEnd(text, 0); i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    const char escape = kEscapes[byte];
    if (escape == 0) {
      // Past the word that held the last escape, whole words are passed again.
      if ((i & 7) == 7) i = PlainRunEnd(text, i + 1) - 1;
      continue;
    }
    out.append(text.substr(run, i - run));
    run = i + 1;
    out += '\\';
    out += escape;
    if (escape == 'u') {
      constexpr std::string_view kHex = "0123456789abcdef";
      out += "00";
      out += kHex[byte >> 4];
      out += kHex[byte & 0xF];
    }
  }
  out.append(text.substr(run));
  out += '"';
}

}  // namespace linkstow::cli
