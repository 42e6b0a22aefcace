// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Registry files in regedit's export format, which the settings file uses where the program
// runs without a registry:
//
//   Windows Registry Editor Version 5.00        (or REGEDIT4)
//
//   [HKEY_LOCAL_MACHINE\SOFTWARE\Quellby\LSW\1.0]
//   "LSW-DBPATH"="C:\\Palm\\Backup\\Bookmarks.PDB"     a REG_SZ with its terminating zero byte
//   @="default value"                                  the key's default value
//   "Count"=dword:0000000a                             a REG_DWORD
//   "Blob"=hex:01,02,03                                a REG_BINARY
//   "Plain"=hex(1):4a,00,6f,00                         any type by number, the bytes as stored
//   ; a comment
//
// Texts in quotes escape only "\\" and "\"". Hex data goes on over several lines when a line
// ends with "\"; the next line's leading spaces are dropped. HKCU, HKLM, HKCR, HKU and HKCC
// stand for the root keys' long names.
//
// Encodings: a "Version 5.00" file holds the hex data of REG_SZ, REG_EXPAND_SZ and
// REG_MULTI_SZ as UTF-16LE; a REGEDIT4 file as single bytes in Windows-1252. The whole file is
// UTF-16LE when it begins with the byte order mark FF FE (as regedit exports Version 5.00) or
// when its second byte is zero. Otherwise it is UTF-8 when it begins with EF BB BF or holds
// more UTF-8 characters beyond ASCII than bytes that are not UTF-8 (as written by hand), and
// Windows-1252 when it does not (as regedit exports REGEDIT4). In a UTF-8 file a stray byte
// that is not UTF-8 reads as its Windows-1252 character, so one such byte spoils no other
// line. An ASCII file counts as Windows-1252 under a REGEDIT4 header and as UTF-8 under the
// other. A rewrite keeps the header, the encoding, the byte order mark and the line ends.
//
// A document keeps the bytes of every line it read, line ends included, so a rewrite changes
// only the values that were set and keeps every other byte. Values are held as the settings
// store exchanges them: texts in UTF-8, which holds any text a Linux path can.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace linkstow::regfile {

enum class Header { Version5, Regedit4 };
enum class Encoding { Utf16Le, Utf8, Windows1252 };

struct Format {
  Header header = Header::Version5;
  Encoding encoding = Encoding::Utf16Le;
  bool byteOrderMark = true;
  std::string lineEnd = "\r\n";
};

// What a settings file that does not exist yet is written as. On Windows: regedit's own export
// format, "Version 5.00" in UTF-16LE with a byte order mark and CR LF. Elsewhere the file is
// meant to be read and edited by hand with everyday tools: "Version 5.00" in UTF-8 without a
// byte order mark, with LF line ends.
Format NewFileFormat();

enum class Hive { ClassesRoot, CurrentUser, LocalMachine, Users, CurrentConfig };

// "HKEY_CURRENT_USER" and so on.
const char* HiveName(Hive hive);

struct Value {
  std::string name;  // UTF-8; empty for the default value
  std::uint32_t type = 0;
  std::string data;  // the bytes; texts (REG_SZ, REG_EXPAND_SZ, REG_MULTI_SZ) in UTF-8
  // When the data cannot be delivered (broken UTF-16): why, naming the file and the line. Only
  // reading this value fails; the rest of the file is usable.
  std::string problem;
};

// One logical line: a blank line, a comment, or a value with its continuation lines.
struct Entry {
  std::size_t line = 0;           // number of its first line in the file; 0 when added
  std::vector<std::string> text;  // the lines as read (UTF-8, no line ends); empty: written from `value`
  std::optional<Value> value;     // absent for blank lines and comments
  std::string raw;                // the lines' bytes as read, line ends included; empty: written anew
};

// Whether the entry was read from a line that holds its text in quotes, as a person writes it.
bool IsQuotedText(const Entry& entry);

struct Section {
  std::size_t line = 0;
  std::string text;  // the "[...]" line as read; empty: written from hive and path
  std::string raw;   // its bytes as read, line end included
  Hive hive = Hive::CurrentUser;
  std::vector<std::string> path;  // the key names below the root key, UTF-8
  std::vector<Entry> entries;
};

struct Document {
  Format format;
  std::string header;           // the header line as read; empty: written from the format
  std::string rawHeader;        // its bytes as read (without a byte order mark), line end included
  std::vector<Entry> preamble;  // blank lines and comments before the first section
  std::vector<Section> sections;
  bool endsWithLineEnd = true;
};

// An empty document in the given format.
Document NewDocument(const Format& format);

// Reads a whole file. A file of no bytes at all (or a bare byte order mark) is an empty
// document in NewFileFormat(). Anything malformed raises an Error whose message names the file,
// the line and what is wrong.
Document Parse(std::string_view bytes, std::string_view fileName);

// The file's bytes, in the document's format. Lines kept from the file come out byte for byte as
// they were read; added or changed values are written in regedit's way, a REG_SZ with exactly
// one terminating zero byte as a quoted text and anything else as hex. A Windows-1252 file that
// holds nothing beyond ASCII becomes UTF-8 when a new line needs it; any other Windows-1252
// file refuses such a line with an Error naming `fileName`.
std::string Serialize(const Document& document, std::string_view fileName = "settings file");

}  // namespace linkstow::regfile
