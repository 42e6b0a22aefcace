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

namespace linkstow::gui {

ExportDialog::ExportDialog(bool handheldReady, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmExport"));
  setWindowTitle(QStringLiteral("Export Bookmarks"));

  auto* which = new QGroupBox(QStringLiteral("Write to a bookmark file (HTML)"), this);
  which->setObjectName(QStringLiteral("fraTree"));
  computer_ = new QRadioButton(QStringLiteral("The &computer's bookmarks (Favorites)"), which);
  computer_->setObjectName(QStringLiteral("optComputer"));
  handheld_ = new QRadioButton(QStringLiteral("The &handheld's bookmarks"), which);
  handheld_->setObjectName(QStringLiteral("optHandheld"));
  handheld_->setEnabled(handheldReady);
  auto* group = new QButtonGroup(this);
  group->addButton(computer_);
  group->addButton(handheld_);
  computer_->setChecked(true);
  auto* whichLayout = new QVBoxLayout(which);
  whichLayout->addWidget(computer_);
  whichLayout->addWidget(handheld_);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons->setObjectName(QStringLiteral("buttons"));
  buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("E&xport..."));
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

  const SaveFileRequest request{QDir::homePath().toStdString(), ExportFileName(tree), "Export Bookmarks",
                                "Bookmark File", "*.html *.htm"};
  const std::optional<std::string> path = seams.fileDialog.ChooseSaveFile(request);
  if (!path) return;
  const std::size_t links = ExportBookmarks(session, tree, *path);
  seams.messages.Show(
      std::to_string(links) + (links == 1 ? " link was" : " links were") + " written to \"" + *path + "\".",
      MessageButtons::Ok, MessageIcon::Information, "Export Bookmarks");
}

}  // namespace linkstow::gui
