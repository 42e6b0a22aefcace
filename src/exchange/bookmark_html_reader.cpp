// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/bookmark_html_reader.h"

#include <array>
#include <optional>
#include <string>

#include "exchange/carried_address.h"
#include "exchange/html_text.h"
#include "exchange/html_tokenizer.h"
#include "platform/text.h"

namespace linkstow::exchange {
namespace {

enum class Charset { Utf8, Windows1252 };

constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

// Labels of the character sets old bookmark files declare that are Windows-1252 as HTML reads
// them (HTML reads ISO-8859-1 and ASCII as Windows-1252 too).
constexpr std::array<std::string_view, 9> kWindows1252Labels{
    "windows-1252", "cp1252", "x-cp1252", "iso-8859-1", "iso8859-1", "latin1", "l1", "us-ascii", "ascii",
};

std::string LowerTrimmed(std::string_view text) {
  std::string out;
  for (const char c : text) {
    if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '"' || c == '\'' || c == ';') continue;
    out += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  }
  return out;
}

std::optional<Charset> CharsetOfLabel(std::string_view label) {
  const std::string lower = LowerTrimmed(label);
  if (lower == "utf-8" || lower == "utf8") return Charset::Utf8;
  for (const std::string_view known : kWindows1252Labels) {
    if (lower == known) return Charset::Windows1252;
  }
  return std::nullopt;
}

// The label after "charset=" in a META tag's CONTENT ("text/html; charset=UTF-8").
std::string_view LabelInContent(std::string_view content) {
  for (std::size_t at = 0; at + 8 <= content.size(); ++at) {
    if (LowerTrimmed(content.substr(at, 8)) == "charset=") {
      std::string_view label = content.substr(at + 8);
      const std::size_t end = label.find_first_of(" ;\t");
      return end == std::string_view::npos ? label : label.substr(0, end);
    }
  }
  return {};
}

bool IsContentTag(std::string_view name) {
  return name == "dl" || name == "dt" || name == "a" || name == "h3" || name == "h1" || name == "dd";
}

// The META tags come before the bookmarks; the search stops at the first of those.
std::optional<Charset> DeclaredCharset(std::string_view bytes) {
  HtmlTokenizer tokenizer(bytes);
  HtmlToken token;
  for (tokenizer.Next(token); token.kind != HtmlToken::Kind::End; tokenizer.Next(token)) {
    if (token.kind != HtmlToken::Kind::StartTag) continue;
    if (IsContentTag(token.name)) break;
    if (token.name != "meta") continue;
    if (const std::string_view* charset = token.Attribute("charset")) return CharsetOfLabel(*charset);
    if (const std::string_view* content = token.Attribute("content")) {
      const std::string_view label = LabelInContent(*content);
      if (!label.empty()) return CharsetOfLabel(label);
    }
  }
  return std::nullopt;
}

Charset ChooseCharset(std::string_view bytes) {
  if (const std::optional<Charset> declared = DeclaredCharset(bytes)) return *declared;
  return text::IsUtf8(bytes) ? Charset::Utf8 : Charset::Windows1252;
}

// Seconds since 1970, as browsers write ADD_DATE; a few write milliseconds or microseconds,
// which are brought back to seconds. Anything else is "not known".
std::int64_t ParseDate(const std::string_view* value) {
  if (value == nullptr || value->empty() || value->size() > 18) return 0;
  std::int64_t date = 0;
  for (const char c : *value) {
    if (c < '0' || c > '9') return 0;
    date = date * 10 + (c - '0');
  }
  constexpr std::int64_t kLatestSecond = 99'999'999'999;  // the year 5138
  while (date > kLatestSecond) date /= 1000;
  return date;
}

class Reader {
 public:
  explicit Reader(std::string_view bytes) : bytes_(bytes) {}

  HtmlBookmarks Read() {
    if (bytes_.starts_with(kUtf8ByteOrderMark)) {
      bytes_.remove_prefix(kUtf8ByteOrderMark.size());
      charset_ = Charset::Utf8;
    } else {
      charset_ = ChooseCharset(bytes_);
    }
    HtmlTokenizer tokenizer(bytes_);
    HtmlToken token;
    for (tokenizer.Next(token); token.kind != HtmlToken::Kind::End; tokenizer.Next(token)) {
      switch (token.kind) {
        case HtmlToken::Kind::Text:
          if (capture_ != Capture::None) captured_.append(token.text);
          break;
        case HtmlToken::Kind::StartTag:
          Open(token);
          break;
        case HtmlToken::Kind::EndTag:
          Close(token.name);
          break;
        case HtmlToken::Kind::End:
          break;
      }
    }
    EndCapture();
    Flush();
    Collection();
    return HtmlBookmarks{std::move(*collection_), std::move(skipped_)};
  }

 private:
  // What the text being read belongs to.
  enum class Capture { None, Title, Description, Heading };

  // The folder or link last begun. It is added once whatever may still belong to it (its
  // description, a folder's list) has been read: at the next entry, list or separator.
  struct Pending {
    bool active = false;
    BookmarkEntry::Kind kind = BookmarkEntry::Kind::Link;
    std::string title;  // as written
    std::optional<std::string> address;
    std::int64_t added = 0;
    std::string description;  // as written
  };

