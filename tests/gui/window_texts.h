// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Checks on a shown window's own texts, for any language: that none is cut (a label, button,
// group box, column header, menu bar item, list entry or placeholder narrower than its text, a
// control outside its window), and that none stayed English where a translation was expected.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWidget>
#include <string>

namespace linkstow::test_support {

inline std::string Named(const QWidget& widget, const QString& text) {
  return (widget.objectName() + QStringLiteral(" \"") + text + QStringLiteral("\"")).toStdString();
}

// Whether `widget` is placed by `layout` or a layout inside it.
inline bool PlacedBy(QLayout& layout, const QWidget& widget) {
  for (int i = 0; i < layout.count(); ++i) {
    QLayoutItem* item = layout.itemAt(i);
    if (item->widget() == &widget) return true;
    if (item->layout() != nullptr && PlacedBy(*item->layout(), widget)) return true;
  }
  return false;
}

// Every text of `window`'s visible controls shows whole. Call once the window is shown and its
// layouts have run.
inline void ExpectTextsFit(const QWidget& window) {
  for (const QWidget* widget : window.findChildren<QWidget*>()) {
    if (!widget->isVisible()) continue;
    // A control its parent's layout places lies inside the parent and the window.
    const QWidget* parent = widget->parentWidget();
    if (parent != nullptr && parent->layout() != nullptr && PlacedBy(*parent->layout(), *widget)) {
      const QRect where(widget->mapTo(&window, QPoint(0, 0)), widget->size());
      EXPECT_TRUE(window.rect().contains(where)) << widget->objectName().toStdString() << " lies outside";
    }
  }
  for (const QLabel* label : window.findChildren<QLabel*>()) {
    if (!label->isVisible() || label->text().isEmpty()) continue;
    if (label->wordWrap()) {
      EXPECT_GE(label->height(), label->heightForWidth(label->width())) << Named(*label, label->text());
    } else {
      EXPECT_GE(label->width(), label->sizeHint().width()) << Named(*label, label->text());
      // As tall as the label asks: its text's glyphs may come from a fallback typeface taller or
      // shorter than its font's.
      EXPECT_GE(label->height(), label->sizeHint().height()) << Named(*label, label->text());
    }
  }
  for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
    if (!button->isVisible() || button->text().isEmpty()) continue;
    const QString caption = QString(button->text()).remove(QLatin1Char('&'));
    if (const auto* push = qobject_cast<const QPushButton*>(button)) {
      // The room the style draws the caption in; its size hint adds a minimum width besides.
      QStyleOptionButton option;
      option.initFrom(push);
      option.text = push->text();
      option.features = push->isDefault() ? QStyleOptionButton::DefaultButton : QStyleOptionButton::None;
      if (push->autoDefault()) option.features |= QStyleOptionButton::AutoDefaultButton;
      const QRect room = push->style()->subElementRect(QStyle::SE_PushButtonContents, &option, push);
      EXPECT_GE(room.width(), push->fontMetrics().horizontalAdvance(caption)) << Named(*push, caption);
      EXPECT_GE(room.height(), push->fontMetrics().height()) << Named(*push, caption);
      // One a layout sizes freely is never squeezed below the size it asks for.
      if (push->minimumSize() != push->maximumSize()) {
        EXPECT_GE(push->width(), push->sizeHint().width()) << Named(*push, caption);
      }
    } else {
      EXPECT_GE(button->width(), button->sizeHint().width()) << Named(*button, caption);
    }
  }
  for (const QGroupBox* box : window.findChildren<QGroupBox*>()) {
    if (!box->isVisible() || box->title().isEmpty()) continue;
    EXPECT_GE(box->width(), box->minimumSizeHint().width()) << Named(*box, box->title());
  }
  for (const QHeaderView* header : window.findChildren<QHeaderView*>()) {
    if (!header->isVisible()) continue;
    for (int section = 0; section < header->count(); ++section) {
      if (header->isSectionHidden(section)) continue;
      const QString text = header->model()->headerData(section, header->orientation()).toString();
      EXPECT_GE(header->sectionSize(section), header->sectionSizeHint(section)) << Named(*header, text);
    }
  }
  for (const QComboBox* box : window.findChildren<QComboBox*>()) {
    if (!box->isVisible()) continue;
    for (int i = 0; i < box->count(); ++i) {
      const int needed = box->fontMetrics().horizontalAdvance(box->itemText(i));
      EXPECT_GT(box->width(), needed) << Named(*box, box->itemText(i));
    }
  }
  for (const QLineEdit* box : window.findChildren<QLineEdit*>()) {
    if (!box->isVisible() || box->placeholderText().isEmpty() || box->parentWidget()->inherits("QComboBox"))
      continue;
    const int needed = box->fontMetrics().horizontalAdvance(box->placeholderText());
    EXPECT_GT(box->width(), needed) << Named(*box, box->placeholderText());
  }
  for (const QSpinBox* box : window.findChildren<QSpinBox*>()) {
    if (box->isVisible()) {
      EXPECT_GE(box->width(), box->sizeHint().width()) << box->objectName().toStdString();
    }
  }
  for (const QMenuBar* bar : window.findChildren<QMenuBar*>()) {
    if (!bar->isVisible()) continue;
    // An item that does not fit would hide behind the bar's extension button.
    for (QAction* item : bar->actions()) {
      const QRect where = bar->actionGeometry(item);
      EXPECT_TRUE(!where.isEmpty() && bar->rect().contains(where)) << item->text().toStdString();
    }
  }
}

