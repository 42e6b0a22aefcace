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
  cut_ = AddItem("mnuCut", tr("Cu&t"), QKeySequence::Cut,
                 [this](BookmarkTreeView& view) { clipboard_->Cut(view.SelectedNode()); });
  copy_ = AddItem("mnuCopy", tr("&Copy"), QKeySequence::Copy,
                  [this](BookmarkTreeView& view) { clipboard_->Copy(view.SelectedNode()); });
  // The pasted link becomes the selected node of the tree it was pasted in.
  paste_ = AddItem("mnuPaste", tr("&Paste"), QKeySequence::Paste,
                   [this](BookmarkTreeView& view) { view.Select(clipboard_->Paste(view.SelectedNode())); });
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

// Defined here because the header only forward-declares LinkClipboard, and unique_ptr needs the
// complete type to delete it.
EditMenu::~EditMenu() = default;

QAction* EditMenu::AddItem(const char* name, const QString& caption, QKeySequence::StandardKey key,
                           std::function<void(BookmarkTreeView&)> command) {
  QAction* item = menu_->addAction(caption);
  item->setObjectName(QString::fromLatin1(name));
  // The first of the platform's keys only: the others include Shift+Delete and Ctrl+Insert,
  // and Shift+Delete deletes a link, as Delete does.
  item->setShortcut(key);
  connect(item, &QAction::triggered, this, [this, command = std::move(command)] {
    BookmarkTreeView* view = FocusedView();
    if (view == nullptr) return;
    run_([&command, view] { command(*view); });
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

void EditMenu::OfferWhatApplies() {
  const BookmarkTreeView* view = FocusedView();
  const Node* selected = view != nullptr ? view->SelectedNode() : nullptr;
  cut_->setEnabled(clipboard_->CanCut(selected));
  copy_->setEnabled(clipboard_->CanCopy(selected));
  paste_->setEnabled(clipboard_->CanPaste(selected));
  rename_->setEnabled(view != nullptr && view->CanRenameSelected());
  delete_->setEnabled(view != nullptr && view->CanDeleteSelected());
}

void EditMenu::OfferEverything() {
  for (QAction* item : {cut_, copy_, paste_, rename_, delete_}) item->setEnabled(true);
}

}  // namespace linkstow::gui
