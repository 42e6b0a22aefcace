// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/gui/duplicates_window.h"

#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <utility>

#include "platform/paths.h"

namespace linkstow::gui {
namespace {

// Lists a duplicate report as a two-level tree, group rows on top and shortcut rows below, and
// lets the user open a shortcut's folder or delete it. The constructor copies what it needs into
// the rows and does not keep the report, so later actions read the file path back from the chosen
// row. Each change of selection decides whether the two action buttons are enabled. A deletion
// goes through the callback first, and the rows change only once that reports success.
constexpr int kPathRole = Qt::UserRole;
// A group with fewer shortcuts than this left is no longer a set of duplicates.
constexpr int kDuplicatesLeft = 2;
constexpr int kWithoutAddressGroup = 1;
// Set only on the group without addresses. Address groups leave it unset, which reads back as 0
// and so never equals kWithoutAddressGroup.
constexpr int kGroupKindRole = Qt::UserRole + 1;

QString FromUtf8(const std::string& text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The new item belongs to `group` and goes when the group is deleted. The tooltip gives the whole
// path, since the column may elide its middle.
void AddShortcut(QTreeWidgetItem& group, const ShortcutEntry& shortcut) {
  auto* item = new QTreeWidgetItem(&group, {FromUtf8(shortcut.title), FromUtf8(shortcut.path)});
  item->setData(0, kPathRole, FromUtf8(shortcut.path));
  item->setToolTip(1, FromUtf8(shortcut.path));
}

// With '/' as the separator, "/fav/news/a.url" gives "/fav/news"; a path without a separator gives
// an empty string.
std::string FolderOf(const std::string& path) {
  const std::size_t separator = path.find_last_of(kPathSeparator);
  return separator == std::string::npos ? std::string() : path.substr(0, separator);
}

}  // namespace

DuplicatesWindow::DuplicatesWindow(const DuplicateReport& report, Shell& shell, DeleteShortcut deleteShortcut,
                                   QWidget* parent)
    : QDialog(parent), shell_(shell), deleteShortcut_(std::move(deleteShortcut)) {
  setObjectName(QStringLiteral("frmDuplicates"));
  setWindowTitle(tr("Find Duplicates"));
  auto* layout = new QVBoxLayout(this);

  const bool nothing = report.duplicates.empty() && report.withoutAddress.empty();
  auto* summary = new QLabel(
      nothing
          ? tr("No two shortcuts of the Favorites folder lead to the same address, and every shortcut holds "
               "one.")
          : tr("Shortcuts of the Favorites folder that lead to the same address, and shortcuts that hold no "
               "address. Choose one to open its folder or to delete it."),
      this);
  summary->setObjectName(QStringLiteral("lblSummary"));
  summary->setWordWrap(true);
  layout->addWidget(summary);

  list_ = new QTreeWidget(this);
  list_->setObjectName(QStringLiteral("lstDuplicates"));
  list_->setAccessibleName(tr("Duplicates"));
  list_->setHeaderLabels({tr("Title"), tr("File")});
  list_->setSelectionMode(QAbstractItemView::SingleSelection);
  list_->setUniformRowHeights(true);
  list_->setTextElideMode(Qt::ElideMiddle);
  for (const DuplicateGroup& group : report.duplicates) {
    auto* item = new QTreeWidgetItem(list_, {FromUtf8(group.address)});
    // Has an effect only on an item that is already in a tree, as this one is from its
    // construction.
    item->setFirstColumnSpanned(true);
    for (const ShortcutEntry& shortcut : group.shortcuts) AddShortcut(*item, shortcut);
  }
  if (!report.withoutAddress.empty()) {
    auto* item = new QTreeWidgetItem(list_, {tr("Shortcuts that hold no address")});
    item->setData(0, kGroupKindRole, kWithoutAddressGroup);
    item->setFirstColumnSpanned(true);
    for (const ShortcutEntry& shortcut : report.withoutAddress) AddShortcut(*item, shortcut);
  }
  // Must come before the column is sized: rows in collapsed groups are not measured, so the
  // shortcuts' titles would not count.
  list_->expandAll();
  list_->header()->setSectionResizeMode(0, QHeaderView::Interactive);
  list_->resizeColumnToContents(0);
  layout->addWidget(list_, 1);

  auto* box = new QDialogButtonBox(this);
  box->setObjectName(QStringLiteral("buttons"));
  openFolder_ = box->addButton(tr("Open &Folder"), QDialogButtonBox::ActionRole);
  openFolder_->setObjectName(QStringLiteral("cmdOpenFolder"));
  delete_ = box->addButton(tr("&Delete"), QDialogButtonBox::ActionRole);
  delete_->setObjectName(QStringLiteral("cmdDelete"));
  box->addButton(QDialogButtonBox::Close);
  // Close has the reject role, so it arrives here; the two action buttons leave the window open.
  connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(openFolder_, &QPushButton::clicked, this, [this] { OpenFolder(); });
  connect(delete_, &QPushButton::clicked, this, [this] { DeleteChosen(); });
  connect(list_, &QTreeWidget::itemSelectionChanged, this, [this] { FollowChoice(); });
  layout->addWidget(box);
  FollowChoice();

  // As large as is useful, never larger than the screen it opens on.
  QSize size(760, 480);
  // Without a parent the primary screen counts, and with no screen at all the size stays as it is.
  // An available area of 800 x 560 allows 720 x 504, so the window opens at 720 x 480.
  if (const QScreen* screen = parent != nullptr ? parent->screen() : QGuiApplication::primaryScreen())
    size = size.boundedTo(screen->availableGeometry().size() * 9 / 10);
  resize(size);
}

// Null when nothing is selected or when the selected row is a group, which is known by having no
// parent item.
QTreeWidgetItem* DuplicatesWindow::ChosenShortcut() const {
  const QList<QTreeWidgetItem*> chosen = list_->selectedItems();
  if (chosen.isEmpty() || chosen.front()->parent() == nullptr) return nullptr;
  return chosen.front();
}

void DuplicatesWindow::FollowChoice() {
  const bool shortcut = ChosenShortcut() != nullptr;
  openFolder_->setEnabled(shortcut);
  delete_->setEnabled(shortcut);
}

void DuplicatesWindow::OpenFolder() {
  if (const QTreeWidgetItem* item = ChosenShortcut()) {
    shell_.Open(FolderOf(item->data(0, kPathRole).toString().toStdString()), ShowCommand::Normal);
  }
}

void DuplicatesWindow::DeleteChosen() {
  QTreeWidgetItem* item = ChosenShortcut();
  // When the callback returns false the list stays as it was.
  if (item == nullptr || !deleteShortcut_(item->data(0, kPathRole).toString().toStdString())) return;
  // Fetched before the item is deleted, since its parent cannot be asked for afterwards. Deleting
  // the item also takes it out of the group.
  QTreeWidgetItem* group = item->parent();
  delete item;
  const int left = group->childCount();
  const bool withoutAddress = group->data(0, kGroupKindRole).toInt() == kWithoutAddressGroup;
  // An address group of two that loses one has 1 left, so it goes together with the remaining row,
  // whose file is not touched. The group without addresses stays with 1 left and goes at 0.
  if (left == 0 || (!withoutAddress && left < kDuplicatesLeft)) delete group;
  FollowChoice();
}

}  // namespace linkstow::gui
