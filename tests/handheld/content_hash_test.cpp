// SPDX-License-Identifier: GPL-3.0-or-later
// The hash that tells whether a database is still the file that was loaded: a database arrives
// in pieces of any size, and a change of one byte anywhere, or of the length, must show.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>

#include "handheld/database_files.h"

namespace linkstow {
namespace {

std::uint64_t HashInPieces(std::string_view bytes, std::size_t pieceSize) {
  ContentHash hash;
  const std::uint64_t size = bytes.size();
  while (!bytes.empty()) {
    hash.Add(bytes.substr(0, pieceSize));
    bytes.remove_prefix(std::min(pieceSize, bytes.size()));
  }
  EXPECT_EQ(hash.Size(), size);
  return hash.Value();
}

std::string Sample(std::size_t size) {
  std::string bytes(size, '\0');
  for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 131 + 7) % 251);
  return bytes;
}

TEST(ContentHash, TheSameBytesGiveTheSameValueHoweverTheyAreCut) {
  const std::string bytes = Sample(1000);
  const std::uint64_t whole = HashInPieces(bytes, bytes.size());
  for (const std::size_t piece : {1, 3, 7, 8, 31, 32, 33, 64, 999}) {
    EXPECT_EQ(HashInPieces(bytes, piece), whole) << "pieces of " << piece;
  }
}

TEST(ContentHash, OneChangedByteOrAnotherLengthGivesAnotherValue) {
  // 1000 bytes: 31 whole stripes of 32 and 8 bytes after them, so the changes fall in every lane
  // and in the rest.
  const std::string bytes = Sample(1000);
  std::set<std::uint64_t> values{HashInPieces(bytes, 64)};
  for (std::size_t at = 0; at < bytes.size(); ++at) {
    std::string changed = bytes;
    changed[at] = static_cast<char>(changed[at] ^ 0x01);
    EXPECT_TRUE(values.insert(HashInPieces(changed, 64)).second) << "byte " << at;
  }
  for (const std::size_t size : {0, 1, 31, 32, 33, 999, 1001}) {
    EXPECT_TRUE(values.insert(HashInPieces(Sample(size), 64)).second) << size << " bytes";
  }
  // Zero bytes count too: a file that grew by zeros is another file.
  EXPECT_NE(HashInPieces(std::string(40, '\0'), 8), HashInPieces(std::string(41, '\0'), 8));
}

}  // namespace
}  // namespace linkstow
