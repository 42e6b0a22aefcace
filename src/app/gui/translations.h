// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The window program in the user's language (platform/user_languages.h): its own texts, Qt's own
// (the buttons of its dialogs), and the core's texts, which reach Qt's translations through
// the core's seam (platform/translation.h).

#include <QTranslator>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/embedded_catalogs.h"
#include "platform/translation.h"

namespace linkstow::gui {

// The core's texts through QCoreApplication::translate; a text without a translation in English,
// its singular for a count of one.
class QtTranslator : public i18n::Translator {
 public:
  [[nodiscard]] std::string Translate(const char* context, const char* source, const char* disambiguation,
                                      int n) const override;
};

// What InstallTranslations installed, for as long as it lives: it takes its translators away
// again when it goes.
struct InstalledTranslations {
  InstalledTranslations() = default;
  InstalledTranslations(const InstalledTranslations&) = delete;
  InstalledTranslations& operator=(const InstalledTranslations&) = delete;
  ~InstalledTranslations();

  std::string language;                                   // "de"; empty for English
  std::vector<std::unique_ptr<QTranslator>> translators;  // each removes itself when it goes
  QtTranslator core;
};

// Installs the translations of the first of `languages` the program has been translated into.
// Call once the application object exists.
void InstallTranslations(InstalledTranslations& installed, const std::vector<std::string>& languages);

// Qt's own translations built into the window program: on Windows, where the build found them;
// elsewhere none, and the system's are read.
std::span<const i18n::EmbeddedCatalog> EmbeddedQtCatalogs();

}  // namespace linkstow::gui
