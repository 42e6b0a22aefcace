// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/demo/users_dat.h"

#include <cstdint>
#include <string_view>

#include "platform/error.h"

namespace linkstow::demo {
namespace {

// Builds the bytes of a users.dat by appending to one string: BuildUsersDat puts the user count
// and class header first, then PutUserRecord adds each user, its texts going through PutShortText.
void PutWord(std::string& out, std::uint16_t word) {
  out += static_cast<char>(word & 0xFF);
  out += static_cast<char>(word >> 8);
}

void PutShortText(std::string& out, std::string_view text) {
  // The length goes out as a single byte, so 256 would be written as 0 and the text's bytes
  // misread.
  if (text.size() > 255)
    throw Error("A users.dat text is longer than 255 bytes: \"" + std::string(text) + "\"");
  out += static_cast<char>(text.size());
  out += text;
}

void PutUserRecord(std::string& out, std::string_view userName, std::uint32_t id) {
  // Low byte first: id 1000 (0x3E8) becomes E8 03 00 00.
  for (int i = 0; i < 4; ++i) out += static_cast<char>((id >> (8 * i)) & 0xFF);
  PutShortText(out, "");  // the user's folder-independent key, not read by Linkstow
  PutShortText(out, userName);
}

}  // namespace

std::string BuildUsersDat(const std::vector<std::string>& userNames) {
  constexpr std::string_view kClassName = "CUserData";
  std::string out;
  // An empty list gives a count of 0, still followed by the class header.
  PutWord(out, static_cast<std::uint16_t>(userNames.size()));
  PutWord(out, 0xFFFF);
  PutWord(out, 1);  // schema
  PutWord(out, static_cast<std::uint16_t>(kClassName.size()));
  out += kClassName;
  for (std::size_t i = 0; i < userNames.size(); ++i) {
    if (i > 0) PutWord(out, 0x8001);
    PutUserRecord(out, userNames[i], static_cast<std::uint32_t>(1000 + i));
  }
  return out;
}

}  // namespace linkstow::demo
