// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/unwritten_changes.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string_view>

#include "app/commands.h"
#include "handheld/handheld_tree.h"
#include "platform/translation.h"

namespace linkstow {
namespace {

// Two unrelated 64-bit hashes of one stream of the tree's texts (one over the stream eight bytes
// at a time, and the standard library's string hash of each field folded in), each field with
// its kind and length in front so that no text can pass for the end of another. The window keeps
// these sixteen bytes, not a copy of every text: a database of long addresses is then not held
// twice over, and an edit that leaves both hashes as they were has no real chance.
class ContentsDigest {
 public:
  void Add(char kind, std::string_view field) {
    Word(static_cast<std::uint64_t>(static_cast<unsigned char>(kind)) << 56 | field.size());
    std::size_t at = 0;
    for (; at + sizeof(std::uint64_t) <= field.size(); at += sizeof(std::uint64_t)) {
      std::uint64_t word = 0;
      std::memcpy(&word, field.data() + at, sizeof word);
      Word(word);
    }
    std::uint64_t rest = 0;
    if (at < field.size())
      std::memcpy(&rest, field.data() + at, field.size() - at);  // an empty text may have no bytes at all
    Word(rest);
    folded_ = (folded_ ^ std::hash<std::string_view>{}(field)) * kPrime + static_cast<unsigned char>(kind);
  }

  [[nodiscard]] std::string Value() const {
    std::string value(2 * sizeof(std::uint64_t), '\0');
    std::memcpy(value.data(), &stream_, sizeof stream_);
    std::memcpy(value.data() + sizeof stream_, &folded_, sizeof folded_);
    return value;
  }

 private:
  static constexpr std::uint64_t kPrime = 0x9E3779B97F4A7C15ULL;

  void Word(std::uint64_t word) { stream_ = (std::rotl(stream_, 23) ^ word) * 0xff51afd7ed558ccdULL; }

  std::uint64_t stream_ = 0xcbf29ce484222325ULL;
  std::uint64_t folded_ = 0;
};

}  // namespace

std::string HandheldContents(const Tree& handheld) {
  if (!HoldsHandheldFolders(handheld)) return {};
  ContentsDigest digest;
  for (int n = 1; n <= kHandheldFolderCount; ++n) {
    const Node& folder = HandheldFolder(handheld, n);
    digest.Add('F', folder.Text());
    for (const Node* link : folder.ChildNodes()) {
      const Link& fields = link->Fields();
      digest.Add('T', link->Text());
      digest.Add('A', fields.address);
      digest.Add('E', fields.extraText ? std::string_view(*fields.extraText) : std::string_view());
    }
  }
  return digest.Value();
}

void MarkHandheldWritten(MainWindowState& state) {
  state.handheldAsWritten = HandheldContents(state.session.handheld);
}

bool HasUnwrittenHandheldChanges(const MainWindowState& state) {
  return state.updateEnabled && HandheldContents(state.session.handheld) != state.handheldAsWritten;
}

BeforeDiscarding AskBeforeDiscardingHandheldEdits(MainWindowState& state, Seams& seams) {
  if (!HasUnwrittenHandheldChanges(state)) return BeforeDiscarding::Go;
  switch (seams.messages.Show(i18n::Tr("Update Bookmarks", kWriteChangesFirstQuestion),
                              MessageButtons::WriteDiscardCancel, MessageIcon::Exclamation)) {
    case Answer::Yes:
      return WriteHandheldBookmarks(state, seams) == 1 ? BeforeDiscarding::Go : BeforeDiscarding::Stay;
    case Answer::No:
      return BeforeDiscarding::Go;
    default:
      return BeforeDiscarding::Stay;
  }
}

}  // namespace linkstow
