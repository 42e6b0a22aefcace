// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// HotSync user files made byte by byte, and the files every reader of the user list must read
// alike: the HotSync folder lists their users, and the "User:" list shows them.

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace linkstow::test_support {

// users.dat, byte by byte, little-endian.
class UsersDat {
 public:
  // The wider writers end up here, and each writer returns the same object so that calls chain in
  // file order.
  UsersDat& U8(std::uint8_t value) {
    bytes_ += static_cast<char>(value);
    return *this;
  }
  // Low byte first: 0x0102 is stored as 02 01.
  UsersDat& U16(std::uint16_t value) {
    return U8(static_cast<std::uint8_t>(value & 0xFF)).U8(static_cast<std::uint8_t>(value >> 8));
  }
  // Low half first, so 0x12345678 becomes 78 56 34 12.
  UsersDat& U32(std::uint32_t value) {
    return U16(static_cast<std::uint16_t>(value & 0xFFFF)).U16(static_cast<std::uint16_t>(value >> 16));
  }
  // Adds no length and no terminator; a caller that needs a length writes it first, and may write
  // a wrong one to make a damaged file.
  UsersDat& Raw(std::string_view bytes) {
    bytes_ += bytes;
    return *this;
  }
  // The word, M = 0xFFFF, the schema word, the class name's length and the name.
  UsersDat& ClassHeader(std::string_view className) {
    // "CUser" gives 01 00 FF FF 01 00 05 00 and then five letters, so the first record starts at
    // offset 13.
    return U16(1).U16(0xFFFF).U16(1).U16(static_cast<std::uint16_t>(className.size())).Raw(className);
  }
  UsersDat& NoClassHeader() { return U16(1).U16(0x0002); }
  // A user record: the 32-bit field, the first text, the user's name (Windows-1252 bytes).
  UsersDat& Record(std::string_view name, std::string_view first = "C:\\Palm") {
    // Both lengths take one byte, so each text must stay within 255 bytes for its length to be
    // true. "Jane" with the default first text takes 4 + 1 + 7 + 1 + 4 = 17 bytes.
    return U32(0x12345678)
        .U8(static_cast<std::uint8_t>(first.size()))
        .Raw(first)
        .U8(static_cast<std::uint8_t>(name.size()))
        .Raw(name);
  }
  UsersDat& Marker() { return U8(0x01).U8(0x80); }
  // The reference lives only as long as the builder; the cases below copy it within the expression
  // that creates the temporary.
  [[nodiscard]] const std::string& Bytes() const { return bytes_; }

 private:
  std::string bytes_;
};

// A user file and the users it holds, in file order.
struct UsersFileCase {
  const char* name;
  std::string bytes;
  // Names are expected in UTF-8, unlike the file's bytes. An empty name counts as an entry, so
  // {""} differs from an empty list.
  std::vector<std::string> users;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// UsersFileCase.
inline void PrintTo(const UsersFileCase& row, std::ostream* os) { *os << row.name; }

inline std::vector<UsersFileCase> UsersFiles() {
  // The first record is read without a marker, so even an empty file yields one empty name. Later
  // records follow the bytes 01 80 wherever these occur, which is how "Odd" becomes a user. In 01
  // 01 80 the second 01 is not taken as a new start, so "Bob" is not found. A length past the end
  // gives the bytes that remain: 10 announced with two left reads "Ja".
  return {
      UsersFileCase{
          "ClassHeaderAndOneRecord", UsersDat().ClassHeader("CUserIDEntry").Record("Jane").Bytes(), {"Jane"}},
      UsersFileCase{"NoClassHeaderFirstRecordAtOffsetFour",
                    UsersDat().NoClassHeader().Record("Jane").Bytes(),
                    {"Jane"}},
      UsersFileCase{"ThreeRecordsByMarkers",
                    UsersDat()
                        .ClassHeader("CUser")
                        .Record("Jane")
                        .Marker()
                        .Record("Bob")
                        .Marker()
                        .Record("Carol")
                        .Bytes(),
                    {"Jane", "Bob", "Carol"}},
      UsersFileCase{"MarkerInsideOtherDataReadsASpuriousRecord",
                    UsersDat()
                        .NoClassHeader()
                        .Record("Jane")
                        .Raw("other data\x01\x80")
                        .U32(0)
                        .U8(0)
                        .U8(3)
                        .Raw("Odd")
                        .Bytes(),
                    {"Jane", "Odd"}},
      UsersFileCase{
          "DoubledFirstMarkerByteFindsNothing",
          UsersDat().NoClassHeader().Record("Jane").U8(0x01).Marker().U32(0).U8(0).U8(3).Raw("Bob").Bytes(),
          {"Jane"}},
      UsersFileCase{
          "DuplicatesAndEmptyNamesKept",
          UsersDat().NoClassHeader().Record("Jane").Marker().Record("").Marker().Record("Jane").Bytes(),
          {"Jane", "", "Jane"}},
      UsersFileCase{
          "NamesAreWindows1252", UsersDat().NoClassHeader().Record("J\xF6rg \x80").Bytes(), {"Jörg €"}},
      UsersFileCase{"EmptyFile", "", {""}},
      UsersFileCase{"FirstRecordCutShortGivesWhatIsThere",
                    UsersDat().NoClassHeader().U32(0).U8(0).U8(10).Raw("Ja").Bytes(),
                    {"Ja"}},
      UsersFileCase{"EndInsideTheFirstTextGivesAnEmptyName",
                    UsersDat().NoClassHeader().U32(0).U8(20).Raw("C:\\Pa").Bytes(),
                    {""}},
      UsersFileCase{"ClassNameLongerThanTheFile",
                    UsersDat().U16(1).U16(0xFFFF).U16(1).U16(300).Raw("CUser").Bytes(),
                    {""}},
      UsersFileCase{"MarkerAtTheEndAddsAnEmptyName",
                    UsersDat().NoClassHeader().Record("Jane").Marker().Bytes(),
                    {"Jane", ""}},
      UsersFileCase{"LaterRecordCutShort",
                    UsersDat().NoClassHeader().Record("Jane").Marker().U32(0).U8(0).U8(9).Raw("Bo").Bytes(),
                    {"Jane", "Bo"}},
  };
}

}  // namespace linkstow::test_support
