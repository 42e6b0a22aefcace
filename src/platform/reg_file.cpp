#include "platform/reg_file.h"

#include <array>

#include "platform/error.h"
#include "platform/text.h"

namespace linkstow::regfile {
namespace {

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

bool IsValidUtf8(std::string_view s) {
  std::size_t pos = 0;
  while (pos < s.size()) {
    if (!text::NextCodePoint(s, pos)) return false;
  }
  return true;
}

bool IsAscii(std::string_view s) {
  for (const char c : s) {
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
    cp -= 0x10000;
    unit(0xD800 + (cp >> 10));
    unit(0xDC00 + (cp & 0x3FF));
  }
}

// UTF-8 that the program made itself (always valid) as UTF-16LE.
std::string Utf16LeFromUtf8(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size() * 2);
  std::size_t pos = 0;
  while (pos < utf8.size()) AppendUtf16Le(out, text::NextCodePoint(utf8, pos).value_or(0xFFFD));
  return out;
}

// UTF-16LE as UTF-8. On a broken sequence: nullopt, and `units` tells how many code units were
// good before it.
std::optional<std::string> Utf8FromUtf16Le(std::string_view bytes, std::size_t& units, std::string& broken) {
  std::string out;
  out.reserve(bytes.size());
  units = 0;
  const std::size_t count = bytes.size() / 2;
  const auto unitAt = [bytes](std::size_t i) {
    return static_cast<char32_t>(static_cast<unsigned char>(bytes[2 * i]) |
                                 static_cast<unsigned char>(bytes[2 * i + 1]) << 8);
  };
  for (std::size_t i = 0; i < count; ++i) {
    const char32_t u = unitAt(i);
    if (u >= 0xD800 && u <= 0xDBFF && i + 1 < count && unitAt(i + 1) >= 0xDC00 && unitAt(i + 1) <= 0xDFFF) {
      text::AppendUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (unitAt(i + 1) - 0xDC00));
      ++i;
    } else if (u >= 0xD800 && u <= 0xDFFF) {
      broken = "an unpaired UTF-16 surrogate";
      return std::nullopt;
    } else {
      text::AppendUtf8(out, u);
    }
    units = i + 1;
  }
  if (bytes.size() % 2 != 0) {
    broken = "an odd number of bytes, which UTF-16 text cannot have";
    return std::nullopt;
  }
  return out;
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
  return {kDigits[(value >> 4) & 0xF], kDigits[value & 0xF]};
}

std::string HexText(std::uint32_t number, std::size_t minimumDigits) {
  std::string digits;
  do {
    digits.insert(digits.begin(), Hex2(number & 0xF)[1]);
    number >>= 4;
  } while (number != 0);
  if (digits.size() < minimumDigits) digits.insert(0, minimumDigits - digits.size(), '0');
  return digits;
}

bool IsStringType(std::uint32_t type) { return type == 1 || type == 2 || type == 7; }

// --- Reading ------------------------------------------------------------------------------------

class Parser {
 public:
  Parser(std::string_view fileName, Document& document) : fileName_(fileName), document_(document) {}

  [[noreturn]] void Fail(std::size_t line, const std::string& what) const {
    throw Error(Where(line) + what + ".", "Registry");
  }

  [[nodiscard]] std::string Where(std::size_t line) const {
    return "The settings file \"" + std::string(fileName_) + "\", line " + std::to_string(line) + ": ";
  }

