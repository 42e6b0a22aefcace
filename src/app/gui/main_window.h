// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The main window: the banner, the "User:" box, the three buttons and the two trees, laid out
// as they were designed (designed_sizes.h), and the menus "&File" ("&Import Bookmarks...", "E&xport
// Bookmarks...", "&Preview Synchronize...", "&Restore Bookmarks...", "&Settings...", "&Exit"), "&Edit"
// (edit_menu.h) and "&About". It shows the state that start-up filled and hands every button press to the
// core's handler for it.

#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <memory>
#include <vector>

#include "app/gui/background_pass.h"
#include "app/gui/designed_sizes.h"
#include "app/main_window_state.h"
#include "platform/ui_seams.h"

class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;

namespace linkstow {
class BrowseHandlers;
class Registry;
}  // namespace linkstow

namespace linkstow::gui {

class BookmarkTreeView;
class AboutWindow;
class EditMenu;
class FindBar;
class TreeItemModel;

class MainWindow : public QMainWindow {
  Q_OBJECT

 public:
  // `state`, `registry` and `seams` must outlive the window. The trees are shown as they are
  // now (start-up builds them before the window exists) and followed from then on.
  MainWindow(MainWindowState& state, Registry& registry, Seams& seams, QWidget* parent = nullptr);
  ~MainWindow() override;

  // Shows the window centred on its screen.
  void ShowCentred();

  [[nodiscard]] MainWindowState& state() const { return state_; }
  [[nodiscard]] BookmarkTreeView* ComputerView() const { return computerView_; }
  [[nodiscard]] BookmarkTreeView* HandheldView() const { return handheldView_; }

  // Runs a long pass (background_pass.h) while every command that could touch what it reads or
  // builds (the buttons, the trees, the "User:" box, the File and Edit menus but "Exit") is
  // disabled; they are enabled again once it has ended, whichever way. `finished` then runs as
  // a handler of the window.
  void RunPass(PassTexts texts, PassWork work, std::function<void()> finished);
  // The pass under way, or null.
  [[nodiscard]] BackgroundPass* Pass() const { return pass_; }

 public slots:
  // "&File" > "&Exit": ends the program at once; every window closes and nothing is saved.
  void Exit();
  // "&File" > "&Import Bookmarks...": a bookmark file or a browser's bookmarks into a new folder
  // under Favorites or into a handheld folder.
  void ImportBookmarks();
  // "&File" > "E&xport Bookmarks...": the computer tree or the handheld tree to a bookmark file.
  void ExportBookmarks();
  // "&File" > "&Preview Synchronize...": what "Synchronize" would do, in a window of its own.
  void PreviewSynchronizeWindow();
  // "&File" > "&Restore Bookmarks...": the kept versions of the database, one of which can be
  // put back.
  void RestoreBookmarks();
  // "&About": opens the About window beside this one.
  void ShowAbout();
  // "&File" > "&Settings...": the Settings window, modal; its OK stores the choices and reloads
  // both trees, which the views follow.
  void ShowSettings();
  // "&Edit" > "&Find...": the filter field above the trees, with the keyboard.
  void ShowFindBar();
  // "&Edit" > "Find &Duplicates": the Favorites folder's shortcuts that share an address or hold
  // none, in a window from which the user opens their folders or deletes them.
  void FindDuplicates();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildControls();
  void LayOutControls();
  void FitFrameMargins();
  void OrderTabStops();
  void NameForScreenReaders();
  void FitFontToCaptions();
  void BuildMenus();
  void AttachTrees();
  void AttachEditMenu();
  void AttachFindBar();
  void WireButtons();
  void WireUserList();
  void FollowState();
  void UserTyped(const QString& text);
  void UserChose(int index);
  // Runs one handler of the core to its end. An error it raises is shown and the program goes
  // on: no press of a button may end the program or leave Qt with an exception in flight.
  void RunHandler(const std::function<void()>& handler);
  // "Synchronize", its files written as a pass.
  void Synchronize();
  void HoldCommands(bool held);
  [[nodiscard]] StartPass PassStarter();

  MainWindowState& state_;
  Registry& registry_;
  Seams& seams_;
  bool syncing_ = false;  // while the widgets are being set from the state

  // The controls, named by what they are; each one's objectName stays the control name it has
  // always had (Picture1, Frame1, Combo1, Command11, ...), by which tests and tools find it.
  DesignedSizes sizes_;
  QWidget* client_ = nullptr;
  QLabel* banner_ = nullptr;
  QGroupBox* frame_ = nullptr;
  QLabel* userLabel_ = nullptr;
  QLabel* computerLabel_ = nullptr;
  QLabel* handheldLabel_ = nullptr;
  QComboBox* userBox_ = nullptr;
  QPushButton* refreshButton_ = nullptr;
  QPushButton* synchronizeButton_ = nullptr;
  QPushButton* updateButton_ = nullptr;
  QPushButton* infoButton_ = nullptr;
  QAction* previewItem_ = nullptr;
  BookmarkTreeView* computerView_ = nullptr;
  BookmarkTreeView* handheldView_ = nullptr;
  std::unique_ptr<TreeItemModel> computerModel_;
  std::unique_ptr<TreeItemModel> handheldModel_;
  // The one About window while it is open; it deletes itself when closed.
  QPointer<AboutWindow> about_;
  // What the user does in each tree; the views feed them their events.
  std::unique_ptr<BrowseHandlers> computerHandlers_;
  std::unique_ptr<BrowseHandlers> handheldHandlers_;
  EditMenu* editMenu_ = nullptr;
  FindBar* findBar_ = nullptr;
  QMenu* fileMenu_ = nullptr;
  BackgroundPass* pass_ = nullptr;
  bool closeAfterPass_ = false;  // the window was closed while a pass ran
  // The menu items a pass disabled, to be enabled again when it ends.
  std::vector<QPointer<QAction>> heldItems_;
};

}  // namespace linkstow::gui
