// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/reg_file.h"

#include <algorithm>
#include <array>

#include "platform/error.h"
#include "platform/text.h"
#include "platform/translation.h"

namespace linkstow::regfile {
namespace {

// Turns the bytes of a registry-style settings file into a Document and back, keeping each
// untouched line byte for byte. Parse has a Parser settle the encoding and line end first, then
// decode the lines to UTF-8 and sort them into preamble, sections and entries, each carrying its
// raw bytes. Serialize walks the same Document through ForEachLine, which copies raw bytes where
// there are some and composes a line only where `raw` is empty. Whoever changes an entry must
// therefore clear its `raw`, and its `text` too if the value is to be written, or the old line is
// written again.
constexpr std::string_view kVersion5Header = "Windows Registry Editor Version 5.00";
constexpr std::string_view kRegedit4Header = "REGEDIT4";
constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LeBom = "\xFF\xFE";
constexpr std::string_view kUtf16BeBom = "\xFE\xFF";

// Hex data is wrapped as regedit wraps it: lines of at most 80 characters, the break after a
// comma marked by "\", the next line indented by two spaces.
constexpr std::size_t kHexLineWidth = 80;
constexpr std::string_view kHexIndent = "  ";

struct HiveSpelling {
  // HiveName hands out the data of `name` as a C string, so it must view a whole string literal,
  // whose terminating zero follows it.
  std::string_view name;
  std::string_view abbreviation;
  Hive hive;
};
constexpr std::array<HiveSpelling, 5> kHives = {{
    {"HKEY_CLASSES_ROOT", "HKCR", Hive::ClassesRoot},
    {"HKEY_CURRENT_USER", "HKCU", Hive::CurrentUser},
    {"HKEY_LOCAL_MACHINE", "HKLM", Hive::LocalMachine},
    {"HKEY_USERS", "HKU", Hive::Users},
    {"HKEY_CURRENT_CONFIG", "HKCC", Hive::CurrentConfig},
}};

// --- Characters -------------------------------------------------------------------------------

bool IsAscii(std::string_view s) {
  for (const char c : s) {
    // Where char is signed, a byte from 0x80 up is negative and would pass for ASCII without the
    // cast.
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  }
  return true;
}

void AppendUtf16Le(std::string& out, char32_t cp) {
  const auto unit = [&out](char32_t u) {
    out += static_cast<char>(u & 0xFF);
    out += static_cast<char>((u >> 8) & 0xFF);
  };
  if (cp < 0x10000) {
    unit(cp);
  } else {
    // Beyond 0xFFFF a character needs a surrogate pair. U+1F600 leaves 0xF600, whose upper ten
    // bits (0x3D) give 0xD83D and whose lower ten (0x200) give 0xDE00, written as 3D D8 00 DE.
    cp -= 0x10000;
    unit(0xD800 + (cp >> 10));
    unit(0xDC00 + (cp & 0x3FF));
  }
}

// UTF-8 as UTF-16LE; a stray byte that is not UTF-8 goes as its Windows-1252 character.
std::string Utf16LeFromUtf8(std::string_view utf8) {
  const std::string valid = text::FromUtf8OrWindows1252(utf8);
  std::string out;
  // Twice the size is enough: a UTF-8 sequence of one to three bytes becomes two bytes and one of
  // four bytes becomes four.
  out.reserve(valid.size() * 2);
  std::size_t pos = 0;
  while (pos < valid.size()) AppendUtf16Le(out, text::NextCodePoint(valid, pos).value_or(0xFFFD));
  return out;
}

// UTF-16LE as UTF-8; nullopt on a broken sequence, with `broken` telling what it is.
std::optional<std::string> Utf8FromUtf16Le(std::string_view bytes, std::string& broken) {
  std::string out;
  out.reserve(bytes.size());
  const std::size_t count = bytes.size() / 2;
  const auto unitAt = [bytes](std::size_t i) {
    // The low byte comes first. The casts keep a byte from 0x80 up from being sign-extended into
    // the upper bits.
    return static_cast<char32_t>(static_cast<unsigned char>(bytes[2 * i]) |
                                 static_cast<unsigned char>(bytes[2 * i + 1]) << 8);
  };
  for (std::size_t i = 0; i < count; ++i) {
    const char32_t u = unitAt(i);
    // A high surrogate counts only with a low one right after it. D83D and DE00 give 0x10000 +
    // 0xF400 + 0x200 = U+1F600, and the extra step of `i` skips the second half. A half that
    // stands alone, or a pair in the wrong order, falls to the next branch.
    if (u >= 0xD800 && u <= 0xDBFF && i + 1 < count && unitAt(i + 1) >= 0xDC00 && unitAt(i + 1) <= 0xDFFF) {
      text::AppendUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (unitAt(i + 1) - 0xDC00));
      ++i;
    } else if (u >= 0xD800 && u <= 0xDFFF) {
      broken = i18n::Tr("Settings file", "an unpaired UTF-16 surrogate");
      return std::nullopt;
    } else {
      text::AppendUtf8(out, u);
    }
  }
  // `count` leaves out an odd last byte, so the loop never reads past the end. The test comes
  // after the loop, so an unpaired surrogate is the one reported when both faults occur.
  if (bytes.size() % 2 != 0) {
    broken = i18n::Tr("Settings file", "an odd number of bytes, which UTF-16 text cannot have");
    return std::nullopt;
  }
  return out;
}

// One line of the file as bytes: `content` without its line end, `whole` with it.
struct RawLine {
  // Both are views into the bytes given to Parser::Read and are valid only as long as those are;
  // the document gets copies of them through RawOf.
  std::string_view content;
  std::string_view whole;
};

bool EndsWithLineFeed(std::string_view bytes, Encoding encoding) {
  if (encoding == Encoding::Utf16Le) {
    // Both bytes of the unit must match: 0A with another byte after it is a different character,
    // as 0A 01 is U+010A.
    return bytes.size() >= 2 && bytes[bytes.size() - 2] == '\n' && bytes.back() == '\0';
  }
  return !bytes.empty() && bytes.back() == '\n';
}

// The lines of the file's bytes, each ending after its line feed. Every carriage return before
// a line feed, and at the very end, goes with the line end: a stray one left in the line would
// be read as part of the line end once the line is written anew.
std::vector<RawLine> SplitRawLines(std::string_view bytes, Encoding encoding) {
  // Stepping by whole units keeps the search aligned. U+0A05 followed by U+4100 is 05 0A 00 41 in
  // UTF-16LE, where a search byte by byte would find a line feed across the two characters.
  const std::size_t unit = encoding == Encoding::Utf16Le ? 2 : 1;
  const auto isUnit = [bytes, unit](std::size_t at, char c) {
    return at + unit <= bytes.size() && bytes[at] == c && (unit == 1 || bytes[at + 1] == '\0');
  };
  std::vector<RawLine> lines;
  std::size_t start = 0;
  // Bytes that end in a line feed give no empty line after it, and empty input gives no lines.
  while (start < bytes.size()) {
    std::size_t end = start;
    while (end < bytes.size() && !isUnit(end, '\n')) end += unit;
    // With an odd number of UTF-16 bytes the last step overshoots by one. Cutting `end` back
    // leaves the odd byte in the line's content, where Utf8FromUtf16Le reports it.
    end = std::min(end, bytes.size());
    const std::size_t next = std::min(end + unit, bytes.size());
    std::size_t contentEnd = end;
    while (contentEnd >= start + unit && isUnit(contentEnd - unit, '\r')) contentEnd -= unit;
    // In a file of single bytes, "ab\r\r\n" gives the content "ab" and a `whole` of all five
    // bytes. Each `whole` begins where the one before it ended.
    lines.push_back(RawLine{bytes.substr(start, contentEnd - start), bytes.substr(start, next - start)});
    start = next;
  }
  return lines;
}

std::string_view TrimLeft(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  return s;
}

std::string_view TrimRight(std::string_view s) {
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

std::string_view Trim(std::string_view s) { return TrimRight(TrimLeft(s)); }

bool StartsWithIgnoringCase(std::string_view s, std::string_view prefix) {
  return s.size() >= prefix.size() && text::EqualsIgnoreCase(s.substr(0, prefix.size()), prefix);
}

std::optional<unsigned> HexDigit(char c) {
  if (c >= '0' && c <= '9') return static_cast<unsigned>(c - '0');
  if (c >= 'a' && c <= 'f') return static_cast<unsigned>(c - 'a' + 10);
  if (c >= 'A' && c <= 'F') return static_cast<unsigned>(c - 'A' + 10);
  return std::nullopt;
}

// One to eight hex digits.
std::optional<std::uint32_t> HexNumber(std::string_view digits) {
  // Eight digits of four bits fill the 32-bit number exactly, so the shift below cannot lose a
  // digit. "1f" goes from 1 to 1 << 4 | 15 = 31.
  if (digits.empty() || digits.size() > 8) return std::nullopt;
  std::uint32_t number = 0;
  for (const char c : digits) {
    const auto digit = HexDigit(c);
    if (!digit) return std::nullopt;
    number = number << 4 | *digit;
  }
  return number;
}

std::string Hex2(unsigned value) {
  constexpr std::string_view kDigits = "0123456789abcdef";
  // The braces make a string of these two characters; in parentheses the first would be taken as a
  // count.
  return {kDigits[(value >> 4) & 0xF], kDigits[value & 0xF]};
}

std::string HexText(std::uint32_t number, std::size_t minimumDigits) {
  std::string digits;
  // Digits come out from the low end and go in at the front. The body runs once even for zero,
  // which gives "0"; 26 with a minimum of eight digits gives "0000001a".
  do {
    digits.insert(digits.begin(), Hex2(number & 0xF)[1]);
    number >>= 4;
  } while (number != 0);
  if (digits.size() < minimumDigits) digits.insert(0, minimumDigits - digits.size(), '0');
  return digits;
}

// The registry's REG_SZ, REG_EXPAND_SZ and REG_MULTI_SZ. Value data of these types is held as
// UTF-8 and converted when it is read from or written as hex; other types keep their bytes as they
// are.
bool IsStringType(std::uint32_t type) { return type == 1 || type == 2 || type == 7; }

// --- Reading ------------------------------------------------------------------------------------

class Parser {
 public:
  // The parser fills `document` as it goes, so a failure leaves it half filled; Parse lets the
  // exception pass and never returns such a document.
  Parser(std::string_view fileName, Document& document) : fileName_(fileName), document_(document) {}

  // `what` is the reason, in words that follow "The settings file "…", line n:".
  [[noreturn]] void Fail(std::size_t line, const std::string& what) const {
    // As this never returns, callers use the value they have just tested without another branch.
    throw Error(Failure{.kind = FailureKind::Registry,
                        .file = std::string(fileName_),
                        .reason = {},
                        .message = {i18n::Tr("Settings file", "The settings file \"%1\", line %2: %3."),
                                    {std::string(fileName_), std::to_string(line), what}}});
  }

  // Reads the file's lines: their bytes, kept for the rewrite, and their texts.
  void Read(std::string_view bytes) {
    // This must come first: it sets the encoding that the split, the line ends and DecodeLine go
    // by, and takes off the byte order mark, which would otherwise stand before the header text.
    const std::string_view body = DetectEncoding(bytes);
    const Encoding encoding = document_.format.encoding;
    const std::vector<RawLine> raw = SplitRawLines(body, encoding);
    // The first line alone decides how new lines end. In a file of mixed line ends the kept lines
    // still keep their own, as their raw bytes include them.
    if (!raw.empty() && EndsWithLineFeed(raw.front().whole, encoding)) {
      const std::string_view end = raw.front().whole.substr(raw.front().content.size());
      document_.format.lineEnd = end.find('\r') != std::string_view::npos ? "\r\n" : "\n";
    } else {
      document_.format.lineEnd = encoding == Encoding::Utf8 ? "\n" : "\r\n";
    }
    // Serialize needs this to leave a rewritten last line without a line end when the file had
    // none there.
    document_.endsWithLineEnd = !raw.empty() && EndsWithLineFeed(raw.back().whole, encoding);
    std::vector<std::string> lines;
    lines.reserve(raw.size());
    // All lines are decoded before the first is parsed, since a value may reach over several.
    // Broken UTF-16 on a late line is therefore reported ahead of a syntax error on an earlier
    // one.
    for (std::size_t i = 0; i < raw.size(); ++i) lines.push_back(DecodeLine(raw[i].content, i + 1));
    ParseLines(lines, raw);
  }

 private:
  // Sets the document's encoding and byte order mark; the bytes after the mark.
  std::string_view DetectEncoding(std::string_view bytes) {
    Format& format = document_.format;
    if (bytes.substr(0, 2) == kUtf16BeBom) {
      Fail(1, "the file is UTF-16 big-endian; save it as UTF-16LE (\"Unicode\") or UTF-8");
    }
    // Without a mark, a zero second byte after a nonzero first one tells UTF-16LE: both headers
    // begin with an ASCII letter, and "W" is 57 00 there. The test for a nonzero first byte keeps
    // two zero bytes from counting.
    if (bytes.substr(0, 2) == kUtf16LeBom || (bytes.size() >= 2 && bytes[0] != 0 && bytes[1] == 0)) {
      format.encoding = Encoding::Utf16Le;
      format.byteOrderMark = bytes.substr(0, 2) == kUtf16LeBom;
      if (format.byteOrderMark) bytes.remove_prefix(2);
      return bytes;
    }
    if (bytes.substr(0, 3) == kUtf8Bom) {
      format.encoding = Encoding::Utf8;
      format.byteOrderMark = true;
      bytes.remove_prefix(3);
      return bytes;
    }
    format.byteOrderMark = false;
    // A file written by hand in UTF-8 may hold a stray byte pasted from elsewhere; a Windows-1252
    // export may hold a pair of bytes that happens to be UTF-8. What the file holds more of
    // decides.
    std::size_t beyondAscii = 0;
    std::size_t stray = 0;
    std::size_t pos = 0;
    // `beyondAscii` counts whole characters, not their bytes, so a two-byte letter weighs as much
    // as one stray byte.
    while (pos < bytes.size()) {
      const auto cp = text::NextCodePoint(bytes, pos);
      if (!cp) {
        ++stray;
      } else if (*cp >= 0x80) {
        ++beyondAscii;
      }
    }
    const bool regedit4 = bytes.substr(0, kRegedit4Header.size()) == kRegedit4Header;
    // Three accented letters in UTF-8 beside one stray byte give 3 >= 1, so UTF-8; five stray
    // bytes beside one chance pair give 1 >= 5, so Windows-1252.
    if (stray == 0) {
      // An ASCII-only REGEDIT4 file would be valid either way and counts as Windows-1252.
      // NewLineEncoding can still move it to UTF-8 when a new line needs that.
      format.encoding = regedit4 && beyondAscii == 0 ? Encoding::Windows1252 : Encoding::Utf8;
    } else {
      // A tie goes to UTF-8: a text written by hand today is far more often UTF-8 with one byte
      // pasted from elsewhere than an export whose bytes happen to form UTF-8.
      format.encoding = beyondAscii >= stray ? Encoding::Utf8 : Encoding::Windows1252;
    }
    return bytes;
  }

  std::string DecodeLine(std::string_view content, std::size_t lineNumber) const {
    switch (document_.format.encoding) {
      case Encoding::Utf16Le: {
        std::string broken;
        auto decoded = Utf8FromUtf16Le(content, broken);
        if (!decoded) Fail(lineNumber, i18n::Arg(i18n::Tr("Settings file", "the file holds %1"), {broken}));
        return *std::move(decoded);
      }
      case Encoding::Utf8:
        // A stray byte is mended only in the decoded text; the raw line keeps it, so an untouched
        // line goes back out with the same byte.
        return text::FromUtf8OrWindows1252(content);
      case Encoding::Windows1252:
        break;
    }
    return text::FromWindows1252(content);
  }

  // The bytes from the start of line `first` to the end of line `last`.
  static std::string RawOf(const std::vector<RawLine>& raw, std::size_t first, std::size_t last) {
    // Both pointers lie in one buffer and the lines in it follow each other without a gap, so the
    // run between them is exactly lines `first` to `last` with their line ends.
    const char* begin = raw[first].whole.data();
    const char* end = raw[last].whole.data() + raw[last].whole.size();
    return std::string(begin, static_cast<std::size_t>(end - begin));
  }

  void ParseLines(const std::vector<std::string>& lines, const std::vector<RawLine>& raw) {
    if (lines.empty() || !ReadHeader(lines[0])) {
      Fail(1, i18n::Arg(i18n::Tr("Settings file", "the file does not begin with \"%1\" or \"%2\""),
                        {kVersion5Header, kRegedit4Header}));
    }
    document_.header = lines[0];
    document_.rawHeader = RawOf(raw, 0, 0);
    for (std::size_t i = 1; i < lines.size(); ++i) {
      const std::size_t lineNumber = i + 1;
      const std::string& line = lines[i];
      const std::string_view trimmed = Trim(line);
      if (trimmed.empty() || trimmed.front() == ';') {
        // Blank and comment lines become entries without a value, which keeps them in their place
        // among the values when the file is written.
        Entries().push_back(Entry{lineNumber, {line}, std::nullopt, RawOf(raw, i, i)});
      } else if (trimmed.front() == '[') {
        // From here on Entries() hands out this section's list. A key that appears twice gives two
        // sections; they are not merged here.
        document_.sections.push_back(ReadSection(trimmed, lineNumber));
        document_.sections.back().text = line;
        document_.sections.back().raw = RawOf(raw, i, i);
      } else if (trimmed.front() == '"' || trimmed.front() == '@') {
        if (document_.sections.empty())
          Fail(lineNumber, i18n::Tr("Settings file", "a value stands before the first [key] section"));
        // ReadValue moves `i` to the last continuation line, so the first is remembered for the
        // raw bytes, and the loop then goes on after the whole value.
        const std::size_t first = i;
        Entry entry{lineNumber, {line}, std::nullopt, {}};
        entry.value = ReadValue(lines, i, entry.text);
        entry.raw = RawOf(raw, first, i);
        Entries().push_back(std::move(entry));
      } else {
        Fail(lineNumber,
             i18n::Arg(i18n::Tr("Settings file",
                                "the line \"%1\" is neither a [key] section, a value, a comment nor blank"),
                       {trimmed}));
      }
    }
  }

  std::vector<Entry>& Entries() {
    // Ask for the list anew for each line: adding a section changes which one is current and may
    // move the others in memory.
    return document_.sections.empty() ? document_.preamble : document_.sections.back().entries;
  }

  bool ReadHeader(std::string_view line) {
    // Blanks after the header are allowed, but not before it, and its case must match.
    const std::string_view header = TrimRight(line);
    if (header == kVersion5Header) {
      document_.format.header = Header::Version5;
      return true;
    }
    if (header == kRegedit4Header) {
      document_.format.header = Header::Regedit4;
      return true;
    }
    return false;
  }

  Section ReadSection(std::string_view trimmed, std::size_t lineNumber) const {
    // `trimmed` ends in no blank, so the bracket has to be the last character and a comment after
    // it fails. Only that one closes the section: "[HKCU\a]b]" names the key "a]b".
    if (trimmed.size() < 2 || trimmed.back() != ']')
      Fail(lineNumber, i18n::Tr("Settings file", "the [key] section has no closing \"]\""));
    const std::string_view inside = trimmed.substr(1, trimmed.size() - 2);
    if (!inside.empty() && inside.front() == '-') {
      Fail(lineNumber,
           i18n::Arg(i18n::Tr("Settings file",
                              "the section deletes the key \"%1\", which a settings file cannot do"),
                     {inside.substr(1)}));
    }
    // "HKCU\Software\Foo" gives three names. There is at least one even for "[]", so names[0]
    // exists; there it is empty and matches no hive. A backslash at the end leaves an empty last
    // name, which is refused below.
    std::vector<std::string> names;
    std::size_t start = 0;
    while (true) {
      const auto end = inside.find('\\', start);
      names.emplace_back(inside.substr(start, end == std::string_view::npos ? end : end - start));
      if (end == std::string_view::npos) break;
      start = end + 1;
    }
    Section section;
    section.line = lineNumber;
    const HiveSpelling* hive = nullptr;
    for (const auto& spelling : kHives) {
      // Either spelling is taken in any case, and the section keeps only the Hive; the spelling
      // used in the file survives in its text and raw bytes.
      if (text::EqualsIgnoreCase(names[0], spelling.name) ||
          text::EqualsIgnoreCase(names[0], spelling.abbreviation)) {
        hive = &spelling;
      }
    }
    if (hive == nullptr) {
      Fail(lineNumber,
           i18n::Arg(i18n::Tr("Settings file",
                              "\"%1\" is no root key (such as HKEY_CURRENT_USER or HKEY_LOCAL_MACHINE)"),
                     {names[0]}));
    }
    section.hive = hive->hive;
    for (std::size_t i = 1; i < names.size(); ++i) {
      if (names[i].empty()) {
        Fail(lineNumber,
             i18n::Arg(i18n::Tr("Settings file", "the key \"%1\" has an empty name between backslashes"),
                       {inside}));
      }
      section.path.push_back(std::move(names[i]));
    }
    return section;
  }

  // A quoted text from `s` (which starts at its opening quote); `rest` becomes what follows
  // the closing quote.
  std::string ReadQuoted(std::string_view s, std::string_view& rest, std::size_t lineNumber) const {
    // Callers pass the same variable as `s` and `rest`. That works because `s` is a copy of the
    // view, so setting `rest` does not change it.
    std::string out;
    for (std::size_t i = 1; i < s.size(); ++i) {
      const char c = s[i];
      if (c == '"') {
        rest = s.substr(i + 1);
        return out;
      }
      if (c == '\\') {
        // A backslash at the end of the line has nothing to escape, so the text counts as
        // unclosed; a quoted text cannot go on in the next line as hex data can.
        if (i + 1 >= s.size()) break;
        const char next = s[i + 1];
        if (next != '\\' && next != '"') {
          Fail(lineNumber,
               i18n::Arg(i18n::Tr("Settings file",
                                  "\"\\%1\" is no escape a quoted text may hold (write a backslash as "
                                  "\\\\ and a quote as \\\")"),
                         {std::string(1, next)}));
        }
        out += next;
        ++i;
      } else {
        out += c;
      }
    }
    Fail(lineNumber, i18n::Arg(i18n::Tr("Settings file", "the quoted text %1 has no closing quote"), {s}));
  }

  // A value line (and the continuation lines of its hex data, which it adds to `text` and
  // steps `index` over).
  Value ReadValue(const std::vector<std::string>& lines, std::size_t& index, std::vector<std::string>& text) {
    // Taken before `index` moves: errors in the hex data name the line on which the value begins,
    // whichever continuation line holds the bad byte.
    const std::size_t lineNumber = index + 1;
    std::string_view rest = TrimLeft(lines[index]);
    Value value;
    // An empty name stands for the default value. A value named "" reads the same way, and
    // ValueLines writes both as "@".
    if (rest.front() == '@') {
      rest.remove_prefix(1);
    } else {
      value.name = ReadQuoted(rest, rest, lineNumber);
    }
    const std::string label = value.name.empty()
                                  ? i18n::Tr("Settings file", "the default value")
                                  : i18n::Arg(i18n::Tr("Settings file", "the value \"%1\""), {value.name});
    rest = TrimLeft(rest);
    if (rest.empty() || rest.front() != '=')
      Fail(lineNumber, i18n::Arg(i18n::Tr("Settings file", "%1 has no \"=\" after its name"), {label}));
    rest = TrimLeft(rest.substr(1));

    if (!rest.empty() && rest.front() == '"') {
      const std::string quoted = ReadQuoted(rest, rest, lineNumber);
      if (!Trim(rest).empty()) {
        Fail(lineNumber, i18n::Arg(i18n::Tr("Settings file", "%1 has \"%2\" after its closing quote"),
                                   {label, Trim(rest)}));
      }
      value.type = 1;
      // The terminating zero becomes part of the data, so an empty text is one byte long and not
      // empty. FitsInQuotes looks for this byte and ValueLines takes it off again.
      value.data = quoted + '\0';
      return value;
    }
    if (!rest.empty() && rest.front() == '-') {
      Fail(lineNumber, i18n::Arg(i18n::Tr("Settings file",
                                          "%1 is to be deleted (\"=-\"), which a settings file cannot do"),
                                 {label}));
    }
    if (StartsWithIgnoringCase(rest, "dword:")) {
      const auto number = HexNumber(Trim(rest.substr(6)));
      if (!number)
        Fail(lineNumber,
             i18n::Arg(i18n::Tr("Settings file", "%1 needs one to eight hex digits after \"dword:\""),
                       {label}));
      value.type = 4;
      // Low byte first, as the registry stores it: "dword:0000001a" becomes 1A 00 00 00. Fewer
      // digits mean leading zeros, so "dword:1a" gives the same.
      for (int shift = 0; shift < 32; shift += 8) value.data += static_cast<char>((*number >> shift) & 0xFF);
      return value;
    }
    if (StartsWithIgnoringCase(rest, "hex:")) {
      value.type = 3;
      rest.remove_prefix(4);
    } else if (StartsWithIgnoringCase(rest, "hex(")) {
      const auto close = rest.find(')');
      const auto type = close == std::string_view::npos ? std::nullopt : HexNumber(rest.substr(4, close - 4));
      // `type` is empty whenever the ")" is missing, so the second test, which counts on from
      // `close`, runs only with a real position. In "hex(2):61" `close` is 5, the type is "2" and
      // the seven characters up to the colon are removed.
      if (!type || rest.substr(close + 1, 1) != ":") {
        Fail(lineNumber,
             i18n::Arg(i18n::Tr("Settings file", "%1 needs a type of one to eight hex digits in \"hex(N):\""),
                       {label}));
      }
      value.type = *type;
      rest.remove_prefix(close + 2);
    } else {
      Fail(lineNumber, i18n::Arg(i18n::Tr("Settings file",
                                          "%1 holds neither a quoted text, dword:, hex: nor hex(N): data"),
                                 {label}));
    }

    std::string joined(rest);
    while (!TrimRight(joined).empty() && TrimRight(joined).back() == '\\') {
      // Cuts the backslash and any blanks after it. "61,62,\" followed by "  63" joins to
      // "61,62,63"; the line is also added to `text`, so the entry keeps its wrapping.
      joined.resize(TrimRight(joined).size() - 1);
      if (index + 1 >= lines.size())
        Fail(index + 1,
             i18n::Arg(i18n::Tr("Settings file", "%1 goes on with \"\\\" but the file ends"), {label}));
      ++index;
      joined += TrimLeft(lines[index]);
      text.emplace_back(lines[index]);
    }
    const std::string bytes = HexBytes(joined, lineNumber, label);
    if (!IsStringType(value.type)) {
      value.data = bytes;
    } else if (document_.format.header == Header::Version5) {
      std::string broken;
      auto utf8 = Utf8FromUtf16Le(bytes, broken);
      if (!utf8) {
        // A broken text does not stop the parse. The value keeps empty data and carries the
        // message, the rest of the file stays readable, and the entry's raw bytes still hold the
        // original.
        value.problem =
            i18n::Arg(i18n::Tr("Settings file", "The settings file \"%1\", line %2: %3 holds %4."),
                      {fileName_, std::to_string(lineNumber), label, broken});
      } else {
        value.data = *std::move(utf8);
      }
    } else {
      value.data = text::FromWindows1252(bytes);  // REGEDIT4 keeps texts in the code page
    }
    return value;
  }

  std::string HexBytes(std::string_view list, std::size_t lineNumber, const std::string& label) const {
    std::string bytes;
    // No digits at all is valid data of zero bytes, as in "hex:".
    if (Trim(list).empty()) return bytes;
    std::size_t start = 0;
    while (start <= list.size()) {
      auto end = list.find(',', start);
      if (end == std::string_view::npos) end = list.size();
      const std::string_view token = Trim(list.substr(start, end - start));
      const bool last = end == list.size();
      // "61,62," is accepted: after its last comma `start` equals the size, which is why the loop
      // condition allows that. "61,,62" has its empty token in the middle and fails below.
      if (token.empty() && last && start > 0) break;  // a trailing comma
      // Two digits at most keep the number within one byte; a single digit is fine, so "5" is 05.
      const auto number = token.size() <= 2 ? HexNumber(token) : std::nullopt;
      if (!number)
        Fail(lineNumber,
             i18n::Arg(i18n::Tr("Settings file", "%1 holds \"%2\", which is no hex byte"), {label, token}));
      bytes += static_cast<char>(*number);
      if (last) break;
      start = end + 1;
    }
    return bytes;
  }

  std::string_view fileName_;
  Document& document_;
};

// --- Writing ------------------------------------------------------------------------------------

std::string Quoted(std::string_view utf8) {
  std::string out = "\"";
  for (const char c : utf8) {
    // The counterpart of ReadQuoted: C:\a is written as "C:\\a". Going byte by byte is sound in
    // UTF-8, where neither character occurs inside a longer sequence.
    if (c == '\\' || c == '"') out += '\\';
    out += c;
  }
  out += '"';
  return out;
}

// A REG_SZ is written as a quoted text when it reads back byte for byte: UTF-8 with exactly one
// zero byte, at the end, and nothing that would break the line.
bool FitsInQuotes(const Value& value) {
  if (value.type != 1 || value.data.empty() || value.data.back() != '\0') return false;
  for (std::size_t i = 0; i + 1 < value.data.size(); ++i) {
    // This also refuses a zero byte before the end, and line breaks and tabs, so a text that holds
    // one is written as hex.
    if (static_cast<unsigned char>(value.data[i]) < 0x20) return false;
  }
  return text::IsUtf8(value.data);
}

std::vector<std::string> ValueLines(const Value& value, const Format& format, std::string_view fileName) {
  const std::string name = value.name.empty() ? "@" : Quoted(value.name);
  if (FitsInQuotes(value)) {
    return {name + "=" + Quoted(std::string_view(value.data).substr(0, value.data.size() - 1))};
  }
  // Data of type 4 with another length, which hex(4): can give, does not fit dword: and is written
  // as hex below.
  if (value.type == 4 && value.data.size() == 4) {
    std::uint32_t number = 0;
    // The test sees `i` before the decrement, so the body runs for 3, 2, 1 and 0 and the unsigned
    // index never wraps into use. 1A 00 00 00 gives 0x1a.
    for (std::size_t i = 4; i-- > 0;) number = number << 8 | static_cast<unsigned char>(value.data[i]);
    return {name + "=dword:" + HexText(number, 8)};
  }
  std::string bytes = value.data;
  if (IsStringType(value.type) && format.header == Header::Version5) {
    bytes = Utf16LeFromUtf8(value.data);
  } else if (IsStringType(value.type)) {
    // Data with a stray byte is first made valid UTF-8, so only a character that the code page
    // really lacks leads to the error.
    auto single = text::ToWindows1252(text::FromUtf8OrWindows1252(value.data));
    if (!single) {
      const std::string character = text::FirstUnrepresentable(value.data);
      throw Error(Failure{
          .kind = FailureKind::Registry,
          .file = std::string(fileName),
          .reason = {},
          .message =
              fileName.empty()
                  ? Message{i18n::Tr("Settings file",
                                     "The settings file is a REGEDIT4 file, whose texts in hex are "
                                     "Windows-1252, which cannot hold the character \"%1\" of the value "
                                     "\"%2\"; give it the header \"%3\" to keep such a text."),
                            {character, value.name, std::string(kVersion5Header)}}
                  : Message{i18n::Tr("Settings file",
                                     "The settings file \"%1\" is a REGEDIT4 file, whose texts in hex are "
                                     "Windows-1252, which cannot hold the character \"%2\" of the value "
                                     "\"%3\"; give it the header \"%4\" to keep such a text."),
                            {std::string(fileName), character, value.name, std::string(kVersion5Header)}}});
    }
    bytes = *std::move(single);
  }
  std::vector<std::string> lines;
  std::string line =
      name + "=" + (value.type == 3 ? std::string("hex:") : "hex(" + HexText(value.type, 1) + "):");
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    std::string piece = Hex2(static_cast<unsigned char>(bytes[i]));
    if (i + 1 < bytes.size()) piece += ',';
    // The extra 1 leaves room for the backslash. On a continuation line, 25 bytes take 2 + 75 = 77
    // characters, and a further "xx," makes 77 + 3 + 1 = 81, so the line breaks. After a long name
    // the first line may end right after the colon, which ReadValue accepts. The second condition
    // keeps a line of nothing but the indent from being written.
    if (line.size() + piece.size() + 1 > kHexLineWidth && line.size() > kHexIndent.size()) {
      lines.push_back(line + "\\");
      line = kHexIndent;
    }
    line += piece;
  }
  // Pushed even without any data, so an empty value still gets its line, such as "@=hex:".
  lines.push_back(line);
  return lines;
}

std::string SectionLine(const Section& section) {
  std::string line = "[";
  line += HiveName(section.hive);
  // Names go in unescaped, as ReadSection splits at each backslash and knows no escapes.
  for (const auto& name : section.path) line += "\\" + name;
  return line + "]";
}

// Walks the document in the file's order: `kept` gets the bytes of each line kept from the
// file, `fresh` the text of each line written anew.
template <typename Kept, typename Fresh>
void ForEachLine(const Document& document, std::string_view fileName, Kept&& kept, Fresh&& fresh) {
  const auto entries = [&](const std::vector<Entry>& list) {
    for (const auto& entry : list) {
      // The order matters: raw bytes win over text and text over the value, so a changed value
      // shows only once the other two are empty. An entry with none of the three is a blank line.
      if (!entry.raw.empty()) {
        kept(entry.raw);
      } else if (!entry.text.empty()) {
        for (const auto& line : entry.text) fresh(line);
      } else if (entry.value) {
        for (const auto& line : ValueLines(*entry.value, document.format, fileName)) fresh(line);
      } else {
        fresh("");
      }
    }
  };
  // The header follows the same order, so a change to format.header alone has no effect while the
  // file's own header line is still there.
  if (!document.rawHeader.empty()) {
    kept(document.rawHeader);
  } else if (!document.header.empty()) {
    fresh(document.header);
  } else {
    fresh(document.format.header == Header::Version5 ? kVersion5Header : kRegedit4Header);
  }
  entries(document.preamble);
  for (const auto& section : document.sections) {
    if (!section.raw.empty()) {
      kept(section.raw);
    } else {
      fresh(section.text.empty() ? SectionLine(section) : section.text);
    }
    entries(section.entries);
  }
}

// The encoding of the lines written anew. A Windows-1252 file that holds only ASCII is UTF-8 as
// well, so it may become one when a line needs it, every kept byte meaning what it did.
Encoding NewLineEncoding(const Document& document, std::string_view fileName) {
  // The two Unicode encodings can hold whatever a new line brings, so only Windows-1252 needs the
  // walk below.
  if (document.format.encoding != Encoding::Windows1252) return document.format.encoding;
  bool ascii = true;
  std::string unfit;
  // A trial walk over the same lines that Serialize will write, so a text that does not fit throws
  // before there is any output. The first such line is kept for the message.
  ForEachLine(
      document, fileName, [&](std::string_view raw) { ascii = ascii && IsAscii(raw); },
      [&](std::string_view line) {
        if (unfit.empty() && !text::ToWindows1252(line)) unfit = line;
      });
  if (unfit.empty()) return Encoding::Windows1252;
  // Reached only when some new line does not fit. If a kept line has a byte beyond ASCII,
  // switching to UTF-8 would change what that byte means, so the error below is thrown instead.
  if (ascii) return Encoding::Utf8;
  const std::string character = text::FirstUnrepresentable(unfit);
  throw Error(Failure{
      .kind = FailureKind::Registry,
      .file = std::string(fileName),
      .reason = {},
      .message =
          fileName.empty()
              ? Message{i18n::Tr("Settings file",
                                 "The settings file is written in Windows-1252, which cannot hold the "
                                 "character \"%1\"; save it as UTF-8 to keep such a text."),
                        {character}}
              : Message{i18n::Tr("Settings file",
                                 "The settings file \"%1\" is written in Windows-1252, which cannot hold "
                                 "the character \"%2\"; save it as UTF-8 to keep such a text."),
                        {std::string(fileName), character}}});
}

std::string Encode(std::string_view utf8, Encoding encoding) {
  switch (encoding) {
    case Encoding::Utf16Le:
      return Utf16LeFromUtf8(utf8);
    case Encoding::Utf8:
      return std::string(utf8);
    case Encoding::Windows1252:
      break;
  }
  // Serialize comes here only after NewLineEncoding has found that every new line fits the code
  // page.
  return text::ToWindows1252OrThrow(utf8, i18n::Tr("Settings file", "The settings file's line"));
}

}  // namespace

