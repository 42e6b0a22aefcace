// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/about/about_actions.h"

#include <exception>
#include <string>
#include <string_view>

#include "app/about/command_line.h"
#include "app/commands.h"
#include "platform/environment.h"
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
  return AboutTexts{i18n::Tr("About", kAboutCaption),
                    std::string(kVersion) + " ",
                    i18n::Tr("About", kAboutDescription),
                    i18n::Tr("About", kAboutSupportLabel),
                    SupportAddress(registry),
                    session.databasePath};
}

void StartSystemInfo(Registry& registry, Seams& seams) {
  bool started = false;
  try {
    started = RunSysInfo(registry, seams);
  } catch (const std::exception&) {
    started = false;
  }
  if (!started)
    seams.messages.Show(i18n::Tr("About", kSysInfoUnavailable), MessageButtons::Ok, MessageIcon::None);
}

void OpenSupportLink(const std::string& address, Seams& seams) {
  if (address.empty()) return;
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

namespace {

std::string FolderOf(std::string_view path) {
  const auto separator = path.find_last_of(kPathSeparator);
  if (separator == std::string_view::npos || separator == 0) return {};
  std::string folder(path.substr(0, separator));
  if (folder.size() == 2 && folder[1] == ':')
    folder += kPathSeparator;  // "C:" alone is a drive's current folder
  return folder;
}

std::string HomeFolder() {
#ifdef _WIN32
  const std::optional<std::string> home = EnvironmentValue("USERPROFILE");
#else
  const std::optional<std::string> home = EnvironmentValue("HOME");
#endif
  return home.value_or(std::string());
}

// The backup's folder as the state holds it: the HotSync folder is the session's.
std::string BackupFolderOf(const MainWindowState& state) {
  if (state.backup.kind == BackupKind::JPilot || state.backup.kind == BackupKind::Folder)
    return state.backup.folder;
  return state.session.palmDesktopFolder;
}

std::string DatabaseInEffect(const MainWindowState& state) {
  if (!state.session.databasePath.empty()) return state.session.databasePath;
  if (state.backup.kind == BackupKind::None) return {};
  try {
    return ChooseDatabasePaths(state).database;
  } catch (const std::exception&) {
    return {};  // a backup that cannot be read still leaves its folder and the home folder
  }
}

}  // namespace

std::string BrowseStartFolder(const MainWindowState& state) {
  // A folder is only taken when it exists, so the dialog never falls back to a place of its own
  // choosing (the file system's root, on some desktops) when the settings name a gone folder.
  // A folder of the root itself ("/x.pdb") is not taken either. A hand-chosen database is kept
  // in lower case, so its folder is looked up as the disk spells it.
  for (const std::string& folder : {FolderOf(DatabaseInEffect(state)), BackupFolderOf(state), HomeFolder()}) {
    if (folder.empty()) continue;
    std::string onDisk = files::ResolveExisting(folder);
    if (files::IsFolder(onDisk)) return onDisk;
  }
  return {};
}

std::optional<std::string> Browse(Session& session, Seams& seams, std::string_view startFolder) {
  try {
    const OpenFileRequest request{std::string(startFolder), i18n::Tr("About", kBrowseTitle),
                                  i18n::Tr("About", kBrowseFilterName), kBrowseFilterPattern};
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
