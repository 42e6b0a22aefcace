#include "app/cli/console_seams.h"

#include <ostream>

namespace linkstow::cli {

ConsoleMessages::ConsoleMessages(std::ostream& out, Answer yesNoAnswer)
    : out_(out), yesNoAnswer_(yesNoAnswer) {}

Answer ConsoleMessages::Show(std::string_view text, MessageButtons buttons, MessageIcon /*icon*/,
                             std::string_view /*title*/) {
  out_ << text << "\n";
  out_.flush();
  return buttons == MessageButtons::YesNo ? yesNoAnswer_ : Answer::Ok;
}

}  // namespace linkstow::cli
