// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/gui/translations.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

#include "app/gui/settings_window.h"
#include "null_registry.h"
#include "platform/translation.h"
#include "support/fake_seams.h"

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

// Every caption of the Settings window shows whole in every language: the window grows with its
// texts, and no label, button or list cuts one.
TEST(Translations, TheSettingsWindowFitsItsTextsInEveryLanguage) {
  for (const char* language : {"en", "de", "fr", "ja"}) {
    SCOPED_TRACE(language);
    InstalledTranslations installed;
    InstallTranslations(installed, {language});
    MainWindowState state;
    test_support::NullRegistry registry;
    test_support::FakeSeams fakes;
    SettingsWindow window(state, registry, fakes.seams, DetectionPlaces{});
    window.show();
    QApplication::processEvents();
    // Whole, and inside the window.
    const auto inside = [&window](const QWidget* widget) {
      const QRect where(widget->mapTo(&window, QPoint(0, 0)), widget->size());
      return window.rect().contains(where);
    };
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
      if (!widget->isVisible() || widget->parentWidget() != &window) continue;
      EXPECT_TRUE(inside(widget)) << widget->objectName().toStdString();
    }
    for (const QLabel* label : window.findChildren<QLabel*>()) {
      if (!label->isVisible() || label->wordWrap()) continue;
      EXPECT_GE(label->width(), label->sizeHint().width()) << label->text().toStdString();
    }
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
      if (!button->isVisible()) continue;
      EXPECT_GE(button->width(), button->sizeHint().width()) << button->text().toStdString();
    }
    for (const QComboBox* box : window.findChildren<QComboBox*>()) {
      for (int i = 0; i < box->count(); ++i) {
        const int needed = box->fontMetrics().horizontalAdvance(box->itemText(i));
        EXPECT_GT(box->width(), needed) << box->itemText(i).toStdString();
      }
    }
    for (const QSpinBox* box : window.findChildren<QSpinBox*>()) {
      EXPECT_GE(box->width(), box->sizeHint().width());
    }
  }
}

}  // namespace
}  // namespace linkstow::gui
