// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/html_tokenizer.h"

#include <array>

namespace linkstow::exchange {
namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

constexpr std::array<std::string_view, 4> kRawTextElements{"title", "script", "style", "textarea"};

bool IsRawTextElement(std::string_view name) {
  for (const std::string_view element : kRawTextElements) {
    if (element == name) return true;
  }
  return false;
}

bool StartsWithIgnoringCase(std::string_view text, std::size_t at, std::string_view lowerPrefix) {
  if (text.size() - at < lowerPrefix.size()) return false;
  for (std::size_t i = 0; i < lowerPrefix.size(); ++i) {
    if (Lower(text[at + i]) != lowerPrefix[i]) return false;
  }
  return true;
}

}  // namespace

const std::string_view* HtmlToken::Attribute(std::string_view wanted) const {
  for (const HtmlAttribute& attribute : attributes) {
    if (attribute.name == wanted) return &attribute.value;
  }
  return nullptr;
}

void HtmlTokenizer::Next(HtmlToken& token) {
  token.name.clear();
  token.text = {};
  token.attributes.clear();
  if (!rawTextElement_.empty()) {
    const std::size_t end = FindRawTextEnd();
    rawTextElement_.clear();
    if (end > pos_) {
      token.kind = HtmlToken::Kind::Text;
      token.text = bytes_.substr(pos_, end - pos_);
      pos_ = end;
      return;
    }
  }
  while (pos_ < bytes_.size()) {
    if (bytes_[pos_] != '<') {
      const std::size_t next = bytes_.find('<', pos_ + 1);
      const std::size_t end = next == std::string_view::npos ? bytes_.size() : next;
      token.kind = HtmlToken::Kind::Text;
      token.text = bytes_.substr(pos_, end - pos_);
      pos_ = end;
      return;
    }
    const std::size_t start = pos_;
    if (ReadTag(token)) return;
    if (pos_ == start) {
      // A "<" that begins no tag is text, up to the next "<".
      const std::size_t next = bytes_.find('<', pos_ + 1);
      const std::size_t end = next == std::string_view::npos ? bytes_.size() : next;
      token.kind = HtmlToken::Kind::Text;
      token.text = bytes_.substr(pos_, end - pos_);
      pos_ = end;
      return;
    }
    // Markup passed over (a comment, the DOCTYPE, a tag cut off by the end of the file).
  }
  token.kind = HtmlToken::Kind::End;
}

// At a "<": reads a start or end tag into `token` and answers true, or passes over markup that
// is no tag (answering false with pos_ moved), or leaves pos_ alone when the "<" is plain text.
bool HtmlTokenizer::ReadTag(HtmlToken& token) {
  const std::size_t after = pos_ + 1;
  if (after >= bytes_.size()) return false;
  const char c = bytes_[after];
  if (c == '!' || c == '?') {
    SkipMarkup();
    return false;
  }
  const bool end = c == '/';
  const std::size_t nameStart = end ? after + 1 : after;
  if (nameStart >= bytes_.size() || !IsLetter(bytes_[nameStart])) {
    if (end) {
      SkipMarkup();  // "</>" and "</ x>" are passed over, as HTML does
      return false;
    }
    return false;
  }
  std::size_t at = nameStart;
  while (at < bytes_.size() && !IsSpace(bytes_[at]) && bytes_[at] != '/' && bytes_[at] != '>') {
    token.name += Lower(bytes_[at]);
    ++at;
  }
  pos_ = at;
  ReadAttributes(token);
  if (pos_ > bytes_.size()) {  // the file ended inside the tag
    pos_ = bytes_.size();
    token.name.clear();
    token.attributes.clear();
    return false;
  }
  if (end) {
    token.kind = HtmlToken::Kind::EndTag;
    token.attributes.clear();
    return true;
  }
  token.kind = HtmlToken::Kind::StartTag;
  if (IsRawTextElement(token.name)) rawTextElement_ = token.name;
  return true;
}

// From just after the tag's name to just after its ">"; pos_ ends past the bytes when the file
// ends first.
void HtmlTokenizer::ReadAttributes(HtmlToken& token) {
  const std::size_t size = bytes_.size();
  while (true) {
    while (pos_ < size && (IsSpace(bytes_[pos_]) || bytes_[pos_] == '/')) ++pos_;
    if (pos_ >= size) {
      pos_ = size + 1;
      return;
    }
    if (bytes_[pos_] == '>') {
      ++pos_;
      return;
    }
    HtmlAttribute attribute;
    // The first character may be "=", as in HTML; after it "=" ends the name.
    do {
      attribute.name += Lower(bytes_[pos_]);
      ++pos_;
    } while (pos_ < size && !IsSpace(bytes_[pos_]) && bytes_[pos_] != '/' && bytes_[pos_] != '>' &&
             bytes_[pos_] != '=');
    std::size_t at = pos_;
    while (at < size && IsSpace(bytes_[at])) ++at;
    if (at < size && bytes_[at] == '=') {
      ++at;
      while (at < size && IsSpace(bytes_[at])) ++at;
      if (at < size && (bytes_[at] == '"' || bytes_[at] == '\'')) {
        const char quote = bytes_[at];
        const std::size_t close = bytes_.find(quote, at + 1);
        if (close == std::string_view::npos) {
          pos_ = size + 1;
          return;
        }
        attribute.value = bytes_.substr(at + 1, close - at - 1);
        pos_ = close + 1;
      } else {
        const std::size_t valueStart = at;
        while (at < size && !IsSpace(bytes_[at]) && bytes_[at] != '>') ++at;
        attribute.value = bytes_.substr(valueStart, at - valueStart);
        pos_ = at;
      }
    }
    token.attributes.push_back(std::move(attribute));
  }
}

// Passes over a comment ("<!--" to "-->") or other markup ("<!" or "<?" to ">").
void HtmlTokenizer::SkipMarkup() {
  if (bytes_.compare(pos_, 4, "<!--") == 0) {
    const std::size_t close = bytes_.find("-->", pos_ + 4);
    pos_ = close == std::string_view::npos ? bytes_.size() : close + 3;
    return;
  }
  const std::size_t close = bytes_.find('>', pos_ + 1);
  pos_ = close == std::string_view::npos ? bytes_.size() : close + 1;
}

// Where the contents of the element just opened end: at its end tag, or at the end of the file.
std::size_t HtmlTokenizer::FindRawTextEnd() const {
  std::size_t at = pos_;
  while (true) {
    at = bytes_.find("</", at);
    if (at == std::string_view::npos) return bytes_.size();
    const std::size_t nameEnd = at + 2 + rawTextElement_.size();
    if (StartsWithIgnoringCase(bytes_, at + 2, rawTextElement_) &&
        (nameEnd == bytes_.size() || IsSpace(bytes_[nameEnd]) || bytes_[nameEnd] == '>' ||
         bytes_[nameEnd] == '/')) {
      return at;
    }
    at += 2;
  }
}

}  // namespace linkstow::exchange
