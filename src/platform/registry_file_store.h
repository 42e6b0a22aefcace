// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A registry kept in one file in regedit's export format (reg_file.h), for where there is no
// Windows registry, or where the user names a file to use instead.
//
// The file is read afresh whenever a key is opened while no other key is open, so changes made
// by hand between two uses are seen, and it is rewritten in one step (a new file, then a
// rename) at every change, keeping every line that was not changed. A missing file is an empty
// registry; it is created by the first change. A key exists when a section names it or a key
// below it, as regedit's import creates the parents of every key it names.
//
// Names and texts are exchanged as UTF-8, so a value holds any text a Linux path can; only the
// real Windows registry is bound to Windows-1252. A REG_SZ set over a value written by hand as a
// quoted text stays a quoted text when it reads back as the same text (the file then holds its
// terminating zero byte); new values are written in regedit's way.
//
// Failures of the file itself raise an Error naming the file: a malformed file (with the line
// and what is wrong), a path that is a folder, a file in a folder that does not exist (unless
// the store may create it), a file that cannot be read or written, a change the file cannot
// hold so that it reads back the same. Reading a value whose text is broken (bad UTF-16) raises
// an Error naming its line.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/reg_file.h"
#include "platform/registry_store.h"

namespace linkstow {

class RegistryFileStore final : public Registry {
 public:
  // createFolders: make the file's missing folders when it is first written (for the default
  // place, whose folder need not exist yet); otherwise a missing folder is an error.
  explicit RegistryFileStore(std::string path, bool createFolders = false);

  [[nodiscard]] const std::string& Path() const { return path_; }

  [[nodiscard]] RegistryText TextEncoding() const override { return RegistryText::Utf8; }

  long OpenKey(RootKey root, std::string_view subKey, std::uint32_t access, RegistryKey& key) override;
  long QueryValue(RegistryKey key, std::string_view valueName, std::uint32_t& type, unsigned char* buffer,
                  std::uint32_t& size) override;
  long CreateKey(RootKey root, std::string_view subKey, RegistryKey& key) override;
  long SetValue(RegistryKey key, std::string_view valueName, std::uint32_t type, const unsigned char* data,
                std::uint32_t size) override;
  long CloseKey(RegistryKey key) override;

 private:
  struct OpenedKey {
    regfile::Hive hive;
    std::vector<std::string> path;  // UTF-8
    std::uint32_t access;
  };

  regfile::Document& Document();
  void Save(const regfile::Document& document);
  [[nodiscard]] bool KeyExists(regfile::Hive hive, const std::vector<std::string>& path);
  RegistryKey Remember(regfile::Hive hive, std::vector<std::string> path, std::uint32_t access);

  std::string path_;
  bool createFolders_;
  std::optional<regfile::Document> document_;
  std::map<RegistryKey, OpenedKey> open_;
  RegistryKey nextKey_ = 1;
};

}  // namespace linkstow
