// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/cli/cli_backup.h"

#include <filesystem>
#include <memory>
#include <system_error>

#include "app/backup_settings.h"
#include "app/startup.h"
#include "hotsync/backup_detection.h"
#include "hotsync/jpilot_folder.h"
#include "platform/error.h"
#include "platform/settings_location.h"
#include "platform/translation.h"

namespace linkstow::cli {
namespace {

std::string Absolute(const std::string& folder) {
#ifdef _WIN32
  // std::filesystem would read the UTF-8 path in the ANSI code page.
  return folder;
#else
  std::error_code error;
  const std::filesystem::path whole = std::filesystem::absolute(std::filesystem::path(folder), error);
  return error ? folder : whole.lexically_normal().string();
#endif
}

}  // namespace

void AddBackupOptions(CLI::App& command, BackupOptions& options) {
  options.jpilotOption =
      command
          .add_option("--jpilot", options.jpilot,
                      i18n::Tr("Console",
                               "Use J-Pilot's backups in DIR (default: $JPILOT_HOME/.jpilot, else "
                               "~/.jpilot) for this run"))
          ->expected(0, 1)
          ->type_name("[DIR]");
  CLI::Option* folder =
      command
          .add_option(
              "--backup-folder", options.backupFolder,
              i18n::Tr("Console", "Use the folder of backups DIR (pilot-xfer's -b/-s/-u) for this run"))
          ->type_name("DIR");
  options.jpilotOption->excludes(folder);
}

std::optional<BackupChoice> BackupForThisRun(const BackupOptions& options) {
  if (options.backupFolder) {
    if (options.backupFolder->empty()) throw Error(i18n::Tr("Console", "--backup-folder needs a folder."));
    return BackupChoice{BackupKind::Folder, Absolute(*options.backupFolder), ""};
  }
  if (options.jpilotOption != nullptr && options.jpilotOption->count() > 0) {
    std::string folder = options.jpilot.empty() ? std::string() : options.jpilot.front();
    if (folder.empty()) {
      const DetectionPlaces places = DetectionPlacesFromEnvironment();
      folder = DefaultJPilotFolder(places.jpilotHome, places.home);
      if (folder.empty())
        throw Error(i18n::Tr("Console", "--jpilot without a folder needs $HOME or $JPILOT_HOME to be set."));
    }
    return BackupChoice{BackupKind::JPilot, Absolute(folder), ""};
  }
  return std::nullopt;
}

void StartUpHistoryForThisRun(MainWindowState& state, const std::optional<std::string>& registryFile,
                              Seams& seams) {
  std::unique_ptr<Registry> registry;
  try {
    registry = OpenSettingsStore(registryFile);
  } catch (const Error&) {
    // No settings to read: the history keeps its default.
  }
  if (registry) {
    StartUpHistory(state, *registry, seams);
    StartUpCodePage(state, *registry, seams);
    return;
  }
  state.history = DefaultHistory();
  state.session.handheldCodePage = state.codePageForThisRun.value_or(text::kDefaultCodePage);
}

void AddCodePageOption(CLI::App& command, std::optional<std::string>& codePage) {
  command
      .add_option("--code-page", codePage,
                  i18n::Arg(i18n::Tr("Console",
                                     "The handheld's character set, for this run: %1 (or the code page's "
                                     "number). Default: the setting LSW-HandheldCodePage, else windows-1252"),
                            {KnownCodePageNames()}))
      ->type_name("SET")
      ->check(CLI::Validator(
          [](const std::string& given) {
            return text::CodePageFromText(given)
                       ? std::string()
                       : i18n::Arg(i18n::Tr("Console", "no character set \"%1\"; the sets are %2"),
                                   {given, KnownCodePageNames()});
          },
          ""));
}

std::optional<text::CodePage> CodePageOption(const std::optional<std::string>& codePage) {
  if (!codePage) return std::nullopt;
  return text::CodePageFromText(*codePage);
}

text::CodePage CodePageForThisRun(const std::optional<std::string>& codePage,
                                  const std::optional<std::string>& registryFile) {
  if (const std::optional<text::CodePage> given = CodePageOption(codePage)) return *given;
  std::unique_ptr<Registry> registry;
  try {
    registry = OpenSettingsStore(registryFile);
  } catch (const Error&) {
    return text::kDefaultCodePage;  // no settings to read
  }
  return ReadHandheldCodePage(*registry);
}

}  // namespace linkstow::cli
