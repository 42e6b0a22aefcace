// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A Firefox profile's places.sqlite made the way Firefox lays it out: moz_places (one row per
// address) and moz_bookmarks (links, folders and separators, each naming its parent folder and
// its position there), with the fixed root folders and their guids.

#include <sqlite3.h>

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

namespace linkstow::test_support {

// Builds a small SQLite database for tests and adds rows to it on request. The constructor opens
// the connection, creates the tables and indexes and writes the roots; the connection then serves
// the other methods until the destructor closes it. Every bookmark row goes through Row, and Link
// first has Place insert the address, whose id becomes the row's fk. New rows go to the end of
// their parent by default, as NextPosition counts it. Place and Row draw generated guids from one
// counter, and a failed insert or Run throws std::runtime_error.
class PlacesFixture {
 public:
  // moz_bookmarks.type
  static constexpr int kLink = 1;
  static constexpr int kFolder = 2;
  static constexpr int kSeparator = 3;

  // The roots' ids, as a new profile numbers them.
  static constexpr std::int64_t kRoot = 1;
  // The constructor puts this and the four ids below under kRoot, at positions 0 to 4.
  static constexpr std::int64_t kMenu = 2;
  static constexpr std::int64_t kToolbar = 3;
  static constexpr std::int64_t kTags = 4;
  static constexpr std::int64_t kUnfiled = 5;
  static constexpr std::int64_t kMobile = 6;

  // 2021-01-01 00:00:00 UTC in Firefox's microseconds.
  static constexpr std::int64_t k2021 = 1609459200LL * 1000000;

  // Creates the file with the tables and the roots. As a running Firefox keeps it, `asFirefoxRuns`
  // writes ahead to places.sqlite-wal, never checkpoints and holds the file locked for itself
  // until the fixture is gone.
  explicit PlacesFixture(const std::string& file, bool asFirefoxRuns = false) {
    // An existing file would be opened rather than replaced, and the CREATE TABLE statements then
    // fail if it already holds these tables. Use a fresh path.
    if (sqlite3_open(file.c_str(), &db_) != SQLITE_OK) throw std::runtime_error("cannot create " + file);
    if (asFirefoxRuns) {
      // Set before the tables are made, so that they and the roots are written to the log as well.
      Run("PRAGMA journal_mode = WAL");
      // Zero turns automatic checkpoints off; otherwise SQLite would move the log's pages into the
      // database once the log had grown enough.
      Run("PRAGMA wal_autocheckpoint = 0");
      // This sets the mode only. The statements that follow take the lock, and the connection then
      // keeps it instead of giving it back after each one.
      Run("PRAGMA locking_mode = EXCLUSIVE");
    }
    Run("CREATE TABLE moz_origins (id INTEGER PRIMARY KEY, prefix TEXT NOT NULL, host TEXT NOT NULL, "
        "frecency INTEGER NOT NULL, UNIQUE (prefix, host))");
    Run("CREATE TABLE moz_places (id INTEGER PRIMARY KEY, url LONGVARCHAR, title LONGVARCHAR, "
        "rev_host LONGVARCHAR, visit_count INTEGER DEFAULT 0, hidden INTEGER DEFAULT 0 NOT NULL, "
        "typed INTEGER DEFAULT 0 NOT NULL, frecency INTEGER DEFAULT -1 NOT NULL, last_visit_date INTEGER, "
        "guid TEXT, foreign_count INTEGER DEFAULT 0 NOT NULL, url_hash INTEGER DEFAULT 0 NOT NULL, "
        "description TEXT, preview_image_url TEXT, origin_id INTEGER REFERENCES moz_origins(id))");
    Run("CREATE TABLE moz_bookmarks (id INTEGER PRIMARY KEY, type INTEGER, fk INTEGER DEFAULT NULL, "
        "parent INTEGER, position INTEGER, title LONGVARCHAR, keyword_id INTEGER, folder_type TEXT, "
        "dateAdded INTEGER, lastModified INTEGER, guid TEXT, syncStatus INTEGER NOT NULL DEFAULT 0, "
        "syncChangeCounter INTEGER NOT NULL DEFAULT 1)");
    // A repeated guid makes the insert throw, which is why Row and Place number the ones they
    // generate.
    Run("CREATE UNIQUE INDEX moz_bookmarks_guid_uniqueindex ON moz_bookmarks (guid)");
    Run("CREATE INDEX moz_bookmarks_parentindex ON moz_bookmarks (parent, position)");
    // Parent 0 is the id of no row here, which marks the top of the tree.
    Row(kRoot, kFolder, std::nullopt, 0, 0, "", 0, "root________");
    Row(kMenu, kFolder, std::nullopt, kRoot, 0, "menu", 0, "menu________");
    Row(kToolbar, kFolder, std::nullopt, kRoot, 1, "toolbar", 0, "toolbar_____");
    Row(kTags, kFolder, std::nullopt, kRoot, 2, "tags", 0, "tags________");
    Row(kUnfiled, kFolder, std::nullopt, kRoot, 3, "unfiled", 0, "unfiled_____");
    Row(kMobile, kFolder, std::nullopt, kRoot, 4, "mobile", 0, "mobile______");
  }

