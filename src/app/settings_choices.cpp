// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/settings_choices.h"

#include <exception>
#include <memory>

#include "app/startup.h"
#include "handheld/pdb_format.h"
#include "hotsync/hotsync_folder.h"
#include "hotsync/jpilot_folder.h"
#include "platform/code_page.h"
#include "platform/environment.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/translation.h"

namespace linkstow {

// Turns the stored settings into an editable form, adjusts it to a picked backup or folder,
// describes what it points at, then checks, stores and reloads it. The form travels by value: the
// functions that change it take a copy and return the result, and StoreSettingsForm writes it to
// the registry. The title preview and the found-database line both resolve the form through
// FormBackup, so they look into the same backup. ApplySettings keeps the order check, store,
// reload; the reload reads the registry and not the form, so it has to come after the store.
std::string LayoutCaption(BackupKind kind) {
  switch (kind) {
    case BackupKind::None:
      break;
    case BackupKind::HotSync:
      return i18n::Tr("Settings", "HotSync folder");
    case BackupKind::JPilot:
      return "J-Pilot";
    case BackupKind::Folder:
      return i18n::Tr("Settings", "Backup folder (pilot-xfer)");
  }
  return i18n::Tr("Settings", "Find automatically");
}

// The switch has no default, so a compiler that checks enum switches can point at a character set
// added without a caption. Until it gets one, such a set would be shown as Windows-1252.
std::string CodePageCaption(text::CodePage codePage) {
  switch (codePage) {
    case text::CodePage::Windows1252:
      break;
    case text::CodePage::ShiftJis:
      return i18n::Tr("Settings", "Japanese (Shift-JIS)");
    case text::CodePage::Gbk:
      return i18n::Tr("Settings", "Chinese, Simplified (GB2312/GBK)");
    case text::CodePage::Big5:
      return i18n::Tr("Settings", "Chinese, Traditional (Big5)");
    case text::CodePage::Windows1250:
      return i18n::Tr("Settings", "Central European (Windows-1250)");
    case text::CodePage::Windows1251:
      return i18n::Tr("Settings", "Cyrillic (Windows-1251)");
    case text::CodePage::Windows1253:
      return i18n::Tr("Settings", "Greek (Windows-1253)");
  }
  return i18n::Tr("Settings", "Western European and American (Windows-1252)");
}

// An Error from ReadStoredChoices goes to the caller, while the two values read afterwards may
// each fail alone. hotSyncUser stays empty, so storing an untouched form does not rewrite the
// remembered user.
SettingsForm ReadSettingsForm(Registry& registry) {
  const StoredChoices stored = ReadStoredChoices(registry);
  SettingsForm form;
  form.favorites = stored.favorites;
  // None stands for "no layout stored"; StoreSettingsForm turns it back into an absent value, so
  // reading and storing do not invent a choice.
  form.layout = stored.layout.value_or(BackupKind::None);
  form.backupFolder = stored.backupFolder;
  form.databaseFile = stored.databasePath;
  form.pilotPort = stored.pilotPort;
  // When the read throws, the assignment does not happen and the field keeps its initial default.
  // The character set has its own try, so a bad number here does not keep it from being read.
  try {
    form.historyVersions = ReadHistoryVersions(registry);
  } catch (const Error&) {
    // Start-up has said that the value is no number and keeps the default; so does the form,
    // and storing it puts a number there.
  }
  try {
    form.codePage = ReadHandheldCodePage(registry);
  } catch (const Error&) {
    // As above: start-up has said so and reads Windows-1252; storing the form puts a set there.
  }
  return form;
}

std::vector<BackupCandidate> OfferedBackups(Registry& registry, const DetectionPlaces& places) {
  return BackupCandidates(registry, places);
}

namespace {

std::string CandidateKind(const BackupCandidate& candidate) {
  // Both a native and a Wine HotSync folder have the kind HotSync; the origin alone tells them
  // apart.
  if (candidate.choice.kind == BackupKind::HotSync && candidate.origin == kOriginWine)
    return i18n::Tr("Settings", kHotSyncUnderWine);
  return LayoutCaption(candidate.choice.kind);
}

// With home "/home/u", "/home/u/palm" becomes "~/palm", but "/home/user/palm" stays whole, since
// the character after the prefix is "s" and not a separator. The size test comes before the index,
// which keeps folder[home.size()] inside the text; it also leaves the home folder itself
// unshortened.
std::string ShortPlace(const std::string& folder, const std::string& home) {
  if (home.empty() || home.size() >= folder.size() || folder.compare(0, home.size(), home) != 0 ||
      folder[home.size()] != kPathSeparator) {
    return folder;
  }
  return "~" + folder.substr(home.size());
}

}  // namespace

std::string CandidateCaption(const BackupCandidate& candidate, const std::string& home) {
  const bool inUse = candidate.origin == kOriginSettings;
  // Each of the four cases is a whole text, so a translation can put the kind (%1) and the place
  // (%2) in its own order.
  const char* caption = candidate.databaseFound
                            ? (inUse ? kCandidateInUseWithDatabase : kCandidateWithDatabase)
                            : (inUse ? kCandidateInUseWithoutDatabase : kCandidateWithoutDatabase);
  return i18n::Arg(i18n::Tr("Settings", caption),
                   {CandidateKind(candidate), ShortPlace(candidate.choice.folder, home)});
}

SettingsForm WithCandidate(SettingsForm form, const BackupCandidate& candidate) {
  form.layout = candidate.choice.kind;
  form.backupFolder = candidate.choice.folder;
  // The user came with a folder chosen earlier; kept, it would be stored beside a backup it does
  // not belong to.
  form.hotSyncUser.clear();
  form.databaseFile.clear();
  if (!candidate.choice.port.empty()) form.pilotPort = candidate.choice.port;
  return form;
}

SettingsForm WithBackupFolder(SettingsForm form, const std::string& chosen) {
  form.backupFolder = chosen;
  // Cleared before the layout is tested, so a user found for the previous folder is dropped under
  // every layout.
  form.hotSyncUser.clear();
  if (form.layout != BackupKind::HotSync) return form;
  if (auto place = HotSyncUserOfFolder(chosen)) {
    form.backupFolder = place->folder;
    form.hotSyncUser = place->user;
  }
  return form;
}

BackupChoice FormBackup(const SettingsForm& form, Registry& registry, const DetectionPlaces& places) {
  BackupChoice choice{form.layout, form.backupFolder, form.pilotPort};
  // With no layout, the form's own folder and port are left aside. The nullopt says that no backup
  // is forced for this run, so ChooseBackup decides from the registry and the detection places.
  if (form.layout == BackupKind::None) return ChooseBackup(registry, std::nullopt, places);
  // Only HotSync and J-Pilot have a folder to fall back on. A Folder layout without a folder comes
  // back with an empty one, and the HotSync lookup may find nothing either, so callers test for an
  // empty folder.
  if (choice.folder.empty()) {
    if (choice.kind == BackupKind::HotSync) choice.folder = FindPalmDesktopFolder(registry);
    if (choice.kind == BackupKind::JPilot)
      choice.folder = DefaultJPilotFolder(places.jpilotHome, places.home);
  }
  return choice;
}

namespace {

// The database the form points at: the file chosen by hand, else the first one of its backup;
// empty when there is none.
std::string FormDatabase(const SettingsForm& form, Registry& registry, const DetectionPlaces& places) {
  // A file chosen by hand that is missing gives an empty result and does not fall back to the
  // backup, matching what DatabaseFoundText reports.
  if (!form.databaseFile.empty()) return files::PathExists(form.databaseFile, "") ? form.databaseFile : "";
  const BackupChoice choice = FormBackup(form, registry, places);
  if (choice.kind == BackupKind::None || choice.folder.empty()) return {};
  return FindBookmarkDatabase(choice);
}

}  // namespace

std::vector<std::string> FirstTitlesAsRead(const SettingsForm& form, Registry& registry,
                                           const DetectionPlaces& places, text::CodePage codePage,
                                           std::size_t count) {
  std::vector<std::string> titles;
  try {
    // Inside the try because resolving the backup reads the registry and can throw, just as
    // reading the file can.
    const std::string database = FormDatabase(form, registry, places);
    if (database.empty()) return titles;
    const pdb::ParseResult parsed = pdb::ParseDatabase(files::ReadFile(database));
    if (!parsed.database) return titles;
    for (const pdb::BookmarkRecord& record : parsed.database->records) {
      // Tested before each record, so a count of 0 adds nothing. Records without a title are
      // passed over uncounted: with a count of 2, the titles "", "A", "", "B", "C" give "A" and
      // "B".
      if (titles.size() == count) break;
      if (!record.title.empty()) titles.push_back(text::Decode(codePage, record.title));
    }
    // One titled link is enough to leave the folder names out; the two kinds are not mixed to
    // reach the count.
    if (!titles.empty()) return titles;
    for (const std::string& name : parsed.database->pageNames.names) {
      if (titles.size() == count) break;
      if (!name.empty()) titles.push_back(text::Decode(codePage, name));
    }
  } catch (const std::exception&) {
    // A database that cannot be read shows nothing; the line under the fields says why.
    titles.clear();
  }
  return titles;
}

std::string CodePagePreviewText(const std::vector<std::string>& titles) {
  if (titles.empty()) return i18n::Tr("Settings", "No titles to show: no bookmark database was found.");
  std::string quoted;
  for (const std::string& title : titles) {
    // Every entry adds at least its quotation marks, so an empty text here means the first title.
    // "A" and "B" become "A", "B" with one comma between them.
    if (!quoted.empty()) quoted += ", ";
    quoted += i18n::Arg(i18n::Tr("Settings", "\"%1\"", "a title in a list"), {title});
  }
  return i18n::Arg(i18n::Tr("Settings", "The first titles read so: %1"), {quoted});
}

std::string DatabaseFoundText(const SettingsForm& form, Registry& registry, const DetectionPlaces& places) {
  if (!form.databaseFile.empty()) {
    return i18n::Arg(files::PathExists(form.databaseFile, "")
                         ? i18n::Tr("Settings", "The database file chosen is used: %1")
                         : i18n::Tr("Settings", "The database file does not exist: %1"),
                     {form.databaseFile});
  }
  try {
    // With no layout chosen, the backup start-up would take is the one looked into.
    const BackupChoice choice = FormBackup(form, registry, places);
    // The order matters: FindBookmarkDatabase is asked only once there is a kind and a folder, and
    // each earlier stop has its own text.
    if (choice.kind == BackupKind::None) return i18n::Tr("Settings", "No backup was found.");
    if (choice.folder.empty()) return i18n::Tr("Settings", "No folder is named.");
    const std::string database = FindBookmarkDatabase(choice);
    if (database.empty())
      return i18n::Arg(i18n::Tr("Settings", "No bookmark database was found in %1"), {choice.folder});
    return i18n::Arg(i18n::Tr("Settings", "Bookmark database found: %1"), {database});
  } catch (const std::exception& error) {  // a settings file that cannot be read, above all
    return error.what();
  }
}

// The first problem found is the one returned, so the order of the tests decides which message the
// user sees.
std::string CheckSettingsForm(const SettingsForm& form) {
  if (!form.favorites.empty() && !files::IsFolder(form.favorites))
    return i18n::Arg(i18n::Tr("Settings", "The Favorites folder does not exist: %1"), {form.favorites});
  // Asked of this layout alone, because FormBackup can look up a folder for HotSync and J-Pilot.
  if (form.layout == BackupKind::Folder && form.backupFolder.empty())
    return i18n::Tr("Settings", "Name the backup folder that holds the pilot-xfer backups.");
  // Without a layout the folder is not tested, since StoreSettingsForm drops it in that case.
  if (form.layout != BackupKind::None && !form.backupFolder.empty() && !files::IsFolder(form.backupFolder))
    return i18n::Arg(i18n::Tr("Settings", "The backup folder does not exist: %1"), {form.backupFolder});
  if (!form.databaseFile.empty() && !files::PathExists(form.databaseFile, ""))
    return i18n::Arg(i18n::Tr("Settings", "The bookmark database file does not exist: %1"),
                     {form.databaseFile});
  // 0 passes and keeps no versions. There is no upper test, so a stored number above
  // kMostHistoryVersions can be stored again.
  if (form.historyVersions < 0)
    return i18n::Tr("Settings", "The number of versions to keep cannot be less than 0.");
  return {};
}

void StoreSettingsForm(Registry& registry, const SettingsForm& form) {
  // Starts from what is stored, so whatever is not overwritten below goes back as it was read.
  StoredChoices choices = ReadStoredChoices(registry);
  choices.favorites = form.favorites;
  // The value is wrapped in std::optional because nullopt and a plain BackupKind have no common
  // type for the conditional.
  choices.layout = form.layout == BackupKind::None ? std::nullopt : std::optional<BackupKind>(form.layout);
  // Without a layout a folder would name nothing; it is not kept to surprise a later choice.
  choices.backupFolder = form.layout == BackupKind::None ? std::string() : form.backupFolder;
  choices.pilotPort = form.pilotPort;
  choices.databasePath = form.databaseFile;
  WriteStoredChoices(registry, choices);
  if (!form.hotSyncUser.empty()) {
    // Under the name "Refresh" writes it (which the user list reads whatever its letter case).
    WriteRegValue(registry, RootKey::LocalMachine, kSettingsKey, kRegSz, "LSW-HotsyncID", form.hotSyncUser);
  }
  // An unset value keeps following the default; one that cannot be read is put right.
  const auto unchanged = [](const auto& stored) {
    try {
      // With 3 stored and 3 in the form this gives true and nothing is written; with 5 in the form
      // it gives false and 5 is stored.
      return stored();
    } catch (const Error&) {
      // An unreadable value counts as changed, so the form's value replaces it.
      return false;
    }
  };
  if (!unchanged([&] { return ReadHistoryVersions(registry) == form.historyVersions; }))
    WriteHistoryVersions(registry, form.historyVersions);
  if (!unchanged([&] { return ReadHandheldCodePage(registry) == form.codePage; }))
    WriteHandheldCodePage(registry, form.codePage);
}

// `show` refers to `state`, `registry` and `seams` without copying them, so a `walk` that runs it
// later needs all three to be still alive then.
void ReloadFromSettings(MainWindowState& state, Registry& registry, Seams& seams,
                        const DetectionPlaces& places, const WalkFavorites& walk) {
  // Everything start-up fills is emptied first: it adds the computer tree's root afresh, and a
  // user list or an enabled button of the old backup must not outlive it.
  Session& session = state.session;
  session.computer.Clear();
  session.handheld.Clear();
  session.lastHeader = {};
  state.users = UserList{};
  state.backup = BackupChoice{};
  state.noBackupChosen = false;
  state.synchronizeEnabled = false;
  state.updateEnabled = false;
  state.StateChanged();
  // A load that got as far as enabling the buttons before a later step failed does not count.
  const auto failed = [&state] {
    state.synchronizeEnabled = false;
    state.updateEnabled = false;
    state.StateChanged();
  };
  try {
    // Has to run before the closures are made: it sets session.favoritesPath, which the reading
    // step copies. The nullopt lets the stored backup choice count.
    StartUpBeforeFavorites(state, registry, std::nullopt, places);
  } catch (...) {
    failed();
    throw;
  }
  // Both closures share this slot: the read fills it and `show` empties it. The shared_ptr is
  // needed because std::function requires copyable callables, which a captured unique_ptr would
  // not be.
  auto read = std::make_shared<std::unique_ptr<Tree>>();
  // The path is captured by value, so the read touches no part of the session while it runs on
  // another thread.
  auto readFavorites = [read, favorites = session.favoritesPath](PassProgress& progress) {
    *read = ReadFavoritesApart(favorites, progress);
  };
  auto show = [read, &state, &registry, &seams, failed] {
    try {
      // ReadFavoritesApart gives null when the walk did not finish. The tree then keeps the root
      // set earlier, and the remaining steps still run.
      if (*read) ShowFavorites(state.session.computer, **read);
      read->reset();
      StartUpAfterFavorites(state, registry, seams, StartUpThrough::All);
    } catch (...) {
      failed();
      throw;
    }
  };
  if (walk) {
    // `walk` may return before `show` has run, so the handheld tree need not be filled yet when
    // this function returns.
    walk(std::move(readFavorites), std::move(show));
    return;
  }
  readFavorites(NoPassProgress());
  show();
}

namespace {

void ShowFailure(Seams& seams, const std::string& text) {
  seams.messages.Show(text, MessageButtons::Ok, MessageIcon::Exclamation);
}

}  // namespace

bool ApplySettings(MainWindowState& state, Registry& registry, Seams& seams, const SettingsForm& form,
                   const DetectionPlaces& places, const WalkFavorites& walk) {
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
  // A separate try, because the settings are already stored: a failed reload is shown but the
  // result stays true. Only errors thrown before ReloadFromSettings returns are caught here; a
  // `walk` that runs `show` later has to handle its errors itself.
  try {
    ReloadFromSettings(state, registry, seams, places, walk);
  } catch (const std::exception& error) {
    ShowFailure(seams, error.what());
  }
  return true;
}

std::string ChooserStartFolder(const std::string& typed, const std::string& inEffect) {
  // `typed` comes first; if it is empty, missing or a file, `inEffect` is tried in the same way.
  for (const std::string& folder : {typed, inEffect}) {
    if (!folder.empty() && files::IsFolder(folder)) return folder;
  }
#ifdef _WIN32
  const std::optional<std::string> home = EnvironmentValue("USERPROFILE");
#else
  const std::optional<std::string> home = EnvironmentValue("HOME");
#endif
  // The variable may be unset or name a folder that is gone; both end in the empty result.
  if (home && files::IsFolder(*home)) return *home;
  return {};
}

}  // namespace linkstow
