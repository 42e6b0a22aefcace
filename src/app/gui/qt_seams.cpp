// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/gui/qt_seams.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTime>
#include <QUrl>

#ifdef Q_OS_WIN
#include <windows.h>

#include <cstdint>
#include <string>

#include "platform/windows_shell.h"
#endif

namespace linkstow::gui {
namespace {

// Carries out the core's requests for messages, opening, running, time and file dialogs with Qt or
// Windows calls. The Make functions only build and configure a box or dialog; the seam methods run
// it modally and turn the outcome into an Answer or a path. The seams that show something keep the
// parent window in a QPointer, which becomes null once that window is destroyed, so they go on
// without an owner. Text comes in as UTF-8 and is converted at this border.
QString ToQString(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Messages are built with CR LF line breaks; Qt breaks lines at LF alone.
QString MessageText(std::string_view text) {
  QString result = ToQString(text);
  result.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  return result;
}

// A value that matches no case ends at NoIcon, just as None does.
QMessageBox::Icon IconOf(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::Information:
      return QMessageBox::Information;
    case MessageIcon::Exclamation:
      return QMessageBox::Warning;
    case MessageIcon::None:
      break;
  }
  return QMessageBox::NoIcon;
}

}  // namespace

// The caller owns the box even when a parent is given, so it must be destroyed before that parent,
// which would otherwise delete it a second time. The value of `buttons` used here has to be handed
// to AnswerOf again, since the box itself does not carry it.
std::unique_ptr<QMessageBox> MakeMessageBox(std::string_view text, MessageButtons buttons, MessageIcon icon,
                                            std::string_view title, QWidget* parent) {
  auto box = std::make_unique<QMessageBox>(parent);
  box->setWindowTitle(title.empty() ? QString::fromUtf8(kProgramTitle) : ToQString(title));
  box->setTextFormat(Qt::PlainText);
  box->setText(MessageText(text));
  // A path or a command in a message can be copied from it.
  box->setTextInteractionFlags(Qt::TextSelectableByMouse);
  box->setIcon(IconOf(icon));
  if (buttons == MessageButtons::YesNo) {
    box->setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    box->setDefaultButton(QMessageBox::Yes);
    box->setEscapeButton(QMessageBox::No);
  } else if (buttons == MessageButtons::YesNoCancel) {
    box->setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    // Return and Escape both cancel here, so neither a Yes nor a No is given by a stray key.
    box->setDefaultButton(QMessageBox::Cancel);
    box->setEscapeButton(QMessageBox::Cancel);
  } else if (buttons == MessageButtons::WriteDiscardCancel) {
    box->setStandardButtons(QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    // The button exists only after setStandardButtons, so the new caption has to follow it. The
    // button is still known as Save, which is what AnswerOf looks for.
    box->button(QMessageBox::Save)->setText(QCoreApplication::translate("Message boxes", "Write"));
    // Return keeps the edits (it writes them); only a deliberate choice throws them away.
    box->setDefaultButton(QMessageBox::Save);
    box->setEscapeButton(QMessageBox::Cancel);
  } else {
    box->setStandardButtons(QMessageBox::Ok);
    box->setDefaultButton(QMessageBox::Ok);
    box->setEscapeButton(QMessageBox::Ok);
  }
  return box;
}

// To be called after exec has returned, with the `buttons` the box was made with. A button that is
// not a standard one, or none at all, yields NoButton, which ends as Cancel or No and never as
// Yes.
Answer AnswerOf(const QMessageBox& box, MessageButtons buttons) {
  if (buttons == MessageButtons::WriteDiscardCancel) {
    const QMessageBox::StandardButton pressed = box.standardButton(box.clickedButton());
    // Write comes back as Yes and Discard as No, the same answers the Windows box gives, so
    // callers need not know which box was shown.
    if (pressed == QMessageBox::Save) return Answer::Yes;
    return pressed == QMessageBox::Discard ? Answer::No : Answer::Cancel;
  }
  if (buttons == MessageButtons::YesNoCancel) {
    // Closing the box by its close box or Escape cancels.
    const QMessageBox::StandardButton pressed = box.standardButton(box.clickedButton());
    if (pressed == QMessageBox::Yes) return Answer::Yes;
    return pressed == QMessageBox::No ? Answer::No : Answer::Cancel;
  }
  if (buttons != MessageButtons::YesNo) return Answer::Ok;
  // Closing a Yes/No box by its close box or Escape counts as No.
  return box.standardButton(box.clickedButton()) == QMessageBox::Yes ? Answer::Yes : Answer::No;
}

// The CR LF breaks suit the Windows box as they are; for the Qt box, MakeMessageBox turns them
// into LF.
std::string FourLineFailure(const StepFailure& failure) {
  const Failure& why = failure.failure;
  return Format("%1\r\n%2\r\n%3\r\n%4", ComponentName(why.kind), std::to_string(why.reason.number),
                why.Text(), std::to_string(failure.step));
}

std::unique_ptr<QMessageBox> MakeFailureBox(const StepFailure& failure, QWidget* parent) {
  return MakeMessageBox(FourLineFailure(failure), MessageButtons::Ok, kFailureIcon, kProgramTitle, parent);
}

void QtMessageBoxes::ShowFailure(const StepFailure& failure) {
  // The temporary box lives to the end of this statement, and so through the whole of exec.
  MakeFailureBox(failure, parent_.data())->exec();
}

Answer QtMessageBoxes::Show(std::string_view text, MessageButtons buttons, MessageIcon icon,
                            std::string_view title) {
  const auto box = MakeMessageBox(text, buttons, icon, title, parent_.data());
  // Blocks in an event loop of its own until the box is closed; only then is there a clicked
  // button for AnswerOf to read.
  box->exec();
  return AnswerOf(*box, buttons);
}

#ifdef Q_OS_WIN
namespace {

// The window that owns what the shell or a box shows: the top-level window of `widget`.
HWND OwnerOf(const QPointer<QWidget>& widget) {
  // winId creates the native window if there is none yet, so the handle can be used at once. A
  // null handle means that no owner is left.
  return widget ? reinterpret_cast<HWND>(widget->window()->winId()) : nullptr;
}

UINT StyleOf(MessageButtons buttons, MessageIcon icon) {
  UINT style = MB_OK;
  if (buttons == MessageButtons::YesNo) style = MB_YESNO;
  // The third button is Cancel, the same default as in the Qt box.
  if (buttons == MessageButtons::YesNoCancel) style = MB_YESNOCANCEL | MB_DEFBUTTON3;
  // The box cannot name its buttons Write and Discard; the question reads as well with Yes and No.
  if (buttons == MessageButtons::WriteDiscardCancel) style = MB_YESNOCANCEL;
  switch (icon) {
    case MessageIcon::Information:
      style |= MB_ICONINFORMATION;
      break;
    case MessageIcon::Exclamation:
      style |= MB_ICONEXCLAMATION;
      break;
    case MessageIcon::None:
      break;
  }
  // Without an owner the box is modal to the whole program.
  if (buttons != MessageButtons::YesNoCancel) style |= MB_DEFBUTTON1;
  return style | MB_SETFOREGROUND;
}

}  // namespace

void WindowsMessageBoxes::ShowFailure(const StepFailure& failure) {
  // No title is passed, so the default one, kProgramTitle, applies.
  Show(FourLineFailure(failure), MessageButtons::Ok, kFailureIcon);
}

Answer WindowsMessageBoxes::Show(std::string_view text, MessageButtons buttons, MessageIcon icon,
                                 std::string_view title) {
  // Both wide strings are named variables because MessageBoxW reads them through c_str pointers,
  // which must stay valid until the box is closed.
  const std::wstring wideText = ToQString(text).toStdWString();
  const std::wstring wideTitle =
      (title.empty() ? QString::fromUtf8(kProgramTitle) : ToQString(title)).toStdWString();
  HWND owner = OwnerOf(parent_);
  UINT style = StyleOf(buttons, icon);
  if (owner == nullptr) style |= MB_TASKMODAL;
  const int answer = MessageBoxW(owner, wideText.c_str(), wideTitle.c_str(), style);
  if (buttons == MessageButtons::YesNoCancel || buttons == MessageButtons::WriteDiscardCancel) {
    if (answer == IDYES) return Answer::Yes;
    return answer == IDNO ? Answer::No : Answer::Cancel;  // a box that could not be shown cancels
  }
  if (buttons != MessageButtons::YesNo) return Answer::Ok;
  return answer == IDYES ? Answer::Yes : Answer::No;  // a box that could not be shown counts as No
}
#endif

// An empty starter is replaced here, so starter_ can be called afterwards without a check.
QtShell::QtShell(Starter starter) : starter_(std::move(starter)) {
  if (!starter_) {
    starter_ = [](const QString& program, const QStringList& arguments) {
      return QProcess::startDetached(program, arguments);
    };
  }
}

void QtShell::Open(const std::string& target, [[maybe_unused]] ShowCommand showCommand) {
  if (target.empty()) return;  // a folder's empty address opens nothing
#if defined(Q_OS_WIN)
  // Built anew for each call, so that it gets the handle of the window that is the parent now, or
  // 0 without one.
  WindowsShell(reinterpret_cast<std::uintptr_t>(OwnerOf(parent_))).Open(target, showCommand);
#elif defined(Q_OS_MACOS)
  const QString what = QString::fromStdString(target);
  static_cast<void>(starter_);
  // A target without a scheme, such as "notes.txt", is taken as a file in the current folder even
  // if none is there; one with a scheme, such as "https:", stays an address.
  QDesktopServices::openUrl(QUrl::fromUserInput(what, QDir::currentPath(), QUrl::AssumeLocalFile));
#else
  const QString what = QString::fromStdString(target);
  // The target is one argument of the opener, never a command line: an address full of quotes,
  // semicolons or spaces cannot run anything but the opener.
  starter_(QStringLiteral("xdg-open"), {what});
#endif
}

// Each argument stays an entry of its own, so spaces and quotes in it need no escaping. With the
// default starter the result tells whether the program was started, not how it ended.
bool QtShell::Run(const std::string& program, const std::vector<std::string>& arguments) {
  QStringList qtArguments;
  for (const auto& argument : arguments) qtArguments << QString::fromStdString(argument);
  return starter_(QString::fromStdString(program), qtArguments);
}

MinuteSecond QtClock::Now() {
  // Both numbers come from one reading of the clock. Two readings around 10:12:59 could pair
  // minute 12 with second 0, almost a minute off.
  const QTime now = QTime::currentTime();
  return {now.minute(), now.second()};
}

std::unique_ptr<QFileDialog> MakeOpenFileDialog(const OpenFileRequest& request, QWidget* parent) {
  auto dialog = std::make_unique<QFileDialog>(parent, QString::fromStdString(request.title),
                                              QString::fromStdString(request.initialFolder));
  dialog->setAcceptMode(QFileDialog::AcceptOpen);
  dialog->setFileMode(QFileDialog::ExistingFile);
#ifndef Q_OS_WIN
  // Desktop dialogs of other platforms match patterns with exact case.
  dialog->setOption(QFileDialog::DontUseNativeDialog);
  // Takes out this one flag and leaves the dialog's other filter flags as they were.
  dialog->setFilter(dialog->filter() & ~QDir::CaseSensitive);
#endif
  if (!request.filterPattern.empty()) {
    // Qt expects the patterns in parentheses after the name: "Text" with "*.txt *.md" becomes
    // "Text (*.txt *.md)". Without a pattern no filter is set.
    dialog->setNameFilter(QString::fromStdString(request.filterName) + QStringLiteral(" (") +
                          QString::fromStdString(request.filterPattern) + QStringLiteral(")"));
  }
  return dialog;
}

std::unique_ptr<QFileDialog> MakeSaveFileDialog(const SaveFileRequest& request, QWidget* parent) {
  auto dialog = std::make_unique<QFileDialog>(parent, QString::fromStdString(request.title),
                                              QString::fromStdString(request.initialFolder));
  dialog->setAcceptMode(QFileDialog::AcceptSave);
  // Allows a name that does not exist yet, which ExistingFile would refuse.
  dialog->setFileMode(QFileDialog::AnyFile);
  // The option is a negative one: false keeps the question before overwriting.
  dialog->setOption(QFileDialog::DontConfirmOverwrite, false);
  if (!request.filterPattern.empty()) {
    dialog->setNameFilter(QString::fromStdString(request.filterName) + QStringLiteral(" (") +
                          QString::fromStdString(request.filterPattern) + QStringLiteral(")"));
    // A name typed without an extension gets the filter's first one.
    const QString pattern = QString::fromStdString(request.filterPattern).section(QLatin1Char(' '), 0, 0);
    // "*.htm *.html" is cut to "*.htm" and gives the suffix "htm". A first pattern such as
    // "*Bookmarks.pdb" does not start with "*." and sets none.
    if (pattern.startsWith(QStringLiteral("*."))) dialog->setDefaultSuffix(pattern.mid(2));
  }
  if (!request.fileName.empty()) dialog->selectFile(QString::fromStdString(request.fileName));
  return dialog;
}

std::unique_ptr<QFileDialog> MakeChooseFolderDialog(const ChooseFolderRequest& request, QWidget* parent) {
  auto dialog = std::make_unique<QFileDialog>(parent, QString::fromStdString(request.title),
                                              QString::fromStdString(request.initialFolder));
  dialog->setAcceptMode(QFileDialog::AcceptOpen);
  dialog->setFileMode(QFileDialog::Directory);
  // Has an effect only in Directory mode, which is set just above.
  dialog->setOption(QFileDialog::ShowDirsOnly);
  return dialog;
}

namespace {

// Runs the dialog until it is closed. Cancelling and an empty selection both give nullopt, so
// callers have one case to handle; otherwise the first path is returned with the platform's
// separators. The dialog is only borrowed: the callers pass a temporary that lives until this
// returns.
std::optional<std::string> ChosenPath(QFileDialog& dialog) {
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  const QStringList chosen = dialog.selectedFiles();
  if (chosen.isEmpty()) return std::nullopt;
  return QDir::toNativeSeparators(chosen.front()).toStdString();
}

}  // namespace

std::optional<std::string> QtFileDialog::ChooseOpenFile(const OpenFileRequest& request) {
  return ChosenPath(*MakeOpenFileDialog(request, parent_.data()));
}

std::optional<std::string> QtFileDialog::ChooseSaveFile(const SaveFileRequest& request) {
  return ChosenPath(*MakeSaveFileDialog(request, parent_.data()));
}

std::optional<std::string> QtFileDialog::ChooseFolder(const ChooseFolderRequest& request) {
  return ChosenPath(*MakeChooseFolderDialog(request, parent_.data()));
}

}  // namespace linkstow::gui
