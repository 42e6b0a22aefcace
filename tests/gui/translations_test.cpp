// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/gui/translations.h"

#include <gtest/gtest.h>

#include <QDialogButtonBox>
#include <QPushButton>

#include "app/gui/settings_window.h"
#include "platform/translation.h"

namespace linkstow::gui {
namespace {

TEST(Translations, GermanReachesTheWindowsTheCoreAndQtsOwnButtons) {
  {
    InstalledTranslations installed;
    InstallTranslations(installed, {"de_DE", "de"});
    EXPECT_EQ(installed.language, "de");
    EXPECT_EQ(SettingsWindow::tr("Browse..."), QStringLiteral("Durchsuchen..."));
    EXPECT_EQ(i18n::Tr("Settings", "Settings"), "Einstellungen");
    EXPECT_EQ(i18n::Tr("Files", "Cannot open \"%1\": %2"),
              "\u201E%1\u201C kann nicht ge\u00F6ffnet werden: %2");
    // A text without a translation stays English, its singular for one.
    EXPECT_EQ(i18n::Tr("Nowhere", "%n links", "%n link", 1), "1 link");
    const QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    EXPECT_TRUE(buttons.button(QDialogButtonBox::Cancel)->text().contains(QStringLiteral("Abbrechen")))
        << buttons.button(QDialogButtonBox::Cancel)->text().toStdString();
  }
  // Gone, it leaves English behind.
  EXPECT_EQ(SettingsWindow::tr("Browse..."), QStringLiteral("Browse..."));
  EXPECT_EQ(i18n::Tr("Settings", "Settings"), "Settings");
}

TEST(Translations, EnglishOrALanguageWithoutTranslationsInstallsNone) {
  for (const std::vector<std::string>& languages :
       {std::vector<std::string>{"en_US", "en", "de"}, std::vector<std::string>{"pt_BR", "pt"}}) {
    InstalledTranslations installed;
    InstallTranslations(installed, languages);
    EXPECT_EQ(installed.language, "");
    EXPECT_TRUE(installed.translators.empty());
    EXPECT_EQ(i18n::Tr("Settings", "Settings"), "Settings");
  }
}

}  // namespace
}  // namespace linkstow::gui
