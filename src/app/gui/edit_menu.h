// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The main window's "&Edit" menu: "Cu&t", "&Copy" and "&Paste" with the platform's keys
// (Ctrl+X, Ctrl+C, Ctrl+V), for moving links between the trees without a drag, then "&Rename"
// (F2) and "&Delete" (Del). Each acts on the tree that has the keyboard focus: the first three
// through the core's LinkClipboard, the other two as the tree's own F2 and Delete keys do; the
// menu only maps keys and items to them. An in-place rename's edit box and the "User:" box keep
// the keys for their own text.

#include <QKeySequence>
#include <QObject>
#include <functional>
#include <memory>

#include "app/gui/bookmark_tree_view.h"
#include "editing/session.h"
#include "platform/ui_seams.h"

class QAction;
class QMainWindow;
class QMenu;

namespace linkstow {
class LinkClipboard;
}

namespace linkstow::gui {

class EditMenu : public QObject {
  Q_OBJECT

 public:
  // Adds the menu to `window`'s menu bar, right after "&File". The views must outlive it.
  EditMenu(QMainWindow& window, Session& session, Seams& seams, BookmarkTreeView& computer,
           BookmarkTreeView& handheld, BookmarkTreeView::HandlerRunner run);
  ~EditMenu() override;

  [[nodiscard]] QMenu* Menu() const { return menu_; }
  [[nodiscard]] LinkClipboard& Clipboard() const { return *clipboard_; }

 private:
  // The tree that has the keyboard focus in the window (a menu opened over it leaves it so).
  [[nodiscard]] BookmarkTreeView* FocusedView() const;
  // An item whose command acts on the focused tree's selected node, through the runner.
  QAction* AddItem(const char* name, const QString& caption, QKeySequence::StandardKey key,
                   std::function<void(BookmarkTreeView&)> command);
  QAction* AddTreeKeyItem(const char* name, const QString& caption, const QKeySequence& key,
                          void (*command)(BookmarkTreeView&));
  // While the menu is open its items say what would do anything; closed, every key is taken and
  // the clipboard itself decides, since nothing else keeps the items up to date.
  void OfferWhatApplies();
  void OfferEverything();

  QMainWindow& window_;
  BookmarkTreeView& computer_;
  BookmarkTreeView& handheld_;
  BookmarkTreeView::HandlerRunner run_;
  std::unique_ptr<LinkClipboard> clipboard_;
  QMenu* menu_ = nullptr;
  QAction* cut_ = nullptr;
  QAction* copy_ = nullptr;
  QAction* paste_ = nullptr;
  QAction* rename_ = nullptr;
  QAction* delete_ = nullptr;
};

}  // namespace linkstow::gui
