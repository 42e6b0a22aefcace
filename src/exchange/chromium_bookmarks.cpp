// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/chromium_bookmarks.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <nlohmann/json.hpp>
#include <utility>
#include <vector>

#include "exchange/carried_address.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/text.h"
#include "platform/translation.h"

namespace linkstow::exchange {
namespace {

// Keeps the file's order of keys, so roots the program does not know by name come in it.
using Json = nlohmann::ordered_json;

struct KnownRoot {
  const char* key;
  const char* title;  // when the file names it not
};
// The order here is the order in which these roots enter the collection, whatever their order in
// the file.
constexpr std::array<KnownRoot, 3> kKnownRoots{{
    {"bookmark_bar", "Bookmarks bar"},
    {"other", "Other bookmarks"},
    {"synced", "Mobile bookmarks"},
}};

// A missing field and one that is not text both give empty text, so callers need a single test.
std::string TextField(const Json& object, const char* key) {
  const auto found = object.find(key);
  return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

// Chromium writes its times as decimal text; a number is taken too, anything else is not known.
std::int64_t AddedSeconds(const Json& object) {
  const auto found = object.find("date_added");
  if (found == object.end()) return 0;
  std::int64_t microseconds = 0;
  if (found->is_number_integer()) {
    microseconds = found->get<std::int64_t>();
  } else if (found->is_string()) {
    const auto& digits = found->get_ref<const std::string&>();
    // from_chars stops at the first character that is no digit, so "123abc" parses without error;
    // comparing end with the end of the text rejects it. Empty text is reported as an error.
    // "13300000000000000" passes and becomes second 1655526400.
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), microseconds);
    if (error != std::errc() || end != digits.data() + digits.size()) return 0;
  }
  return SecondsFromWindowsMicroseconds(microseconds);
}

// A folder whose children are still being read: the walk keeps its own stack, so no depth of
// nesting reaches the machine's.
struct OpenFolder {
  // Points into the parsed document, which must therefore stay alive and unchanged during the
  // walk.
  const Json* children;
  std::size_t next;
  // The index AddFolder returned, under which the children are added.
  std::size_t folder;
};

class Reader {
 public:
  explicit Reader(std::string sourceName) : read_{BookmarkCollection(std::move(sourceName)), {}} {}

  void TakeRoot(const Json& root, const std::string& defaultTitle) {
    std::string title = TextField(root, "name");
    if (title.empty()) title = defaultTitle;
    const std::size_t folder =
        read_.bookmarks.AddFolder(BookmarkCollection::kRoot, std::move(title), AddedSeconds(root));
    Walk(root, folder);
    // Every root is one the browser always has ("Mobile bookmarks" on a computer that was never
    // synced): one that holds nothing is no folder of the user's.
    read_.bookmarks.DropIfEmptyAndLast(folder);
  }

  // Moves the collected data out, so it can be called only on a Reader being given up, as with
  // std::move(reader).
  BrowserStoreRead Result() && { return std::move(read_); }

 private:
  // Goes depth first: a folder's contents are read in full before its next sibling. For A holding
  // a1, followed by b, the order is A, a1, b.
  void Walk(const Json& folderEntry, std::size_t folder) {
    std::vector<OpenFolder> open;
    OpenChildren(folderEntry, folder, open);
    while (!open.empty()) {
      OpenFolder& top = open.back();
      if (top.next == top.children->size()) {
        open.pop_back();
        continue;
      }
      // The index advances before the entry is taken, so the walk resumes at the next sibling once
      // a nested folder has been popped.
      const Json& entry = (*top.children)[top.next++];
      TakeEntry(entry, top.folder, open);  // may add to `open`: `top` is not used after it
    }
  }

  static void OpenChildren(const Json& folderEntry, std::size_t folder, std::vector<OpenFolder>& open) {
    const auto children = folderEntry.find("children");
    // A folder with no "children" array is not pushed; it stays in the collection as an empty
    // folder.
    if (children != folderEntry.end() && children->is_array()) open.push_back({&*children, 0, folder});
  }

