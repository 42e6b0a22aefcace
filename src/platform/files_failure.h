// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the file helpers of every platform share: the failure they raise, the names of temporary
// copies, and the hook through which a test steps into a write, a listing, a read or a deletion.

#include <functional>
#include <string>
#include <string_view>

#include "platform/files.h"

namespace linkstow::files::detail {

// The sentence of a failed file call's action ("Cannot open"), in the user's language, with %1
// for the path and %2 for the reason.
std::string ActionSentence(std::string_view action);

// Raises the Error of a failed file call: the action, the path and the C library's words for
// `number`.
[[noreturn]] void Fail(std::string_view action, std::string_view path, int number);

// The refusal of a lock that another writer held for all of the wait.
Error BusyError(std::string_view path);

// Raises the refusal to replace a file that is marked read-only.
[[noreturn]] void FailReadOnly(std::string_view path);

// A temporary copy is named ".linkstow-" and sixteen hex digits, then ".tmp": hidden on Linux
// by its leading dot (hidden on Windows by its attribute), never a name a user's file has, and
// as long whatever file it stands in for. A fresh name is drawn for every copy; the copy is
// created exclusively, so no two writers ever share one.
std::string NewTemporaryName();
bool IsTemporaryName(std::string_view name);

// The calls a test may step into. First the steps of a write, in their order:
// - kAccess: the look whether this user may write the file a replacement takes the place of
//   (where the system answers that for each user);
// - kCreate, kWrite, kFlush, kClose: the new file (or the temporary copy) made, written, flushed
//   to the disk and closed;
// - kReplace, kFlushFolder: the copy renamed into the file's place, and its folder flushed.
// Then the calls that read or delete:
// - kList: a folder listed;
// - kLookThrough: a symbolic link in a listing looked through at what it stands for;
// - kOpen: a file opened to be read;
// - kRemove: a file deleted.
enum class Step {
  kAccess,
  kCreate,
  kWrite,
  kFlush,
  kClose,
  kReplace,
  kFlushFolder,
  kList,
  kLookThrough,
  kOpen,
  kRemove
};

// A test's hand in the file calls: called before each step with the path of the file concerned
// (for a write, the file the user knows, not its temporary copy; for kLookThrough, the link's
// path in the folder listed). A non-zero answer is an error number the step then fails with, as
// though the system had answered so; the hook may also do whatever another program would do at
// that moment. Unset, every step runs as it is.
using StepHook = std::function<int(Step step, std::string_view path)>;
void SetStepHook(StepHook hook);

// The hook's answer before `step`; 0 when no hook is set.
int HookedFailure(Step step, std::string_view path);

// Whether the hook fails the call `step` on `path`. When it does, errno holds its number, as the
// call itself would have left it, so the failure goes on exactly as the system's own would.
bool HookFails(Step step, std::string_view path);

// The same for the entry `name` of `folder`, whose path is only made when a hook is set.
bool HookFails(Step step, std::string_view folder, std::string_view name);
// A file about to be created, as the create call is given it: its own path (a temporary copy's,
// not the file it stands in for), whether an existing file refuses the call, and the permission
// bits it is made with (0 where the platform has none).
struct CreateCall {
  std::string_view file;
  bool exclusive = false;
  unsigned bits = 0;
};
// A test's look at every creation, before the call is made. Unset, nobody looks.
using CreateHook = std::function<void(const CreateCall& call)>;
void SetCreateHook(CreateHook hook);
void SeeCreate(const CreateCall& call);

}  // namespace linkstow::files::detail
