// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/gui/screen_fit.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QMainWindow>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <algorithm>

namespace linkstow::gui {
namespace {

// The frame's widths around the window's client area: the window's own once the platform knows
// them, else those of the window it opens over, which has the same kind of frame.
QMargins FrameOf(const QWidget& window) {
  const auto margins = [](const QWidget& shown) {
    const QRect outer = shown.frameGeometry();
    const QRect inner = shown.geometry();
    return QMargins(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                    outer.bottom() - inner.bottom());
  };
  const QMargins own = margins(window);
  if (!own.isNull() || window.parentWidget() == nullptr) return own;
  return margins(*window.parentWidget()->window());
}

class ScreenFitter : public QObject {
 public:
  explicit ScreenFitter(QObject* parent) : QObject(parent) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Show || !watched->isWidgetType()) return false;
    auto* widget = static_cast<QWidget*>(watched);
    if (!widget->isWindow() ||
        (qobject_cast<QDialog*>(widget) == nullptr && qobject_cast<QMainWindow*>(widget) == nullptr))
      return false;
    FitOnScreen(*widget);
    // A window manager tells the frame only once the window is mapped; fit again then.
    QTimer::singleShot(0, widget, [window = QPointer<QWidget>(widget)] {
      if (window != nullptr && window->isVisible()) FitOnScreen(*window);
    });
    return false;
  }
};

}  // namespace

void FitOnScreen(QWidget& window) {
  const QScreen* screen = window.screen();
  if (screen == nullptr) return;
  const QRect room = screen->availableGeometry();
  const QMargins frame = FrameOf(window);
  const QSize most = room.size().shrunkBy(frame);
  if (window.isMaximized() || window.isFullScreen()) return;
  if (window.width() > most.width() || window.height() > most.height()) {
    window.resize(window.size().boundedTo(most));
  }
  // The frame's top-left corner, which QWidget::move places, kept inside; a window still wider
  // than the room (its layout cannot shrink it further) keeps its left edge, with the title
  // and the first buttons, in view.
  const QSize outer = window.size().grownBy(frame);
  const QPoint at = window.pos();
  const int x = std::max(room.left(), std::min(at.x(), room.left() + room.width() - outer.width()));
  const int y = std::max(room.top(), std::min(at.y(), room.top() + room.height() - outer.height()));
  if (QPoint(x, y) != at) window.move(x, y);
}

void FitEveryWindowOnScreen(QWidget& owner) {
  auto* fitter = new ScreenFitter(&owner);
  QCoreApplication::instance()->installEventFilter(fitter);
}

}  // namespace linkstow::gui
