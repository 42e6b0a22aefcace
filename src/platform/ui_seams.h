// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The few things the core asks of the window. The Qt windows implement them; tests fake them,
// so every handler runs without a window.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/failure.h"

namespace linkstow {

inline constexpr const char* kProgramTitle = "Linkstow";

// WriteDiscardCancel answers Yes for Write and No for Discard; where the platform's box cannot
// name its buttons so, it shows Yes, No and Cancel under the same question.
enum class MessageButtons { Ok = 0, YesNoCancel = 3, YesNo = 4, WriteDiscardCancel = 100 };
enum class MessageIcon { None, Information, Exclamation };

// The button that closed a message box, numbered as the platform numbers it.
enum class Answer { Ok = 1, Cancel = 2, Yes = 6, No = 7 };

// Modal message boxes. A box that names no title shows the program's title.
class MessageBoxes {
 public:
  virtual ~MessageBoxes() = default;
  virtual Answer Show(std::string_view text, MessageButtons buttons, MessageIcon icon,
                      std::string_view title = kProgramTitle) = 0;
  // A failure that stopped a job of numbered steps (the database writer), in the words of this
  // edge: the window's four-line box (component, number, description, step), the console's one
  // line.
  virtual void ShowFailure(const StepFailure& failure) = 0;
};

// How the shell's open action shows what it opens, numbered as the platform numbers it.
enum class ShowCommand { Hide = 0, Normal = 1, Maximized = 3 };

// The shell's "open" action on a file or an address, and the running of a program. The open
// action's result is never looked at; Run reports whether the program could be started.
class Shell {
 public:
  virtual ~Shell() = default;
  virtual void Open(const std::string& target, ShowCommand showCommand) = 0;
  // `program` is started with `arguments`, never through a command interpreter.
  virtual bool Run(const std::string& program, const std::vector<std::string>& arguments) = 0;
};

struct MinuteSecond {
  int minute = 0;  // 0 … 59
  int second = 0;  // 0 … 59
};

// The local clock's minutes and seconds.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual MinuteSecond Now() = 0;
};

struct OpenFileRequest {
  std::string initialFolder;
  std::string title;
  std::string filterName;     // "Bookmark Database"
  std::string filterPattern;  // "*Bookmarks.pdb"
};

struct SaveFileRequest {
  std::string initialFolder;
  std::string fileName;  // offered as the name: "bookmarks.html"
  std::string title;
  std::string filterName;     // "Bookmark File"
  std::string filterPattern;  // "*.html *.htm"
};

struct ChooseFolderRequest {
  std::string initialFolder;
  std::string title;
};

// The file-open and file-save dialogs and the folder chooser: the chosen full path, or nullopt
// when cancelled. The save dialog has asked before choosing a file that exists.
class FileDialog {
 public:
  virtual ~FileDialog() = default;
  virtual std::optional<std::string> ChooseOpenFile(const OpenFileRequest& request) = 0;
  virtual std::optional<std::string> ChooseSaveFile(const SaveFileRequest& request) = 0;
  virtual std::optional<std::string> ChooseFolder(const ChooseFolderRequest& request) = 0;
};

// Everything a handler may reach of the window, by reference.
struct Seams {
  MessageBoxes& messages;
  Shell& shell;
  Clock& clock;
  FileDialog& fileDialog;
};

}  // namespace linkstow
