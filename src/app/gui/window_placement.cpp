// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/gui/window_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>

namespace linkstow::gui {

void ShowCentredOnScreen(QWidget& window, const QScreen* screen) {
  if (screen == nullptr) screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) {
    window.show();
    return;
  }
  const QRect area = screen->availableGeometry();
  // The client area first, so the window opens near its place even where the frame is not
  // known yet.
  window.setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, window.size(), area));
  window.show();
  // The frame's size is known only once the window is shown: on Windows the title bar would
  // otherwise put the frame's centre half its height below the screen's.
  const QRect frame = window.frameGeometry();
  window.move(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, frame.size(), area).topLeft());
}

}  // namespace linkstow::gui
