#include "app/cli/console_seams.h"

#include <chrono>
#include <ctime>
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

void NoShell::Open(const std::string& /*target*/, ShowCommand /*showCommand*/) {}

bool NoShell::Run(const std::string& /*program*/, const std::vector<std::string>& /*arguments*/) {
  return false;
}

void NoEvents::ProcessPendingEvents() {}

MinuteSecond LocalClock::Now() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm local{};
#ifdef _WIN32
  localtime_s(&local, &now);
#else
  localtime_r(&now, &local);
#endif
  return MinuteSecond{local.tm_min, local.tm_sec};
}

std::optional<std::string> NoFileDialog::ChooseOpenFile(const OpenFileRequest& /*request*/) {
  return std::nullopt;
}

}  // namespace linkstow::cli
