// SPDX-License-Identifier: GPL-3.0-or-later
#include "handheld/database_files.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "handheld/pdb_format.h"
#include "platform/files.h"

namespace linkstow {

namespace {

constexpr std::uint64_t kPrime1 = 0x9E3779B185EBCA87ULL;
constexpr std::uint64_t kPrime2 = 0xC2B2AE3D27D4EB4FULL;

// Copying avoids an unaligned read. The word has the machine's byte order, so values compare only
// between machines that share it.
std::uint64_t Word(const char* bytes) {
  std::uint64_t word = 0;
  std::memcpy(&word, bytes, sizeof word);
  return word;
}

// Arithmetic wraps modulo 2^64. Multiplying carries changes only towards the high bits; the
// rotation brings them back down for the next multiplication.
std::uint64_t Round(std::uint64_t lane, std::uint64_t word) {
  return std::rotl(lane + word * kPrime2, 31) * kPrime1;
}

}  // namespace

// Reads exactly 32 bytes, lane 0 taking bytes 0 to 7 and lane 3 bytes 24 to 31; the caller must
// have that many.
void ContentHash::Stripe(const char* bytes) {
  for (std::size_t lane = 0; lane < 4; ++lane) lanes_[lane] = Round(lanes_[lane], Word(bytes + 8 * lane));
}

// Between calls fewer than 32 bytes are pending, which makes the cuts between pieces invisible.
// After 10 bytes, a piece of 60 gives 22 to fill the stripe, then one whole stripe, and leaves 6
// pending.
void ContentHash::Add(std::string_view piece) {
  size_ += piece.size();
  if (pendingSize_ > 0) {
    const std::size_t taken = std::min(kStripe - pendingSize_, piece.size());
    std::memcpy(pending_ + pendingSize_, piece.data(), taken);
    pendingSize_ += taken;
    piece.remove_prefix(taken);
    // The piece is used up; going on would reset `pendingSize_` to 0 and lose the bytes gathered.
    if (pendingSize_ < kStripe) return;
    Stripe(pending_);
    pendingSize_ = 0;
  }
  while (piece.size() >= kStripe) {
    Stripe(piece.data());
    piece.remove_prefix(kStripe);
  }
  std::memcpy(pending_, piece.data(), piece.size());
  pendingSize_ = piece.size();
}

// Works on copies of the state, so more bytes may be added afterwards.
std::uint64_t ContentHash::Value() const {
  std::uint64_t value = size_ * kPrime1;
  for (const std::uint64_t lane : lanes_) value = Round(value ^ Round(0, lane), lane);
  // The bytes past the last whole stripe, each with its place, then the size once more.
  for (std::size_t i = 0; i < pendingSize_; ++i)
    value = Round(value, (static_cast<std::uint64_t>(static_cast<unsigned char>(pending_[i])) << 8) | i);
  value ^= value >> 33;
  value *= kPrime2;
  value ^= value >> 29;
  return value ^ size_;
}

// One pass over the file serves both the header and the hash, so the callback asks for more even
// when the header is complete. The header may arrive split over several pieces.
DatabaseStamp DatabaseFiles::Stamp(const std::string& database) {
  DatabaseStamp stamp;
  stamp.modificationTime = ModificationTime(database);
  ContentHash hash;
  std::string header;
  files::ReadInPieces(database, [&](std::string_view piece) {
    if (header.size() < pdb::kHeaderSize) header.append(piece.substr(0, pdb::kHeaderSize - header.size()));
    hash.Add(piece);
    return true;
  });
  if (header.size() == pdb::kHeaderSize) {
    pdb::HeaderBytes bytes{};
    for (std::size_t i = 0; i < pdb::kHeaderSize; ++i) bytes[i] = static_cast<std::uint8_t>(header[i]);
    stamp.modificationNumber = pdb::DecodeHeader(bytes).modificationNumber;
  }
  // The size is the count of bytes actually hashed, so it matches the hash even if the file
  // changes during the read.
  stamp.size = hash.Size();
  stamp.hash = hash.Value();
  return stamp;
}

namespace {

class StagedOnDisk final : public StagedDatabase {
 public:
  explicit StagedOnDisk(const std::string& database) : file_(database) {}
  void Write(const files::PieceWriter& pieces, std::optional<files::FileTime> time) {
    file_.Write(pieces, time);
  }
  void PutInPlace() override { file_.PutInPlace(); }

 private:
  files::StagedFile file_;
};

}  // namespace

std::unique_ptr<StagedDatabase> DatabaseFiles::Stage(const std::string& database,
                                                     const files::PieceWriter& pieces,
                                                     std::optional<files::FileTime> time) {
  // Owned before writing starts, so if Write throws, the staged file's destructor still runs.
  auto staged = std::make_unique<StagedOnDisk>(database);
  staged->Write(pieces, time);
  return staged;
}

namespace {

// Supplies only the operations DatabaseFiles leaves abstract; the others are its defaults, which
// already use the disk.
class DiskFiles final : public DatabaseFiles {
 public:
  bool Exists(const std::string& path) override { return files::PathExists(path, ""); }
  std::string ReadStart(const std::string& path, std::size_t count) override {
    std::string start;
    files::ReadInPieces(path, [&](std::string_view piece) {
      // `start` never outgrows `count`, so the subtraction cannot wrap: for 100 bytes in pieces of
      // 64, the second adds 36 and ends the reading.
      start.append(piece.substr(0, count - start.size()));
      return start.size() < count;
    });
    return start;
  }
  void Remove(const std::string& path) override { files::RemoveFile(path); }
};

}  // namespace

DatabaseFiles& DiskDatabaseFiles() {
  // Built on the first call and shared by every caller; it has no data members of its own.
  static DiskFiles disk;
  return disk;
}

}  // namespace linkstow
