// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Every text a user reads goes through Tr, in the core as in the windows: the core links no Qt,
// so the program that shows the texts installs a Translator (the window one over Qt's
// translations, the console one over the same catalogues read by QmCatalog), and the tests may
// install one that marks what passed through.
//
// lupdate finds the texts with the options the build gives it
// (-tr-function-alias translate+=Tr,QT_TRANSLATE_NOOP+=LSW_TR_NOOP): Tr's first two arguments
// are the context and the English text, exactly as in QCoreApplication::translate. A text that is
// kept for later (a table of captions) is marked with LSW_TR_NOOP and translated where it is shown.
//
// A message is one sentence with %1, %2 … where the names go (Arg fills them), never pieces joined
// together: a translator moves the name where the language wants it. A text that counts something
// takes n, and its %n is the number; its English singular is given as the disambiguation, so that
// the English text is right without a catalogue, and a translator sees both English forms.

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

#define LSW_TR_NOOP(context, source) source

namespace linkstow::i18n {

class Translator {
 public:
  Translator() = default;
  Translator(const Translator&) = delete;
  Translator& operator=(const Translator&) = delete;
  virtual ~Translator() = default;
  // `source` in the user's language; a text without a translation comes back as it is (in
  // English). `n` is -1 for a text that counts nothing.
  [[nodiscard]] virtual std::string Translate(const char* context, const char* source,
                                              const char* disambiguation, int n) const = 0;
};

// The English texts, with %n replaced and, for n == 1, the singular (the disambiguation).
class EnglishTexts : public Translator {
 public:
  [[nodiscard]] std::string Translate(const char* context, const char* source, const char* disambiguation,
                                      int n) const override;
};

// Installs `translator` for every later Tr (nullptr: the English texts); it must outlive its use.
// Returns the one it replaces. Meant to be called once, at start, before any thread is started.
const Translator* SetTranslator(const Translator* translator);

std::string Tr(const char* context, const char* source, const char* disambiguation = nullptr, int n = -1);

// Tr for a count that is a size, so that callers need no cast: lupdate does not read a cast (nor
// a qualified call) as Tr's last argument, and would miss the text.
std::string Tr(const char* context, const char* source, const char* disambiguation, std::size_t n);

// `text` with %1 … %9 replaced by `args` in order, in one pass, so that an argument holding "%2"
// stays as it is. A placeholder without an argument stays too.
std::string Arg(std::string_view text, std::initializer_list<std::string_view> args);

// Replaces every %n of `text` with `n`.
std::string WithCount(std::string_view text, int n);

}  // namespace linkstow::i18n
