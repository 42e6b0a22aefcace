// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/registry_file_store.h"

#include <algorithm>
#include <cstring>
#include <tuple>

#include "platform/error.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/text.h"
#include "platform/translation.h"

namespace linkstow {
namespace {

regfile::Hive HiveOf(RootKey root) {
  return root == RootKey::CurrentUser ? regfile::Hive::CurrentUser : regfile::Hive::LocalMachine;
}

// The key names of a UTF-8 path; nullopt for a path with an empty name in it.
std::optional<std::vector<std::string>> KeyNames(std::string_view subKey) {
  std::vector<std::string> names;
  const std::string utf8 = text::FromUtf8OrWindows1252(subKey);
  if (utf8.empty()) return names;
  std::size_t start = 0;
  while (true) {
    const auto end = utf8.find('\\', start);
    std::string name = utf8.substr(start, end == std::string::npos ? end : end - start);
    if (name.empty()) return std::nullopt;
    names.push_back(std::move(name));
    if (end == std::string::npos) return names;
    start = end + 1;
  }
}

// Names the file can hold on one line, and the platform would not cut short.
bool FitsOnALine(std::string_view name) {
  return name.find_first_of(std::string_view("\r\n\0", 3)) == name.npos && text::IsUtf8(name);
}

// A text without its terminating zero byte that a quoted text can hold: nothing below a blank,
// which would break the line or end the text early.
bool FitsInQuotes(std::string_view bytes) {
  return std::none_of(bytes.begin(), bytes.end(),
                      [](char c) { return static_cast<unsigned char>(c) < 0x20; });
}

// Every value as the file holds it, in the file's order.
std::vector<std::tuple<regfile::Hive, std::vector<std::string>, std::string, std::uint32_t, std::string>>
ValuesOf(const regfile::Document& document) {
  std::vector<std::tuple<regfile::Hive, std::vector<std::string>, std::string, std::uint32_t, std::string>>
      values;
  for (const auto& section : document.sections) {
    for (const auto& entry : section.entries) {
      if (entry.value) {
        values.emplace_back(section.hive, section.path, entry.value->name, entry.value->type,
                            entry.value->data);
      }
    }
  }
  return values;
}

// The file's bytes for a changed document; refused when they would not read back as the
// document says, so a change never leaves a file the program reads otherwise, or cannot read.
std::string BytesThatReadBack(const regfile::Document& document, const std::string& path) {
  std::string bytes = regfile::Serialize(document, path);
  bool same = false;
  try {
    same = ValuesOf(regfile::Parse(bytes, path)) == ValuesOf(document);
  } catch (const Error&) {
  }
  if (!same) {
    throw Error(
        Failure{.kind = FailureKind::Registry,
                .file = path,
                .reason = {},
                .message = {i18n::Tr("Settings file",
                                     "The settings file \"%1\" cannot hold the change so that it reads back "
                                     "the same; it was left as it was."),
                            {path}}});
  }
  return bytes;
}

bool SameNames(const std::vector<std::string>& a, const std::vector<std::string>& b, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    if (!text::EqualsIgnoreCase(a[i], b[i])) return false;
  }
  return true;
}

bool NamesKey(const regfile::Section& section, regfile::Hive hive, const std::vector<std::string>& path) {
  return section.hive == hive && section.path.size() == path.size() &&
         SameNames(section.path, path, path.size());
}

// The value the registry would hold after importing the file: the last one of that name in any
// section of the key.
regfile::Entry* FindValue(regfile::Document& document, regfile::Hive hive,
                          const std::vector<std::string>& path, std::string_view name) {
  regfile::Entry* found = nullptr;
  for (auto& section : document.sections) {
    if (!NamesKey(section, hive, path)) continue;
    for (auto& entry : section.entries) {
      if (entry.value && text::EqualsIgnoreCase(entry.value->name, name)) found = &entry;
    }
  }
  return found;
}

bool IsBlank(const regfile::Entry& entry) {
  return !entry.value &&
         (entry.text.empty() || entry.text.front().find_first_not_of(" \t") == std::string::npos);
}

// A new section at the end, apart from what stands before it by a blank line, as regedit
// writes them.
regfile::Section& AppendSection(regfile::Document& document, regfile::Hive hive,
                                std::vector<std::string> path) {
  const std::vector<regfile::Entry>& last =
      document.sections.empty() ? document.preamble : document.sections.back().entries;
  const bool apart = !last.empty() && IsBlank(last.back());
  if (!apart) {
    auto& entries = document.sections.empty() ? document.preamble : document.sections.back().entries;
    entries.push_back(regfile::Entry{0, {""}, std::nullopt, {}});
  }
  regfile::Section section;
  section.hive = hive;
  section.path = std::move(path);
  section.entries.push_back(regfile::Entry{0, {""}, std::nullopt, {}});
  document.sections.push_back(std::move(section));
  document.endsWithLineEnd = true;
  return document.sections.back();
}

void CreateMissingFolders(const std::string& folder) {
  if (folder.empty() || files::IsFolder(folder)) return;
  const auto separator = folder.rfind(kPathSeparator);
  if (separator != std::string::npos && separator > 0) CreateMissingFolders(folder.substr(0, separator));
  files::CreateFolder(folder);
}

}  // namespace

