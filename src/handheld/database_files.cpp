/*
 * Carries out the database writer's file operations on the real disk, each by a call to the
 * platform's file functions, with one stateless object shared by all callers.
 */
#include "handheld/database_files.h"

#include "platform/files.h"

namespace linkstow {
namespace {

class DiskFiles final : public DatabaseFiles {
 public:
  bool Exists(const std::string& path) override { return files::PathExists(path, ""); }
  std::string ReadStart(const std::string& path, std::size_t count) override {
    std::string start;
    files::ReadInPieces(path, [&](std::string_view piece) {
      // Takes no more than is still wanted: for a count of 100 and pieces of 60 bytes, 60 and then
      // 40, after which the false result ends the reading.
      start.append(piece.substr(0, count - start.size()));
      return start.size() < count;
    });
    return start;
  }
  void Remove(const std::string& path) override { files::RemoveFile(path); }
  void WriteDurably(const std::string& path, std::string_view bytes, const std::string& likeFile) override {
    files::WriteFileDurably(path, bytes, likeFile);
  }
  void WriteDurablyInPieces(const std::string& path, const files::PieceWriter& pieces,
                            const std::string& likeFile) override {
    files::WriteFileDurablyInPieces(path, pieces, likeFile);
  }
  void Replace(const std::string& source, const std::string& destination) override {
    files::ReplaceFile(source, destination);
  }
};

}  // namespace

DatabaseFiles& DiskDatabaseFiles() {
  static DiskFiles disk;
  return disk;
}

}  // namespace linkstow