Format NewFileFormat() {
#ifdef _WIN32
  return Format{Header::Version5, Encoding::Utf16Le, true, "\r\n"};
#else
  return Format{Header::Version5, Encoding::Utf8, false, "\n"};
#endif
}

const char* HiveName(Hive hive) {
  for (const auto& spelling : kHives) {
    if (spelling.hive == hive) return spelling.name.data();
  }
  // Reached only by a Hive value that is not in the table.
  return "HKEY_CURRENT_USER";
}

Document NewDocument(const Format& format) {
  Document document;
  document.format = format;
  document.preamble.push_back(Entry{0, {""}, std::nullopt, {}});
  return document;
}

Document Parse(std::string_view bytes, std::string_view fileName) {
  // An empty file, or one with nothing but its mark, is a fresh start and not a missing header. It
  // takes the platform's format, even if the mark was that of another encoding.
  if (bytes.empty() || bytes == kUtf8Bom || bytes == kUtf16LeBom) return NewDocument(NewFileFormat());
  Document document;
  Parser parser(fileName, document);
  parser.Read(bytes);
  return document;
}

std::string Serialize(const Document& document, std::string_view fileName) {
  const Format& format = document.format;
  // Differs from the file's encoding only when an ASCII-only Windows-1252 file becomes UTF-8, so
  // kept and new lines can stand side by side.
  const Encoding fresh = NewLineEncoding(document, fileName);
  std::string out;
  if (format.byteOrderMark && format.encoding == Encoding::Utf16Le) out += kUtf16LeBom;
  if (format.byteOrderMark && format.encoding == Encoding::Utf8) out += kUtf8Bom;
  // The line end needs encoding as well: "\r\n" is 0D 00 0A 00 in UTF-16LE.
  const std::string lineEnd = Encode(format.lineEnd, fresh);
  bool open = false;  // the last line has no line end (the file's last, kept as it was)
  bool lastWasFresh = false;
  ForEachLine(
      document, fileName,
      [&](std::string_view raw) {
        out += raw;
        // Kept bytes are in the file's own encoding, so that one is asked here and not `fresh`.
        open = !EndsWithLineFeed(raw, format.encoding);
        lastWasFresh = false;
      },
      [&](std::string_view line) {
        // An entry added after a last line without a line end would otherwise run on in that line.
        if (open) out += lineEnd;
        out += Encode(line, fresh);
        out += lineEnd;
        open = false;
        lastWasFresh = true;
      });
  // Each new line is written with a line end, so the last one is taken off again if the file had
  // none. A kept last line needs nothing, as its bytes were copied as they were.
  if (!document.endsWithLineEnd && lastWasFresh) out.resize(out.size() - lineEnd.size());
  return out;
}

}  // namespace linkstow::regfile
