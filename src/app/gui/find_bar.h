// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The filter field above the trees ("&Edit" > "&Find...", Ctrl+F): what is typed narrows both
// trees to the links whose title or address holds it; Esc, or emptying the field, shows them
// whole again.

#include <QWidget>
#include <memory>

#include "app/gui/tree_filter_view.h"

class QLineEdit;
class QTreeView;

namespace linkstow::gui {

class TreeItemModel;

class FindBar : public QWidget {
  Q_OBJECT

 public:
  // The views and their models must outlive the bar.
  FindBar(QTreeView& computer, TreeItemModel& computerModel, QTreeView& handheld,
          TreeItemModel& handheldModel, QWidget* parent = nullptr);
  ~FindBar() override;

  // Shows the field with its text chosen, and gives it the keyboard.
  void Open();
  // Hides the field and shows both trees whole.
  void Close();
  [[nodiscard]] QLineEdit& Field() const { return *field_; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void Filter(const QString& typed);

  QLineEdit* field_ = nullptr;
  std::unique_ptr<TreeFilterView> computer_;
  std::unique_ptr<TreeFilterView> handheld_;
};

}  // namespace linkstow::gui
