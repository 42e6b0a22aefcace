// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/bookmark_html_writer.h"

#include <algorithm>
#include <vector>

#include "exchange/html_text.h"

namespace linkstow::exchange {
namespace {

constexpr std::string_view kHeader =
    "<!DOCTYPE NETSCAPE-Bookmark-file-1>\n"
    "<!-- This is an automatically generated file.\n"
    "     It will be read and overwritten.\n"
    "     DO NOT EDIT! -->\n"
    "<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=UTF-8\">\n"
    "<TITLE>Bookmarks</TITLE>\n"
    "<H1>Bookmarks</H1>\n"
    "\n";

// Lines are indented four spaces a level, as browsers write them, but no deeper than this: a
// file nested thousands of folders deep would otherwise grow with the square of its depth.
constexpr std::size_t kDeepestIndent = 16;

// The children of every folder, in order, by index: the collection is walked from this without
// trusting its entries' order.
std::vector<std::vector<std::size_t>> ChildrenOf(const std::vector<BookmarkEntry>& entries) {
  std::vector<std::vector<std::size_t>> children(entries.size());
  for (std::size_t i = 1; i < entries.size(); ++i) {
    std::size_t parent = entries[i].parent;
    if (parent >= i || entries[parent].kind != BookmarkEntry::Kind::Folder)
      parent = BookmarkCollection::kRoot;
    children[parent].push_back(i);
  }
  return children;
}

void Indent(std::string& out, std::size_t depth) { out.append(4 * std::min(depth, kDeepestIndent), ' '); }

void AppendDate(std::string& out, std::int64_t added) {
  if (added <= 0) return;
  out += " ADD_DATE=\"";
  out += std::to_string(added);
  out += '"';
}

void AppendLink(std::string& out, const BookmarkEntry& link, std::size_t depth) {
  Indent(out, depth);
  out += "<DT><A HREF=\"";
  AppendHtmlAttribute(out, link.address);
  out += '"';
  AppendDate(out, link.added);
  out += '>';
  AppendHtmlText(out, link.title);
  out += "</A>\n";
  if (!link.description.empty()) {
    Indent(out, depth);
    out += "<DD>";
    AppendHtmlText(out, link.description);
    out += '\n';
  }
}

void OpenFolder(std::string& out, const BookmarkEntry& folder, std::size_t depth) {
  Indent(out, depth);
  out += "<DT><H3";
  AppendDate(out, folder.added);
  out += '>';
  AppendHtmlText(out, folder.title);
  out += "</H3>\n";
  Indent(out, depth);
  out += "<DL><p>\n";
}

void CloseList(std::string& out, std::size_t depth) {
  Indent(out, depth);
  out += "</DL><p>\n";
}

}  // namespace

std::string WriteBookmarkHtml(const BookmarkCollection& collection) {
  const std::vector<BookmarkEntry>& entries = collection.Entries();
  const std::vector<std::vector<std::size_t>> children = ChildrenOf(entries);
  std::string out(kHeader);
  out += "<DL><p>\n";
  struct Open {
    std::size_t folder;
    std::size_t next;
  };
  std::vector<Open> open{{BookmarkCollection::kRoot, 0}};
  while (!open.empty()) {
    Open& top = open.back();
    const std::vector<std::size_t>& held = children[top.folder];
    const std::size_t depth = open.size();
    if (top.next == held.size()) {
      open.pop_back();
      CloseList(out, depth - 1);
      continue;
    }
    const BookmarkEntry& entry = entries[held[top.next++]];
    if (entry.kind == BookmarkEntry::Kind::Link) {
      AppendLink(out, entry, depth);
      continue;
    }
    OpenFolder(out, entry, depth);
    open.push_back({held[top.next - 1], 0});
  }
  return out;
}

}  // namespace linkstow::exchange
