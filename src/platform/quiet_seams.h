// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Stand-ins for a window nobody looks at: every message box answers OK unseen, the shell opens
// and runs nothing and nobody is there to pick a file. The console companion,
// the benchmarks, the fuzzers and the tests share them; they keep no record, so calling them
// costs nothing however often a loop does.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui_seams.h"

namespace linkstow {

class QuietMessages final : public MessageBoxes {
 public:
  Answer Show(std::string_view text, MessageButtons buttons, MessageIcon icon,
              std::string_view title) override;
  void ShowFailure(const StepFailure& failure) override;
};

class NoShell final : public Shell {
 public:
  void Open(const std::string& target, ShowCommand showCommand) override;
  bool Run(const std::string& program, const std::vector<std::string>& arguments) override;
};

class NoFileDialog final : public FileDialog {
 public:
  std::optional<std::string> ChooseOpenFile(const OpenFileRequest& request) override;
  std::optional<std::string> ChooseSaveFile(const SaveFileRequest& request) override;
  std::optional<std::string> ChooseFolder(const ChooseFolderRequest& request) override;
};

// The local clock's minutes and seconds.
class LocalClock final : public Clock {
 public:
  MinuteSecond Now() override;
};

// A clock that stands at 00:00, for runs that must repeat exactly.
class StoppedClock final : public Clock {
 public:
  MinuteSecond Now() override;
};

// A window nobody looks at.
struct QuietWindow {
  [[nodiscard]] Seams AsSeams() { return Seams{messages, shell, clock, fileDialog}; }

  QuietMessages messages;
  NoShell shell;
  StoppedClock clock;
  NoFileDialog fileDialog;
};

}  // namespace linkstow
