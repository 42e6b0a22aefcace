// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/firefox_places.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <filesystem>
#include <optional>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

#include "exchange/carried_address.h"
#include "exchange/places_copy.h"
#include "platform/error.h"
#include "platform/paths.h"
#include "platform/text.h"
#include "platform/translation.h"

namespace linkstow::exchange {
namespace {

namespace fs = std::filesystem;

constexpr const char* kPlacesFile = "places.sqlite";

// A copy taken while Firefox changed its files is taken again, a little later each time.
constexpr int kCopyAttempts = 6;
constexpr std::chrono::milliseconds kPauseStep{20};

void RequireStore(const std::string& places) {
  std::error_code error;
  if (fs::is_regular_file(places, error)) return;
  if (!fs::exists(places, error)) {
    throw Error(i18n::Arg(i18n::Tr("Importing",
                                   "There is no Firefox bookmark store \"%1\": the folder is no Firefox "
                                   "profile, or Firefox has not yet "
                                   "been started with it."),
                          {places}));
  }
  throw Error(i18n::Arg(i18n::Tr("Importing", "The Firefox bookmark store \"%1\" is not a file."), {places}));
}

class Database {
 public:
  Database(const std::string& file, std::string shownName) : shownName_(std::move(shownName)) {
    if (sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) Fail();
  }
  ~Database() { sqlite3_close(db_); }
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  [[nodiscard]] sqlite3* Handle() const { return db_; }

  [[noreturn]] void Fail() const {
    const std::string reason = db_ != nullptr ? sqlite3_errmsg(db_) : "out of memory";
    if (reason.rfind("no such table", 0) == 0 || reason.rfind("no such column", 0) == 0) {
      throw Error(i18n::Arg(i18n::Tr("Importing", "The file \"%1\" holds no Firefox bookmarks (%2)."),
                            {shownName_, reason}));
    }
    // SQLite could not read the copy: the database is damaged, or the copy was taken at a bad
    // moment. A file that is no Firefox store raises a plain Error, which no copy mends.
    throw Error(
        FailureKind::StoreCopyUnreadable,
        Message{i18n::Arg(i18n::Tr("Importing", "The Firefox bookmark store \"%1\" cannot be read: %2."),
                          {shownName_, reason}),
                {}});
  }

