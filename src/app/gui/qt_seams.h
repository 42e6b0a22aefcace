// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The window's side of the seams the core reaches it through (platform/ui_seams.h): Qt message
// boxes (the system's own on Windows), the desktop's opener (the shell's on Windows), processing
// pending events, the clock and the file dialogs.

#include <QElapsedTimer>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <memory>

#include "platform/ui_seams.h"

class QFileDialog;
class QMessageBox;

namespace linkstow::gui {

// Builds the modal box that QtMessageBoxes shows: plain text (a bookmark's title is never taken
// for markup), OK or Yes/No with Yes the default and No for Escape, and the icon asked for.
std::unique_ptr<QMessageBox> MakeMessageBox(std::string_view text, MessageButtons buttons, MessageIcon icon,
                                            std::string_view title, QWidget* parent);
// The platform's answer number for the button that closed `box`: 1 OK, 6 Yes, 7 No.
Answer AnswerOf(const QMessageBox& box, MessageButtons buttons);

// The text of the window's box for a failure that stopped a job of steps: four lines separated
// by CR LF, the failing component, the system's number (0 without one), the description and the
// step.
std::string FourLineFailure(const StepFailure& failure);

// A failed write warns: its box carries the warning icon beside the four lines.
inline constexpr MessageIcon kFailureIcon = MessageIcon::Exclamation;

// The box that ShowFailure shows: FourLineFailure, an OK button and the warning icon.
std::unique_ptr<QMessageBox> MakeFailureBox(const StepFailure& failure, QWidget* parent);

class QtMessageBoxes : public MessageBoxes {
 public:
  void SetParentWindow(QWidget* window) { parent_ = window; }
  Answer Show(std::string_view text, MessageButtons buttons, MessageIcon icon,
              std::string_view title = kProgramTitle) override;
  // MakeFailureBox's box.
  void ShowFailure(const StepFailure& failure) override;

 private:
  QPointer<QWidget> parent_;
};

#ifdef Q_OS_WIN
// The system's own message boxes (MessageBoxW), owned by the window: on Windows the program's
// boxes look, sound and answer as every other program's there. Line breaks stay CR LF.
class WindowsMessageBoxes : public MessageBoxes {
 public:
  void SetParentWindow(QWidget* window) { parent_ = window; }
  Answer Show(std::string_view text, MessageButtons buttons, MessageIcon icon,
              std::string_view title = kProgramTitle) override;
  void ShowFailure(const StepFailure& failure) override;

 private:
  QPointer<QWidget> parent_;
};
using PlatformMessageBoxes = WindowsMessageBoxes;
#else
using PlatformMessageBoxes = QtMessageBoxes;
#endif

class QtShell : public Shell {
 public:
  // Starts a program without a command interpreter; QProcess::startDetached unless a test
  // gives its own.
  using Starter = std::function<bool(const QString& program, const QStringList& arguments)>;
  explicit QtShell(Starter starter = {});
  void SetParentWindow(QWidget* window) { parent_ = window; }

  // On Windows the shell's "open" action (ShellExecute, platform/windows_shell.h) with the show
  // command asked for, owned by the window. The desktop openers elsewhere have no show command,
  // so there it is not passed on.
  void Open(const std::string& target, ShowCommand showCommand) override;
  bool Run(const std::string& program, const std::vector<std::string>& arguments) override;

 private:
  Starter starter_;
  QPointer<QWidget> parent_;
};

class QtClock : public Clock {
 public:
  MinuteSecond Now() override;
};

// The dialog QtFileDialog shows: Qt's own dialog on every platform but Windows, whose native
// dialog matches patterns without regard to case anyway, so "*Bookmarks.pdb" also finds
// "Bookmarks.PDB" and "blazer_bookmarks.pdb".
std::unique_ptr<QFileDialog> MakeOpenFileDialog(const OpenFileRequest& request, QWidget* parent);
// The save dialog, which asks before a file that exists is chosen.
std::unique_ptr<QFileDialog> MakeSaveFileDialog(const SaveFileRequest& request, QWidget* parent);
// The dialog that QtFileDialog shows to choose a folder: folders only, the platform's own dialog.
std::unique_ptr<QFileDialog> MakeChooseFolderDialog(const ChooseFolderRequest& request, QWidget* parent);

class QtFileDialog : public FileDialog {
 public:
  void SetParentWindow(QWidget* window) { parent_ = window; }
  std::optional<std::string> ChooseOpenFile(const OpenFileRequest& request) override;
  std::optional<std::string> ChooseSaveFile(const SaveFileRequest& request) override;
  std::optional<std::string> ChooseFolder(const ChooseFolderRequest& request) override;

 private:
  QPointer<QWidget> parent_;
};

// All of them, with the Seams that the core's handlers take.
struct QtSeams {
  PlatformMessageBoxes messages;
  QtShell shell;
  QtClock clock;
  QtFileDialog fileDialog;
  Seams seams{messages, shell, clock, fileDialog};

  void SetParentWindow(QWidget* window) {
    messages.SetParentWindow(window);
    shell.SetParentWindow(window);
    fileDialog.SetParentWindow(window);
  }
};

}  // namespace linkstow::gui
