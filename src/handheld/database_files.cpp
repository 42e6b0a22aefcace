#include "handheld/database_files.h"

#include "handheld/pdb_format.h"
#include "platform/files.h"

namespace linkstow {

void ContentHash::Add(std::string_view piece) {
  for (const char c : piece) {
    value_ ^= static_cast<unsigned char>(c);
    value_ *= 1099511628211ULL;
  }
  size_ += piece.size();
}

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
  auto staged = std::make_unique<StagedOnDisk>(database);
  staged->Write(pieces, time);
  return staged;
}

namespace {

class DiskFiles final : public DatabaseFiles {
 public:
  bool Exists(const std::string& path) override { return files::PathExists(path, ""); }
  std::string ReadStart(const std::string& path, std::size_t count) override {
    std::string start;
    files::ReadInPieces(path, [&](std::string_view piece) {
      start.append(piece.substr(0, count - start.size()));
      return start.size() < count;
    });
    return start;
  }
  void Remove(const std::string& path) override { files::RemoveFile(path); }
};

}  // namespace

DatabaseFiles& DiskDatabaseFiles() {
  static DiskFiles disk;
  return disk;
}

}  // namespace linkstow
