// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Keeps the program's windows on the screen they open on. A window, dialog or message box as
// large as its contents ask may be larger than a small screen, or than a large one at a high
// scale: its far edge, with the buttons there, would lie off the screen where nobody can reach
// it. Each time such a window is shown it is made no larger than the screen's free area, frame
// included, and moved inside it; its layout then wraps or scrolls what no longer fits.

class QWidget;

namespace linkstow::gui {

// Sizes and places `window` so that its frame lies inside the free area of its screen.
void FitOnScreen(QWidget& window);

// From now until `owner` goes, every dialog and main window is fitted as it is shown.
void FitEveryWindowOnScreen(QWidget& owner);

}  // namespace linkstow::gui
