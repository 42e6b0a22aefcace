// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/gui/edit_menu.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <utility>

#include "editing/link_clipboard.h"

namespace linkstow::gui {

EditMenu::EditMenu(QMainWindow& window, Session& session, Seams& seams, BookmarkTreeView& computer,
                   BookmarkTreeView& handheld, BookmarkTreeView::HandlerRunner run)
    : QObject(&window),
      window_(window),
      computer_(computer),
      handheld_(handheld),
      run_(std::move(run)),
      clipboard_(std::make_unique<LinkClipboard>(session, seams)) {
  QMenuBar* bar = window.menuBar();
  menu_ = new QMenu(tr("&Edit"), bar);
  menu_->setObjectName(QStringLiteral("mnuEdit"));
  menu_->menuAction()->setObjectName(QStringLiteral("mnuEdit"));
  cut_ = AddItem("mnuCut", tr("Cu&t"), QKeySequence::Cut, &LinkClipboard::Cut);
  copy_ = AddItem("mnuCopy", tr("&Copy"), QKeySequence::Copy, &LinkClipboard::Copy);
  paste_ = AddItem("mnuPaste", tr("&Paste"), QKeySequence::Paste, &LinkClipboard::Paste);
  menu_->addSeparator();
  rename_ = AddTreeKeyItem("mnuRename", tr("&Rename"), QKeySequence(Qt::Key_F2),
                           [](BookmarkTreeView& view) { view.RenameSelected(); });
  delete_ = AddTreeKeyItem("mnuDelete", tr("&Delete"), QKeySequence(QKeySequence::Delete),
                           [](BookmarkTreeView& view) { view.DeleteSelected(); });
  connect(menu_, &QMenu::aboutToShow, this, [this] { OfferWhatApplies(); });
  connect(menu_, &QMenu::aboutToHide, this, [this] { OfferEverything(); });

  // Right after "&File", whatever follows it.
  const QList<QAction*> items = bar->actions();
  qsizetype after = 0;
  while (after < items.size() && items[after]->objectName() != QStringLiteral("mnuFile")) ++after;
  if (after + 1 < items.size()) {
    bar->insertMenu(items[after + 1], menu_);
  } else {
    bar->addMenu(menu_);
  }
}

EditMenu::~EditMenu() = default;

QAction* EditMenu::AddItem(const char* name, const QString& caption, QKeySequence::StandardKey key,
                           void (LinkClipboard::*command)(TreeSide)) {
  QAction* item = menu_->addAction(caption);
  item->setObjectName(QString::fromLatin1(name));
  // The first of the platform's keys only: the others include Shift+Delete and Ctrl+Insert,
  // and Shift+Delete deletes a link, as Delete does.
  item->setShortcut(key);
  connect(item, &QAction::triggered, this, [this, command] {
    const std::optional<TreeSide> side = FocusedTree();
    if (!side) return;
    run_([this, command, side] { ((*clipboard_).*command)(*side); });
  });
  return item;
}

QAction* EditMenu::AddTreeKeyItem(const char* name, const QString& caption, const QKeySequence& key,
                                  void (*command)(BookmarkTreeView&)) {
  QAction* item = menu_->addAction(caption);
  item->setObjectName(QString::fromLatin1(name));
  // The key reaches the menu before the tree; the item then does just what the tree's own key
  // would have done. Shift+Delete and Ctrl+Delete are not taken and reach the tree as before.
  item->setShortcut(key);
  connect(item, &QAction::triggered, this, [this, command] {
    if (BookmarkTreeView* view = FocusedView()) command(*view);
  });
  return item;
}

BookmarkTreeView* EditMenu::FocusedView() const {
  QWidget* focused = window_.focusWidget();
  if (focused == &computer_) return &computer_;
  if (focused == &handheld_) return &handheld_;
  return nullptr;
}

std::optional<TreeSide> EditMenu::FocusedTree() const {
  const BookmarkTreeView* view = FocusedView();
  if (view == &computer_) return TreeSide::Computer;
  if (view == &handheld_) return TreeSide::Handheld;
  return std::nullopt;
}

void EditMenu::OfferWhatApplies() {
  const std::optional<TreeSide> side = FocusedTree();
  cut_->setEnabled(side && clipboard_->CanCut(*side));
  copy_->setEnabled(side && clipboard_->CanCopy(*side));
  paste_->setEnabled(side && clipboard_->CanPaste(*side));
  const BookmarkTreeView* view = FocusedView();
  rename_->setEnabled(view != nullptr && view->CanRenameSelected());
  delete_->setEnabled(view != nullptr && view->CanDeleteSelected());
}

void EditMenu::OfferEverything() {
  for (QAction* item : {cut_, copy_, paste_, rename_, delete_}) item->setEnabled(true);
}

}  // namespace linkstow::gui
