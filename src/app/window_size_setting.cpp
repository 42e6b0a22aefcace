// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window_size_setting.h"

#include <charconv>
#include <string>
#include <string_view>

#include "platform/error.h"
#include "platform/registry.h"

namespace linkstow {
namespace {

// Stores the main window's width and height as two settings and takes them back only as a pair.
// Reading and writing hold each side to the same range, 1 to 32767, so a size that was accepted
// for storing is also accepted at the next start. An Error from the settings ends here, as no size
// or as false.
constexpr const char* kWidthValue = "LSW-WindowWidth";
constexpr const char* kHeightValue = "LSW-WindowHeight";
// Larger than any screen: a value beyond it was not written by this program.
constexpr int kLargestSide = 32767;

std::optional<int> ReadSide(Registry& registry, const char* name) {
  std::string text;
  if (!ReadRegValue(registry, RootKey::LocalMachine, kSettingsKey, name, text)) return std::nullopt;
  int side = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), side);
  // The whole text must be a number: "800px" parses as 800 but stops at the "p" and is refused. An
  // empty text or one too big for an int sets `error`, while "-5" parses and fails the range test.
  if (error != std::errc() || end != text.data() + text.size() || side <= 0 || side > kLargestSide)
    return std::nullopt;
  return side;
}

}  // namespace

std::optional<WindowSize> ReadMainWindowSize(Registry& registry) {
  try {
    const std::optional<int> width = ReadSide(registry, kWidthValue);
    const std::optional<int> height = ReadSide(registry, kHeightValue);
    // One side alone is no size, so a missing or refused value discards the other too.
    if (!width || !height) return std::nullopt;
    return WindowSize{*width, *height};
  } catch (const Error&) {
    // A malformed settings file is reported where the settings that matter are read.
    return std::nullopt;
  }
}

bool WriteMainWindowSize(Registry& registry, WindowSize size) {
  if (size.width <= 0 || size.height <= 0 || size.width > kLargestSide || size.height > kLargestSide)
    return false;
  try {
    // The height is written only once the width is stored; false stands for a failure of either.
    return WriteRegValue(registry, RootKey::LocalMachine, kSettingsKey, kRegDword, kWidthValue,
                         std::to_string(size.width)) &&
           WriteRegValue(registry, RootKey::LocalMachine, kSettingsKey, kRegDword, kHeightValue,
                         std::to_string(size.height));
  } catch (const Error&) {
    return false;
  }
}

}  // namespace linkstow