// The texts of the window's own making (captions, buttons, group boxes, column headers, menus)
// each hold a character outside ASCII, as every Japanese text does: an English one was missed.
// `data` names the controls that show the user's data or a version, which stay as they are.
inline void ExpectNoEnglishCaption(const QWidget& window, const QStringList& data = {}) {
  const auto english = [](const QString& text) {
    if (text.isEmpty()) return false;
    for (const QChar c : text) {
      if (c.unicode() > 0x7F) return false;
    }
    return true;
  };
  // The window's name in `data` says its title is the program's name.
  if (!data.contains(window.objectName())) {
    EXPECT_FALSE(english(window.windowTitle())) << window.windowTitle().toStdString();
  }
  for (const QWidget* widget : window.findChildren<QWidget*>()) {
    if (data.contains(widget->objectName())) continue;
    QString text;
    if (const auto* label = qobject_cast<const QLabel*>(widget)) text = label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) text = button->text();
    if (const auto* box = qobject_cast<const QGroupBox*>(widget)) text = box->title();
    if (const auto* edit = qobject_cast<const QLineEdit*>(widget)) text = edit->placeholderText();
    EXPECT_FALSE(english(text)) << Named(*widget, text);
    if (!widget->accessibleName().isEmpty()) {
      EXPECT_FALSE(english(widget->accessibleName())) << Named(*widget, widget->accessibleName());
    }
    if (const auto* header = qobject_cast<const QHeaderView*>(widget);
        header != nullptr && header->isVisible()) {
      for (int section = 0; section < header->count(); ++section) {
        const QString title = header->model()->headerData(section, header->orientation()).toString();
        EXPECT_FALSE(english(title)) << Named(*header, title);
      }
    }
  }
  for (const QMenuBar* bar : window.findChildren<QMenuBar*>()) {
    for (const QAction* item : bar->actions()) {
      EXPECT_FALSE(english(item->text())) << item->text().toStdString();
    }
  }
  for (const QMenu* menu : window.findChildren<QMenu*>()) {
    for (const QAction* item : menu->actions()) {
      if (!item->isSeparator()) {
        EXPECT_FALSE(english(item->text())) << item->text().toStdString();
      }
    }
    EXPECT_FALSE(english(menu->title())) << menu->title().toStdString();
  }
}

}  // namespace linkstow::test_support
