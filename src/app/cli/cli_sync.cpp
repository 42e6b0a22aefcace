// `linkstow-cli sync`: start-up through the handheld tree, then "Synchronize", with every
// message box printed instead of shown.

#include <chrono>
#include <ctime>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/cli/cli_commands.h"
#include "app/startup.h"
#include "platform/error.h"
#include "platform/settings_location.h"
#include "sync/synchronize.h"

namespace linkstow::cli {
namespace {

enum class WarningAnswer { None, Yes, No };

// Prints each message's text and a newline, and answers a Yes/No question as the command line
// said; without an answer, No.
class ConsoleMessages final : public MessageBoxes {
 public:
  ConsoleMessages(std::ostream& out, WarningAnswer answer) : out_(out), answer_(answer) {}

  int Show(std::string_view text, MessageButtons buttons, MessageIcon /*icon*/,
           std::string_view /*title*/) override {
    out_ << text << "\n";
    out_.flush();
    if (buttons != MessageButtons::YesNo) return kAnswerOk;
    return answer_ == WarningAnswer::Yes ? kAnswerYes : kAnswerNo;
  }

 private:
  std::ostream& out_;
  WarningAnswer answer_;
};

// The console opens and runs nothing.
class NoShell final : public Shell {
 public:
  void Open(const std::string& /*target*/, int /*showCommand*/) override {}
  bool Run(const std::string& /*program*/, const std::vector<std::string>& /*arguments*/) override {
    return false;
  }
};

class NoEvents final : public EventPump {
 public:
  void ProcessPendingEvents() override {}
};

class LocalClock final : public Clock {
 public:
  MinuteSecond Now() override {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
#ifdef _WIN32
    localtime_s(&local, &now);
#else
    localtime_r(&now, &local);
#endif
    return MinuteSecond{local.tm_min, local.tm_sec};
  }
};

// Nobody is there to pick a file.
class NoFileDialog final : public FileDialog {
 public:
  std::optional<std::string> ChooseOpenFile(const OpenFileRequest& /*request*/) override {
    return std::nullopt;
  }
};

struct SyncOptions {
  std::optional<std::string> registryFile;
  bool yes = false;
  bool no = false;
};

void RunSync(const SyncOptions& options, Cli& cli) {
  const WarningAnswer answer = options.yes  ? WarningAnswer::Yes
                               : options.no ? WarningAnswer::No
                                            : WarningAnswer::None;
  ConsoleMessages messages(cli.out, answer);
  NoShell shell;
  NoEvents events;
  LocalClock clock;
  NoFileDialog fileDialog;
  Seams seams{messages, shell, events, clock, fileDialog};

  Workspace workspace;
  try {
    const std::unique_ptr<Registry> registry = OpenSettingsStore(options.registryFile);
    RunStartUp(workspace, *registry, seams, StartUpThrough::HandheldTree);
  } catch (const Error& e) {
    cli.err << "linkstow-cli: " << e.what() << "\n";
    cli.exitCode = kExitFailure;
    return;
  }
  // The window disables "Synchronize" when no database was found; the loader has said why.
  if (!workspace.synchronizeEnabled) {
    cli.err << "linkstow-cli: no bookmark database was loaded, so there is nothing to synchronize\n";
    cli.exitCode = kExitFailure;
    return;
  }
  Synchronize(workspace, seams);
  cli.exitCode = kExitOk;
}

}  // namespace

void AddSyncCommand(CLI::App& app, Cli& cli) {
  auto options = std::make_shared<SyncOptions>();
  CLI::App* command = app.add_subcommand(
      "sync",
      "Runs start-up as the window does, then \"Synchronize\": copies every handheld link that its "
      "\"Links 01\" ... \"Links 10\" folder lacks. Each message is printed.");
  AddRegistryOption(*command, options->registryFile);
  CLI::Option* yes = command->add_flag("--yes", options->yes, "Answer Yes to the duplicate-title warning");
  CLI::Option* no =
      command->add_flag("--no", options->no, "Answer No to the duplicate-title warning (the default)");
  yes->excludes(no);
  command->callback([options, &cli] { RunSync(*options, cli); });
}

}  // namespace linkstow::cli
