// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/gui/designed_sizes.h"

#include <QComboBox>
#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <climits>

namespace linkstow::gui {
namespace {

// Room a button's frame leaves around its caption, and a text box's or a list's around its line.
constexpr int kButtonPadding = 8;
constexpr int kBoxPadding = 8;

}  // namespace

QSize TextRoom(const QWidget& control, int width, const QFont& font) {
  const QFontMetrics metrics(font);
  if (const auto* button = qobject_cast<const QPushButton*>(&control)) {
    // A mnemonic's "&" takes no room.
    const QString caption = QString(button->text()).remove(QLatin1Char('&'));
    return {metrics.horizontalAdvance(caption) + kButtonPadding, metrics.height() + kButtonPadding};
  }
  if (const auto* label = qobject_cast<const QLabel*>(&control)) {
    if (label->text().isEmpty()) return {};
    const int frame = 2 * (label->frameWidth() + label->margin());
    if (label->wordWrap()) {
      const QRect wrapped =
          metrics.boundingRect(QRect(0, 0, width - frame, INT_MAX), Qt::TextWordWrap, label->text());
      return {width, wrapped.height() + frame};
    }
    // As the label measures itself: a glyph may reach past its advance (an italic's or a
    // typeface's overhang), and the label asks for that room too.
    const int needed = std::max(metrics.horizontalAdvance(label->text()),
                                metrics
                                    .boundingRect(QRect(0, 0, INT_MAX / 2, INT_MAX / 2),
                                                  Qt::AlignLeft | Qt::TextSingleLine, label->text())
                                    .width());
    return {needed + frame, metrics.height() + frame};
  }
  if (qobject_cast<const QLineEdit*>(&control) != nullptr ||
      qobject_cast<const QComboBox*>(&control) != nullptr)
    return {width, metrics.height() + kBoxPadding};
  return {};
}

void DesignedSizes::Fit(const Entry& entry) {
  if (entry.control == nullptr) return;
  QSize room = TextRoom(*entry.control, entry.designed.width(), entry.control->font());
  if (entry.growth == TextGrowth::kHeightOnly) room.setWidth(entry.designed.width());
  entry.control->setFixedSize(entry.designed.expandedTo(room));
}

void DesignedSizes::FitAll() const {
  for (const Entry& entry : entries_) Fit(entry);
}

bool DesignedSizes::AllFit() const {
  for (const Entry& entry : entries_) {
    if (entry.control == nullptr) continue;
    const QSize room = TextRoom(*entry.control, entry.designed.width(), entry.control->font());
    if (room.height() > entry.designed.height()) return false;
    if (entry.growth == TextGrowth::kWidthAndHeight && room.width() > entry.designed.width()) return false;
  }
  return true;
}

void DesignedSizes::FitFont(QWidget& window) const {
  constexpr double kDesignPoints = 8.0;
  constexpr double kSmallestPoints = 6.0;
  // Tried on the window itself: a control's font is the window's as the platform resolves it
  // for that kind of control, which need not measure as the window's own does.
  QFont font = window.font();
  font.setPointSizeF(kDesignPoints);
  window.setFont(font);
  while (!AllFit() && font.pointSizeF() > kSmallestPoints) {
    font.setPointSizeF(font.pointSizeF() - 0.5);
    window.setFont(font);
  }
  FitAll();
}

}  // namespace linkstow::gui
