// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/places_copy.h"

#include <fcntl.h>
#include <pthread.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/error.h"
#include "platform/translation.h"

namespace linkstow::exchange {
namespace {

namespace fs = std::filesystem;

constexpr const char* kCopyName = "places.sqlite";
// What a copy folder may hold: the database, the companions copied beside it (the log a running
// Firefox appends to, the journal of a write cut short) and the index SQLite makes when the
// copy is opened.
constexpr std::array<const char*, 4> kCopyFiles{"places.sqlite", "places.sqlite-wal", "places.sqlite-journal",
                                                "places.sqlite-shm"};
constexpr std::array<const char*, 2> kCompanions{"-wal", "-journal"};

// How long the backup waits for a lock that a writer holds for a moment (a commit, a
// checkpoint). A Firefox that keeps the file locked for itself holds it for good, so the wait
// is short before the files are copied instead.
constexpr int kBusyMilliseconds = 200;

// --- The folders to remove should the program be stopped -----------------------------------
//
// A signal handler may call only async-signal-safe functions: the folders' paths are kept in
// fixed slots filled before they are marked in use, and the handler unlinks the known names in
// them and removes the folder with no allocation.

constexpr int kSlots = 8;
constexpr std::size_t kPathRoom = 4096;
struct Slot {
  char path[kPathRoom];
  volatile std::sig_atomic_t used;
};
Slot slots[kSlots];

constexpr std::array<int, 4> kStoppingSignals{SIGINT, SIGTERM, SIGHUP, SIGQUIT};
struct sigaction previousActions[kStoppingSignals.size()];
bool handlerInstalled[kStoppingSignals.size()];
bool slotTaken[kSlots];  // under slotsMutex
std::mutex slotsMutex;
int liveFolders = 0;

void RemoveFolderOfSlot(Slot& slot) {
  char file[kPathRoom + 32];
  for (const char* name : kCopyFiles) {
    std::size_t at = 0;
    for (const char* c = slot.path; *c != '\0' && at < kPathRoom; ++c) file[at++] = *c;
    file[at++] = '/';
    for (const char* c = name; *c != '\0'; ++c) file[at++] = *c;
    file[at] = '\0';
    ::unlink(file);
  }
  ::rmdir(slot.path);
}

extern "C" void RemoveCopiesAndStop(int signal) {
  for (Slot& slot : slots) {
    if (slot.used != 0) {
      RemoveFolderOfSlot(slot);
      slot.used = 0;
    }
  }
  // The program then stops as it would have without the copy: by the action it had before,
  // once this handler returns and the signal is no longer blocked.
  for (std::size_t i = 0; i < kStoppingSignals.size(); ++i) {
    if (kStoppingSignals[i] == signal && handlerInstalled[i]) {
      ::sigaction(signal, &previousActions[i], nullptr);
      handlerInstalled[i] = false;
    }
  }
  ::raise(signal);
}

void InstallHandlers() {
  for (std::size_t i = 0; i < kStoppingSignals.size(); ++i) {
    struct sigaction current {};
    if (::sigaction(kStoppingSignals[i], nullptr, &current) != 0) continue;
    // A signal the program ignores (started with nohup, say) stops nothing.
    if (current.sa_handler == SIG_IGN) continue;
    struct sigaction action {};
    action.sa_handler = RemoveCopiesAndStop;
    sigemptyset(&action.sa_mask);
    for (const int other : kStoppingSignals) sigaddset(&action.sa_mask, other);
    if (::sigaction(kStoppingSignals[i], &action, &previousActions[i]) == 0) handlerInstalled[i] = true;
  }
}

void RestoreHandlers() {
  for (std::size_t i = 0; i < kStoppingSignals.size(); ++i) {
    if (!handlerInstalled[i]) continue;
    ::sigaction(kStoppingSignals[i], &previousActions[i], nullptr);
    handlerInstalled[i] = false;
  }
}

// A slot for a folder about to be made, or -1 when all are taken (the folder is then removed
// on every path but a signal).
int TakeSlot() {
  const std::lock_guard lock(slotsMutex);
  if (liveFolders++ == 0) InstallHandlers();
  for (int i = 0; i < kSlots; ++i) {
    if (slotTaken[i]) continue;
    slotTaken[i] = true;
    return i;
  }
  return -1;
}

void GiveBackSlot(int slot) {
  const std::lock_guard lock(slotsMutex);
  if (slot >= 0) {
    slots[slot].used = 0;
    slotTaken[slot] = false;
  }
  if (--liveFolders == 0) RestoreHandlers();
}

// Makes the folder with the stopping signals held back until its slot names it, so that no
// signal finds a folder it does not know of.
bool MakeFolder(std::string& pattern, int slot) {
  sigset_t stopping;
  sigset_t before;
  sigemptyset(&stopping);
  for (const int signal : kStoppingSignals) sigaddset(&stopping, signal);
  ::pthread_sigmask(SIG_BLOCK, &stopping, &before);
  const bool made = ::mkdtemp(pattern.data()) != nullptr;
  const int number = errno;
  if (made && slot >= 0 && pattern.size() < kPathRoom) {
    std::memcpy(slots[slot].path, pattern.c_str(), pattern.size() + 1);
    slots[slot].used = 1;
  }
  ::pthread_sigmask(SIG_SETMASK, &before, nullptr);
  errno = number;
  return made;
}

// --- The copy ---------------------------------------------------------------------------------

std::function<void(PlacesCopyWay)>& Hook() {
  static std::function<void(PlacesCopyWay)> hook;
  return hook;
}

void CallHook(PlacesCopyWay way) {
  if (Hook()) Hook()(way);
}

// What a file looks like from outside: a write to it, a truncation or a new file in its place
// changes this.
struct Stamp {
  bool exists = false;
  dev_t device = 0;
  ino_t inode = 0;
  off_t size = 0;
  long long modifiedSeconds = 0;
  long modifiedNanoseconds = 0;
  bool operator==(const Stamp&) const = default;
};

Stamp StampOf(const std::string& file) {
  struct stat status {};
  if (::stat(file.c_str(), &status) != 0) return {};
  return {true,
          status.st_dev,
          status.st_ino,
          status.st_size,
          static_cast<long long>(status.st_mtim.tv_sec),
          status.st_mtim.tv_nsec};
}

std::vector<Stamp> StampsOf(const std::string& places) {
  std::vector<Stamp> stamps{StampOf(places)};
  for (const char* companion : kCompanions) stamps.push_back(StampOf(places + companion));
  return stamps;
}

void RemoveCopyFiles(const PlacesCopyFolder& folder) {
  std::error_code error;
  for (const char* name : kCopyFiles) fs::remove(fs::path(folder.Path()) / name, error);
}

// SQLite's backup of the whole database from a read-only connection: false when it could not be
// taken (a Firefox that keeps the file to itself, a file SQLite cannot read), and then nothing
// of it is left in the folder.
bool BackUp(const std::string& places, const PlacesCopyFolder& folder) {
  sqlite3* source = nullptr;
  sqlite3* copy = nullptr;
  bool done = false;
  if (sqlite3_open_v2(places.c_str(), &source, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
      sqlite3_open_v2(folder.Database().c_str(), &copy, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                      nullptr) == SQLITE_OK) {
    sqlite3_busy_timeout(source, kBusyMilliseconds);
    if (sqlite3_backup* backup = sqlite3_backup_init(copy, "main", source, "main")) {
      done = sqlite3_backup_step(backup, -1) == SQLITE_DONE;
      if (sqlite3_backup_finish(backup) != SQLITE_OK) done = false;
    }
  }
  sqlite3_close(copy);
  sqlite3_close(source);
  if (!done) RemoveCopyFiles(folder);
  return done;
}

// Copies the bytes of `from` to a new file `to` for as long as there are any: a file that
// Firefox truncates while it is read is copied as far as it then goes, and its stamp tells of
// the change. An error number when it cannot be read or written; ENOENT when it is not there.
int CopyBytes(const std::string& from, const std::string& to) {
  const int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
  if (in < 0) return errno;
  const int out = ::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (out < 0) {
    const int error = errno;
    ::close(in);
    return error;
  }
  std::vector<char> buffer(1 << 16);
  int error = 0;
  for (;;) {
    const ssize_t got = ::read(in, buffer.data(), buffer.size());
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      error = errno;
      break;
    }
    if (got == 0) break;
    for (ssize_t written = 0; written < got && error == 0;) {
      const ssize_t put = ::write(out, buffer.data() + written, static_cast<std::size_t>(got - written));
      if (put < 0 && errno == EINTR) continue;
      if (put < 0) error = errno;
      if (put > 0) written += put;
    }
    if (error != 0) break;
  }
  if (::close(out) != 0 && error == 0) error = errno;
  ::close(in);
  return error;
}

PlacesCopy CopyFiles(const std::string& places, const PlacesCopyFolder& folder) {
  const std::vector<Stamp> before = StampsOf(places);
  if (const int error = CopyBytes(places, folder.Database()); error != 0) {
    throw Error(i18n::Arg(i18n::Tr("Importing", "Cannot read \"%1\": %2."), {places, std::strerror(error)}));
  }
  CallHook(PlacesCopyWay::Files);
  for (const char* companion : kCompanions) {
    const int error = CopyBytes(places + companion, folder.Database() + companion);
    // A log that is gone was checkpointed and removed by a Firefox that closed: the stamps tell.
    if (error != 0 && error != ENOENT) {
      throw Error(i18n::Arg(i18n::Tr("Importing", "Cannot read \"%1\": %2."),
                            {places + companion, std::strerror(error)}));
    }
  }
  return {PlacesCopyWay::Files, StampsOf(places) == before};
}

constexpr std::string_view kFolderPrefix = "linkstow-places-";
// A copy folder this old is no read's of today: one that a version of this program left behind
// when a copy failed, or a read killed outright (which no handler sees).
constexpr std::chrono::hours kStaleAfter{1};

// Removes the copy folders of this user's that earlier reads left behind; each holds a whole
// history, and they add up.
void RemoveStaleCopies(const fs::path& temporary) {
  std::error_code error;
  const auto now = fs::file_time_type::clock::now();
  for (fs::directory_iterator it(temporary, error), end; !error && it != end; it.increment(error)) {
    const std::string name = it->path().filename().string();
    if (name.size() != kFolderPrefix.size() + 6 || !name.starts_with(kFolderPrefix)) continue;
    struct stat status {};
    if (::lstat(it->path().c_str(), &status) != 0 || !S_ISDIR(status.st_mode) || status.st_uid != ::geteuid())
      continue;
    std::error_code ignored;
    const auto written = fs::last_write_time(it->path(), ignored);
    if (!ignored && now - written > kStaleAfter) fs::remove_all(it->path(), ignored);
  }
}

}  // namespace

PlacesCopyFolder::PlacesCopyFolder(const std::string& places) {
  std::error_code error;
  fs::path temporary = fs::temp_directory_path(error);
  if (error) temporary = "/tmp";
  RemoveStaleCopies(temporary);
  std::string pattern = (temporary / (std::string(kFolderPrefix) + "XXXXXX")).string();
  slot_ = TakeSlot();
  if (!MakeFolder(pattern, slot_)) {
    const int number = errno;
    GiveBackSlot(slot_);
    throw Error(i18n::Arg(i18n::Tr("Importing", "Cannot make a temporary folder to read \"%1\" from: %2."),
                          {places, std::strerror(number)}));
  }
  path_ = pattern;
  database_ = (fs::path(path_) / kCopyName).string();
}

PlacesCopyFolder::~PlacesCopyFolder() {
  std::error_code error;
  fs::remove_all(path_, error);
  GiveBackSlot(slot_);
}

PlacesCopy CopyPlaces(const std::string& places, const PlacesCopyFolder& folder) {
  if (BackUp(places, folder)) {
    CallHook(PlacesCopyWay::Backup);
    return {PlacesCopyWay::Backup, true};
  }
  return CopyFiles(places, folder);
}

void SetPlacesCopyHookForTesting(std::function<void(PlacesCopyWay)> hook) { Hook() = std::move(hook); }

}  // namespace linkstow::exchange