  void TakeEntry(const Json& entry, std::size_t folder, std::vector<OpenFolder>& open) {
    if (!entry.is_object()) {
      Skip("", "",
           i18n::Arg(i18n::Tr("Importing", "the file holds a %1 where a bookmark belongs"),
                     {entry.type_name()}));
      return;
    }
    std::string title = TextField(entry, "name");
    const std::string type = TextField(entry, "type");
    const bool hasUrl = entry.contains("url");
    if (type == "url" || (type.empty() && hasUrl)) {
      std::string url = TextField(entry, "url");
      if (url.empty()) {
        Skip(std::move(title), "", i18n::Tr("Importing", "the bookmark has no address"));
      } else if (auto reason = WhyAddressIsLeftOut(url)) {
        Skip(std::move(title), std::move(url), std::move(*reason));
      } else {
        read_.bookmarks.AddLink(folder, std::move(title), std::move(url), AddedSeconds(entry));
      }
    } else if (type == "folder" || (type.empty() && entry.contains("children"))) {
      const std::size_t added = read_.bookmarks.AddFolder(folder, std::move(title), AddedSeconds(entry));
      OpenChildren(entry, added, open);
    } else {
      Skip(std::move(title), TextField(entry, "url"),
           i18n::Arg(i18n::Tr("Importing", "an entry of the kind \"%1\", which this program does not know"),
                     {type}));
    }
  }

  void Skip(std::string title, std::string address, std::string reason) {
    read_.skipped.push_back({std::move(title), std::move(address), std::move(reason)});
  }

  BrowserStoreRead read_;
};

Json Parse(std::string_view bytes, std::string_view fileName) {
  // A stray byte that is no UTF-8 (a file mended by hand) would fail the whole file in the JSON
  // parser; it is read as its Windows-1252 character instead, as the settings file's are.
  const std::string text = text::IsUtf8(bytes) ? std::string(bytes) : text::FromUtf8OrWindows1252(bytes);
  try {
    return Json::parse(text);
  } catch (const Json::exception& e) {
    throw Error(Failure{
        .kind = FailureKind::Program,
        .file = std::string(fileName),
        .reason = {},
        .message = {
            i18n::Tr("Importing", "The bookmark file \"%1\" cannot be read: it is not valid JSON (%2)."),
            {std::string(fileName), e.what()}}});
  }
}

}  // namespace

BrowserStoreRead ParseChromiumBookmarks(std::string_view json, std::string_view fileName,
                                        std::string sourceName) {
  const Json document = Parse(json, fileName);
  const auto roots = document.is_object() ? document.find("roots") : document.end();
  if (!document.is_object() || roots == document.end() || !roots->is_object()) {
    throw Error(
        Failure{.kind = FailureKind::Program,
                .file = std::string(fileName),
                .reason = {},
                .message = {i18n::Tr("Importing",
                                     "The file \"%1\" is not a Chromium bookmark file: it has no \"roots\" "
                                     "that hold the bookmarks."),
                            {std::string(fileName)}}});
  }
  Reader reader(std::move(sourceName));
  for (const KnownRoot& known : kKnownRoots) {
    const auto root = roots->find(known.key);
    if (root != roots->end() && root->is_object()) reader.TakeRoot(*root, known.title);
  }
  for (const auto& [key, root] : roots->items()) {
    const bool known = std::any_of(kKnownRoots.begin(), kKnownRoots.end(),
                                   [&key = key](const KnownRoot& r) { return key == r.key; });
    if (!known && root.is_object()) reader.TakeRoot(root, key);
  }
  return std::move(reader).Result();
}

BrowserStoreRead ReadChromiumBookmarks(const std::string& bookmarksFile, std::string sourceName) {
  // The path also serves as the file name in error messages.
  return ParseChromiumBookmarks(files::ReadFile(bookmarksFile), bookmarksFile, std::move(sourceName));
}

}  // namespace linkstow::exchange
