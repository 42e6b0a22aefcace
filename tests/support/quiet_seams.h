#pragma once

// Stand-ins for a window nobody looks at, for the benchmarks and the fuzzers: every message box
// answers OK unseen, the shell opens and runs nothing, the clock stands at 00:00 and no file is
// chosen. Unlike fake_seams.h they keep no record, so calling them costs nothing however often
// a loop does. The event pump is the caller's: what it does is what those runs vary.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui_seams.h"

namespace linkstow::test_support {

class QuietMessages final : public MessageBoxes {
 public:
  Answer Show(std::string_view, MessageButtons, MessageIcon, std::string_view) override { return Answer::Ok; }
};

class NoShell final : public Shell {
 public:
  void Open(const std::string&, ShowCommand) override {}
  bool Run(const std::string&, const std::vector<std::string>&) override { return false; }
};

class NoEvents final : public EventPump {
 public:
  void ProcessPendingEvents() override {}
};

class StoppedClock final : public Clock {
 public:
  MinuteSecond Now() override { return {}; }
};

class NoFileDialog final : public FileDialog {
 public:
  std::optional<std::string> ChooseOpenFile(const OpenFileRequest&) override { return std::nullopt; }
};

struct QuietWindow {
  [[nodiscard]] Seams With(EventPump& events) { return Seams{messages, shell, events, clock, fileDialog}; }

  QuietMessages messages;
  NoShell shell;
  StoppedClock clock;
  NoFileDialog fileDialog;
};

}  // namespace linkstow::test_support
