// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/gui/background_pass.h"

#include <QMetaObject>
#include <QProgressBar>
#include <QProgressDialog>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <limits>
#include <utility>

namespace linkstow::gui {
namespace {

constexpr int kSteps = 1000;  // the bar's resolution for a pass that knows its total

QString Label(const QString& label, std::size_t done) {
  return label.contains(QLatin1String("%1")) ? label.arg(done) : label;
}

}  // namespace

std::chrono::milliseconds BackgroundPass::showAfter{400};

BackgroundPass::BackgroundPass(QWidget* window, const PassTexts& texts, PassWork work,
                               std::function<void(std::exception_ptr failure)> ended)
    : QObject(window), texts_(texts), ended_(std::move(ended)) {
  progress_ = std::make_unique<CancellableProgress>([this](std::size_t done, std::size_t total) {
    done_.store(done, std::memory_order_relaxed);
    total_.store(total, std::memory_order_relaxed);
    if (!reportWaiting_.exchange(true))
      QMetaObject::invokeMethod(this, &BackgroundPass::ShowProgress, Qt::QueuedConnection);
  });

  dialog_ = new QProgressDialog(Label(texts_.label, 0), texts_.cancellable ? tr("Cancel") : QString(), 0, 0,
                                window);
  dialog_->setObjectName(QStringLiteral("frmProgress"));
  dialog_->setWindowTitle(texts_.title);
  // Modal to the main window alone: it still paints and can be moved, and the other windows
  // (About, the user guide) stay usable.
  dialog_->setWindowModality(Qt::WindowModal);
  dialog_->setAutoClose(false);
  dialog_->setAutoReset(false);
  // A bar of its own, set directly: the dialog's setValue would handle the window's events from
  // inside the report, as a modal dialog's does, and a handler could then run in the middle of
  // another. For the same reason the pass shows the dialog itself rather than through setValue.
  bar_ = new QProgressBar(dialog_);
  bar_->setRange(0, 0);
  dialog_->setBar(bar_);
  dialog_->setMinimumDuration(std::numeric_limits<int>::max());
  if (!texts_.cancellable) dialog_->setCancelButton(nullptr);
  connect(dialog_, &QProgressDialog::canceled, this, &BackgroundPass::Cancel);
  QTimer::singleShot(showAfter, dialog_, [this] {
    if (!progress_->CancelRequested()) dialog_->show();
  });

  thread_ = QThread::create([this, work = std::move(work)] {
    try {
      work(*progress_);
    } catch (...) {
      failure_ = std::current_exception();
    }
  });
  thread_->setObjectName(QStringLiteral("pass"));
  // Emitted on the worker, heard on the window's thread once the work has returned.
  connect(thread_, &QThread::finished, this, &BackgroundPass::End);
  thread_->start();
}

BackgroundPass::~BackgroundPass() {
  if (thread_ == nullptr) return;
  progress_->Cancel();
  thread_->disconnect(this);
  thread_->wait();
  delete thread_;
  delete dialog_;
}

void BackgroundPass::Cancel() {
  progress_->Cancel();
  // The work stops at its next step; until then nothing is left to show or to press.
  if (dialog_) dialog_->hide();
}

void BackgroundPass::ShowProgress() {
  reportWaiting_.store(false);
  if (!dialog_) return;
  const std::size_t done = done_.load(std::memory_order_relaxed);
  const std::size_t total = total_.load(std::memory_order_relaxed);
  if (total == 0) {
    dialog_->setLabelText(Label(texts_.label, done));
    return;
  }
  if (bar_->maximum() != kSteps) bar_->setRange(0, kSteps);
  const int step = static_cast<int>(std::min(done, total) * kSteps / total);
  if (step != bar_->value()) bar_->setValue(step);
}

void BackgroundPass::End() {
  thread_->wait();
  delete thread_;
  thread_ = nullptr;
  delete dialog_;
  std::function<void(std::exception_ptr)> ended = std::move(ended_);
  ended(failure_);
}

}  // namespace linkstow::gui
