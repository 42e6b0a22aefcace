// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The Windows shell behind the Shell seam: the "open" action through ShellExecuteA, and
// programs started through CreateProcessA with a command line quoted so that the program gets
// back exactly the arguments it was given. Texts are handed over in Windows-1252.

#ifdef _WIN32

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui_seams.h"

namespace linkstow {

class WindowsShell final : public Shell {
 public:
  // `owner` is the window (an HWND) that owns whatever the shell shows; 0 for none.
  explicit WindowsShell(std::uintptr_t owner = 0) : owner_(owner) {}

  // ShellExecuteA with "open", no parameters and no working folder. The shell's answer is not
  // looked at; an empty target, or one Windows-1252 cannot hold, opens nothing.
  void Open(const std::string& target, ShowCommand showCommand) override;
  // False when the program could not be started, or a text cannot be passed on unchanged.
  bool Run(const std::string& program, const std::vector<std::string>& arguments) override;

 private:
  std::uintptr_t owner_;
};

// The command line for `program` and `arguments`, in the quoting the C runtime's parser (and
// CommandLineToArgvW) undoes: every argument comes back as it was, spaces, quotes and
// backslashes included. Nullopt when a text holds a zero character, or the program name a
// quote, which no Windows command line can pass.
std::optional<std::string> WindowsCommandLine(const std::string& program,
                                              const std::vector<std::string>& arguments);

}  // namespace linkstow

#endif  // _WIN32