RegistryFileStore::RegistryFileStore(std::string path, bool createFolders)
    : path_(std::move(path)), createFolders_(createFolders) {}

regfile::Document& RegistryFileStore::Document() {
  if (!document_) {
    // A path that cannot be the settings file must not pass for an empty registry: start-up
    // would go on with no settings and make a new Favorites folder.
    if (files::IsFolder(path_)) {
      throw Error(
          Failure{.kind = FailureKind::Registry,
                  .file = path_,
                  .reason = {},
                  .message = {i18n::Tr("Settings file", "The settings file \"%1\" is a folder; name a file."),
                              {path_}}});
    }
    const auto separator = path_.rfind(kPathSeparator);
    const std::string folder = separator == std::string::npos ? std::string() : path_.substr(0, separator);
    if (!createFolders_ && !folder.empty() && !files::IsFolder(folder)) {
      throw Error(Failure{
          .kind = FailureKind::Registry,
          .file = path_,
          .reason = {},
          .message = {i18n::Tr("Settings file",
                               "The settings file \"%1\" lies in the folder \"%2\", which does not exist."),
                      {path_, folder}}});
    }
    if (files::PathExists(path_, "")) {
      document_ = regfile::Parse(files::ReadFile(path_), path_);
    } else {
      document_ = regfile::NewDocument(regfile::NewFileFormat());
    }
  }
  return *document_;
}

void RegistryFileStore::Save(const regfile::Document& document) {
  const std::string bytes = BytesThatReadBack(document, path_);
  if (createFolders_) {
    const auto separator = path_.rfind(kPathSeparator);
    if (separator != std::string::npos && separator > 0) CreateMissingFolders(path_.substr(0, separator));
  }
  files::WriteFileAtomically(path_, bytes);
}

bool RegistryFileStore::KeyExists(regfile::Hive hive, const std::vector<std::string>& path) {
  if (path.empty()) return true;
  return std::any_of(Document().sections.begin(), Document().sections.end(), [&](const regfile::Section& s) {
    return s.hive == hive && s.path.size() >= path.size() && SameNames(s.path, path, path.size());
  });
}

RegistryKey RegistryFileStore::Remember(regfile::Hive hive, std::vector<std::string> path,
                                        std::uint32_t access) {
  const RegistryKey key = nextKey_++;
  open_.emplace(key, OpenedKey{hive, std::move(path), access});
  return key;
}

long RegistryFileStore::OpenKey(RootKey root, std::string_view subKey, std::uint32_t access,
                                RegistryKey& key) {
  auto names = KeyNames(subKey);
  if (!names) return kRegistryBadPathname;
  if (open_.empty()) document_.reset();  // read the file afresh
  if (!KeyExists(HiveOf(root), *names)) return kRegistryNotFound;
  key = Remember(HiveOf(root), *std::move(names), access);
  return kRegistrySuccess;
}

