// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/gui/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QString>

#include "platform/user_languages.h"

namespace linkstow::gui {
namespace {

// Loads the catalogue that suits the user's languages, installs it in the application together
// with Qt's own for the same language, and points the core's seam at a translator that asks the
// application. InstalledTranslations owns the installed translators, so it has to live as long as
// their texts are wanted.
bool LoadInto(QTranslator& translator, std::string_view bytes) {
  // QTranslator reads these bytes in place without copying them, so they must outlive it.
  return !bytes.empty() &&
         translator.load(reinterpret_cast<const uchar*>(bytes.data()), static_cast<int>(bytes.size()));
}

// Qt's own catalogue of `language`: the one built in, else the one of the Qt installed.
std::unique_ptr<QTranslator> QtOwn(const std::string& language) {
  auto translator = std::make_unique<QTranslator>();
  for (const i18n::EmbeddedCatalog& embedded : EmbeddedQtCatalogs()) {
    if (embedded.language == language && LoadInto(*translator, embedded.bytes)) return translator;
  }
  if (translator->load(QStringLiteral("qtbase_") + QString::fromStdString(language),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    return translator;
  return nullptr;
}

}  // namespace

std::string QtTranslator::Translate(const char* context, const char* source, const char* disambiguation,
                                    int n) const {
  const QString translated = QCoreApplication::translate(context, source, disambiguation, n);
  // An untranslated "%n links" with n = 1 comes back as "1 links", equals the filled source and
  // goes to the English texts. A negative n means no count, so the bare source is compared.
  const std::string text = translated.toStdString();
  // Untranslated, Qt gives the English text with %n filled, also for one: the English singular
  // is the seam's to give.
  if (n >= 0 ? text == i18n::WithCount(source, n) : text == source)
    return i18n::EnglishTexts().Translate(context, source, disambiguation, n);
  return text;
}

InstalledTranslations::~InstalledTranslations() {
  if (i18n::SetTranslator(nullptr) != &core) i18n::SetTranslator(nullptr);
}

void InstallTranslations(InstalledTranslations& installed, const std::vector<std::string>& languages) {
  const std::optional<i18n::Catalog> catalog = i18n::CatalogFor(languages);
  if (catalog) {
    auto own = std::make_unique<QTranslator>();
    if (LoadInto(*own, catalog->bytes)) {
      // Set only after a successful load, so a catalogue that fails to load leaves it empty, as
      // for English.
      installed.language = catalog->language;
      QCoreApplication::installTranslator(own.get());
      installed.translators.push_back(std::move(own));
      // Qt searches the translator installed last first: its own catalogue is asked before the
      // program's.
      if (auto qt = QtOwn(catalog->language)) {
        QCoreApplication::installTranslator(qt.get());
        installed.translators.push_back(std::move(qt));
      }
    }
  }
  i18n::SetTranslator(&installed.core);
}

}  // namespace linkstow::gui
