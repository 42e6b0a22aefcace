// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// One long pass of the core (the Favorites load, "Synchronize", an import) on a worker thread,
// while the window goes on painting and can be moved. A progress dialog, modal to the window,
// shows how far the pass has come once it has run for a moment, with "Cancel" where the pass can
// stop. The pass touches no tree a view shows: what it builds, the window's thread takes over
// once it has ended.

#include <QObject>
#include <QPointer>
#include <QProgressDialog>
#include <QString>
#include <atomic>
#include <chrono>
#include <cstddef>
#include <exception>
#include <functional>
#include <memory>

#include "platform/pass_progress.h"

class QProgressBar;
class QThread;
class QWidget;

namespace linkstow::gui {

struct PassTexts {
  QString title;  // the progress dialog's caption
  // Above its bar; a "%1" in it is replaced by the steps done so far, for a pass that does not
  // know how many it will take.
  QString label;
  bool cancellable = true;
};

// What runs on the worker thread. It may raise; the window's thread then hears of it.
using PassWork = std::function<void(PassProgress& progress)>;

// How a window runs a pass: `work` on the worker, then `finished` on the window's thread, as
// one of its handlers (an error either raises is shown, and the window goes on).
using StartPass = std::function<void(PassTexts texts, PassWork work, std::function<void()> finished)>;

class BackgroundPass : public QObject {
  Q_OBJECT

 public:
  // Starts `work` at once. `ended` runs on the window's thread once it has returned or raised,
  // with what it raised; the pass can then be deleted.
  BackgroundPass(QWidget* window, const PassTexts& texts, PassWork work,
                 std::function<void(std::exception_ptr failure)> ended);
  // A pass still running when its window goes is told to stop and waited for; `ended` is not
  // called then.
  ~BackgroundPass() override;

  // Asks the work to stop at its next step, as the dialog's "Cancel" does.
  void Cancel();
  [[nodiscard]] QProgressDialog* Dialog() const { return dialog_; }

  // How long a pass runs before its dialog shows: a quicker one is over before it could be read.
  static std::chrono::milliseconds showAfter;

 private:
  void ShowProgress();
  void End();

  PassTexts texts_;
  std::function<void(std::exception_ptr)> ended_;
  std::unique_ptr<CancellableProgress> progress_;
  QPointer<QProgressDialog> dialog_;
  QProgressBar* bar_ = nullptr;
  QThread* thread_ = nullptr;
  std::exception_ptr failure_;
  // The worker's last report, read by the window's thread; a report waits in its queue at most
  // once, however often the worker reports.
  std::atomic<std::size_t> done_{0};
  std::atomic<std::size_t> total_{0};
  std::atomic<bool> reportWaiting_{false};
};

}  // namespace linkstow::gui
