// SPDX-License-Identifier: GPL-3.0-or-later
// The window program's start-up without a window, timed from outside as a whole process: the
// settings store and the whole start-up sequence (the "User:" box, the computer tree, the
// database and the handheld tree) as `linkstow` runs them, with no Qt in the process. The
// counterpart of startup_shown.
//
//   startup_headless --registry FILE
//
// A message start-up shows is printed on the error stream and fails the run: the window would
// wait for its OK, so a measurement with one would not compare like with like.

#include <cstdio>
#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include "app/main_window_state.h"
#include "app/startup.h"
#include "platform/quiet_seams.h"
#include "platform/settings_location.h"

namespace {

class PrintedMessages final : public linkstow::MessageBoxes {
 public:
  linkstow::Answer Show(std::string_view text, linkstow::MessageButtons /*buttons*/,
                        linkstow::MessageIcon /*icon*/, std::string_view /*title*/) override {
    std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
    ++shown;
    return linkstow::Answer::Ok;
  }
  void ShowFailure(const linkstow::StepFailure& failure) override {
    Show(failure.failure.Text(), linkstow::MessageButtons::Ok, linkstow::MessageIcon::None, {});
  }
  int shown = 0;
};

}  // namespace

int main(int argc, char** argv) {
  std::optional<std::string> settingsFile;
  if (argc == 3 && std::string_view(argv[1]) == "--registry") {
    settingsFile = argv[2];
  } else if (argc != 1) {
    std::fputs("usage: startup_headless [--registry FILE]\n", stderr);
    return 2;
  }
  PrintedMessages messages;
  linkstow::NoShell shell;
  linkstow::LocalClock clock;
  linkstow::NoFileDialog fileDialog;
  linkstow::Seams seams{messages, shell, clock, fileDialog};
  linkstow::MainWindowState state;
  try {
    const auto registry = linkstow::OpenSettingsStore(settingsFile);
    linkstow::RunStartUp(state, *registry, seams);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "startup_headless: %s\n", error.what());
    return 1;
  }
  return messages.shown == 0 ? 0 : 1;
}
