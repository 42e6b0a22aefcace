// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The window's seams as the console companion has them: every message box is printed, nothing
// is opened or run, no events wait and nobody is there to pick a file.

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "platform/quiet_seams.h"
#include "platform/ui_seams.h"

namespace linkstow::cli {

// A text of the program's (a message, a report, whose lines end in CR LF as a message box
// shows them) as the console prints it: every CR LF a "\n", which the stream ends as the
// platform's text files end lines, LF alone on Linux and CR LF on Windows. A CR alone stays.
std::string ConsoleLines(std::string_view text);

// The one line ConsoleMessages prints for a failure.
std::string ConsoleFailureLine(const StepFailure& failure);

// Prints each message's text (ConsoleLines) and a newline on the output stream, or, for a step
// that failed, on the error stream. A Yes/No question gets `yesNoAnswer`, a question with Cancel
// is cancelled; every other box answers OK.
class ConsoleMessages final : public MessageBoxes {
 public:
  ConsoleMessages(std::ostream& out, std::ostream& err, Answer yesNoAnswer = Answer::No);
  Answer Show(std::string_view text, MessageButtons buttons, MessageIcon icon,
              std::string_view title) override;
  // One line: the description, then the component, the system's number (when there is one) and
  // the step in brackets.
  void ShowFailure(const StepFailure& failure) override;

  // A step tells only by its result whether it failed (the loader's message box, the writer's
  // four-line failure): its messages are held, then printed on the output stream after a
  // success or on the error stream after a failure.
  void Hold();
  void Release(bool failed);

 private:
  void Print(std::string_view text, bool error);

  std::ostream& out_;
  std::ostream& err_;
  Answer yesNoAnswer_;
  bool holding_ = false;
  std::vector<std::string> held_;
};

// All of them, bundled as the handlers take them.
struct ConsoleSeams {
  ConsoleSeams(std::ostream& out, std::ostream& err, Answer yesNoAnswer = Answer::No)
      : messages(out, err, yesNoAnswer) {}
  ConsoleSeams(const ConsoleSeams&) = delete;  // `seams` refers to the members
  ConsoleSeams& operator=(const ConsoleSeams&) = delete;

  ConsoleMessages messages;
  NoShell shell;
  LocalClock clock;
  NoFileDialog fileDialog;
  Seams seams{messages, shell, clock, fileDialog};
};

}  // namespace linkstow::cli
