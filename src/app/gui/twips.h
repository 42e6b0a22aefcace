// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The tree views hand their handlers places in twips (1/1440 inch). Qt 6 lays widgets out
// in device-independent pixels: one such pixel is 1/96 inch at a scale factor of 1, and on a
// high-DPI screen Qt multiplies every widget geometry by the screen's device pixel ratio. So
// 15 twips map to one device-independent pixel on every screen, without any scaling of our own. Multiplying
// by logicalDpi() / 96 on top of that would scale twice.

namespace linkstow::gui {

inline constexpr int kTwipsPerPixel = 15;

constexpr int PixelsToTwips(int pixels) { return pixels * kTwipsPerPixel; }

}  // namespace linkstow::gui
