#include "app/about/about_actions.h"

#include <exception>
#include <string>
#include <string_view>

#include "app/about/command_line.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/text.h"
#include "version.h"

namespace linkstow {
namespace {

bool IsWebAddress(std::string_view address) {
  for (const char c : address) {
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F || c == ' ') return false;
  }
  const std::string lowered = text::ToLower(address);
  for (const std::string_view scheme : {"https://", "http://"}) {
    if (lowered.starts_with(scheme) && lowered.size() > scheme.size()) return true;
  }
  return false;
}

// The command line found under "PATH". The value usually holds a bare path, which on Windows
// has blanks in it ("C:\Program Files\..."); a command line that names an existing file as a
// whole is that program alone, anything else is taken apart by the usual rules. Prefixes are
// never tried one by one, so a "C:\Program.exe" cannot take the tool's place.
ProgramAndArguments SysInfoCommand(const std::string& commandLine) {
  if (files::PathExists(commandLine, "") && !files::IsFolder(commandLine)) {
    return ProgramAndArguments{files::ResolveExisting(commandLine), {}};
  }
  return SplitCommandLine(commandLine);
}

bool RunSysInfo(Registry& registry, Seams& seams) {
  std::string found;
  if (GetKeyValue(registry, RootKey::LocalMachine, kSysInfoPathKey, kSysInfoPathValue, found)) {
    const ProgramAndArguments command = SysInfoCommand(found);
    return !command.program.empty() && seams.shell.Run(command.program, command.arguments);
  }
  if (GetKeyValue(registry, RootKey::LocalMachine, kSysInfoFolderKey, kSysInfoFolderValue, found)) {
    const std::string program = JoinPath(found, kSysInfoProgram);
    // On Linux the file may be spelled in other letter case than the name asked for.
    return files::PathExists(program, "") && seams.shell.Run(files::ResolveExisting(program), {});
  }
  return false;
}

}  // namespace

std::string SupportAddress(Registry& registry) {
  std::string address;
  try {
    ReadRegValue(registry, RootKey::LocalMachine, kSettingsKey, kSupportAddressValue, address);
  } catch (const std::exception&) {
    address.clear();  // a broken settings file has been reported at start-up already
  }
  return IsWebAddress(address) ? address : std::string(kDefaultSupportAddress);
}

AboutTexts OpenAbout(const Session& session, Registry& registry) {
  return AboutTexts{kAboutCaption,      std::string(kVersion) + " ", kAboutDescription,
                    kAboutSupportLabel, SupportAddress(registry),    session.databasePath};
}

void StartSystemInfo(Registry& registry, Seams& seams) {
  bool started = false;
  try {
    started = RunSysInfo(registry, seams);
  } catch (const std::exception&) {
    started = false;
  }
  if (!started) seams.messages.Show(kSysInfoUnavailable, MessageButtons::Ok, MessageIcon::None);
}

void OpenSupportLink(const std::string& address, Seams& seams) {
  try {
    seams.shell.Open(address, ShowCommand::Hide);
  } catch (const std::exception&) {
    // The open action's failures are not reported.
  }
}

std::string ChosenDatabasePath(std::string_view picked) {
  // Where letter case matters the file lookups match each part of the path without regard to
  // it, so the lower-cased path still finds the file.
  return text::ToLower(picked);
}

std::optional<std::string> Browse(Session& session, Seams& seams) {
  try {
    const OpenFileRequest request{kBrowseInitialFolder, kBrowseTitle, kBrowseFilterName,
                                  kBrowseFilterPattern};
    const std::optional<std::string> picked = seams.fileDialog.ChooseOpenFile(request);
    if (!picked || picked->empty()) return std::nullopt;
    std::string path = ChosenDatabasePath(*picked);
    session.databasePath = path;
    return path;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

}  // namespace linkstow
