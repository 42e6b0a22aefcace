// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/translation.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "platform/qm_catalog.h"
#include "platform/user_languages.h"

namespace linkstow::i18n {
namespace {

using ::testing::ElementsAre;

// A value's own "%2" must survive: "/a %2 b" fills %1 and is not scanned again, so "gone" lands
// only in the template's %2. A placeholder with no value, such as %3 beside a single argument,
// stays as written, and so does a bare "%".
TEST(Translation, ArgFillsEachPlaceholderOnceInOnePass) {
  EXPECT_EQ(Arg("Cannot open \"%1\": %2", {"/a %2 b", "gone"}), "Cannot open \"/a %2 b\": gone");
  EXPECT_EQ(Arg("%2 before %1", {"one", "two"}), "two before one");
  EXPECT_EQ(Arg("%1 and %3 and 100%", {"x"}), "x and %3 and 100%");
}

// Without a catalogue the English text stands, its singular for one.
TEST(Translation, EnglishCountsTakeTheirSingularForOne) {
  // The translator is shared by the whole process, so the previous one is kept and put back at the
  // end; otherwise later tests would run without it.
  const Translator* before = SetTranslator(nullptr);
  EXPECT_EQ(Tr("Import", "%n links were imported.", "%n link was imported.", 1), "1 link was imported.");
  EXPECT_EQ(Tr("Import", "%n links were imported.", "%n link was imported.", 0), "0 links were imported.");
  EXPECT_EQ(Tr("Import", "%n links were imported.", "%n link was imported.", 12), "12 links were imported.");
  // Without a count, Tr leaves %1 and %2 in place for Arg to fill afterwards.
  EXPECT_EQ(Tr("Files", "Cannot open \"%1\": %2"), "Cannot open \"%1\": %2");
  SetTranslator(before);
}

// The rules lrelease writes: German and English (n == 1), French (n <= 1), and one with three
// forms (n == 1; n from 2 to 4; the rest), as Czech has.
TEST(QmCatalog, ThePluralRulesChooseTheFormOfANumber) {
  const std::string german{'\x01', '\x01'};
  const std::string french{'\x03', '\x01'};
  const std::string czech{'\x01', '\x01', '\xFF', '\x04', '\x02', '\x04'};
  const struct {
    const std::string& rules;
    int n;
    // Zero-based index of the expected form: in the Czech rows 0 is neither 1 nor within 2 to 4,
    // so it gets form 2, as 5 does.
    int form;
  } cases[] = {{german, 1, 0}, {german, 0, 1}, {german, 2, 1}, {french, 0, 0}, {french, 1, 0},
               {french, 2, 1}, {czech, 1, 0},  {czech, 3, 1},  {czech, 5, 2},  {czech, 0, 2}};
  for (const auto& c : cases) EXPECT_EQ(QmCatalog::PluralForm(c.n, c.rules), c.form) << c.n;
  EXPECT_EQ(QmCatalog::PluralForm(7, ""), 0);  // Japanese: one form
}

TEST(QmCatalog, TheBuiltInCataloguesAnswerInTheirLanguage) {
  EXPECT_THAT(TranslatedLanguages(), ElementsAre("de", "fr", "ja"));
  // A text with a disambiguation, which the catalogue may keep without it, and a count in each
  // of the language's forms.
  const struct {
    const char* language;
    const char* open;
    const char* commands;
    const char* oneMore;
    const char* twoMore;
  } cases[] = {
      {"de", "\u201E%1\u201C kann nicht ge\u00F6ffnet werden: %2", "Befehle", "... und 1 weiterer.",
       "... und 2 weitere."},
      {"fr", "Impossible d\u2019ouvrir \u00AB\u202F%1\u202F\u00BB\u00A0: %2", "Commandes\u00A0",
       "... et 1 autre.", "... et 2 autres."},
      {"ja", "\u300C%1\u300D\u3092\u958B\u3051\u307E\u305B\u3093\uFF1A%2", "\u30B3\u30DE\u30F3\u30C9",
       "\u2026\u307B\u304B 1 \u4EF6\u3002", "\u2026\u307B\u304B 2 \u4EF6\u3002"}};
  for (const auto& c : cases) {
    const std::optional<Catalog> catalog = CatalogFor({c.language});
    ASSERT_TRUE(catalog) << c.language;
    const std::optional<QmCatalog> parsed = QmCatalog::Parse(catalog->bytes);
    ASSERT_TRUE(parsed) << c.language;
    // The -1 stands for a text without a count. Find answers nullopt for an unknown text, whereas
    // Tr below falls back to the English source.
    EXPECT_EQ(parsed->Find("Files", "Cannot open \"%1\": %2", "", -1), c.open);
    EXPECT_EQ(parsed->Find("Files", "No such text", "", -1), std::nullopt);

    const CatalogTranslator translator({*parsed});
    // The translator lives only for this round of the loop, so it must be taken out again before
    // the round ends. The ASSERTs, which leave the test at once, all come before it is set.
    const Translator* before = SetTranslator(&translator);
    EXPECT_EQ(Tr("Files", "Cannot open \"%1\": %2"), c.open);
    EXPECT_EQ(Tr("Nowhere", "Left in English"), "Left in English");
    EXPECT_EQ(Tr("Console", "Subcommands", "the heading of the help's commands"), c.commands);
    // No English singular is given here, so the form comes from the catalogue's own rules: German
    // changes "weiterer" to "weitere", Japanese changes only the number.
    EXPECT_EQ(Tr("Import and export", "... and %n more.", nullptr, 1), c.oneMore);
    EXPECT_EQ(Tr("Import and export", "... and %n more.", nullptr, 2), c.twoMore);
    SetTranslator(before);
  }
  EXPECT_EQ(QmCatalog::Parse("not a catalogue"), std::nullopt);
  // The loop has already asserted that the German catalogue exists, so it can be used unchecked
  // here.
  const std::optional<Catalog> german = CatalogFor({"de"});
  EXPECT_EQ(QmCatalog::Parse(german->bytes.substr(0, german->bytes.size() - 3)), std::nullopt);  // cut short
}

// LC_ALL outranks LC_MESSAGES, which outranks LANG. The winner loses its encoding and modifier and
// is followed by its bare language: "fr_CA.UTF-8@euro" gives fr_CA, fr. LANGUAGE's entries go in
// front of these.
TEST(UserLanguages, FollowLanguageThenTheLocale) {
  const struct {
    std::string language, lcAll, lcMessages, lang;
    std::vector<std::string> expected;
  } cases[] = {
      {"", "", "", "de_DE.UTF-8", {"de_DE", "de"}},
      {"", "", "fr_CA.UTF-8@euro", "de_DE.UTF-8", {"fr_CA", "fr"}},
      {"", "ja_JP.UTF-8", "fr_FR", "de_DE", {"ja_JP", "ja"}},
      {"fr:de", "", "", "ja_JP.UTF-8", {"fr", "de", "ja_JP", "ja"}},
      {"de", "", "", "", {"de"}},               // a bare container: no locale at all
      {"de", "C.UTF-8", "", "", {"de", "en"}},  // a script's C locale
      {"", "", "", "POSIX", {"en"}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(LanguagesFromEnvironment(c.language, c.lcAll, c.lcMessages, c.lang), c.expected)
        << c.language << "|" << c.lcAll << "|" << c.lcMessages << "|" << c.lang;
  }
  // No catalogue is named de_AT, so the search moves on to the next entry, de.
  EXPECT_EQ(CatalogFor({"de_AT", "de"})->language, "de");
  EXPECT_EQ(CatalogFor({"en_GB", "en", "de"}), std::nullopt);  // English first: no German
  EXPECT_EQ(CatalogFor({"pt_BR", "pt"}), std::nullopt);
}

}  // namespace
}  // namespace linkstow::i18n
