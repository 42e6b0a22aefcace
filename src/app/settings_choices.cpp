// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/settings_choices.h"

#include <cstdlib>
#include <exception>

#include "app/startup.h"
#include "hotsync/jpilot_folder.h"
#include "platform/error.h"
#include "platform/files.h"

namespace linkstow {

std::string LayoutCaption(BackupKind kind) {
  switch (kind) {
    case BackupKind::None:
      break;
    case BackupKind::HotSync:
      return "HotSync folder";
    case BackupKind::JPilot:
      return "J-Pilot";
    case BackupKind::Folder:
      return "Backup folder (pilot-xfer)";
  }
  return "Find automatically";
}

SettingsForm ReadSettingsForm(Registry& registry) {
  const StoredChoices stored = ReadStoredChoices(registry);
  SettingsForm form;
  form.favorites = stored.favorites;
  form.layout = stored.layout.value_or(BackupKind::None);
  form.backupFolder = stored.backupFolder;
  form.databaseFile = stored.databasePath;
  form.pilotPort = stored.pilotPort;
  try {
    form.historyVersions = ReadHistoryVersions(registry);
  } catch (const Error&) {
    // Start-up has said that the value is no number and keeps the default; so does the form,
    // and storing it puts a number there.
  }
  return form;
}

std::vector<BackupCandidate> OfferedBackups(Registry& registry, const DetectionPlaces& places) {
  return BackupCandidates(registry, places);
}

std::string CandidateCaption(const BackupCandidate& candidate) {
  std::string caption =
      candidate.origin + " - " + LayoutCaption(candidate.choice.kind) + ": " + candidate.choice.folder;
  caption += candidate.databaseFound ? " (bookmark database found)" : " (no bookmark database)";
  return caption;
}

SettingsForm WithCandidate(SettingsForm form, const BackupCandidate& candidate) {
  form.layout = candidate.choice.kind;
  form.backupFolder = candidate.choice.folder;
  form.databaseFile.clear();
  if (!candidate.choice.port.empty()) form.pilotPort = candidate.choice.port;
  return form;
}

BackupChoice FormBackup(const SettingsForm& form, Registry& registry, const DetectionPlaces& places) {
  BackupChoice choice{form.layout, form.backupFolder, form.pilotPort};
  if (form.layout == BackupKind::None) return ChooseBackup(registry, std::nullopt, places);
  if (choice.folder.empty()) {
    if (choice.kind == BackupKind::HotSync) choice.folder = FindPalmDesktopFolder(registry);
    if (choice.kind == BackupKind::JPilot)
      choice.folder = DefaultJPilotFolder(places.jpilotHome, places.home);
  }
  return choice;
}

std::string DatabaseFoundText(const SettingsForm& form, Registry& registry, const DetectionPlaces& places) {
  if (!form.databaseFile.empty()) {
    return files::PathExists(form.databaseFile, "")
               ? "The database file chosen is used: " + form.databaseFile
               : "The database file does not exist: " + form.databaseFile;
  }
  try {
    // With no layout chosen, the backup start-up would take is the one looked into.
    const BackupChoice choice = FormBackup(form, registry, places);
    if (choice.kind == BackupKind::None) return "No backup was found.";
    if (choice.folder.empty()) return "No folder is named.";
    const std::string database = FindBookmarkDatabase(choice);
    if (database.empty()) return "No bookmark database was found in " + choice.folder;
    return "Bookmark database found: " + database;
  } catch (const std::exception& error) {  // a settings file that cannot be read, above all
    return error.what();
  }
}

std::string CheckSettingsForm(const SettingsForm& form) {
  if (!form.favorites.empty() && !files::IsFolder(form.favorites))
    return "The Favorites folder does not exist: " + form.favorites;
  if (form.layout == BackupKind::Folder && form.backupFolder.empty())
    return "Name the backup folder that holds the pilot-xfer backups.";
  if (form.layout != BackupKind::None && !form.backupFolder.empty() && !files::IsFolder(form.backupFolder))
    return "The backup folder does not exist: " + form.backupFolder;
  if (!form.databaseFile.empty() && !files::PathExists(form.databaseFile, ""))
    return "The bookmark database file does not exist: " + form.databaseFile;
  if (form.historyVersions < 0) return "The number of versions to keep cannot be less than 0.";
  return {};
}

void StoreSettingsForm(Registry& registry, const SettingsForm& form) {
  StoredChoices choices = ReadStoredChoices(registry);
  choices.favorites = form.favorites;
  choices.layout = form.layout == BackupKind::None ? std::nullopt : std::optional<BackupKind>(form.layout);
  // Without a layout a folder would name nothing; it is not kept to surprise a later choice.
  choices.backupFolder = form.layout == BackupKind::None ? std::string() : form.backupFolder;
  choices.pilotPort = form.pilotPort;
  choices.databasePath = form.databaseFile;
  WriteStoredChoices(registry, choices);
  // An unset value keeps following the default; one that cannot be read is put right.
  bool same = false;
  try {
    same = ReadHistoryVersions(registry) == form.historyVersions;
  } catch (const Error&) {
  }
  if (!same) WriteHistoryVersions(registry, form.historyVersions);
}

void ReloadFromSettings(MainWindowState& state, Registry& registry, Seams& seams,
                        const DetectionPlaces& places) {
  // Everything start-up fills is emptied first: it adds the computer tree's root afresh, and a
  // user list or an enabled button of the old backup must not outlive it.
  Session& session = state.session;
  session.Press(nullptr);
  session.computer.Clear();
  session.handheld.Clear();
  session.lastHeader = {};
  state.users = UserList{};
  state.backup = BackupChoice{};
  state.noBackupChosen = false;
  state.synchronizeEnabled = false;
  state.updateEnabled = false;
  state.StateChanged();
  try {
    RunStartUp(state, registry, seams, StartUpThrough::All, std::nullopt, places);
  } catch (...) {
    // A load that got as far as enabling the buttons before a later step failed does not count.
    state.synchronizeEnabled = false;
    state.updateEnabled = false;
    state.StateChanged();
    throw;
  }
}

namespace {

void ShowFailure(Seams& seams, const std::string& text) {
  seams.messages.Show(text, MessageButtons::Ok, MessageIcon::Exclamation);
}

}  // namespace

bool ApplySettings(MainWindowState& state, Registry& registry, Seams& seams, const SettingsForm& form,
                   const DetectionPlaces& places) {
  if (const std::string problem = CheckSettingsForm(form); !problem.empty()) {
    ShowFailure(seams, problem);
    return false;
  }
  try {
    StoreSettingsForm(registry, form);
  } catch (const std::exception& error) {
    ShowFailure(seams, error.what());
    return false;
  }
  try {
    ReloadFromSettings(state, registry, seams, places);
  } catch (const std::exception& error) {
    ShowFailure(seams, error.what());
  }
  return true;
}

std::string ChooserStartFolder(const std::string& typed, const std::string& inEffect) {
  for (const std::string& folder : {typed, inEffect}) {
    if (!folder.empty() && files::IsFolder(folder)) return folder;
  }
#ifdef _WIN32
  const char* home = std::getenv("USERPROFILE");
#else
  const char* home = std::getenv("HOME");
#endif
  if (home != nullptr && *home != '\0' && files::IsFolder(home)) return home;
  return {};
}

}  // namespace linkstow