 private:
  sqlite3* db_ = nullptr;
  std::string shownName_;
};

class Statement {
 public:
  Statement(const Database& db, const char* sql) : db_(db) {
    if (sqlite3_prepare_v2(db.Handle(), sql, -1, &statement_, nullptr) != SQLITE_OK) db.Fail();
  }
  ~Statement() { sqlite3_finalize(statement_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  // True while there is a row; raises the database's Error on a failure.
  bool Step() {
    const int result = sqlite3_step(statement_);
    if (result == SQLITE_ROW) return true;
    if (result != SQLITE_DONE) db_.Fail();
    return false;
  }

  [[nodiscard]] std::int64_t Integer(int column) const { return sqlite3_column_int64(statement_, column); }

  // UTF-8 as Firefox writes it; a stray byte that is none is read as its Windows-1252 character.
  [[nodiscard]] std::optional<std::string> Text(int column) const {
    if (sqlite3_column_type(statement_, column) == SQLITE_NULL) return std::nullopt;
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
    const std::string value(bytes != nullptr ? bytes : "",
                            static_cast<std::size_t>(sqlite3_column_bytes(statement_, column)));
    return text::IsUtf8(value) ? value : text::FromUtf8OrWindows1252(value);
  }

 private:
  const Database& db_;
  sqlite3_stmt* statement_ = nullptr;
};

// One row of moz_bookmarks with the address of its moz_places row.
struct Row {
  std::int64_t id = 0;
  std::int64_t type = 0;
  std::int64_t parent = 0;
  std::int64_t position = 0;
  std::string title;
  std::int64_t added = 0;              // microseconds since 1970
  std::optional<std::string> address;  // nullopt: no moz_places row
  std::string guid;
};

// moz_bookmarks.type
constexpr std::int64_t kTypeLink = 1;
constexpr std::int64_t kTypeFolder = 2;
constexpr std::int64_t kTypeSeparator = 3;

std::vector<Row> ReadRows(const Database& db) {
  Statement rows(db,
                 "SELECT b.id, b.type, b.parent, b.position, b.title, b.dateAdded, p.url, b.guid "
                 "FROM moz_bookmarks AS b LEFT JOIN moz_places AS p ON p.id = b.fk");
  std::vector<Row> result;
  while (rows.Step()) {
    Row row;
    row.id = rows.Integer(0);
    row.type = rows.Integer(1);
    row.parent = rows.Integer(2);
    row.position = rows.Integer(3);
    row.title = rows.Text(4).value_or("");
    row.added = rows.Integer(5);
    row.address = rows.Text(6);
    row.guid = rows.Text(7).value_or("");
    result.push_back(std::move(row));
  }
  return result;
}

// The folders directly under the root, by the names Firefox shows them with; the titles the
// database holds for them are internal ("toolbar", "menu") in the Firefox versions of today.
struct KnownRoot {
  const char* guid;
  const char* title;  // nullptr: not walked
};
constexpr std::array<KnownRoot, 5> kKnownRoots{{
    {"menu________", "Bookmarks Menu"},
    {"toolbar_____", "Bookmarks Toolbar"},
    {"unfiled_____", "Other Bookmarks"},
    {"mobile______", "Mobile Bookmarks"},
    {"tags________", nullptr},  // every tagged bookmark again, under each of its tags
}};

const KnownRoot* KnownRootOf(const Row& row) {
  for (const KnownRoot& known : kKnownRoots) {
    if (row.guid == known.guid) return &known;
  }
  return nullptr;
}

class Tree {
 public:
  explicit Tree(std::vector<Row> rows) : rows_(std::move(rows)), visited_(rows_.size(), false) {
    for (std::size_t i = 0; i < rows_.size(); ++i) children_[rows_[i].parent].push_back(i);
    for (auto& [parent, children] : children_) {
      std::sort(children.begin(), children.end(), [this](std::size_t a, std::size_t b) {
        return std::pair(rows_[a].position, rows_[a].id) < std::pair(rows_[b].position, rows_[b].id);
      });
    }
  }

  // The places root: the row of its fixed guid, else the first folder that no folder holds.
  [[nodiscard]] std::optional<std::size_t> Root() const {
    std::optional<std::size_t> root;
    for (std::size_t i = 0; i < rows_.size(); ++i) {
      if (rows_[i].guid == "root________") return i;
      if (rows_[i].parent == 0 && rows_[i].type == kTypeFolder && (!root || rows_[i].id < rows_[*root].id))
        root = i;
    }
    return root;
  }

  [[nodiscard]] const Row& At(std::size_t row) const { return rows_[row]; }
  [[nodiscard]] const std::vector<std::size_t>& ChildrenOf(std::size_t row) const {
    static const std::vector<std::size_t> kNone;
    const auto found = children_.find(rows_[row].id);
    return found != children_.end() ? found->second : kNone;
  }
  [[nodiscard]] std::size_t Size() const { return rows_.size(); }
  [[nodiscard]] bool Visited(std::size_t row) const { return visited_[row]; }
  void Visit(std::size_t row) { visited_[row] = true; }

 private:
  std::vector<Row> rows_;
  std::vector<bool> visited_;
  std::unordered_map<std::int64_t, std::vector<std::size_t>> children_;
};

class Reader {
 public:
  Reader(Tree& tree, std::string sourceName)
      : tree_(tree), read_{BookmarkCollection(std::move(sourceName)), {}} {}

  // Each row is held by one parent alone, so a walk down from the root meets none twice; rows
  // that point at each other, or at a folder that is gone, are never reached from it.
  void Walk(std::size_t root) {
    tree_.Visit(root);
    for (const std::size_t top : tree_.ChildrenOf(root)) {
      const Row& row = tree_.At(top);
      const KnownRoot* known = KnownRootOf(row);
      if (known != nullptr && known->title == nullptr) {
        WalkUnkept(top);
      } else if (row.type == kTypeFolder) {
        tree_.Visit(top);
        const std::size_t folder =
            read_.bookmarks.AddFolder(BookmarkCollection::kRoot, known != nullptr ? known->title : row.title,
                                      SecondsFromUnixMicroseconds(row.added));
        WalkFolder(top, folder);
        // A root Firefox always has and the user never filled is no folder of theirs.
        if (known != nullptr) read_.bookmarks.DropIfEmptyAndLast(folder);
      } else {
        std::vector<OpenFolder> none;  // a link or separator: it opens no folder
        Take(top, BookmarkCollection::kRoot, none);
      }
    }
    ReportUnreached();
  }

  BrowserStoreRead Result() && { return std::move(read_); }

 private:
  struct OpenFolder {
    const std::vector<std::size_t>* children;
    std::size_t next;
    std::size_t folder;
  };

  void WalkFolder(std::size_t row, std::size_t folder) {
    std::vector<OpenFolder> open{{&tree_.ChildrenOf(row), 0, folder}};
    while (!open.empty()) {
      OpenFolder& top = open.back();
      if (top.next == top.children->size()) {
        open.pop_back();
        continue;
      }
      const std::size_t child = (*top.children)[top.next++];
      Take(child, top.folder, open);  // may add to `open`: `top` is not used after it
    }
  }

  void Take(std::size_t index, std::size_t folder, std::vector<OpenFolder>& open) {
    tree_.Visit(index);
    const Row& row = tree_.At(index);
    if (row.type == kTypeFolder) {
      const std::size_t added =
          read_.bookmarks.AddFolder(folder, row.title, SecondsFromUnixMicroseconds(row.added));
      open.push_back({&tree_.ChildrenOf(index), 0, added});
    } else if (row.type == kTypeLink) {
      if (!row.address || row.address->empty()) {
        Skip(row, i18n::Tr("Importing", "the bookmark's address is missing from places.sqlite"));
      } else if (auto reason = WhyAddressIsLeftOut(*row.address)) {
        Skip(row, std::move(*reason));
      } else {
        read_.bookmarks.AddLink(folder, row.title, *row.address, SecondsFromUnixMicroseconds(row.added));
      }
    } else if (row.type == kTypeSeparator) {
      Skip(row, i18n::Tr("Importing", "a separator, which a folder of links cannot hold"));
    } else {
      Skip(row, i18n::Arg(i18n::Tr("Importing", "an entry of the type %1, which this program does not know"),
                          {std::to_string(row.type)}));
    }
  }

  // The tags: every row below is marked as met, and none is taken.
  void WalkUnkept(std::size_t row) {
    std::vector<std::size_t> pending{row};
    while (!pending.empty()) {
      const std::size_t next = pending.back();
      pending.pop_back();
      tree_.Visit(next);
      const auto& children = tree_.ChildrenOf(next);
      pending.insert(pending.end(), children.begin(), children.end());
    }
  }

  // Bookmarks that no walk from the root meets: their folder is gone, or the folders point at
  // one another. Firefox mends these itself in time; until then they are reported, not lost.
  void ReportUnreached() {
    for (std::size_t i = 0; i < tree_.Size(); ++i) {
      if (!tree_.Visited(i) && tree_.At(i).type == kTypeLink) {
        Skip(tree_.At(i), "the bookmark's folder is missing from places.sqlite");
      }
    }
  }

  void Skip(const Row& row, std::string reason) {
    read_.skipped.push_back({row.title, row.address.value_or(""), std::move(reason)});
  }

  Tree& tree_;
  BrowserStoreRead read_;
};

}  // namespace

BrowserStoreRead ReadFirefoxBookmarks(const std::string& profileFolder, const std::string& sourceName) {
  // The file itself is taken as readily as the profile folder that holds it.
  std::error_code error;
  const std::string places =
      fs::is_regular_file(profileFolder, error) ? profileFolder : JoinPath(profileFolder, kPlacesFile);
  RequireStore(places);
  for (int attempt = 1;; ++attempt) {
    const bool lastAttempt = attempt == kCopyAttempts;
    {
      const PlacesCopyFolder folder(places);
      const PlacesCopy copy = CopyPlaces(places, folder);
      if (copy.settled || lastAttempt) {
        try {
          const Database db(folder.Database(), places);
          Tree tree(ReadRows(db));
          const std::optional<std::size_t> root = tree.Root();
          if (!root) {
            throw Error(
                i18n::Arg(i18n::Tr("Importing",
                                   "The file \"%1\" holds no Firefox bookmarks (it has no bookmark root)."),
                          {places}));
          }
          Reader reader(tree, sourceName);
          reader.Walk(*root);
          return std::move(reader).Result();
        } catch (const Error& e) {
          if (!e.Is(FailureKind::StoreCopyUnreadable) || copy.settled) throw;
          if (lastAttempt) {
            throw Error(i18n::Arg(
                i18n::Tr("Importing",
                         "The Firefox bookmark store \"%1\" changed all the while it was being read: try "
                         "again in a moment."),
                {places}));
          }
        }
      }
    }
    std::this_thread::sleep_for(kPauseStep * attempt);
  }
}

}  // namespace linkstow::exchange
