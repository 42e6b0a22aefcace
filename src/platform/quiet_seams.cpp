/*
 * Implements the program's outside contacts so that they return at once: messages, shell, events
 * and file dialogs do nothing and give fixed answers. LocalClock is the exception, reading the
 * system clock.
 */
#include "platform/quiet_seams.h"

#include <chrono>
#include <ctime>

namespace linkstow {

Answer QuietMessages::Show(std::string_view /*text*/, MessageButtons /*buttons*/, MessageIcon /*icon*/,
                           std::string_view /*title*/) {
  // Ok comes back whichever buttons were asked for.
  return Answer::Ok;
}

void NoShell::Open(const std::string& /*target*/, ShowCommand /*showCommand*/) {}

bool NoShell::Run(const std::string& /*program*/, const std::vector<std::string>& /*arguments*/) {
  return false;
}

void NoEvents::ProcessPendingEvents() {}

std::optional<std::string> NoFileDialog::ChooseOpenFile(const OpenFileRequest& /*request*/) {
  return std::nullopt;
}

std::optional<std::string> NoFileDialog::ChooseFolder(const ChooseFolderRequest& /*request*/) {
  return std::nullopt;
}

MinuteSecond LocalClock::Now() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm local{};
#ifdef _WIN32
  // The two calls take their arguments in opposite order; both fill the caller's own struct, not a
  // shared static one.
  localtime_s(&local, &now);
#else
  localtime_r(&now, &local);
#endif
  return MinuteSecond{local.tm_min, local.tm_sec};
}

MinuteSecond StoppedClock::Now() { return {}; }

}  // namespace linkstow
