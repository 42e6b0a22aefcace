// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The sizes the main and About windows' controls were designed with, in device-independent
// pixels, and the room their texts need in the font they are shown in. Each control takes its
// designed size, or more where its text needs it: a translated caption or a larger font makes the
// control, and through the layouts its window, grow instead of cutting the text off.

#include <QFont>
#include <QPointer>
#include <QSize>
#include <QWidget>
#include <vector>

namespace linkstow::gui {

// How a control's size follows its text.
enum class TextGrowth {
  kWidthAndHeight,  // buttons, one-line labels
  kHeightOnly,      // word-wrapped labels, text boxes, drop-down lists, a label of any length
};

// The room `control`'s text needs in `font`: a button or a one-line label its caption's width and
// height with the frame around it, a word-wrapped label the height of its text at `width`, a text
// box or a drop-down list one line. Empty for other controls.
QSize TextRoom(const QWidget& control, int width, const QFont& font);

class DesignedSizes {
 public:
  // Records `control`'s designed size and gives it that size, or more where its text needs it.
  template <typename Control>
  Control* Add(Control* control, QSize designed, TextGrowth growth) {
    entries_.push_back({control, designed, growth});
    Fit(entries_.back());
    return control;
  }

  // Fits every control again to its text, as a change of font or of the texts needs.
  void FitAll() const;

  // Gives `window` the font its controls were designed for, 8 points, or down to 6 where the
  // typeface runs wider than the one they were designed with, so that it opens at its designed
  // size with the usual typefaces; beyond that the controls grow. Then fits every control.
  void FitFont(QWidget& window) const;

 private:
  struct Entry {
    QPointer<QWidget> control;
    QSize designed;
    TextGrowth growth;
  };
  static void Fit(const Entry& entry);
  [[nodiscard]] bool AllFit() const;

  std::vector<Entry> entries_;
};

}  // namespace linkstow::gui
