#pragma once

// The window's seams as the console companion has them: every message box is printed, nothing
// is opened or run, no events wait and nobody is there to pick a file.

#include <iosfwd>
#include <string_view>

#include "platform/quiet_seams.h"
#include "platform/ui_seams.h"

namespace linkstow::cli {

// Prints each message's text and a newline. A Yes/No question gets `yesNoAnswer`; every other
// box answers OK.
class ConsoleMessages final : public MessageBoxes {
 public:
  explicit ConsoleMessages(std::ostream& out, Answer yesNoAnswer = Answer::No);
  Answer Show(std::string_view text, MessageButtons buttons, MessageIcon icon,
              std::string_view title) override;

 private:
  std::ostream& out_;
  Answer yesNoAnswer_;
};

// All of them, bundled as the handlers take them.
struct ConsoleSeams {
  explicit ConsoleSeams(std::ostream& out, Answer yesNoAnswer = Answer::No) : messages(out, yesNoAnswer) {}
  ConsoleSeams(const ConsoleSeams&) = delete;  // `seams` refers to the members
  ConsoleSeams& operator=(const ConsoleSeams&) = delete;

  ConsoleMessages messages;
  NoShell shell;
  NoEvents events;
  LocalClock clock;
  NoFileDialog fileDialog;
  Seams seams{messages, shell, events, clock, fileDialog};
};

}  // namespace linkstow::cli
