// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/cli/json_string.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "platform/text.h"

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

// Where the first byte at or after `pos` that needs escaping may be (and, asked to, the first of
// another script's): eight bytes are looked at in one step, and a word without a control
// character, a quote or a backslash is passed whole. Nearly every text has none, so a long
// address is scanned at a few instructions per word.
template <bool kStopAtNonAscii>
std::size_t PlainRunEnd(std::string_view text, std::size_t pos) {
  constexpr std::uint64_t kOnes = 0x0101010101010101U;
  constexpr std::uint64_t kHighBits = 0x8080808080808080U;
  // Whether some byte of the word is zero (exact: a borrow reaches no byte before the first
  // zero one, so a word without one is never taken for one with).
  const auto hasZeroByte = [](std::uint64_t word) { return ((word - kOnes) & ~word & kHighBits) != 0; };
  while (pos + sizeof(std::uint64_t) <= text.size()) {
    std::uint64_t word = 0;
    std::memcpy(&word, text.data() + pos, sizeof word);
    if (kStopAtNonAscii && (word & kHighBits) != 0) break;
    // A byte below 0x20 is one with none of the bits 0xE0.
    const bool control = hasZeroByte(word & (kOnes * 0xE0));
    if (control || hasZeroByte(word ^ (kOnes * '"')) || hasZeroByte(word ^ (kOnes * '\\'))) break;
    pos += sizeof word;
  }
  return pos;
}

// The escape of `byte`, whose letter after the backslash is `escape`.
void AppendEscape(std::string& out, unsigned char byte, char escape) {
  out += '\\';
  out += escape;
  if (escape == 'u') {
    constexpr std::string_view kHex = "0123456789abcdef";
    out += "00";
    out += kHex[byte >> 4];
    out += kHex[byte & 0xF];
  }
}

}  // namespace

bool AppendJsonStringIfUtf8(std::string& out, std::string_view text) {
  const std::size_t start = out.size();
  out.reserve(start + text.size() + 2);
  out += '"';
  std::size_t run = 0;  // where the bytes not yet copied begin
  std::size_t i = 0;
  while (true) {
    i = PlainRunEnd<true>(text, i);
    if (i == text.size()) break;
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte >= 0x80) {
      const std::size_t length = text::Utf8SequenceLength(text, i);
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
    AppendEscape(out, byte, escape);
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
  for (std::size_t i = PlainRunEnd<false>(text, 0); i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    const char escape = kEscapes[byte];
    if (escape == 0) {
      // Past the word that held the last escape, whole words are passed again.
      if ((i & 7) == 7) i = PlainRunEnd<false>(text, i + 1) - 1;
      continue;
    }
    out.append(text.substr(run, i - run));
    run = i + 1;
    AppendEscape(out, byte, escape);
  }
  out.append(text.substr(run));
  out += '"';
}

}  // namespace linkstow::cli
