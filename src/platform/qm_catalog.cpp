// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qm_catalog.h"

#include <array>

#include "platform/text.h"

namespace linkstow::i18n {
namespace {

// Reads a compiled translation catalogue and answers lookups from it. Parse checks the magic
// number, walks the sections with one Reader and the messages inside with a second, and fills a
// map keyed by context, source and comment, keeping the numerus rules as raw bytes. Find takes a
// text's translations from that map and lets PluralForm run those rules to choose one.
// CatalogTranslator asks its catalogues in order and turns to the English texts when none answers.
constexpr std::array<unsigned char, 16> kMagic = {0x3C, 0xB8, 0x64, 0x18, 0xCA, 0xEF, 0x9C, 0x95,
                                                  0xCD, 0x21, 0x1C, 0xBF, 0x60, 0xA1, 0xBD, 0xDD};
constexpr unsigned char kMessagesSection = 0x69;
constexpr unsigned char kNumerusRulesSection = 0x88;

// Tags of a message's fields.
constexpr unsigned char kEnd = 1;
constexpr unsigned char kSourceText16 = 2;
constexpr unsigned char kTranslation = 3;
constexpr unsigned char kContext16 = 4;
constexpr unsigned char kObsolete1 = 5;
constexpr unsigned char kSourceText = 6;
constexpr unsigned char kContext = 7;
constexpr unsigned char kComment = 8;
constexpr unsigned char kObsolete2 = 9;

// The numerus rules' operations.
constexpr unsigned char kEqual = 0x01;
constexpr unsigned char kLess = 0x02;
constexpr unsigned char kLessOrEqual = 0x03;
constexpr unsigned char kBetween = 0x04;
// The low three bits of an opcode hold the comparison and the bits above are flags, so 0x0B is
// kLessOrEqual negated.
constexpr unsigned char kOperatorMask = 0x07;
constexpr unsigned char kNot = 0x08;
constexpr unsigned char kModulo10 = 0x10;
constexpr unsigned char kModulo100 = 0x20;
constexpr unsigned char kLead1000 = 0x40;
constexpr unsigned char kAnd = 0xFD;
constexpr unsigned char kOr = 0xFE;

// Walks over bytes it does not own, which must outlive it. A read that asks for too much returns
// nullopt and leaves the position alone, so pos_ never passes the end and the size minus pos_
// cannot wrap.
class Reader {
 public:
  explicit Reader(std::string_view bytes) : bytes_(bytes) {}
  [[nodiscard]] bool AtEnd() const { return pos_ >= bytes_.size(); }
  std::optional<unsigned char> Byte() {
    if (AtEnd()) return std::nullopt;
    return static_cast<unsigned char>(bytes_[pos_++]);
  }
  std::optional<std::uint32_t> U32() {
    if (bytes_.size() - pos_ < 4) return std::nullopt;
    std::uint32_t value = 0;
    // Most significant byte first: 00 00 01 02 gives 258.
    for (int i = 0; i < 4; ++i) value = (value << 8) | static_cast<unsigned char>(bytes_[pos_++]);
    return value;
  }
  std::optional<std::string_view> Bytes(std::uint32_t length) {
    if (bytes_.size() - pos_ < length) return std::nullopt;
    const std::string_view piece = bytes_.substr(pos_, length);
    pos_ += length;
    return piece;
  }

 private:
  std::string_view bytes_;
  std::size_t pos_ = 0;
};

// UTF-16BE as UTF-8; a surrogate that pairs with nothing becomes U+FFFD.
std::string FromUtf16Be(std::string_view bytes) {
  std::string out;
  // Steps by whole units; an odd last byte is dropped.
  for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
    char32_t unit = (static_cast<unsigned char>(bytes[i]) << 8) | static_cast<unsigned char>(bytes[i + 1]);
    if (unit >= 0xD800 && unit < 0xDC00 && i + 3 < bytes.size()) {
      const char32_t low =
          (static_cast<unsigned char>(bytes[i + 2]) << 8) | static_cast<unsigned char>(bytes[i + 3]);
      if (low >= 0xDC00 && low < 0xE000) {
        // Each half carries ten bits: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
        unit = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
        i += 2;
      }
    }
    // A joined pair is at least 0x10000 by now, so only a lone surrogate falls in this range.
    if (unit >= 0xD800 && unit < 0xE000) unit = 0xFFFD;
    text::AppendUtf8(out, unit);
  }
  return out;
}

}  // namespace

