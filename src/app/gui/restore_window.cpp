// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/gui/restore_window.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <exception>

#include "app/commands.h"
#include "app/version_list.h"

namespace linkstow::gui {
namespace {

// Lists the kept versions of the database, shows what putting the selected one back would change,
// and restores it on request. The row number in the tree is used as the index into versions_, so
// the rows must stay in the order of that vector and the tree must not be sorted. A new selection
// leads to ShowChanges; a restore replaces versions_ and then refills the tree through
// ShowVersions, which has to follow every change of the vector.
QString FromUtf8(const std::string& text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Only the size at opening; the window can be resized.
constexpr int kWidth = 640;
constexpr int kHeight = 440;

}  // namespace

RestoreWindow::RestoreWindow(MainWindowState& state, Seams& seams, std::vector<DatabaseVersion> versions,
                             QWidget* parent)
    : QDialog(parent), state_(state), seams_(seams), versions_(std::move(versions)) {
  setObjectName(QStringLiteral("frmRestore"));
  setWindowTitle(tr("Restore Bookmarks"));

  auto* caption = new QLabel(tr("&Kept versions of the Bookmarks database, newest first:"), this);
  list_ = new QTreeWidget(this);
  list_->setObjectName(QStringLiteral("lstVersions"));
  list_->setRootIsDecorated(false);
  list_->setUniformRowHeights(true);
  list_->setHeaderLabels({tr("Time"), tr("Links"), tr("Changes")});
  list_->setAccessibleName(tr("Kept versions"));
  // The buddy gives the caption's "&K" its effect: Alt+K moves the focus to the list.
  caption->setBuddy(list_);
  auto* changesCaption = new QLabel(tr("&What putting it back changes:"), this);
  changes_ = new QPlainTextEdit(this);
  changes_->setObjectName(QStringLiteral("txtChanges"));
  changes_->setReadOnly(true);
  changes_->setAccessibleName(tr("What putting it back changes"));
  changesCaption->setBuddy(changes_);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  buttons->setObjectName(QStringLiteral("buttons"));
  // ActionRole neither accepts nor rejects the dialog, so the window stays open after a restore
  // and the refreshed list can be seen.
  restoreButton_ = buttons->addButton(tr("&Restore"), QDialogButtonBox::ActionRole);
  restoreButton_->setObjectName(QStringLiteral("cmdRestore"));
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(restoreButton_, &QPushButton::clicked, this, &RestoreWindow::RestoreChosen);
  connect(list_, &QTreeWidget::currentItemChanged, this, &RestoreWindow::ShowChanges);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(caption);
  // Spare height is shared two to one between the list and the text of changes.
  layout->addWidget(list_, 2);
  layout->addWidget(changesCaption);
  layout->addWidget(changes_, 1);
  layout->addWidget(buttons);
  resize(kWidth, kHeight);
  ShowVersions({});
}

void RestoreWindow::ShowVersions(const std::string& chosenId) {
  list_->clear();
  QTreeWidgetItem* chosen = nullptr;
  for (const VersionRow& row : VersionRows(versions_)) {
    auto* item = new QTreeWidgetItem(list_, {FromUtf8(row.time), FromUtf8(row.links), FromUtf8(row.changes)});
    if (row.id == chosenId) chosen = item;
  }
  for (int column = 0; column < list_->columnCount(); ++column) list_->resizeColumnToContents(column);
  // An id that is not found falls back to the first row. With an empty list `chosen` stays null,
  // and no row is current.
  if (chosen == nullptr && list_->topLevelItemCount() > 0) chosen = list_->topLevelItem(0);
  list_->setCurrentItem(chosen);
  // Called directly as well, because no signal comes when the current item does not change, as
  // with a list that stays empty.
  ShowChanges();
}

void RestoreWindow::ShowChanges() {
  const int row = list_->currentItem() != nullptr ? list_->indexOfTopLevelItem(list_->currentItem()) : -1;
  const bool chosen = row >= 0 && static_cast<std::size_t>(row) < versions_.size();
  changes_->setPlainText(chosen ? FromUtf8(VersionChangesText(versions_[static_cast<std::size_t>(row)]))
                                : QString());
  // A version with a problem can be selected and read about, but not restored. `chosen` is tested
  // first, which keeps the index in range.
  restoreButton_->setEnabled(chosen && versions_[static_cast<std::size_t>(row)].problem.empty());
}

void RestoreWindow::RestoreChosen() {
  const int row = list_->currentItem() != nullptr ? list_->indexOfTopLevelItem(list_->currentItem()) : -1;
  if (row < 0 || static_cast<std::size_t>(row) >= versions_.size()) return;
  // Copied, since versions_ is replaced below. The id also finds the version again when a newly
  // kept one has moved its row down.
  std::string chosenId = versions_[static_cast<std::size_t>(row)].id;
  try {
    // After a restore the newest version is the database it replaced: chosen, it undoes it.
    if (RestoreChosenVersion(state_, seams_, versions_[static_cast<std::size_t>(row)]) == 1) chosenId.clear();
    // Listed anew either way: a write that failed late may have kept a version, and every
    // comparison is with the file as it is now.
    versions_ = ListHandheldVersions(state_);
  } catch (const std::exception& error) {  // linkstow::Error above all
    // If either call throws, the assignment is not reached and versions_ still holds the former
    // list, which is shown again below.
    seams_.messages.Show(error.what(), MessageButtons::Ok, MessageIcon::Exclamation);
  }
  ShowVersions(chosenId);
}

// The versions are read before any window is built, so an empty list costs only a message.
// Exceptions from the reading are not caught here and reach the caller.
void RunRestore(QWidget* window, MainWindowState& state, Seams& seams) {
  std::vector<DatabaseVersion> versions = ListHandheldVersions(state);
  if (versions.empty()) {
    seams.messages.Show(NoVersionsMessage(state), MessageButtons::Ok, MessageIcon::Information,
                        RestoreWindow::tr("Restore Bookmarks").toStdString());
    return;
  }
  RestoreWindow restore(state, seams, std::move(versions), window);
  // Blocks until the window is closed, so the references to `state` and `seams` that it holds stay
  // valid throughout.
  restore.exec();
}

}  // namespace linkstow::gui