  // The file's bytes as UTF-8 text; sets the document's encoding and byte order mark.
  std::string Decode(std::string_view bytes) {
    Format& format = document_.format;
    if (bytes.substr(0, 2) == kUtf16BeBom) {
      Fail(1, "the file is UTF-16 big-endian; save it as UTF-16LE (\"Unicode\") or UTF-8");
    }
    if (bytes.substr(0, 2) == kUtf16LeBom || (bytes.size() >= 2 && bytes[0] != 0 && bytes[1] == 0)) {
      format.encoding = Encoding::Utf16Le;
      format.byteOrderMark = bytes.substr(0, 2) == kUtf16LeBom;
      if (format.byteOrderMark) bytes.remove_prefix(2);
      std::size_t units = 0;
      std::string broken;
      auto decoded = Utf8FromUtf16Le(bytes, units, broken);
      if (!decoded) {
        // The code units before the broken one decode cleanly; their lines tell where it is.
        std::size_t unused = 0;
        std::string none;
        const std::string before = Utf8FromUtf16Le(bytes.substr(0, units * 2), unused, none).value_or("");
        Fail(LineOf(before, before.size()), "the file holds " + broken);
      }
      return *std::move(decoded);
    }
    if (bytes.substr(0, 3) == kUtf8Bom) {
      format.encoding = Encoding::Utf8;
      format.byteOrderMark = true;
      bytes.remove_prefix(3);
      if (!IsValidUtf8(bytes)) FailAtFirstBrokenUtf8(bytes);
      return std::string(bytes);
    }
    format.byteOrderMark = false;
    const bool regedit4 = bytes.substr(0, kRegedit4Header.size()) == kRegedit4Header;
    if (IsValidUtf8(bytes) && !(regedit4 && IsAscii(bytes))) {
      format.encoding = Encoding::Utf8;
      return std::string(bytes);
    }
    format.encoding = Encoding::Windows1252;
    return text::FromWindows1252(bytes);
  }

  void ParseLines(std::string_view decoded) {
    std::vector<std::string_view> lines = SplitLines(decoded);
    if (lines.empty() || !ReadHeader(lines[0])) {
      Fail(1, "the file does not begin with \"" + std::string(kVersion5Header) + "\" or \"" +
                  std::string(kRegedit4Header) + "\"");
    }
    document_.header = std::string(lines[0]);
    for (std::size_t i = 1; i < lines.size(); ++i) {
      const std::size_t lineNumber = i + 1;
      const std::string_view line = lines[i];
      const std::string_view trimmed = Trim(line);
      if (trimmed.empty() || trimmed.front() == ';') {
        Entries().push_back(Entry{lineNumber, {std::string(line)}, std::nullopt});
      } else if (trimmed.front() == '[') {
        document_.sections.push_back(ReadSection(trimmed, lineNumber));
        document_.sections.back().text = std::string(line);
      } else if (trimmed.front() == '"' || trimmed.front() == '@') {
        if (document_.sections.empty()) Fail(lineNumber, "a value stands before the first [key] section");
        Entry entry{lineNumber, {std::string(line)}, std::nullopt};
        entry.value = ReadValue(lines, i, entry.text);
        Entries().push_back(std::move(entry));
      } else {
        Fail(lineNumber, "the line \"" + std::string(trimmed) +
                             "\" is neither a [key] section, a value, a comment nor blank");
      }
    }
  }

 private:
  std::vector<Entry>& Entries() {
    return document_.sections.empty() ? document_.preamble : document_.sections.back().entries;
  }

  static std::size_t LineOf(std::string_view decoded, std::size_t offset) {
    std::size_t line = 1;
    for (std::size_t i = 0; i < offset && i < decoded.size(); ++i) {
      if (decoded[i] == '\n') ++line;
    }
    return line;
  }

  [[noreturn]] void FailAtFirstBrokenUtf8(std::string_view bytes) const {
    std::size_t pos = 0;
    while (pos < bytes.size()) {
      const std::size_t start = pos;
      if (!text::NextCodePoint(bytes, pos))
        Fail(LineOf(bytes, start), "the file is marked as UTF-8 but is not");
    }
    Fail(1, "the file is marked as UTF-8 but is not");
  }