std::optional<QmCatalog> QmCatalog::Parse(std::string_view bytes) {
  if (bytes.size() < kMagic.size() ||
      bytes.substr(0, kMagic.size()) !=
          std::string_view(reinterpret_cast<const char*>(kMagic.data()), kMagic.size()))
    return std::nullopt;
  QmCatalog catalog;
  Reader sections(bytes.substr(kMagic.size()));
  while (!sections.AtEnd()) {
    const auto tag = sections.Byte();
    const auto length = sections.U32();
    if (!tag || !length) return std::nullopt;
    const auto body = sections.Bytes(*length);
    if (!body) return std::nullopt;
    // Copied, because the catalogue outlives this call and `bytes` is only borrowed.
    if (*tag == kNumerusRulesSection) catalog.rules_ = std::string(*body);
    if (*tag != kMessagesSection) continue;
    Reader messages(*body);
    std::vector<std::string> translations;
    std::string source;
    std::string context;
    std::string comment;
    while (!messages.AtEnd()) {
      const auto field = messages.Byte();
      if (!field) return std::nullopt;
      if (*field == kEnd) {
        // Only the end tag files a message, since its fields may come in any order before it. A
        // key met again takes the later translations.
        catalog.messages_[{context, source, comment}] = std::move(translations);
        // A moved-from vector has unspecified contents, so it is cleared before the next message
        // adds to it.
        translations.clear();
        source.clear();
        context.clear();
        comment.clear();
        continue;
      }
      // This tag stands alone, with no length after it; reading one would swallow the following
      // fields.
      if (*field == kObsolete1) continue;
      if (*field == kObsolete2 || *field == kSourceText16 || *field == kContext16) return std::nullopt;
      const auto size = messages.U32();
      if (!size) return std::nullopt;
      // An empty translation is written as the length 0xFFFFFFFF.
      const auto content = *size == 0xFFFFFFFF ? std::optional<std::string_view>("") : messages.Bytes(*size);
      if (!content) return std::nullopt;
      switch (*field) {
        case kTranslation:
          // The order of these fields is the numbering of the plural forms by which Find picks.
          translations.push_back(FromUtf16Be(*content));
          break;
        case kSourceText:
          source = std::string(*content);
          break;
        case kContext:
          context = std::string(*content);
          break;
        case kComment:
          comment = std::string(*content);
          break;
        default:
          break;  // a field of a later version, skipped
      }
    }
  }
  return catalog;
}

// The loops nest as the rules do: comparisons joined by kAnd, groups of them joined by kOr, then
// one rule per form. The first rule that holds gives the form, and when none does the answer is
// one past the last rule. With the bytes 01 01, n = 1 gives form 0 and n = 5 gives form 1.
int QmCatalog::PluralForm(int n, std::string_view rules) {
  // Read as unsigned, or 0xFD and 0xFE would be negative where char is signed and never equal kAnd
  // or kOr.
  const auto at = [&rules](std::size_t i) { return static_cast<unsigned char>(rules[i]); };
  int form = 0;
  std::size_t i = 0;
  if (rules.empty()) return 0;
  for (;;) {
    bool anyTrue = false;
    for (;;) {
      bool allTrue = true;
      for (;;) {
        if (i + 1 >= rules.size()) return form;  // a rule cut short: the last form
        const unsigned char opcode = at(i++);
        int left = n;
        // At most one reduction applies, the first whose flag is set: under kModulo10, 21 is
        // compared as 1.
        if ((opcode & kModulo10) != 0) {
          left %= 10;
        } else if ((opcode & kModulo100) != 0) {
          left %= 100;
        } else if ((opcode & kLead1000) != 0) {
          while (left >= 1000) left /= 1000;
        }
        const int right = at(i++);
        bool truth = false;
        switch (opcode & kOperatorMask) {
          case kEqual:
            truth = left == right;
            break;
          case kLess:
            truth = left < right;
            break;
          case kLessOrEqual:
            truth = left <= right;
            break;
          case kBetween:
            if (i >= rules.size()) return form;
            truth = left >= right && left <= at(i++);
            break;
          default:
            break;
        }
        if ((opcode & kNot) != 0) truth = !truth;
        allTrue = allTrue && truth;
        // The end is tested first, so that at(i) never reads past the rules.
        if (i == rules.size() || at(i) != kAnd) break;
        ++i;
      }
      anyTrue = anyTrue || allTrue;
      if (i == rules.size() || at(i) != kOr) break;
      ++i;
    }
    if (anyTrue) return form;
    ++form;
    if (i == rules.size()) return form;
    ++i;  // the next rule's mark
  }
}

std::optional<std::string> QmCatalog::Find(std::string_view context, std::string_view source,
                                           std::string_view disambiguation, int n) const {
  auto found = messages_.find({std::string(context), std::string(source), std::string(disambiguation)});
  // lrelease leaves out the disambiguation of a text that needs none to be told apart, and Qt's
  // own translator looks such a text up without it: so does this one.
  if (found == messages_.end() && !disambiguation.empty())
    found = messages_.find({std::string(context), std::string(source), std::string()});
  if (found == messages_.end() || found->second.empty()) return std::nullopt;
  const std::vector<std::string>& forms = found->second;
  std::size_t form = 0;
  // A negative n skips the rules and takes the first form.
  if (n >= 0) form = static_cast<std::size_t>(PluralForm(n, rules_));
  // The rules may name more forms than this message has, and then the last one serves. The list is
  // not empty here, so size() - 1 cannot wrap.
  if (form >= forms.size()) form = forms.size() - 1;
  // An empty form counts as no translation, which lets the translator go on to its next catalogue.
  if (forms[form].empty()) return std::nullopt;
  return n >= 0 ? WithCount(forms[form], n) : forms[form];
}

std::string CatalogTranslator::Translate(const char* context, const char* source, const char* disambiguation,
                                         int n) const {
  // A null disambiguation becomes empty text here, since a string_view cannot be made from a null
  // pointer.
  for (const QmCatalog& catalog : catalogs_) {
    if (auto found = catalog.Find(context, source, disambiguation != nullptr ? disambiguation : "", n))
      return *std::move(found);
  }
  return english_.Translate(context, source, disambiguation, n);
}

}  // namespace linkstow::i18n
