// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The languages the user reads, most wanted first, as the system says: on Linux LANGUAGE (a
// list separated by colons) before the locale of LC_ALL, LC_MESSAGES or LANG (a locale of "C"
// or "POSIX" is English). Unlike gettext, LANGUAGE counts also where the locale is "C", as in a
// bare container or a script, so `LANGUAGE=de linkstow-cli …` speaks German anywhere. On Windows
// LANGUAGE when it is set, else the user's own language of the user interface.
//
// Each language comes as its tag with the region ("de_DE") and then without it ("de"), lower
// case aside as the system wrote it; no encoding or modifier ("de_DE.UTF-8@euro" gives "de_DE",
// "de").

#include <string>
#include <vector>

#include "platform/qm_catalog.h"

namespace linkstow::i18n {

std::vector<std::string> UserLanguages();

// UserLanguages from the given values of LANGUAGE, LC_ALL, LC_MESSAGES and LANG (empty: unset).
std::vector<std::string> LanguagesFromEnvironment(const std::string& language, const std::string& lcAll,
                                                  const std::string& lcMessages, const std::string& lang);

// The program's own catalogue (a .qm file built into it) for the first of `languages` that has
// one; nullopt for English, or a language the program has not been translated into.
struct Catalog {
  std::string language;    // "de"
  std::string_view bytes;  // linkstow_de.qm
};
std::optional<Catalog> CatalogFor(const std::vector<std::string>& languages);

// The languages the program carries a catalogue for, as "de", "fr", …
std::vector<std::string> TranslatedLanguages();

}  // namespace linkstow::i18n
