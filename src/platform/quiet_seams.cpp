// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/quiet_seams.h"

#include <chrono>
#include <ctime>

#include "platform/local_time.h"

namespace linkstow {

// Gives the callers of these interfaces a fixed result without looking at the arguments; only
// LocalClock reads anything from outside, and nothing here keeps state between calls.
Answer QuietMessages::Show(std::string_view /*text*/, MessageButtons /*buttons*/, MessageIcon /*icon*/,
                           std::string_view /*title*/) {
  return Answer::Ok;
}

void QuietMessages::ShowFailure(const StepFailure& /*failure*/) {}

void NoShell::Open(const std::string& /*target*/, ShowCommand /*showCommand*/) {}

bool NoShell::Run(const std::string& /*program*/, const std::vector<std::string>& /*arguments*/) {
  return false;
}

// An empty optional, not an empty string, stands for the missing choice, so a caller has to test
// the result before it uses a path.
std::optional<std::string> NoFileDialog::ChooseOpenFile(const OpenFileRequest& /*request*/) {
  return std::nullopt;
}

std::optional<std::string> NoFileDialog::ChooseSaveFile(const SaveFileRequest& /*request*/) {
  return std::nullopt;
}

std::optional<std::string> NoFileDialog::ChooseFolder(const ChooseFolderRequest& /*request*/) {
  return std::nullopt;
}

MinuteSecond LocalClock::Now() {
  // The conversion to local time matters even for the minute: a zone such as UTC+5:30 is half an
  // hour off UTC.
  const std::tm local = LocalTime(std::chrono::system_clock::to_time_t(std::chrono::system_clock::now()));
  return MinuteSecond{local.tm_min, local.tm_sec};
}

MinuteSecond StoppedClock::Now() { return {}; }

}  // namespace linkstow
