// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/cli/console_seams.h"

#include <ostream>

#include "platform/translation.h"

namespace linkstow::cli {

// Turns message boxes into text on two streams and answers each at once, without waiting for a
// user. Texts shown between Hold and Release queue up in order, and Release picks one stream for
// the whole batch; outside that span they go straight to the output stream.
std::string ConsoleLines(std::string_view text) {
  std::string lines;
  lines.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Drops a CR only if an LF follows, so "a\r\nb" becomes "a\nb"; the bound check keeps a CR
    // that ends the text.
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    lines += text[i];
  }
  return lines;
}

ConsoleMessages::ConsoleMessages(std::ostream& out, std::ostream& err, Answer yesNoAnswer)
    : out_(out), err_(err), yesNoAnswer_(yesNoAnswer) {}

Answer ConsoleMessages::Show(std::string_view text, MessageButtons buttons, MessageIcon /*icon*/,
                             std::string_view /*title*/) {
  if (holding_) {
    held_.emplace_back(text);
  } else {
    Print(text, /*error=*/false);
  }
  // Cancel is given even when yesNoAnswer_ is Yes, so WriteHandheldBookmarks, asking about a
  // database changed on disk, returns 0 without replacing it.
  if (buttons == MessageButtons::YesNoCancel || buttons == MessageButtons::WriteDiscardCancel)
    return Answer::Cancel;
  return buttons == MessageButtons::YesNo ? yesNoAnswer_ : Answer::Ok;
}

std::string ConsoleFailureLine(const StepFailure& failure) {
  const Failure& why = failure.failure;
  const std::string step = std::to_string(failure.step);
  const std::string component(ComponentName(why.kind));
  if (why.reason.number == 0)
    return i18n::Arg(i18n::Tr("Console", "%1 (%2, step %3)", "a failed write"),
                     {why.Text(), component, step});
  return i18n::Arg(i18n::Tr("Console", "%1 (%2 error %3, step %4)", "a failed write"),
                   {why.Text(), component, std::to_string(why.reason.number), step});
}

void ConsoleMessages::ShowFailure(const StepFailure& failure) {
  // Held, when a step's messages are held, as any other message of the step.
  Show(ConsoleFailureLine(failure), MessageButtons::Ok, MessageIcon::None, "");
}

void ConsoleMessages::Hold() { holding_ = true; }

void ConsoleMessages::Release(bool failed) {
  holding_ = false;
  for (const std::string& message : held_) Print(message, failed);
  // Emptied so that a second Hold and Release, as in WriteBackLoadedDatabase, does not print these
  // again.
  held_.clear();
}

void ConsoleMessages::Print(std::string_view text, bool error) {
  std::ostream& stream = error ? err_ : out_;
  stream << ConsoleLines(text) << "\n";
  stream.flush();
}

}  // namespace linkstow::cli