  BookmarkCollection& Collection() {
    if (!collection_) collection_.emplace(DecodeHtmlText(ToUtf8(heading_)));
    return *collection_;
  }

  std::string ToUtf8(std::string_view raw) const {
    if (IsAscii(raw)) return std::string(raw);
    if (charset_ == Charset::Windows1252) return text::FromWindows1252(raw);
    return text::IsUtf8(raw) ? std::string(raw) : text::FromUtf8OrWindows1252(raw);
  }

  void Begin(BookmarkEntry::Kind kind, const HtmlToken& token) {
    EndCapture();
    Flush();
    pending_.active = true;
    pending_.kind = kind;
    pending_.added = ParseDate(token.Attribute("add_date"));
    if (kind == BookmarkEntry::Kind::Link) {
      if (const std::string_view* href = token.Attribute("href"))
        pending_.address = DecodeHtmlAttribute(ToUtf8(*href));
    }
    capture_ = Capture::Title;
  }

  void Open(const HtmlToken& token) {
    const std::string& name = token.name;
    if (name == "a") {
      Begin(BookmarkEntry::Kind::Link, token);
    } else if (name == "h3") {
      Begin(BookmarkEntry::Kind::Folder, token);
    } else if (name == "h1") {
      EndCapture();
      Flush();
      capture_ = headingSeen_ ? Capture::None : Capture::Heading;
      headingSeen_ = true;
    } else if (name == "dd") {
      EndCapture();
      // A description belongs to the entry just read; one that follows nothing is passed over.
      if (pending_.active && pending_.description.empty()) capture_ = Capture::Description;
    } else if (name == "dl") {
      OpenList();
    } else if (name == "dt" || name == "hr") {
      EndCapture();
      Flush();
    } else if (name == "br" && capture_ != Capture::None) {
      captured_ += ' ';
    }
  }

  void Close(std::string_view name) {
    // "</A>", "</H3>" and "</H1>" end their own text; a description runs on to the next entry.
    const bool endsHeadingOrTitle =
        (name == "a" || name == "h3" || name == "h1") && capture_ != Capture::Description;
    if (endsHeadingOrTitle || name == "dd") {
      EndCapture();
    } else if (name == "dl") {
      EndCapture();
      Flush();
      if (open_.size() > 1) open_.pop_back();
    }
  }

  // A folder's list opens it; the first list of the file is the root's own; any other list
  // (one that follows no folder) keeps what it holds in the folder around it.
  void OpenList() {
    EndCapture();
    if (pending_.active && pending_.kind == BookmarkEntry::Kind::Folder) {
      const std::size_t folder =
          Collection().AddFolder(open_.back(), DecodeHtmlText(ToUtf8(pending_.title)), pending_.added);
      pending_ = Pending{};
      open_.push_back(folder);
      rootListOpened_ = true;
      return;
    }
    Flush();
    if (!rootListOpened_ && open_.size() == 1) {
      rootListOpened_ = true;
      return;
    }
    open_.push_back(open_.back());
  }

  void EndCapture() {
    switch (capture_) {
      case Capture::Title:
        pending_.title = std::move(captured_);
        break;
      case Capture::Description:
        pending_.description = std::move(captured_);
        break;
      case Capture::Heading:
        heading_ = std::move(captured_);
        break;
      case Capture::None:
        break;
    }
    captured_.clear();
    capture_ = Capture::None;
  }

  void Flush() {
    if (!pending_.active) return;
    Pending entry = std::move(pending_);
    pending_ = Pending{};
    const std::size_t parent = open_.back();
    std::string title = DecodeHtmlText(ToUtf8(entry.title));
    if (entry.kind == BookmarkEntry::Kind::Folder) {
      Collection().AddFolder(parent, std::move(title), entry.added);  // a folder without a list
      return;
    }
    if (!entry.address || entry.address->empty()) {
      skipped_.push_back({std::move(title), {}, "it has no address"});
      return;
    }
    if (std::optional<std::string> reason = WhyAddressIsLeftOut(*entry.address)) {
      skipped_.push_back({std::move(title), std::move(*entry.address), std::move(*reason)});
      return;
    }
    Collection().AddLink(parent, std::move(title), std::move(*entry.address), entry.added,
                         DecodeHtmlText(ToUtf8(entry.description)));
  }

  std::string_view bytes_;
  Charset charset_ = Charset::Utf8;
  std::optional<BookmarkCollection> collection_;
  std::vector<SkippedBookmark> skipped_;
  std::vector<std::size_t> open_{BookmarkCollection::kRoot};
  bool rootListOpened_ = false;
  bool headingSeen_ = false;
  std::string heading_;
  Pending pending_;
  Capture capture_ = Capture::None;
  std::string captured_;
};

}  // namespace

HtmlBookmarks ReadBookmarkHtml(std::string_view bytes) { return Reader(bytes).Read(); }

}  // namespace linkstow::exchange
