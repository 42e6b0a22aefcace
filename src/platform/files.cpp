// SPDX-License-Identifier: GPL-3.0-or-later
// The file helpers every platform shares; the rest lies in files_posix.cpp and
// files_windows.cpp.
#include "platform/files.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <thread>
#include <utility>

#include "platform/error.h"
#include "platform/files_failure.h"
#include "platform/paths.h"
#include "platform/text.h"
#include "platform/translation.h"

namespace linkstow::files {

namespace detail {

namespace {

// Each action a failure names, as the whole sentence a translator sees: %1 the path, %2 the
// system's reason.
struct KnownAction {
  // Compared whole and with regard to letter case, so a caller's phrase must match it exactly to
  // get the translated sentence.
  std::string_view action;
  // Kept untranslated here; ActionSentence looks it up each time a failure is told.
  const char* sentence;
};
constexpr KnownAction kActionSentences[] = {
    {"Cannot create the folder", LSW_TR_NOOP("Files", "Cannot create the folder \"%1\": %2")},
    {"Cannot delete", LSW_TR_NOOP("Files", "Cannot delete \"%1\": %2")},
    {"Cannot delete the folder", LSW_TR_NOOP("Files", "Cannot delete the folder \"%1\": %2")},
    {"Cannot follow the link", LSW_TR_NOOP("Files", "Cannot follow the link \"%1\": %2")},
    {"Cannot list the folder", LSW_TR_NOOP("Files", "Cannot list the folder \"%1\": %2")},
    {"Cannot lock", LSW_TR_NOOP("Files", "Cannot lock \"%1\": %2")},
    {"Cannot look at", LSW_TR_NOOP("Files", "Cannot look at \"%1\": %2")},
    {"Cannot open", LSW_TR_NOOP("Files", "Cannot open \"%1\": %2")},
    {"Cannot read", LSW_TR_NOOP("Files", "Cannot read \"%1\": %2")},
    {"Cannot replace", LSW_TR_NOOP("Files", "Cannot replace \"%1\": %2")},
    {"Cannot set the modification time of",
     LSW_TR_NOOP("Files", "Cannot set the modification time of \"%1\": %2")},
    {"Cannot write", LSW_TR_NOOP("Files", "Cannot write \"%1\": %2")},
};

}  // namespace

std::string ActionSentence(std::string_view action) {
  // The action is one of a few fixed phrases, so the pattern is a whole sentence of its own, in
  // the user's language where it is one of the known ones.
  for (const KnownAction& known : kActionSentences) {
    if (known.action == action) return i18n::Tr("Files", known.sentence);
  }
  // An action missing from the table still works, in English: "Cannot rename" becomes the pattern
  // Cannot rename "%1": %2, with the same two placeholders Fail fills.
  return std::string(action) + " \"%1\": %2";
}

// Takes the error number as an argument, so the caller has to save errno before any call that may
// change it. The system's words are copied at once, because a later strerror may overwrite its
// buffer.
void Fail(std::string_view action, std::string_view path, int number) {
  const std::string words = std::strerror(number);
  throw Error(Failure{.kind = FailureKind::FileSystem,
                      .file = std::string(path),
                      .reason = {number, words},
                      .message = {ActionSentence(action), {std::string(path), words}}});
}

// No system call need have failed here, so EACCES is filled in as the reason; the sentence itself
// is fixed and has only the path to fill.
void FailReadOnly(std::string_view path) {
  throw Error(Failure{
      .kind = FailureKind::FileSystem,
      .file = std::string(path),
      .reason = {EACCES, std::strerror(EACCES)},
      .message = {i18n::Tr("Files", "Cannot replace \"%1\": the file is read-only"), {std::string(path)}}});
}

namespace {

// The three constants fix the name's form, 10 + 16 + 4 = 30 characters, for both the maker and the
// test below; changing one means that copies left under the old form are no longer recognised.
constexpr std::string_view kTemporaryPrefix = ".linkstow-";
constexpr std::string_view kTemporarySuffix = ".tmp";
constexpr std::size_t kTemporaryDigits = 16;

// A static inside a function is built on first use, so a hook can be set even during static
// initialisation. It is shared by all threads without a lock: set it before other threads run.
StepHook& Hook() {
  static StepHook hook;
  return hook;
}

CreateHook& SeenCreates() {
  static CreateHook hook;
  return hook;
}

}  // namespace

std::string NewTemporaryName() {
  // Drawn afresh in every thread, so two threads or two programs never follow the same sequence;
  // the exclusive creation settles what chance leaves.
  thread_local std::mt19937_64 random{(static_cast<std::uint64_t>(std::random_device{}()) << 32) ^
                                      std::random_device{}()};
  static constexpr char kDigits[] = "0123456789abcdef";
  std::uint64_t value = random();
  std::string name(kTemporaryPrefix);
  // Sixteen digits of four bits use up the whole 64-bit value, lowest digit first: 0x1F is written
  // as "f1" and fourteen zeros.
  for (std::size_t i = 0; i < kTemporaryDigits; ++i, value >>= 4) name += kDigits[value & 0xF];
  name += kTemporarySuffix;
  return name;
}

// The exact length is checked first, so prefix, digits and suffix cannot overlap and substr stays
// in range. Capital digits are refused, since NewTemporaryName writes small ones.
bool IsTemporaryName(std::string_view name) {
  if (name.size() != kTemporaryPrefix.size() + kTemporaryDigits + kTemporarySuffix.size()) return false;
  if (!name.starts_with(kTemporaryPrefix) || !name.ends_with(kTemporarySuffix)) return false;
  const std::string_view digits = name.substr(kTemporaryPrefix.size(), kTemporaryDigits);
  return digits.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

void SetStepHook(StepHook hook) { Hook() = std::move(hook); }

// Hands back the hook's number, 0 for no failure, and leaves errno alone, unlike HookFails.
int HookedFailure(Step step, std::string_view path) { return Hook() ? Hook()(step, path) : 0; }

// Sets errno as a failing system call would, so a caller can report a hooked failure along the
// same path as a real one.
bool HookFails(Step step, std::string_view path) {
  if (!Hook()) return false;
  const int number = Hook()(step, path);
  if (number == 0) return false;
  errno = number;
  return true;
}

// The path is joined only when a hook is set, which spares normal runs the extra string.
bool HookFails(Step step, std::string_view folder, std::string_view name) {
  return Hook() && HookFails(step, JoinPath(folder, name));
}

void SetCreateHook(CreateHook hook) { SeenCreates() = std::move(hook); }

void SeeCreate(const CreateCall& call) {
  if (SeenCreates()) SeenCreates()(call);
}

// Returns the error for the caller to throw. Tr receives the number of seconds for %n; Format,
// which fills only %1 to %9, gets just the path.
Error BusyError(std::string_view path) {
  return Error(Failure{
      .kind = FailureKind::FileBusy,
      .file = std::string(path),
      .reason = {EBUSY, std::strerror(EBUSY)},
      .message = {i18n::Tr("Files", "Another program is writing \"%1\": it was still at it after %n seconds.",
                           "Another program is writing \"%1\": it was still at it after %n second.",
                           kLockWaitSeconds),
                  {std::string(path)}}});
}

}  // namespace detail

bool WaitAFewSeconds(int attempts) {
  constexpr int kTriesPerSecond = 10;
  // With 5 seconds and 10 tries each, attempts 1 to 49 each sleep 100 ms and the 50th gives up,
  // after about 4.9 seconds of waiting.
  if (attempts >= kLockWaitSeconds * kTriesPerSecond) return false;
  std::this_thread::sleep_for(std::chrono::milliseconds(1000 / kTriesPerSecond));
  return true;
}

std::string AsOnDisk(std::string_view path) {
  // An empty path counts as not existing and comes back empty.
  return PathExists(path, "") ? ResolveExisting(path) : std::string(path);
}

std::optional<std::string> EntryNameOnDisk(std::string_view folder, std::string_view name) {
  std::vector<FolderEntry> entries;
  try {
    entries = ListFolder(folder);
  } catch (const Error&) {
    return std::nullopt;
  }
  std::optional<std::string> best;
  for (FolderEntry& entry : entries) {
    // An exact spelling ends the search at once, even when another spelling was already kept in
    // `best`.
    if (entry.name == name) return std::move(entry.name);
    // Compared by bytes, so capitals come first: asked for "BOOKMARKS.pdb", a folder with
    // "bookmarks.pdb" and "Bookmarks.PDB" answers "Bookmarks.PDB".
    if (text::EqualsIgnoreCase(entry.name, name) && (!best || entry.name < *best))
      best = std::move(entry.name);
  }
  return best;
}

}  // namespace linkstow::files
