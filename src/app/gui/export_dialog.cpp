// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/gui/export_dialog.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QDir>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <optional>
#include <string>

#include "handheld/handheld_tree.h"
#include "platform/translation.h"

namespace linkstow::gui {

// Asks which bookmark tree to export and where, then writes it and reports the number of links.
// RunExport drives the whole sequence: it shows the dialog, reads the choice from it, asks for a
// file and only then writes, so cancelling at either question leaves nothing written. The dialog
// itself only holds the choice; the handheld option is disabled when that tree is not ready, which
// leaves the computer's tree as the choice.
ExportDialog::ExportDialog(bool handheldReady, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmExport"));
  setWindowTitle(tr("Export Bookmarks"));

  auto* which = new QGroupBox(tr("Write to a bookmark file (HTML)"), this);
  which->setObjectName(QStringLiteral("fraTree"));
  computer_ = new QRadioButton(tr("The &computer's bookmarks (Favorites)"), which);
  computer_->setObjectName(QStringLiteral("optComputer"));
  handheld_ = new QRadioButton(tr("The &handheld's bookmarks"), which);
  handheld_->setObjectName(QStringLiteral("optHandheld"));
  handheld_->setEnabled(handheldReady);
  auto* group = new QButtonGroup(this);
  group->addButton(computer_);
  group->addButton(handheld_);
  // One option is checked from the start and the group keeps them exclusive, so Chosen() needs to
  // test only one of the two buttons.
  computer_->setChecked(true);
  auto* whichLayout = new QVBoxLayout(which);
  whichLayout->addWidget(computer_);
  whichLayout->addWidget(handheld_);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons->setObjectName(QStringLiteral("buttons"));
  // Only the caption changes; the button keeps its accept role and still ends the dialog through
  // accepted().
  buttons->button(QDialogButtonBox::Ok)->setText(tr("E&xport..."));
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(which);
  layout->addWidget(buttons);
}

ExportedTree ExportDialog::Chosen() const {
  return handheld_->isChecked() ? ExportedTree::Handheld : ExportedTree::Computer;
}

void RunExport(QWidget* window, const MainWindowState& state, Seams& seams) {
  const Session& session = state.session;
  ExportDialog dialog(HoldsHandheldFolders(session.handheld), window);
  if (dialog.exec() != QDialog::Accepted) return;
  const ExportedTree tree = dialog.Chosen();

  const SaveFileRequest request{QDir::homePath().toStdString(), ExportFileName(tree),
                                ExportDialog::tr("Export Bookmarks").toStdString(),
                                ExportDialog::tr("Bookmark File").toStdString(), "*.html *.htm"};
  // No path means no file was chosen, and the export ends without a message.
  const std::optional<std::string> path = seams.fileDialog.ChooseSaveFile(request);
  if (!path) return;
  // An Error thrown here skips the message below, so a count is shown only after the write has
  // returned. With 3 links the text begins "3 links were written to", with 1 "1 link was written
  // to", and the path then replaces %1.
  const int links = static_cast<int>(ExportBookmarks(session, tree, *path));
  // Through the core's seam, which gives the English singular for one link.
  const std::string written = i18n::Arg(i18n::Tr("Export Bookmarks", "%n links were written to \"%1\".",
                                                 "%n link was written to \"%1\".", links),
                                        {*path});
  seams.messages.Show(written, MessageButtons::Ok, MessageIcon::Information,
                      ExportDialog::tr("Export Bookmarks").toStdString());
}

}  // namespace linkstow::gui
