// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the Settings window shows, offers, checks, stores and reloads, without the window: the
// Favorites folder, the backup's layout and folder (or one database file), pilot-xfer's port,
// how many versions of the database are kept, and the handheld's character set.
// The window only shows these fields and texts and passes the user's choices on.

#include <functional>
#include <string>
#include <vector>

#include "app/backup_settings.h"
#include "app/main_window_state.h"
#include "hotsync/backup_detection.h"
#include "platform/pass_progress.h"
#include "platform/registry.h"
#include "platform/translation.h"
#include "platform/ui_seams.h"

namespace linkstow {

// In English; the window shows them through i18n::Tr("Settings", …).
inline constexpr const char* kSettingsCaption = LSW_TR_NOOP("Settings", "Settings");
inline constexpr const char* kChooseFavoritesTitle = LSW_TR_NOOP("Settings", "Choose the Favorites Folder");
inline constexpr const char* kChooseBackupFolderTitle = LSW_TR_NOOP("Settings", "Choose the Backup Folder");
// The most versions of the database the window offers to keep (a larger stored number is shown
// as it is).
inline constexpr int kMostHistoryVersions = 9999;

// The window's fields. An empty text leaves the choice to start-up: the Favorites folder of the
// Windows settings (else "Favorites" in the home folder); for the HotSync folder the one the
// HotSync software's registry values name, for J-Pilot ~/.jpilot; the layout's own database;
// "usb:" as the port.
struct SettingsForm {
  std::string favorites;
  // None: no layout chosen; start-up takes the registry's HotSync folder or what it detects.
  BackupKind layout = BackupKind::None;
  std::string backupFolder;
  std::string databaseFile;  // one bookmark database chosen by hand, in place of the layout's
  std::string pilotPort;     // for a backup folder only
  // "LSW-HistoryVersions"; 0 keeps none. Stored only when it differs from the value in effect.
  int historyVersions = kDefaultHistoryVersions;
  // The HotSync user to remember, as "Refresh" does, when a user's folder was chosen as the
  // HotSync folder; empty: the remembered user stays.
  std::string hotSyncUser = {};
  // "LSW-HandheldCodePage". Stored only when it differs from the value in effect.
  text::CodePage codePage = text::kDefaultCodePage;
  friend bool operator==(const SettingsForm&, const SettingsForm&) = default;
};

// The layouts the window offers, in its order, and each one's name in the list.
inline constexpr BackupKind kOfferedLayouts[] = {BackupKind::None, BackupKind::HotSync, BackupKind::JPilot,
                                                 BackupKind::Folder};
std::string LayoutCaption(BackupKind kind);

// The fields as the settings store holds them now. Raises an Error when it cannot be read.
SettingsForm ReadSettingsForm(Registry& registry);

// Each character set's name in the window's list, in text::kCodePages' order: the set's region
// and its name.
std::string CodePageCaption(text::CodePage codePage);

// The first titles of the database the form points at (the one DatabaseFoundText names), as
// they read in `codePage`: the titles of its first `count` links, else its folders' names. The
// database does not say its character set; these show the user which one reads right. Empty
// when there is no database to read.
std::vector<std::string> FirstTitlesAsRead(const SettingsForm& form, Registry& registry,
                                           const DetectionPlaces& places, text::CodePage codePage,
                                           std::size_t count);

// The line under the character set that shows those titles.
std::string CodePagePreviewText(const std::vector<std::string>& titles);

// What the window offers to choose from (backup_settings.h BackupCandidates): the current
// settings' backup, then each detected one.
std::vector<BackupCandidate> OfferedBackups(Registry& registry, const DetectionPlaces& places);

// One entry of that list, one line: the kind of backup, its place (the home folder written "~"),
// whether a bookmark database is there, and whether it is the one in use now.
inline constexpr const char* kCandidateWithDatabase =
    LSW_TR_NOOP("Settings", "%1 in %2, with a bookmark database");
inline constexpr const char* kCandidateWithoutDatabase =
    LSW_TR_NOOP("Settings", "%1 in %2, without a bookmark database");
inline constexpr const char* kCandidateInUseWithDatabase =
    LSW_TR_NOOP("Settings", "%1 in %2, with a bookmark database, in use now");
inline constexpr const char* kCandidateInUseWithoutDatabase =
    LSW_TR_NOOP("Settings", "%1 in %2, without a bookmark database, in use now");
inline constexpr const char* kHotSyncUnderWine = LSW_TR_NOOP("Settings", "HotSync folder under Wine");
std::string CandidateCaption(const BackupCandidate& candidate, const std::string& home);

// The form with `candidate`'s layout and folder taken. A database chosen by hand is let go,
// since it would stand in front of the backup just chosen; a candidate's port, when it has one,
// replaces the form's.
SettingsForm WithCandidate(SettingsForm form, const BackupCandidate& candidate);

// The form with `chosen` as its backup folder. For the HotSync folder, a user's own folder or
// that user's "Backup" folder leads to the HotSync folder above it, with that user to select;
// anything else is taken as it is.
SettingsForm WithBackupFolder(SettingsForm form, const std::string& chosen);

// The backup the form names, with empty folders filled in as start-up fills them.
BackupChoice FormBackup(const SettingsForm& form, Registry& registry, const DetectionPlaces& places);

// Whether a bookmark database is found where the form points, as one line for the window: the
// file chosen by hand, else the first one of the form's backup.
std::string DatabaseFoundText(const SettingsForm& form, Registry& registry, const DetectionPlaces& places);

// What stands in the way of storing the form, as a message naming it; empty when nothing does.
// A folder or file that is named must exist; a backup folder must be named.
std::string CheckSettingsForm(const SettingsForm& form);

// Stores the form under the program's settings key (the values of backup_settings.h), leaving
// every other value as it was. Raises an Error naming what cannot be stored.
void StoreSettingsForm(Registry& registry, const SettingsForm& form);

// How a reload walks the Favorites folder: `read` on any thread (it changes no tree of the
// session), then `show` on the caller's. A window runs `read` on a worker thread; without one,
// both run at once.
using WalkFavorites =
    std::function<void(std::function<void(PassProgress& progress)> read, std::function<void()> show)>;

// Runs start-up again on `state` with the settings as stored: both trees are emptied and
// refilled, the "User:" box and the buttons follow. Raises the Error start-up raises; the trees
// are then left as far as start-up got, with "Synchronize" and "Update Bookmarks" disabled.
// Given `walk`, the steps after the Favorites walk (the handheld tree among them) run in its
// `show`, and so do their Errors.
void ReloadFromSettings(MainWindowState& state, Registry& registry, Seams& seams,
                        const DetectionPlaces& places, const WalkFavorites& walk = {});

// The window's OK: checks the form, stores it and reloads. Every failure is shown as a message
// (exclamation icon) and leaves the program running: a form that fails its check stores nothing;
// a store that fails reloads nothing. True when the form was stored (even when the reload then
// failed), so the window may close.
bool ApplySettings(MainWindowState& state, Registry& registry, Seams& seams, const SettingsForm& form,
                   const DetectionPlaces& places, const WalkFavorites& walk = {});

// Where the window's folder choosers open: `typed` when it is an existing folder, else the folder
// in effect, else the home folder; empty when none of them exists.
std::string ChooserStartFolder(const std::string& typed, const std::string& inEffect);

}  // namespace linkstow
