#pragma once

// What the file helpers of every platform share: the failure they raise, the names of temporary
// copies, and the hook through which a test steps into a write.

#include <functional>
#include <string>
#include <string_view>

#include "platform/files.h"

namespace linkstow::files::detail {

// Raises the Error of a failed file call: the action, the path and the C library's words for
// `number`.
[[noreturn]] void Fail(std::string_view action, std::string_view path, int number);

// The refusal of a lock that another writer held for all of the wait.
FileBusy BusyError(std::string_view path);

// Raises the refusal to replace a file that is marked read-only.
[[noreturn]] void FailReadOnly(std::string_view path);

// A temporary copy is named ".linkstow-" and sixteen hex digits, then ".tmp": hidden on Linux
// by its leading dot (hidden on Windows by its attribute), never a name a user's file has, and
// as long whatever file it stands in for. A fresh name is drawn for every copy; the copy is
// created exclusively, so no two writers ever share one.
std::string NewTemporaryName();
bool IsTemporaryName(std::string_view name);

// The steps of a write, in their order.
enum class Step { kCreate, kWrite, kFlush, kClose, kReplace, kFlushFolder };

// A test's hand in a write: called before each step with the path of the file being written
// (the file the user knows, not its temporary copy). A non-zero answer is an error number the
// step then fails with, as though the system had answered so; the hook may also do whatever
// another program would do at that moment. Unset, every step runs as it is.
using StepHook = std::function<int(Step step, std::string_view path)>;
void SetStepHook(StepHook hook);

// The hook's answer before `step`; 0 when no hook is set.
int HookedFailure(Step step, std::string_view path);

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
