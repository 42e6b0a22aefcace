// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/user_languages.h"

#include <algorithm>
#include <cstdlib>

#include "platform/embedded_catalogs.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace linkstow::i18n {
namespace {

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

void AddLocale(std::vector<std::string>& languages, std::string locale) {
  locale = locale.substr(0, locale.find_first_of(".@"));
  std::replace(locale.begin(), locale.end(), '-', '_');
  if (locale.empty()) return;
  const auto add = [&languages](const std::string& tag) {
    if (std::find(languages.begin(), languages.end(), tag) == languages.end()) languages.push_back(tag);
  };
  add(locale);
  if (const std::size_t region = locale.find('_'); region != std::string::npos) add(locale.substr(0, region));
}

#ifdef _WIN32
std::string WindowsUiLanguage() {
  wchar_t name[LOCALE_NAME_MAX_LENGTH] = {};
  if (LCIDToLocaleName(MAKELCID(GetUserDefaultUILanguage(), SORT_DEFAULT), name, LOCALE_NAME_MAX_LENGTH, 0) ==
      0)
    return {};
  std::string ascii;
  for (const wchar_t* c = name; *c != 0; ++c) ascii += static_cast<char>(*c < 0x80 ? *c : '_');
  return ascii;
}
#endif

}  // namespace

std::vector<std::string> LanguagesFromEnvironment(const std::string& language, const std::string& lcAll,
                                                  const std::string& lcMessages, const std::string& lang) {
  std::vector<std::string> languages;
  std::size_t start = 0;
  while (start < language.size()) {
    const std::size_t end = std::min(language.find(':', start), language.size());
    AddLocale(languages, language.substr(start, end - start));
    start = end + 1;
  }
  const std::string locale = !lcAll.empty() ? lcAll : (!lcMessages.empty() ? lcMessages : lang);
  if (locale == "C" || locale == "POSIX" || locale.rfind("C.", 0) == 0) {
    languages.emplace_back("en");  // English, after whatever LANGUAGE asked for
    return languages;
  }
  AddLocale(languages, locale);
  return languages;
}

std::vector<std::string> UserLanguages() {
#ifdef _WIN32
  const std::string language = Environment("LANGUAGE");
  if (!language.empty()) return LanguagesFromEnvironment(language, "", "", "");
  return LanguagesFromEnvironment("", "", "", WindowsUiLanguage());
#else
  return LanguagesFromEnvironment(Environment("LANGUAGE"), Environment("LC_ALL"), Environment("LC_MESSAGES"),
                                  Environment("LANG"));
#endif
}

std::optional<Catalog> CatalogFor(const std::vector<std::string>& languages) {
  for (const std::string& wanted : languages) {
    // English is the program's own language: a later language in the list does not stand in.
    if (wanted == "en" || wanted.rfind("en_", 0) == 0) return std::nullopt;
    for (const EmbeddedCatalog& embedded : EmbeddedCatalogs()) {
      if (embedded.language == wanted) return Catalog{std::string(embedded.language), embedded.bytes};
    }
  }
  return std::nullopt;
}

std::vector<std::string> TranslatedLanguages() {
  std::vector<std::string> languages;
  for (const EmbeddedCatalog& embedded : EmbeddedCatalogs()) languages.emplace_back(embedded.language);
  return languages;
}

}  // namespace linkstow::i18n
