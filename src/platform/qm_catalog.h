// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The translations of one language as lrelease writes them (a .qm file), read without Qt, for the
// console companion. The layout: a 16-byte magic number, then sections of a tag byte, a 32-bit
// big-endian length and that many bytes. The messages section holds, per message, tagged fields
// (the translation in UTF-16BE, once per plural form; the English text, the context and the
// disambiguation in bytes) up to an end tag; the numerus-rules section says which plural form a
// number takes, as a small program of comparisons.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/translation.h"

namespace linkstow::i18n {

class QmCatalog {
 public:
  // Nullopt when `bytes` are no .qm file or are cut short.
  static std::optional<QmCatalog> Parse(std::string_view bytes);

  // The translation of `source` in `context` (UTF-8), its plural form chosen by `n` (-1: none);
  // nullopt when the catalogue has none.
  [[nodiscard]] std::optional<std::string> Find(std::string_view context, std::string_view source,
                                                std::string_view disambiguation, int n) const;
  [[nodiscard]] std::size_t Size() const { return messages_.size(); }

  // The plural form `n` takes under `rules` (the numerus-rules section's bytes), from 0.
  static int PluralForm(int n, std::string_view rules);

 private:
  using Key = std::tuple<std::string, std::string, std::string>;  // context, source, disambiguation
  std::map<Key, std::vector<std::string>> messages_;
  std::string rules_;
};

// The console's translator: the catalogues of the user's language, the first that knows a text
// answering; every other text in English.
class CatalogTranslator : public Translator {
 public:
  explicit CatalogTranslator(std::vector<QmCatalog> catalogs) : catalogs_(std::move(catalogs)) {}
  [[nodiscard]] std::string Translate(const char* context, const char* source, const char* disambiguation,
                                      int n) const override;

 private:
  std::vector<QmCatalog> catalogs_;
  EnglishTexts english_;
};

}  // namespace linkstow::i18n
