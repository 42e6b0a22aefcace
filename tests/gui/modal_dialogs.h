// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Steps for tests that go through a modal dialog: acting on it once its own event loop runs,
// finding its controls by name, pressing its buttons.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace linkstow::test_support {

// Acts on the next modal dialog of type `Dialog` once its own event loop runs, and closes it
// should the action leave it open, so a failing test never waits on a dialog.
template <typename Dialog>
void WhenOpen(std::function<void(Dialog&)> act) {
  auto* timer = new QTimer;
  auto tries = std::make_shared<int>(0);
  QObject::connect(timer, &QTimer::timeout, [timer, tries, act] {
    auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
    constexpr int kTries = 400;
    if (dialog == nullptr && ++*tries < kTries) return;
    timer->stop();
    timer->deleteLater();
    if (dialog == nullptr) {
      ADD_FAILURE() << "the dialog did not open";
      return;
    }
    act(*dialog);
    if (dialog->isVisible()) dialog->reject();
  });
  timer->start(5);
}

template <typename Widget>
Widget& Child(QWidget& parent, const char* name) {
  auto* child = parent.findChild<Widget*>(QString::fromLatin1(name));
  if (child == nullptr) throw std::runtime_error(std::string("no ") + name);
  return *child;
}

inline void Press(QDialog& dialog, QDialogButtonBox::StandardButton which) {
  QPushButton* button = Child<QDialogButtonBox>(dialog, "buttons").button(which);
  ASSERT_NE(button, nullptr);
  EXPECT_TRUE(button->isEnabled());
  button->click();
}

// The texts of a list's rows, a cell for each column.
inline std::vector<std::vector<std::string>> TableRows(const QTreeWidget& list) {
  std::vector<std::vector<std::string>> rows;
  for (int row = 0; row < list.topLevelItemCount(); ++row) {
    std::vector<std::string> cells;
    for (int column = 0; column < list.columnCount(); ++column)
      cells.push_back(list.topLevelItem(row)->text(column).toStdString());
    rows.push_back(std::move(cells));
  }
  return rows;
}

}  // namespace linkstow::test_support
