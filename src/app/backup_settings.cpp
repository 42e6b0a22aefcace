// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/backup_settings.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "app/startup.h"
#include "handheld/database_history.h"
#include "hotsync/jpilot_folder.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/translation.h"

namespace linkstow {
namespace {

// Reads and writes the program's choices under one settings key and works out from them which
// backup to load. Read and Write wrap the registry calls for text values, and an empty text stands
// for a value not set throughout. StoredBackup builds on ReadStoredChoices; ChooseBackup and
// BackupCandidates both try it first, then fall back to the HotSync folder the registry names and
// to DetectBackups. ChooseBackup stops at the first hit, while BackupCandidates gathers them all.
// Nothing is cached here, so a value just written counts at the next call.
std::string Read(Registry& registry, std::string_view value) {
  std::string text;
  ReadRegValue(registry, RootKey::LocalMachine, kSettingsKey, value, text);
  return text;
}

void Write(Registry& registry, std::string_view value, std::string_view text) {
  WriteRegValue(registry, RootKey::LocalMachine, kSettingsKey, kRegSz, value, text);
}

// The users' folders of a HotSync folder that hold a "Backup" folder, in name order: each
// user's name and that backup folder.
std::vector<std::pair<std::string, std::string>> UserBackupFolders(const std::string& palmDesktop) {
  std::vector<std::pair<std::string, std::string>> found;
  for (const std::string& name : SubfolderNames(palmDesktop)) {
    const std::string backup = files::ResolveExisting(JoinPath(JoinPath(palmDesktop, name), "Backup"));
    // A user without a backup folder, or with a plain file of that name, is left out rather than
    // offered as an empty choice.
    if (files::IsFolder(backup)) found.emplace_back(name, backup);
  }
  return found;
}

}  // namespace

StoredChoices ReadStoredChoices(Registry& registry) {
  StoredChoices choices;
  // An unknown layout name gives nullopt without an Error, and the other four values are still
  // read, so a window can show them.
  choices.layout = BackupKindFromName(Read(registry, kBackupLayoutValue));
  choices.backupFolder = Read(registry, kBackupFolderValue);
  choices.pilotPort = Read(registry, kPilotPortValue);
  choices.favorites = Read(registry, kFavoritesValue);
  choices.databasePath = Read(registry, kDatabasePathValue);
  return choices;
}

void WriteStoredChoices(Registry& registry, const StoredChoices& choices) {
  // A layout of nullopt is written as an empty text instead of being passed over, so that it
  // replaces a layout stored earlier.
  Write(registry, kBackupLayoutValue, choices.layout ? BackupKindName(*choices.layout) : "");
  Write(registry, kBackupFolderValue, choices.backupFolder);
  Write(registry, kPilotPortValue, choices.pilotPort);
  Write(registry, kFavoritesValue, choices.favorites);
  Write(registry, kDatabasePathValue, choices.databasePath);
}

int ReadHistoryVersions(Registry& registry) {
  const std::string stored = Read(registry, kHistoryVersionsValue);
  // Only an empty text means the default. A stored "0" is not empty, so it goes through the
  // conversion and can mean that no versions are kept.
  return stored.empty() ? kDefaultHistoryVersions : HistoryVersionsFromText(stored);
}

void WriteHistoryVersions(Registry& registry, int versions) {
  WriteRegValue(registry, RootKey::LocalMachine, kSettingsKey, kRegDword, kHistoryVersionsValue,
                std::to_string(versions));
}

std::string KnownCodePageNames() {
  std::string names;
  for (const text::CodePage codePage : text::kCodePages) {
    // The separator goes before each name but the first, so the list neither starts nor ends with
    // a comma. Taking the names from kCodePages keeps the error text below in step with the table.
    if (!names.empty()) names += ", ";
    names += text::CodePageName(codePage);
  }
  return names;
}

// Unset and unknown are kept apart: an empty value takes the default, but a text that names no
// known character set raises an Error. Taking the default there would convert handheld text with a
// character set other than the one set.
text::CodePage ReadHandheldCodePage(Registry& registry) {
  const std::string stored = Read(registry, kHandheldCodePageValue);
  if (stored.empty()) return text::kDefaultCodePage;
  if (const std::optional<text::CodePage> codePage = text::CodePageFromText(stored)) return *codePage;
  throw Error(i18n::Arg(i18n::Tr("Settings",
                                 "The setting \"LSW-HandheldCodePage\" holds \"%1\", which names no "
                                 "character set Linkstow knows; it knows %2."),
                        {stored, KnownCodePageNames()}));
}

void WriteHandheldCodePage(Registry& registry, text::CodePage codePage) {
  WriteRegValue(registry, RootKey::LocalMachine, kSettingsKey, kRegDword, kHandheldCodePageValue,
                std::to_string(text::CodePageNumber(codePage)));
}

std::optional<BackupChoice> StoredBackup(Registry& registry, const DetectionPlaces& places) {
  const StoredChoices stored = ReadStoredChoices(registry);
  // Without a layout the stored folder and port mean nothing, so they are ignored even when they
  // are set.
  if (!stored.layout) return std::nullopt;
  BackupChoice choice{*stored.layout, stored.backupFolder, stored.pilotPort};
  // A stored folder wins; the lookups only fill an empty one. The HotSync lookup can come back
  // empty too, and the choice is still returned then, so a stored "hotsync" keeps ChooseBackup
  // from going on to detection.
  if (choice.folder.empty()) {
    if (choice.kind == BackupKind::HotSync) choice.folder = FindPalmDesktopFolder(registry);
    if (choice.kind == BackupKind::JPilot)
      choice.folder = DefaultJPilotFolder(places.jpilotHome, places.home);
  }
  // A backup folder that names no folder names nothing to load.
  if (choice.kind == BackupKind::Folder && choice.folder.empty()) return std::nullopt;
  return choice;
}

BackupChoice ChooseBackup(Registry& registry, const std::optional<BackupChoice>& forThisRun,
                          const DetectionPlaces& places) {
  if (forThisRun) {
    BackupChoice choice = *forThisRun;
    // Only the folder layout borrows the stored port, and only when this run gave none; the other
    // fields of a choice made for this run are never mixed with stored ones.
    if (choice.kind == BackupKind::Folder && choice.port.empty())
      choice.port = ReadStoredChoices(registry).pilotPort;
    return choice;
  }
  if (auto stored = StoredBackup(registry, places)) return *stored;
  if (std::string palmDesktop = FindPalmDesktopFolder(registry); !palmDesktop.empty())
    return {BackupKind::HotSync, std::move(palmDesktop), ""};
  const std::vector<BackupCandidate> detected = DetectBackups(places);
  // A backup with a bookmark database goes before an earlier one without: if the first of two
  // detected backups has none and the second has one, the second is taken. Only when no backup has
  // one does the list order decide.
  const auto withDatabase = std::find_if(detected.begin(), detected.end(),
                                         [](const BackupCandidate& c) { return c.databaseFound; });
  if (withDatabase != detected.end()) return withDatabase->choice;
  if (!detected.empty()) return detected.front().choice;
  if (!FindDatabasePath(registry).empty()) return {BackupKind::HotSync, "", ""};
  return {BackupKind::None, "", ""};
}

std::vector<BackupCandidate> BackupCandidates(Registry& registry, const DetectionPlaces& places) {
  std::vector<BackupCandidate> candidates;
  // The first entry follows the same first steps as ChooseBackup, stored choice and then the
  // registry's HotSync folder, so the list starts with what start-up would take from them.
  std::optional<BackupChoice> current = StoredBackup(registry, places);
  if (!current) {
    if (std::string palmDesktop = FindPalmDesktopFolder(registry); !palmDesktop.empty())
      current = BackupChoice{BackupKind::HotSync, std::move(palmDesktop), ""};
  }
  // Two candidates are the same when kind and folder match; the port is not compared. The first
  // one offered stays and keeps its origin, so the order of the offers below matters: a HotSync
  // folder already listed as the current setting is not listed again under "HotSync".
  const auto offer = [&candidates](BackupCandidate candidate) {
    const bool listed = std::any_of(candidates.begin(), candidates.end(), [&](const BackupCandidate& c) {
      return c.choice.kind == candidate.choice.kind && c.choice.folder == candidate.choice.folder;
    });
    if (!listed) candidates.push_back(std::move(candidate));
  };
  if (current) offer(Candidate(*current, kOriginSettings));
  // The HotSync folder of the registry, where Windows' desktop software keeps every user's
  // backup: the folder itself, and each user's backup alone, whether users.dat lists the user
  // or the folder came from another PC.
  if (const std::string palmDesktop = FindPalmDesktopFolder(registry); !palmDesktop.empty()) {
    offer(Candidate({BackupKind::HotSync, palmDesktop, ""}, "HotSync"));
    // These entries have the kind Folder, so a user's backup never counts as a duplicate of the
    // HotSync folder it lies in. The user's name serves as the origin that tells the entries
    // apart.
    for (const auto& [name, backup] : UserBackupFolders(palmDesktop))
      offer(Candidate({BackupKind::Folder, backup, ""}, name));
  }
  // Detected backups come last, so one already listed from the settings or the registry keeps that
  // earlier entry.
  for (BackupCandidate& found : DetectBackups(places)) offer(std::move(found));
  return candidates;
}

}  // namespace linkstow
