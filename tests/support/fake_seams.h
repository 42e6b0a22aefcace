// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Stand-ins for the window: message boxes that record what they showed and give scripted
// answers, a shell that records what it was asked to open or run, a clock that reads what the
// test set, and a file dialog with scripted choices.

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui_seams.h"

namespace linkstow::test_support {

struct ShownMessage {
  std::string text;
  MessageButtons buttons;
  MessageIcon icon;
  std::string title;
};

class FakeMessageBoxes : public MessageBoxes {
 public:
  Answer Show(std::string_view text, MessageButtons buttons, MessageIcon icon,
              std::string_view title) override {
    shown.push_back({std::string(text), buttons, icon, std::string(title)});
    if (!answers.empty()) {
      const Answer answer = answers.front();
      answers.pop_front();
      return answer;
    }
    if (buttons == MessageButtons::YesNoCancel || buttons == MessageButtons::WriteDiscardCancel)
      return Answer::Cancel;
    return buttons == MessageButtons::YesNo ? Answer::No : Answer::Ok;
  }
  void ShowFailure(const StepFailure& failure) override { failures.push_back(failure); }
  // Texts of every message shown, in order.
  [[nodiscard]] std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    for (const auto& message : shown) texts.push_back(message.text);
    return texts;
  }

  std::vector<ShownMessage> shown;
  std::vector<StepFailure> failures;  // as the writer hands them to the edge, apart from `shown`
  std::deque<Answer> answers;         // for questions; without one, No (Cancel where there is one)
};

class FakeShell : public Shell {
 public:
  struct Opened {
    std::string target;
    ShowCommand showCommand;
  };
  struct Started {
    std::string program;
    std::vector<std::string> arguments;
  };
  void Open(const std::string& target, ShowCommand showCommand) override {
    opened.push_back({target, showCommand});
  }
  bool Run(const std::string& program, const std::vector<std::string>& arguments) override {
    started.push_back({program, arguments});
    return runSucceeds;
  }

  std::vector<Opened> opened;
  std::vector<Started> started;
  bool runSucceeds = true;
};

class FakeClock : public Clock {
 public:
  MinuteSecond Now() override { return now; }
  MinuteSecond now{7, 5};
};

class FakeFileDialog : public FileDialog {
 public:
  std::optional<std::string> ChooseOpenFile(const OpenFileRequest& request) override {
    requests.push_back(request);
    return choice;
  }
  std::optional<std::string> ChooseSaveFile(const SaveFileRequest& request) override {
    saveRequests.push_back(request);
    return saveChoice;
  }
  std::optional<std::string> ChooseFolder(const ChooseFolderRequest& request) override {
    folderRequests.push_back(request);
    return folderChoice;
  }
  std::vector<OpenFileRequest> requests;
  std::optional<std::string> choice;  // nullopt: the user cancels
  std::vector<SaveFileRequest> saveRequests;
  std::optional<std::string> saveChoice;  // nullopt: the user cancels
  std::vector<ChooseFolderRequest> folderRequests;
  std::optional<std::string> folderChoice;  // nullopt: the user cancels
};

// All fakes together, with the Seams that refer to them.
struct FakeSeams {
  FakeMessageBoxes messages;
  FakeShell shell;
  FakeClock clock;
  FakeFileDialog fileDialog;
  Seams seams{messages, shell, clock, fileDialog};
};

}  // namespace linkstow::test_support
