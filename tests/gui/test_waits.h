// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// How long a widget test waits for a window to show or take the focus, for a condition, or for
// the X server's tools to answer, before it calls the wait failed. Every wait ends as soon as
// its condition holds, so the figure matters only on a machine too busy to answer quickly (a
// two-core CI machine running other jobs), where Qt's default of five seconds has run out on
// conditions that did come true: it is generous.
inline constexpr int kWaitMilliseconds = 60000;
