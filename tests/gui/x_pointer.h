// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The X server's own pointer, moved and pressed by xdotool, and its keyboard, for the tests that
// run the program's windows on a real X server (Xvfb in CI). Unlike events sent through the
// application, these come from the server: the platform's drag loop, its pointer grab and the
// drag-over positions, the keys as the window with the input focus gets them, are all the ones a
// user's hand produces.
//
// A gesture is a list of steps. Each step runs one xdotool command and then waits until its
// condition holds (the press reached the tree, the drag began, the view scrolled) before the next
// one starts, so the test never guesses how long the window needs. A step whose condition does
// not hold in time ends the gesture: the button is let go, a running drag is cancelled, and the
// failure names the step.

#include <QDrag>
#include <QElapsedTimer>
#include <QObject>
#include <QPoint>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <utility>
#include <vector>

#include "test_waits.h"

namespace linkstow::gui {

class XPointer : public QObject {
 public:
  struct Step {
    QString what;                 // for the failure message
    QStringList command;          // xdotool's arguments
    std::function<bool()> until;  // null: go on once the command has finished
  };

  // How long one step may wait for its condition.
  static constexpr int kStepTimeoutMilliseconds = kWaitMilliseconds;
  static constexpr int kPollMilliseconds = 5;

  static bool Available() { return !QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty(); }

  static QStringList MoveTo(QPoint global) {
    return {QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(global.x()),
            QString::number(global.y())};
  }
  static QStringList Press() { return {QStringLiteral("mousedown"), QStringLiteral("1")}; }
  static QStringList Release() { return {QStringLiteral("mouseup"), QStringLiteral("1")}; }
  // Keys pressed and let go one after the other on the server's keyboard, as xdotool names them
  // ("ctrl+c", "shift+Tab Up").
  static QStringList Keys(const char* keys) {
    return QStringList{QStringLiteral("key")} + QString::fromLatin1(keys).split(QLatin1Char(' '));
  }

  XPointer() {
    poll_.setInterval(kPollMilliseconds);
    connect(&poll_, &QTimer::timeout, this, [this] { Poll(); });
    connect(&process_, &QProcess::finished, this,
            [this](int exitCode, QProcess::ExitStatus status) { CommandFinished(exitCode, status); });
    connect(&process_, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
      if (error != QProcess::FailedToStart) return;
      if (cleaningUp_) {
        finished_ = true;
      } else {
        Fail(QStringLiteral("xdotool could not be started"));
      }
    });
  }

  ~XPointer() override {
    if (process_.state() != QProcess::NotRunning) process_.waitForFinished(kStepTimeoutMilliseconds);
    // Never leave the server's button held for whatever runs next.
    if (!released_) QProcess::execute(QStringLiteral("xdotool"), Release());
  }

  // Starts the gesture; it runs in whatever event loop is running (the drag's own, too).
  void Run(std::vector<Step> steps) {
    steps_ = std::move(steps);
    next_ = 0;
    StartNext();
  }

  [[nodiscard]] bool Finished() const { return finished_; }
  [[nodiscard]] const QString& Failure() const { return failure_; }

 private:
  void StartNext() {
    if (failed_) return;
    if (next_ >= steps_.size()) {
      finished_ = true;
      return;
    }
    const Step& step = steps_[next_];
    if (step.command == Release()) released_ = true;
    if (step.command == Press()) released_ = false;
    process_.start(QStringLiteral("xdotool"), step.command);
  }

  void CommandFinished(int exitCode, QProcess::ExitStatus status) {
    if (cleaningUp_) {
      finished_ = true;
      return;
    }
    if (status != QProcess::NormalExit || exitCode != 0) {
      Fail(QStringLiteral("xdotool %1 failed: %2")
               .arg(steps_[next_].command.join(QLatin1Char(' ')),
                    QString::fromLocal8Bit(process_.readAllStandardError())));
      return;
    }
    waited_.start();
    if (!Poll()) poll_.start();
  }

  // Goes on to the next step once this one's condition holds; false while it is still waited for.
  bool Poll() {
    const Step& step = steps_[next_];
    if (!step.until || step.until()) {
      poll_.stop();
      ++next_;
      StartNext();
      return true;
    }
    if (waited_.elapsed() > kStepTimeoutMilliseconds) {
      poll_.stop();
      Fail(QStringLiteral("after \"%1\" nothing happened within %2 ms")
               .arg(step.what)
               .arg(kStepTimeoutMilliseconds));
      return true;
    }
    return false;
  }

  void Fail(const QString& why) {
    if (failed_) return;
    failed_ = true;
    failure_ = why;
    QDrag::cancel();
    // Let go of the button, and only then call the gesture over.
    cleaningUp_ = true;
    released_ = true;
    if (process_.state() != QProcess::NotRunning) process_.waitForFinished(kStepTimeoutMilliseconds);
    process_.start(QStringLiteral("xdotool"), Release());
  }

  std::vector<Step> steps_;
  std::size_t next_ = 0;
  QProcess process_;
  QTimer poll_;
  QElapsedTimer waited_;
  bool finished_ = false;
  bool failed_ = false;
  bool cleaningUp_ = false;
  bool released_ = true;
  QString failure_;
};

}  // namespace linkstow::gui
