#include <nlohmann/json.hpp>

#include "app/cli/cli_commands.h"
#include "app/startup.h"
#include "app/user_list.h"
#include "platform/error.h"
#include "platform/paths.h"
#include "platform/registry_store.h"
#include "platform/settings_location.h"

namespace linkstow::cli {
namespace {

struct SettingsOptions {
  std::optional<std::string> registryFile;
};

struct UsersOptions {
  std::optional<std::string> registryFile;
  std::optional<std::string> usersFile;
};

// The values start-up would find, without its side effects (no folders made, no walk). The
// places are printed even when the user list then fails, since they tell where it was looked
// for; the user is then null and the error goes to the error stream.
void PrintSettings(Cli& cli, const SettingsOptions& options) {
  auto registry = OpenSettingsStore(options.registryFile);
  const std::string favorites = FindFavoritesPath(*registry);
  const std::string palmDesktop = FindPalmDesktopFolder(*registry);
  nlohmann::json settings = {{"FavoritesPath", favorites},
                             {"PalmDesktopFolder", palmDesktop},
                             {"DatabasePath", FindDatabasePath(*registry)},
                             {"HotSyncUser", nullptr}};
  std::optional<std::string> failure;
  try {
    UserList users;
    LoadHotSyncUsers(*registry, palmDesktop, users);
    settings["HotSyncUser"] = users.text;
  } catch (const Error& e) {
    failure = e.what();
  }
  cli.out << settings.dump(2) << "\n";
  if (failure) {
    cli.err << "linkstow-cli: " << *failure << "\n";
    cli.exitCode = kExitFailure;
  }
}

void PrintUsers(Cli& cli, const UsersOptions& options) {
  auto registry = OpenSettingsStore(options.registryFile);
  UserList users;
  if (options.usersFile) {
    LoadHotSyncUsersFromFile(*registry, *options.usersFile, users);
  } else {
    LoadHotSyncUsers(*registry, FindPalmDesktopFolder(*registry), users);
  }
  const nlohmann::json list = {{"entries", users.entries}, {"selected", users.selected}};
  cli.out << list.dump(2) << "\n";
}

}  // namespace

void AddSettingsCommands(CLI::App& app, Cli& cli) {
  auto settingsOptions = std::make_shared<SettingsOptions>();
  auto* settings = app.add_subcommand("settings", "Print the places start-up finds, as JSON");
  AddRegistryOption(*settings, settingsOptions->registryFile);
  settings->callback([&cli, settingsOptions] { PrintSettings(cli, *settingsOptions); });

  auto usersOptions = std::make_shared<UsersOptions>();
  auto* users =
      app.add_subcommand("users", "Print the HotSync users as the \"User:\" box holds them, as JSON");
  AddRegistryOption(*users, usersOptions->registryFile);
  users->add_option("USERS_DAT", usersOptions->usersFile,
                    "The user file (default: the HotSync desktop folder's users.dat)");
  users->callback([&cli, usersOptions] { PrintUsers(cli, *usersOptions); });
}

}  // namespace linkstow::cli
