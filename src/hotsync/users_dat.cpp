// SPDX-License-Identifier: GPL-3.0-or-later
#include "hotsync/users_dat.h"

#include <algorithm>
#include <cstdint>

#include "platform/error.h"
#include "platform/files.h"
#include "platform/text.h"
#include "platform/translation.h"

namespace linkstow {
namespace {

// users.dat, as far as the list needs it. Little-endian throughout; texts in Windows-1252
// without a terminating zero.
//
//   offset 0   u16   not used
//   offset 2   u16   M; when M = 0xFFFF a class header follows:
//                      u16 schema (not used), i16 length L, L bytes class name (not used)
//   then the first user record:
//              u32   not used
//              u8    L1, then L1 bytes (not used)
//              u8    L2, then L2 bytes: the user's name, the list entry
//   every further record is announced by the bytes 0x01 0x80 and laid out as the first.
constexpr std::uint16_t kNewClassTag = 0xFFFF;
constexpr std::uint8_t kMarkerFirst = 0x01;
constexpr std::uint8_t kMarkerSecond = 0x80;
constexpr std::size_t kRecordLeadSize = 4;

// Reads the file's bytes in order without ever leaving them. Past the end every byte reads as
// zero and a text takes only the bytes that are there, so a missing file reads as an empty one
// and a record that the end of the file cuts short yields what it holds.
class ByteCursor {
 public:
  explicit ByteCursor(std::string_view bytes) : bytes_(bytes) {}

  [[nodiscard]] bool AtEnd() const { return pos_ >= bytes_.size(); }

  std::uint8_t Byte() {
    if (AtEnd()) return 0;
    return static_cast<std::uint8_t>(bytes_[pos_++]);
  }

  std::uint16_t Word() {
    const std::uint16_t low = Byte();
    const std::uint16_t high = Byte();
    return static_cast<std::uint16_t>(low | (high << 8));
  }

  std::int16_t SignedWord() { return static_cast<std::int16_t>(Word()); }

  std::string_view Bytes(std::size_t count) {
    const std::size_t available = AtEnd() ? 0 : std::min(count, bytes_.size() - pos_);
    const std::string_view taken = bytes_.substr(std::min(pos_, bytes_.size()), available);
    pos_ += available;
    return taken;
  }

  void Skip(std::size_t count) { Bytes(count); }

 private:
  std::string_view bytes_;
  std::size_t pos_ = 0;
};

// One user record; its second text is the user's name.
std::string ReadUserRecord(ByteCursor& cursor) {
  cursor.Skip(kRecordLeadSize);
  cursor.Skip(cursor.Byte());
  return text::FromWindows1252(cursor.Bytes(cursor.Byte()));
}

}  // namespace

std::vector<std::string> ParseHotSyncUsers(std::string_view bytes, const std::string& path) {
  ByteCursor cursor(bytes);
  cursor.Word();
  if (cursor.Word() == kNewClassTag) {
    cursor.Word();
    const std::int16_t classNameLength = cursor.SignedWord();
    if (classNameLength < 0) {
      throw Error(
          Failure{.kind = FailureKind::Program,
                  .file = path,
                  .reason = {},
                  .message = {i18n::Tr("Backups",
                                       "The HotSync user list \"%1\" is damaged: its class name has the "
                                       "negative length %2."),
                              {path, std::to_string(classNameLength)}}});
    }
    cursor.Skip(static_cast<std::size_t>(classNameLength));
  }

  std::vector<std::string> users;
  users.push_back(ReadUserRecord(cursor));
  while (!cursor.AtEnd()) {
    if (cursor.Byte() != kMarkerFirst) continue;
    // The second byte is used up either way: 0x01 0x01 0x80 holds no marker.
    if (cursor.Byte() != kMarkerSecond) continue;
    users.push_back(ReadUserRecord(cursor));
  }
  return users;
}

std::vector<std::string> ReadHotSyncUsersFile(const std::string& path) {
  return ParseHotSyncUsers(files::ReadFile(path), path);
}

}  // namespace linkstow