long RegistryFileStore::QueryValue(RegistryKey key, std::string_view valueName, std::uint32_t& type,
                                   unsigned char* buffer, std::uint32_t& size) {
  const auto opened = open_.find(key);
  if (opened == open_.end()) return kRegistryInvalidHandle;
  const regfile::Entry* entry =
      FindValue(Document(), opened->second.hive, opened->second.path, text::FromUtf8OrWindows1252(valueName));
  if (entry == nullptr) return kRegistryNotFound;
  const regfile::Value& value = *entry->value;
  if (!value.problem.empty()) throw Error(value.problem, "Registry");
  type = value.type;
  const auto length = static_cast<std::uint32_t>(std::min<std::size_t>(value.data.size(), UINT32_MAX));
  if (buffer == nullptr) {
    size = length;
    return kRegistrySuccess;
  }
  if (length > size) {
    size = length;
    return kRegistryMoreData;
  }
  // The value's bytes as they are, as RegQueryValueExA gives them: no terminator is added.
  if (length > 0)
    std::memcpy(buffer, value.data.data(), length);  // NOLINT(bugprone-not-null-terminated-result)
  size = length;
  return kRegistrySuccess;
}

long RegistryFileStore::CreateKey(RootKey root, std::string_view subKey, RegistryKey& key) {
  auto names = KeyNames(subKey);
  if (!names) return kRegistryBadPathname;
  if (!FitsOnALine(subKey)) return kRegistryInvalidParameter;
  if (open_.empty()) document_.reset();
  if (!KeyExists(HiveOf(root), *names)) {
    regfile::Document changed = Document();
    AppendSection(changed, HiveOf(root), *names);
    Save(changed);
    document_ = std::move(changed);
  }
  key = Remember(HiveOf(root), *std::move(names), kKeyReadWrite);
  return kRegistrySuccess;
}

long RegistryFileStore::SetValue(RegistryKey key, std::string_view valueName, std::uint32_t type,
                                 const unsigned char* data, std::uint32_t size) {
  const auto opened = open_.find(key);
  if (opened == open_.end()) return kRegistryInvalidHandle;
  if ((opened->second.access & kKeySetValue) == 0) return kRegistryAccessDenied;
  if (!FitsOnALine(valueName) || (data == nullptr && size > 0)) return kRegistryInvalidParameter;
  const OpenedKey& where = opened->second;
  const std::string name(valueName);
  std::string bytes = size > 0 ? std::string(reinterpret_cast<const char*>(data), size) : std::string();
  // Texts are UTF-8; other bytes would not survive the file's encoding.
  if ((type == kRegSz || type == kRegExpandSz || type == kRegMultiSz) && !text::IsUtf8(bytes)) {
    return kRegistryInvalidParameter;
  }

  // A text goes into the file as a quoted text, as a person writes it and regedit exports it,
  // wherever that reads back as the same text: a REG_SZ read loses one terminating zero byte,
  // so the zero the quotes stand for changes nothing. Only a text that breaks the line (or
  // holds a zero byte) keeps regedit's hex form, and so does a text the zero would take past what
  // a read takes.
  if (type == kRegSz && FitsInQuotes(bytes) && bytes.size() < kLongestValueRead) bytes += '\0';

  // The change is made on a copy, which takes the place of the document once it is on disk.
  regfile::Document changed = Document();
  if (regfile::Entry* entry = FindValue(changed, where.hive, where.path, name)) {
    // The value keeps the name it was stored under; only its type and bytes change.
    entry->text.clear();
    entry->raw.clear();
    entry->value->type = type;
    entry->value->data = bytes;
    entry->value->problem.clear();
  } else {
    auto section =
        std::find_if(changed.sections.rbegin(), changed.sections.rend(),
                     [&](const regfile::Section& s) { return NamesKey(s, where.hive, where.path); });
    regfile::Section& target =
        section != changed.sections.rend() ? *section : AppendSection(changed, where.hive, where.path);
    auto position = target.entries.end();
    while (position != target.entries.begin() && IsBlank(*std::prev(position))) --position;
    target.entries.insert(position, regfile::Entry{0, {}, regfile::Value{name, type, bytes, {}}, {}});
  }
  Save(changed);
  document_ = std::move(changed);
  return kRegistrySuccess;
}

long RegistryFileStore::CloseKey(RegistryKey key) {
  if (open_.erase(key) == 0) return kRegistryInvalidHandle;
  if (open_.empty()) document_.reset();
  return kRegistrySuccess;
}

}  // namespace linkstow
