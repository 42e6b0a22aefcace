// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What went wrong, as a value that travels to whoever shows it. The core never joins English
// pieces into a message: it names a sentence with %1, %2 … placeholders and the texts that fill
// them, and the edge that shows it (a message box, a console line) makes the words, so that a
// translation can move the placeholders where its language wants them.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace linkstow {

// One sentence a person reads, with %1 … %9 standing for its arguments in order.
struct Message {
  std::string pattern;
  std::vector<std::string> arguments;

  friend bool operator==(const Message&, const Message&) = default;
};

// The sentence with its placeholders filled. A %n without an argument, and a % before anything
// but a digit 1 … 9, stay as they are; an argument that holds a placeholder is not filled again.
std::string Format(const Message& message);

template <typename... Arguments>
std::string Format(std::string pattern, Arguments&&... arguments) {
  return Format(Message{std::move(pattern), {std::string(std::forward<Arguments>(arguments))...}});
}

// What kind of thing failed: what a caller that mends or words a failure itself tests for, and
// what decides how the four-line failure of a write names its component.
enum class FailureKind {
  Program,     // the program's own rules or a resource it ran out of
  FileSystem,  // a file or folder that could not be read, written, created, locked or removed
  Registry,    // the settings store
  Tree,        // a node key taken, or no node with a key
  // The ones below are met on the way and answered there:
  FileBusy,             // a file another writer held locked for longer than the wait
  TreeNotWritable,      // the handheld tree cannot be written as it stands; nothing was written
  HistoryNotWritable,   // the database's present version could not be kept, so it was not written
  UnsafeAddress,        // an address a shortcut file cannot hold; nothing was written
  StoreCopyUnreadable,  // a copy of a browser's store SQLite could not read, which a new copy may mend
};

// The component a failure of this kind is reported with: "Linkstow", "FileSystem", "Registry",
// "TreeView".
std::string_view ComponentName(FailureKind kind);

// The system's reason, when the system gave one: its error number and its own words. An
// UnsafeAddress failure carries in `words` the program's own, which follow "was not copied:"
// ("its address holds ...").
struct SystemReason {
  int number = 0;
  std::string words;

  friend bool operator==(const SystemReason&, const SystemReason&) = default;
};

struct Failure {
  FailureKind kind = FailureKind::Program;
  std::string file;  // the file it concerns; empty when none
  SystemReason reason;
  Message message;  // the whole description, naming the file and the reason where it helps

  [[nodiscard]] std::string Text() const { return Format(message); }

  friend bool operator==(const Failure&, const Failure&) = default;
};

// A failure that stopped a job of numbered steps (the database writer's 0 … 100), with the step
// it stopped in.
struct StepFailure {
  Failure failure;
  int step = 0;

  friend bool operator==(const StepFailure&, const StepFailure&) = default;
};

}  // namespace linkstow
