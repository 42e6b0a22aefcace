// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/gui/find_bar.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTreeView>

namespace linkstow::gui {

// Passes the text of one field to two filters, one for each tree, so both are narrowed by the same
// words. Open() prepares the filters before the field can be typed in, each change of the text
// then runs Filter(), and Close() or Esc ends the filtering and hides the bar.
FindBar::FindBar(QTreeView& computer, TreeItemModel& computerModel, QTreeView& handheld,
                 TreeItemModel& handheldModel, QWidget* parent)
    : QWidget(parent),
      computer_(std::make_unique<TreeFilterView>(computer, computerModel)),
      handheld_(std::make_unique<TreeFilterView>(handheld, handheldModel)) {
  setObjectName(QStringLiteral("fraFind"));
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* label = new QLabel(tr("Fi&nd:"), this);
  field_ = new QLineEdit(this);
  field_->setObjectName(QStringLiteral("txtFind"));
  field_->setAccessibleName(tr("Find"));
  field_->setAccessibleDescription(
      tr("Shows only the links whose title or address holds the text, in both trees"));
  field_->setClearButtonEnabled(true);
  label->setBuddy(field_);
  layout->addWidget(label);
  layout->addWidget(field_, 1);
  connect(field_, &QLineEdit::textChanged, this, [this](const QString& typed) { Filter(typed); });
  hide();
}

FindBar::~FindBar() = default;

void FindBar::Open() {
  // Folding a hundred thousand links takes a few frames: here, once, rather than on a keystroke.
  computer_->Prepare();
  handheld_->Prepare();
  show();
  field_->setFocus(Qt::ShortcutFocusReason);
  field_->selectAll();
}

// The filters are closed explicitly because clearing a field that is already empty emits no
// textChanged. When it does hold text, clear() also runs Filter() with an empty string.
void FindBar::Close() {
  computer_->Close();
  handheld_->Close();
  field_->clear();
  hide();
}

void FindBar::Filter(const QString& typed) {
  computer_->Filter(typed);
  handheld_->Filter(typed);
}

// The line edit leaves Esc unhandled, so it arrives here from the field. Accepting it keeps it
// from going on to the parent widget.
void FindBar::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    Close();
    event->accept();
    return;
  }
  QWidget::keyPressEvent(event);
}

}  // namespace linkstow::gui
