// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A private copy of a Firefox places.sqlite to read bookmarks from while Firefox may be
// running and writing it. The file holds the whole browsing history, so the copy lives in a
// folder of this user's alone and that folder is removed on every path out: a return, an
// Error, and Ctrl+C or a termination signal while it exists.
//
// The copy is taken with SQLite's backup from a read-only connection, which sees one
// consistent state of the database and its log and never writes the browser's files. A
// running Firefox keeps the file locked for itself, so that no SQLite connection of another
// program gets in; then the database and its write-ahead log are copied byte for byte and the
// copy counts as settled only if neither file changed meanwhile (a checkpoint that moves the
// log into the database and truncates the log makes a pair that does not belong together).

#include <functional>
#include <string>

namespace linkstow::exchange {

// A folder "linkstow-places-XXXXXX" in the temporary folder that only this user may enter,
// removed with the copy in it when the object goes or the program is stopped by a signal. Such
// folders of this user's older than an hour, which earlier reads left behind, are removed
// first.
class PlacesCopyFolder {
 public:
  // Raises an Error naming `places` when no folder can be made.
  explicit PlacesCopyFolder(const std::string& places);
  ~PlacesCopyFolder();
  PlacesCopyFolder(const PlacesCopyFolder&) = delete;
  PlacesCopyFolder& operator=(const PlacesCopyFolder&) = delete;

  [[nodiscard]] const std::string& Path() const { return path_; }
  // The copy's database, "places.sqlite" in the folder.
  [[nodiscard]] const std::string& Database() const { return database_; }

 private:
  std::string path_;
  std::string database_;
  int slot_ = -1;
};

enum class PlacesCopyWay { Backup, Files };

struct PlacesCopy {
  PlacesCopyWay way = PlacesCopyWay::Backup;
  // The copy is one state of the database: SQLite's backup, or files that did not change while
  // they were copied. A copy that is not settled is worth taking again.
  bool settled = false;
};

// Copies `places` into `folder`. Raises an Error naming `places` when its files cannot be read.
PlacesCopy CopyPlaces(const std::string& places, const PlacesCopyFolder& folder);

// A test's hand in the copy: called once the database is in the private folder (after the
// backup, or before the log is copied beside it), where a test may write to the database as
// Firefox would at that moment. Empty: nothing is called.
void SetPlacesCopyHookForTesting(std::function<void(PlacesCopyWay)> hook);

}  // namespace linkstow::exchange
