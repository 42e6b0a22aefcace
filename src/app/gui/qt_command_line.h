// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The options QApplication takes out of the command line for itself (-platform, -style, ...),
// so the program's own options can be checked before Qt starts, without a display.

#include <QStringList>

namespace linkstow::gui {

// `arguments` (the program's name first) without Qt's own options and their values, as
// QApplication would leave them.
QStringList WithoutQtOptions(const QStringList& arguments);

}  // namespace linkstow::gui
