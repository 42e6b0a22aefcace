// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QScreen;
class QWidget;

namespace linkstow::gui {

// Shows a top-level window with its whole frame, title bar included, centred on the screen's
// available area (the primary screen when `screen` is null), as a Windows form placed in the
// centre of its screen is.
void ShowCentredOnScreen(QWidget& window, const QScreen* screen);

}  // namespace linkstow::gui