  std::vector<std::string_view> SplitLines(std::string_view decoded) {
    Format& format = document_.format;
    const auto firstEnd = decoded.find('\n');
    if (firstEnd != std::string_view::npos) {
      format.lineEnd = firstEnd > 0 && decoded[firstEnd - 1] == '\r' ? "\r\n" : "\n";
    } else {
      format.lineEnd = format.encoding == Encoding::Utf8 ? "\n" : "\r\n";
    }
    document_.endsWithLineEnd = !decoded.empty() && decoded.back() == '\n';
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (start < decoded.size()) {
      auto end = decoded.find('\n', start);
      if (end == std::string_view::npos) end = decoded.size();
      std::string_view line = decoded.substr(start, end - start);
      // Every carriage return at the end goes with the line end: a stray one left in the line
      // would be read as part of the line end once the file is written back.
      while (!line.empty() && line.back() == '\r') line.remove_suffix(1);
      lines.push_back(line);
      start = end + 1;
    }
    return lines;
  }

  bool ReadHeader(std::string_view line) {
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
    if (trimmed.size() < 2 || trimmed.back() != ']')
      Fail(lineNumber, "the [key] section has no closing \"]\"");
    const std::string_view inside = trimmed.substr(1, trimmed.size() - 2);
    if (!inside.empty() && inside.front() == '-') {
      Fail(lineNumber, "the section deletes the key \"" + std::string(inside.substr(1)) +
                           "\", which a settings file cannot do");
    }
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
      if (text::EqualsIgnoreCase(names[0], spelling.name) ||
          text::EqualsIgnoreCase(names[0], spelling.abbreviation)) {
        hive = &spelling;
      }
    }
    if (hive == nullptr) {
      Fail(lineNumber,
           "\"" + names[0] + "\" is no root key (such as HKEY_CURRENT_USER or HKEY_LOCAL_MACHINE)");
    }
    section.hive = hive->hive;
    for (std::size_t i = 1; i < names.size(); ++i) {
      if (names[i].empty()) {
        Fail(lineNumber, "the key \"" + std::string(inside) + "\" has an empty name between backslashes");
      }
      section.path.push_back(std::move(names[i]));
    }
    return section;
  }

  // A quoted text from `s` (which starts at its opening quote); `rest` becomes what follows
  // the closing quote.
  std::string ReadQuoted(std::string_view s, std::string_view& rest, std::size_t lineNumber) const {
    std::string out;
    for (std::size_t i = 1; i < s.size(); ++i) {
      const char c = s[i];
      if (c == '"') {
        rest = s.substr(i + 1);
        return out;
      }
      if (c == '\\') {
        if (i + 1 >= s.size()) break;
        const char next = s[i + 1];
        if (next != '\\' && next != '"') {
          Fail(lineNumber, "\"\\" + std::string(1, next) +
                               "\" is no escape a quoted text may hold (write a backslash as \\\\ and a "
                               "quote as \\\")");
        }
        out += next;
        ++i;
      } else {
        out += c;
      }
    }
    Fail(lineNumber, "the quoted text " + std::string(s) + " has no closing quote");
  }

  // A value line (and the continuation lines of its hex data, which it adds to `text` and
  // steps `index` over).
  Value ReadValue(const std::vector<std::string_view>& lines, std::size_t& index,
                  std::vector<std::string>& text) {
    const std::size_t lineNumber = index + 1;
    std::string_view rest = TrimLeft(lines[index]);
    Value value;
    if (rest.front() == '@') {
      rest.remove_prefix(1);
    } else {
      value.name = ReadQuoted(rest, rest, lineNumber);
    }
    const std::string label = value.name.empty() ? "the default value" : "the value \"" + value.name + "\"";
    rest = TrimLeft(rest);
    if (rest.empty() || rest.front() != '=') Fail(lineNumber, label + " has no \"=\" after its name");
    rest = TrimLeft(rest.substr(1));

    if (!rest.empty() && rest.front() == '"') {
      const std::string quoted = ReadQuoted(rest, rest, lineNumber);
      if (!Trim(rest).empty()) {
        Fail(lineNumber, label + " has \"" + std::string(Trim(rest)) + "\" after its closing quote");
      }
      value.type = 1;
      value.data = TextBytes(quoted, lineNumber, label, value.problem);
      value.data += '\0';
      return value;
    }
    if (!rest.empty() && rest.front() == '-') {
      Fail(lineNumber, label + " is to be deleted (\"=-\"), which a settings file cannot do");
    }
    if (StartsWithIgnoringCase(rest, "dword:")) {
      const auto number = HexNumber(Trim(rest.substr(6)));
      if (!number) Fail(lineNumber, label + " needs one to eight hex digits after \"dword:\"");
      value.type = 4;
      for (int shift = 0; shift < 32; shift += 8) value.data += static_cast<char>((*number >> shift) & 0xFF);
      return value;
    }
    if (StartsWithIgnoringCase(rest, "hex:")) {
      value.type = 3;
      rest.remove_prefix(4);
    } else if (StartsWithIgnoringCase(rest, "hex(")) {
      const auto close = rest.find(')');
      const auto type = close == std::string_view::npos ? std::nullopt : HexNumber(rest.substr(4, close - 4));
      if (!type || rest.substr(close + 1, 1) != ":") {
        Fail(lineNumber, label + " needs a type of one to eight hex digits in \"hex(N):\"");
      }
      value.type = *type;
      rest.remove_prefix(close + 2);
    } else {
      Fail(lineNumber, label + " holds neither a quoted text, dword:, hex: nor hex(N): data");
    }

    std::string joined(rest);
    while (!TrimRight(joined).empty() && TrimRight(joined).back() == '\\') {
      joined.resize(TrimRight(joined).size() - 1);
      if (index + 1 >= lines.size()) Fail(index + 1, label + " goes on with \"\\\" but the file ends");
      ++index;
      joined += TrimLeft(lines[index]);
      text.emplace_back(lines[index]);
    }
    const std::string bytes = HexBytes(joined, lineNumber, label);
    if (document_.format.header == Header::Version5 && IsStringType(value.type)) {
      std::size_t units = 0;
      std::string broken;
      const auto utf8 = Utf8FromUtf16Le(bytes, units, broken);
      if (!utf8) {
        value.problem = Where(lineNumber) + label + " holds " + broken + ".";
      } else {
        value.data = TextBytes(*utf8, lineNumber, label, value.problem);
      }
    } else {
      value.data = bytes;
    }
    return value;
  }

  std::string HexBytes(std::string_view list, std::size_t lineNumber, const std::string& label) const {
    std::string bytes;
    if (Trim(list).empty()) return bytes;
    std::size_t start = 0;
    while (start <= list.size()) {
      auto end = list.find(',', start);
      if (end == std::string_view::npos) end = list.size();
      const std::string_view token = Trim(list.substr(start, end - start));
      const bool last = end == list.size();
      if (token.empty() && last && start > 0) break;  // a trailing comma
      const auto number = token.size() <= 2 ? HexNumber(token) : std::nullopt;
      if (!number) Fail(lineNumber, label + " holds \"" + std::string(token) + "\", which is no hex byte");
      bytes += static_cast<char>(*number);
      if (last) break;
      start = end + 1;
    }
    return bytes;
  }

  // A text from the file as the Windows-1252 bytes the "A" calls deliver. A character they
  // cannot deliver marks the value as unreadable rather than the whole file.
  std::string TextBytes(std::string_view utf8, std::size_t lineNumber, const std::string& label,
                        std::string& problem) const {
    if (auto bytes = text::ToWindows1252(utf8)) return *std::move(bytes);
    problem = Where(lineNumber) + label + " holds the character \"" + text::FirstUnrepresentable(utf8) +
              "\", which Windows-1252 cannot hold.";
    return {};
  }

  std::string_view fileName_;
  Document& document_;
};