  // sqlite3_close refuses while a statement is still open; each Statement is a local of its
  // method, so none is left by now.
  ~PlacesFixture() { sqlite3_close(db_); }
  PlacesFixture(const PlacesFixture&) = delete;
  PlacesFixture& operator=(const PlacesFixture&) = delete;

  // A link at the end of `parent` (or at `position`); its address gets a moz_places row.
  std::int64_t Link(std::int64_t parent, const std::string& title, const std::string& url,
                    std::int64_t added = k2021, std::optional<std::int64_t> position = std::nullopt) {
    // Inserts a new moz_places row on each call, also for an address that already has one, as url
    // has no unique index.
    const std::int64_t place = Place(url);
    // A given position is stored as it is: no sibling is moved, so two rows may share one.
    return Row(std::nullopt, kLink, place, parent, position.value_or(NextPosition(parent)), title, added);
  }
  std::int64_t Folder(std::int64_t parent, const std::string& title, std::int64_t added = k2021) {
    return Row(std::nullopt, kFolder, std::nullopt, parent, NextPosition(parent), title, added);
  }
  std::int64_t Separator(std::int64_t parent) {
    // The missing title is stored as NULL, unlike an empty string, which is stored as empty text.
    return Row(std::nullopt, kSeparator, std::nullopt, parent, NextPosition(parent), std::nullopt, k2021);
  }
  std::int64_t Place(const std::string& url) {
    Statement insert(db_, "INSERT INTO moz_places (url, guid, url_hash) VALUES (?, ?, 0)");
    sqlite3_bind_text(insert.s, 1, url.data(), static_cast<int>(url.size()), SQLITE_TRANSIENT);
    // The counter is raised first and shared with Row. The roots bring their own guids, so the
    // first Link of a new fixture makes "place1" and then "bookmark2".
    const std::string guid = "place" + std::to_string(++guids_);
    sqlite3_bind_text(insert.s, 2, guid.c_str(), -1, SQLITE_TRANSIENT);
    insert.Done();
    // The id column is an INTEGER PRIMARY KEY, so the rowid returned is the row's id.
    return sqlite3_last_insert_rowid(db_);
  }

  // Any row, as a damaged or unusual file may hold it.
  std::int64_t Row(std::optional<std::int64_t> id, int type, std::optional<std::int64_t> fk,
                   std::int64_t parent, std::int64_t position, const std::optional<std::string>& title,
                   std::int64_t added, std::string guid = {}) {
    Statement insert(db_,
                     "INSERT INTO moz_bookmarks (id, type, fk, parent, position, title, dateAdded, "
                     "lastModified, guid) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)");
    // A parameter left unbound is NULL. For id this lets SQLite choose the number; for fk and
    // title the NULL is stored.
    if (id) sqlite3_bind_int64(insert.s, 1, *id);
    sqlite3_bind_int(insert.s, 2, type);
    if (fk) sqlite3_bind_int64(insert.s, 3, *fk);
    sqlite3_bind_int64(insert.s, 4, parent);
    sqlite3_bind_int64(insert.s, 5, position);
    if (title)
      sqlite3_bind_text(insert.s, 6, title->data(), static_cast<int>(title->size()), SQLITE_TRANSIENT);
    sqlite3_bind_int64(insert.s, 7, added);
    sqlite3_bind_int64(insert.s, 8, added);
    // Only rows without a guid of their own use up a number.
    if (guid.empty()) guid = "bookmark" + std::to_string(++guids_);
    sqlite3_bind_text(insert.s, 9, guid.c_str(), -1, SQLITE_TRANSIENT);
    insert.Done();
    return sqlite3_last_insert_rowid(db_);
  }

  void Run(const std::string& sql) {
    char* message = nullptr;
    if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
      // The text is copied before SQLite's buffer is freed, as the exception outlives it.
      const std::string text = message != nullptr ? message : "?";
      sqlite3_free(message);
      throw std::runtime_error(sql + ": " + text);
    }
  }

 private:
  // Owns one prepared statement and finalizes it on leaving the scope, also when Done throws. If
  // preparing fails, s stays null and there is nothing to finalize.
  struct Statement {
    Statement(sqlite3* database, const char* sql) : db(database) {
      if (sqlite3_prepare_v2(db, sql, -1, &s, nullptr) != SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(db));
    }
    ~Statement() { sqlite3_finalize(s); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    // For statements that return no rows: a row as the result would throw too.
    void Done() const {
      if (sqlite3_step(s) != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(db));
    }
    sqlite3* db;
    sqlite3_stmt* s = nullptr;
  };

  // The position is the number of children, so an empty folder gives 0 and kRoot with its five
  // roots gives 5. It is not the highest position plus one: after a single link placed at 7, the
  // next position is 1.
  std::int64_t NextPosition(std::int64_t parent) {
    Statement count(db_, "SELECT COUNT(*) FROM moz_bookmarks WHERE parent = ?");
    sqlite3_bind_int64(count.s, 1, parent);
    sqlite3_step(count.s);
    return sqlite3_column_int64(count.s, 0);
  }

  sqlite3* db_ = nullptr;
  int guids_ = 0;
};

}  // namespace linkstow::test_support
