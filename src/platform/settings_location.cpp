// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/settings_location.h"

#include "platform/environment.h"
#include "platform/error.h"
#include "platform/paths.h"
#include "platform/registry_file_store.h"
#include "platform/translation.h"

#ifndef _WIN32
#include <pwd.h>
#include <unistd.h>
#endif

namespace linkstow {
namespace {

// Decides where the settings, the cache and the user's data live, by trying sources in a fixed
// order and taking the first that answers. For the settings, a file the user named wins over any
// default. Default folders come from an XDG variable holding an absolute path, then from the
// platform's own variables, and outside Windows from the user's password entry; when all fail, an
// Error is thrown. Only paths are put together here, and no folder is made.
std::optional<std::string> Variable(const char* name) { return EnvironmentValue(name); }

// The file the user named, with --registry or the environment; nullopt when neither names one.
std::optional<std::string> NamedFile(const std::optional<std::string>& commandLineFile) {
  if (commandLineFile && !commandLineFile->empty()) return commandLineFile;
  return Variable(kSettingsFileVariable);
}

// The path must not be empty where front() is used. On Windows "C:\x" and "\\server\share" pass,
// while "C:x" and "\x" do not, as both still depend on the current drive or folder.
bool IsAbsolute(const std::string& path) {
#ifdef _WIN32
  return (path.size() >= 3 && path[1] == ':' && (path[2] == '\\' || path[2] == '/')) ||
         path.rfind("\\\\", 0) == 0;
#else
  return path.front() == '/';
#endif
}

std::string ConfigFolder() {
  // Relative values are to be ignored, so the place does not depend on the working folder.
  if (auto xdg = Variable("XDG_CONFIG_HOME"); xdg && IsAbsolute(*xdg)) return *xdg;
#ifdef _WIN32
  if (auto appData = Variable("APPDATA")) return *appData;
#else
  if (auto home = Variable("HOME")) return JoinPath(*home, ".config");
  // Reached only without HOME. The entry lies in storage that a later getpwuid call may overwrite,
  // so the folder is copied into the result at once.
  if (const passwd* user = ::getpwuid(::getuid());
      user != nullptr && user->pw_dir != nullptr && *user->pw_dir) {
    return JoinPath(user->pw_dir, ".config");
  }
#endif
  throw Error(
      FailureKind::Registry,
      Message{i18n::Tr("Settings file",
                       "Cannot find a place for the settings file: no home folder is known. Name the file "
                       "with --registry FILE or the environment variable %1."),
              {kSettingsFileVariable}});
}

std::string CacheFolder() {
  if (auto xdg = Variable("XDG_CACHE_HOME"); xdg && IsAbsolute(*xdg)) return *xdg;
#ifdef _WIN32
  // The local folder comes before the roaming one, since cache files should not follow the user to
  // other machines.
  if (auto local = Variable("LOCALAPPDATA")) return *local;
  if (auto appData = Variable("APPDATA")) return *appData;
#else
  if (auto home = Variable("HOME")) return JoinPath(*home, ".cache");
  if (const passwd* user = ::getpwuid(::getuid());
      user != nullptr && user->pw_dir != nullptr && *user->pw_dir) {
    return JoinPath(user->pw_dir, ".cache");
  }
#endif
  throw Error(FailureKind::FileSystem,
              Message{i18n::Tr("Files", "Cannot find a cache folder: no home folder is known."), {}});
}

// Unlike ConfigFolder and CacheFolder, this already appends the program's own folder, because its
// spelling differs between the branches. With HOME=/home/u and no XDG_DATA_HOME the result is
// /home/u/.local/share/linkstow.
std::string DataFolder() {
  if (auto xdg = Variable("XDG_DATA_HOME"); xdg && IsAbsolute(*xdg)) return JoinPath(*xdg, "linkstow");
#ifdef _WIN32
  if (auto local = Variable("LOCALAPPDATA")) return JoinPath(*local, "Linkstow");
  if (auto appData = Variable("APPDATA")) return JoinPath(*appData, "Linkstow");
#else
  if (auto home = Variable("HOME")) return JoinPath(JoinPath(*home, ".local"), "share/linkstow");
  if (const passwd* user = ::getpwuid(::getuid());
      user != nullptr && user->pw_dir != nullptr && *user->pw_dir) {
    return JoinPath(JoinPath(user->pw_dir, ".local"), "share/linkstow");
  }
#endif
  throw Error(FailureKind::FileSystem,
              Message{i18n::Tr("Files", "Cannot find a data folder: no home folder is known."), {}});
}

std::string DefaultSettingsFile() { return JoinPath(JoinPath(ConfigFolder(), "linkstow"), "registry.reg"); }

}  // namespace

std::string UserCacheFolder() { return JoinPath(CacheFolder(), "linkstow"); }

std::string UserDataFolder() { return DataFolder(); }

std::string SettingsFilePath(const std::optional<std::string>& commandLineFile) {
  // Returning here first means that a named file works even where no home folder is known, since
  // DefaultSettingsFile may throw.
  if (auto named = NamedFile(commandLineFile)) return *named;
  return DefaultSettingsFile();
}

std::unique_ptr<Registry> OpenSettingsStore(const std::optional<std::string>& commandLineFile) {
  // createFolders stays false for a named file, so a mistyped folder is reported instead of being
  // created.
  if (auto named = NamedFile(commandLineFile)) return std::make_unique<RegistryFileStore>(*named);
#ifdef _WIN32
  // SettingsFilePath still returns the default file's path in this case, although the store opened
  // is the registry.
  return OpenWindowsRegistry();
#else
  return std::make_unique<RegistryFileStore>(DefaultSettingsFile(), /*createFolders=*/true);
#endif
}

}  // namespace linkstow