// --- Writing ------------------------------------------------------------------------------------

std::string Quoted(std::string_view utf8) {
  std::string out = "\"";
  for (const char c : utf8) {
    if (c == '\\' || c == '"') out += '\\';
    out += c;
  }
  out += '"';
  return out;
}

// A REG_SZ is written as a quoted text when it reads back byte for byte: exactly one zero byte,
// at the end, and nothing that would break the line.
bool FitsInQuotes(const Value& value) {
  if (value.type != 1 || value.data.empty() || value.data.back() != '\0') return false;
  for (std::size_t i = 0; i + 1 < value.data.size(); ++i) {
    if (static_cast<unsigned char>(value.data[i]) < 0x20) return false;
  }
  return true;
}

std::vector<std::string> ValueLines(const Value& value, const Format& format) {
  const std::string name = value.name.empty() ? "@" : Quoted(value.name);
  if (FitsInQuotes(value)) {
    return {name + "=" +
            Quoted(text::FromWindows1252(std::string_view(value.data).substr(0, value.data.size() - 1)))};
  }
  if (value.type == 4 && value.data.size() == 4) {
    std::uint32_t number = 0;
    for (std::size_t i = 4; i-- > 0;) number = number << 8 | static_cast<unsigned char>(value.data[i]);
    return {name + "=dword:" + HexText(number, 8)};
  }
  const std::string bytes = format.header == Header::Version5 && IsStringType(value.type)
                                ? Utf16LeFromUtf8(text::FromWindows1252(value.data))
                                : value.data;
  std::vector<std::string> lines;
  std::string line =
      name + "=" + (value.type == 3 ? std::string("hex:") : "hex(" + HexText(value.type, 1) + "):");
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    std::string piece = Hex2(static_cast<unsigned char>(bytes[i]));
    if (i + 1 < bytes.size()) piece += ',';
    if (line.size() + piece.size() + 1 > kHexLineWidth && line.size() > kHexIndent.size()) {
      lines.push_back(line + "\\");
      line = kHexIndent;
    }
    line += piece;
  }
  lines.push_back(line);
  return lines;
}

