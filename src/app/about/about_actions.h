// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the About window does, without the window: the texts it opens with, the system
// information tool, the support page and the hand-chosen database. The window only shows
// these texts and calls these actions.

#include <optional>
#include <string>
#include <string_view>

#include "app/main_window_state.h"
#include "editing/session.h"
#include "platform/registry.h"
#include "platform/translation.h"
#include "platform/ui_seams.h"

namespace linkstow {

// The window's texts, in English; each is shown through i18n::Tr("About", …).

inline constexpr const char* kAboutCaption = LSW_TR_NOOP("About", "About ");
inline constexpr const char* kAboutDescription = LSW_TR_NOOP(
    "About",
    "Import your favorite internet links from your PC to your handheld device and vice versa.  No more "
    "copying down, memorizing long URL links, or juggling your links through e-mail just to visit your "
    "favorite websites.  With the Linkstow, you can synchronize your website links from your handheld to "
    "your "
    "PC with just a click of a button!");
inline constexpr const char* kAboutSupportLabel =
    LSW_TR_NOOP("About", "Visit our website for support and FAQ:");
inline constexpr const char* kAboutCloseCaption = LSW_TR_NOOP("About", "Close");
inline constexpr const char* kAboutSysInfoCaption = LSW_TR_NOOP("About", "&System Info...");
inline constexpr const char* kAboutDatabasePathLabel = LSW_TR_NOOP("About", "Database Path:");
inline constexpr const char* kAboutBrowseCaption = LSW_TR_NOOP("About", "Browse");

inline constexpr const char* kSysInfoUnavailable =
    LSW_TR_NOOP("About", "System Information Is Unavailable At This Time");

// The support page's address: the REG_SZ value "LSW-SupportURL" in the settings key, else the
// default. Only http and https addresses are taken from the setting, since the shell would
// run a program given in its place. The project has no web home of its own yet, so the default
// is no address at all rather than one that leads nowhere; the guide behind "Help" is the
// program's support.
inline constexpr const char* kSupportAddressValue = "LSW-SupportURL";
inline constexpr const char* kDefaultSupportAddress = "";

inline constexpr const char* kSysInfoPathKey = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
inline constexpr const char* kSysInfoPathValue = "PATH";
inline constexpr const char* kSysInfoFolderKey = "SOFTWARE\\Microsoft\\Shared Tools Location";
inline constexpr const char* kSysInfoFolderValue = "MSINFO";
inline constexpr const char* kSysInfoProgram = "MSINFO32.EXE";

inline constexpr const char* kBrowseTitle = LSW_TR_NOOP("About", "Specify Bookmark Database Path");
inline constexpr const char* kBrowseFilterName = LSW_TR_NOOP("About", "Bookmark Database");
inline constexpr const char* kBrowseFilterPattern = "*Bookmarks.pdb";

// The window's texts as it opens.
struct AboutTexts {
  std::string caption;         // the window
  std::string version;         // lblVersion: the version and one space
  std::string description;     // lblDescription
  std::string supportLabel;    // Label1
  std::string supportAddress;  // Label2
  std::string databasePath;    // txtDBPath: DatabasePath, empty when none is chosen
};

std::string SupportAddress(Registry& registry);

AboutTexts OpenAbout(const Session& session, Registry& registry);

// Starts the system information tool: the program named by "PATH" of the MSINFO key, with the
// arguments its command line gives, else MSINFO32.EXE in the folder named by "MSINFO". Every
// failure ends in the message "System Information Is Unavailable At This Time".
void StartSystemInfo(Registry& registry, Seams& seams);

// Opens the support page with the shell's "open" action; the result is not looked at. No
// address opens nothing.
void OpenSupportLink(const std::string& address, Seams& seams);

// A picked bookmark database as DatabasePath holds it: in lower case, as on Windows. Browse and a
// database named on the program's command line both go through this.
std::string ChosenDatabasePath(std::string_view picked);

// Where Browse's dialog opens: the folder of the database in effect (the hand-chosen one, else
// the one the backup's layout names) when it exists, else the backup's folder, else the home
// folder. Empty (the dialog's own choice) when none of them exists; never the file system's root.
std::string BrowseStartFolder(const MainWindowState& state);

// The file dialog for a bookmark database, opening in `startFolder`. A picked file, as
// ChosenDatabasePath gives it, becomes DatabasePath for the rest of the run and is returned for
// txtDBPath. Cancel or any failure changes nothing and returns nullopt.
std::optional<std::string> Browse(Session& session, Seams& seams, std::string_view startFolder);

}  // namespace linkstow
