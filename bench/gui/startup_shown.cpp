// SPDX-License-Identifier: GPL-3.0-or-later
// The window program's start-up, timed from outside as a whole process: the same library path
// as `linkstow` (the settings store, the start-up sequence with both trees loaded, the main
// window over them, shown centred), ending the process as soon as both trees have been painted
// once. The user's program never ends by itself, so this bench-only program stands in for it.
//
//   startup_shown --registry FILE
//
// Run it under Xvfb or with QT_QPA_PLATFORM=offscreen (scripts/bench-startup.sh).

#include <QApplication>
#include <QEvent>
#include <QStringList>
#include <QTimer>
#include <cstdio>
#include <optional>
#include <string>

#include "app/gui/bookmark_tree_view.h"
#include "app/gui/program.h"
#include "app/gui/qt_seams.h"

namespace {

// Ends the event loop once each watched widget has been painted, after the paint itself: the
// filter sees the paint event before the widget draws, so the quit is queued behind it.
class QuitWhenPainted final : public QObject {
 public:
  void Watch(QWidget& widget) {
    widget.installEventFilter(this);
    ++waiting_;
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      watched->removeEventFilter(this);
      if (--waiting_ == 0) QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    }
    return false;
  }

 private:
  int waiting_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  std::optional<std::string> settingsFile;
  const QStringList arguments = QApplication::arguments();  // without Qt's own options
  if (arguments.size() == 3 && arguments[1] == QStringLiteral("--registry")) {
    settingsFile = arguments[2].toStdString();
  } else if (arguments.size() != 1) {
    std::fputs("usage: startup_shown [--registry FILE]\n", stderr);
    return 2;
  }
  linkstow::gui::QtSeams seams;
  linkstow::gui::Program program;
  if (!linkstow::gui::StartProgram(settingsFile, program, seams.seams)) return 1;
  seams.SetParentWindow(program.window.get());
  QuitWhenPainted painted;
  painted.Watch(*program.window->ComputerView()->viewport());
  painted.Watch(*program.window->HandheldView()->viewport());
  program.window->ShowCentred();
  return QApplication::exec();
}
