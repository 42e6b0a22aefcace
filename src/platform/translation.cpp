// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/translation.h"

#include <atomic>
#include <limits>
#include <vector>

namespace linkstow::i18n {
namespace {

const EnglishTexts kEnglish;
std::atomic<const Translator*> installed{nullptr};

}  // namespace

std::string EnglishTexts::Translate(const char* /*context*/, const char* source, const char* disambiguation,
                                    int n) const {
  if (n < 0) return source;
  const bool singular = n == 1 && disambiguation != nullptr && *disambiguation != '\0';
  return WithCount(singular ? disambiguation : source, n);
}

const Translator* SetTranslator(const Translator* translator) { return installed.exchange(translator); }

std::string Tr(const char* context, const char* source, const char* disambiguation, int n) {
  const Translator* translator = installed.load();
  return (translator != nullptr ? *translator : static_cast<const Translator&>(kEnglish))
      .Translate(context, source, disambiguation, n);
}

std::string Tr(const char* context, const char* source, const char* disambiguation, std::size_t n) {
  constexpr auto kMost = static_cast<std::size_t>(std::numeric_limits<int>::max());
  return Tr(context, source, disambiguation, static_cast<int>(n < kMost ? n : kMost));
}

std::string Arg(std::string_view text, std::initializer_list<std::string_view> args) {
  const std::vector<std::string_view> given(args);
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
      const auto index = static_cast<std::size_t>(text[i + 1] - '1');
      if (index < given.size()) {
        out.append(given[index]);
        ++i;
        continue;
      }
    }
    out += text[i];
  }
  return out;
}

std::string WithCount(std::string_view text, int n) {
  const std::string number = std::to_string(n);
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 1 < text.size() && text[i + 1] == 'n') {
      out += number;
      ++i;
      continue;
    }
    out += text[i];
  }
  return out;
}

}  // namespace linkstow::i18n