std::string SectionLine(const Section& section) {
  std::string line = "[";
  line += HiveName(section.hive);
  for (const auto& name : section.path) line += "\\" + name;
  return line + "]";
}

std::string Encode(const std::string& utf8, const Format& format) {
  switch (format.encoding) {
    case Encoding::Utf16Le:
      return (format.byteOrderMark ? std::string(kUtf16LeBom) : std::string()) + Utf16LeFromUtf8(utf8);
    case Encoding::Utf8:
      return (format.byteOrderMark ? std::string(kUtf8Bom) : std::string()) + utf8;
    case Encoding::Windows1252:
      break;
  }
  return text::ToWindows1252OrThrow(utf8, "The settings file's line");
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
  return "HKEY_CURRENT_USER";
}

Document NewDocument(const Format& format) {
  Document document;
  document.format = format;
  document.preamble.push_back(Entry{0, {""}, std::nullopt});
  return document;
}

Document Parse(std::string_view bytes, std::string_view fileName) {
  if (bytes.empty() || bytes == kUtf8Bom || bytes == kUtf16LeBom) return NewDocument(NewFileFormat());
  Document document;
  Parser parser(fileName, document);
  const std::string decoded = parser.Decode(bytes);
  parser.ParseLines(decoded);
  return document;
}

std::string Serialize(const Document& document) {
  const Format& format = document.format;
  std::string out;
  const auto addLine = [&out, &format](std::string_view line) {
    out += line;
    out += format.lineEnd;
  };
  const auto addEntries = [&](const std::vector<Entry>& entries) {
    for (const auto& entry : entries) {
      if (!entry.text.empty()) {
        for (const auto& line : entry.text) addLine(line);
      } else if (entry.value) {
        for (const auto& line : ValueLines(*entry.value, format)) addLine(line);
      } else {
        addLine("");
      }
    }
  };
  if (!document.header.empty()) {
    addLine(document.header);
  } else {
    addLine(format.header == Header::Version5 ? kVersion5Header : kRegedit4Header);
  }
  addEntries(document.preamble);
  for (const auto& section : document.sections) {
    addLine(section.text.empty() ? SectionLine(section) : section.text);
    addEntries(section.entries);
  }
  if (!document.endsWithLineEnd) out.resize(out.size() - format.lineEnd.size());
  return Encode(out, format);
}

}  // namespace linkstow::regfile
