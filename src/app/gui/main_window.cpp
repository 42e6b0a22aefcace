// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/gui/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <cstddef>
#include <exception>
#include <iterator>

#include "app/commands.h"
#include "app/gui/about_window.h"
#include "app/gui/bookmark_tree_view.h"
#include "app/gui/edit_menu.h"
#include "app/gui/export_dialog.h"
#include "app/gui/import_dialog.h"
#include "app/gui/pictures.h"
#include "app/gui/preview_window.h"
#include "app/gui/restore_window.h"
#include "app/gui/settings_window.h"
#include "app/gui/tree_item_model.h"
#include "app/gui/twips.h"
#include "app/gui/window_placement.h"
#include "editing/browse_handlers.h"

namespace linkstow::gui {
namespace {

QPushButton* Button(QWidget* parent, const char* name, const char* caption, int left, int top, int width,
                    int height) {
  auto* button = Place(new QPushButton(QString::fromLatin1(caption), parent), name, left, top, width, height);
  button->setAutoDefault(false);
  return button;
}

QLabel* Label(QWidget* parent, const char* name, const char* caption, int left, int top, int width,
              int height) {
  auto* label = Place(new QLabel(QString::fromLatin1(caption), parent), name, left, top, width, height);
  label->setTextFormat(Qt::PlainText);
  return label;
}

}  // namespace

MainWindow::MainWindow(MainWindowState& state, Registry& registry, Seams& seams, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      state_(state),
      registry_(registry),
      seams_(seams) {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QString::fromUtf8(kProgramTitle));
  setWindowIcon(WindowIcon());
  BuildControls();
  OrderTabStops();
  NameForScreenReaders();
  FitFontToCaptions();
  BuildMenus();
  AttachTrees();
  AttachEditMenu();
  WireButtons();
  WireUserList();
  state_.onStateChanged = [this] { FollowState(); };
  FollowState();
}

MainWindow::~MainWindow() {
  state_.onStateChanged = nullptr;
  // The views let go of the models before the models stop observing the trees.
  computerView_->SetTreeModel(nullptr);
  handheldView_->SetTreeModel(nullptr);
  // Nor may a last event of a view (an edit box closing) reach handlers that are gone.
  computerView_->AttachHandlers(nullptr, TreeSide::Computer, nullptr);
  handheldView_->AttachHandlers(nullptr, TreeSide::Handheld, nullptr);
}

void MainWindow::BuildControls() {
  // The client area has the fixed size; the window around it is the client plus the menu bar.
  client_ = new QWidget(this);
  client_->setObjectName(QStringLiteral("client"));
  client_->setFixedSize(TwipsToPixelsSize(kClientWidthTwips, kClientHeightTwips));
  setCentralWidget(client_);
  layout()->setSizeConstraint(QLayout::SetFixedSize);

  banner_ = Place(new QLabel(client_), "Picture1", 120, 120, 6735, 1575);
  banner_->setPixmap(BannerPicture(banner_->size(), devicePixelRatioF()));

  frame_ = Place(new QGroupBox(client_), "Frame1", 120, 1680, 6735, 4605);
  Label(frame_, "Label1", "User:", 120, 240, 495, 255);
  refreshButton_ = Button(frame_, "Command11", "Refresh", 3000, 240, 735, 375);
  synchronizeButton_ = Button(frame_, "Command10", "Synchronize", 3840, 240, 1095, 375);
  updateButton_ = Button(frame_, "Command9", "Update Bookmarks", 5040, 240, 1575, 375);
  Label(frame_, "Label2", "Computer:", 120, 720, 735, 255);
  Label(frame_, "Label3", "Handheld Device:", 3480, 720, 1335, 255);
  computerView_ = Place(new BookmarkTreeView(frame_), "TreeView1", 120, 960, 3255, 3495);
  handheldView_ = Place(new BookmarkTreeView(frame_), "TreeView2", 3480, 960, 3135, 3495);

  // The "User:" box belongs to the window and lies over the frame's top row.
  userBox_ = Place(new QComboBox(client_), "Combo1", 720, 1920, 2295, 315);
  userBox_->setEditable(true);
  userBox_->setInsertPolicy(QComboBox::NoInsert);  // typing a name adds no entry
  userBox_->setCompleter(nullptr);
  userBox_->raise();

  // Below the bottom edge of the client area: never seen, never clicked, still reached by Tab.
  infoButton_ = Button(client_, "Command6", "Info", 720, 6480, 615, 375);
}

void MainWindow::OrderTabStops() {
  // As the window reads: the user and the buttons along the top, then the trees from left to
  // right, and last the Info button below the client area.
  QWidget* const order[] = {userBox_,      refreshButton_, synchronizeButton_, updateButton_,
                            computerView_, handheldView_,  infoButton_};
  for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
}

void MainWindow::NameForScreenReaders() {
  // The labels above the trees are not tied to them, and "Computer:" alone would not say what
  // the tree holds. The buttons' names are their captions, as a screen reader would read them.
  computerView_->setAccessibleName(QStringLiteral("Computer bookmarks"));
  handheldView_->setAccessibleName(QStringLiteral("Handheld bookmarks"));
  for (QPushButton* button : {refreshButton_, synchronizeButton_, updateButton_, infoButton_}) {
    button->setAccessibleName(button->text().remove(QLatin1Char('&')));
  }
}

namespace {

// Room a button's frame leaves for its caption.
constexpr int kButtonCaptionPadding = 6;

bool CaptionsFit(const QWidget& window, const QFont& font) {
  const QFontMetrics metrics(font);
  for (const auto* label : window.findChildren<QLabel*>()) {
    if (!label->text().isEmpty() && metrics.horizontalAdvance(label->text()) > label->width()) return false;
  }
  for (const auto* button : window.findChildren<QPushButton*>()) {
    if (metrics.horizontalAdvance(button->text()) + kButtonCaptionPadding > button->width()) return false;
  }
  return true;
}

}  // namespace

void MainWindow::FitFontToCaptions() {
  // The controls keep their places and sizes whatever the font, so the font must fit them:
  // 8 points as the window was designed for, less where the desktop's typeface runs wider.
  constexpr double kDesignPoints = 8.0;
  constexpr double kSmallestPoints = 6.0;
  QFont fitted = font();
  fitted.setPointSizeF(kDesignPoints);
  while (!CaptionsFit(*this, fitted) && fitted.pointSizeF() > kSmallestPoints) {
    fitted.setPointSizeF(fitted.pointSizeF() - 0.5);
  }
  setFont(fitted);
}

void MainWindow::BuildMenus() {
  QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
  file->setObjectName(QStringLiteral("mnuFile"));
  file->menuAction()->setObjectName(QStringLiteral("mnuFile"));
  // Each item carries the control name it has always had, by which tests and tools find it.
  const auto addItem = [this, file](const QString& text, const QString& name, void (MainWindow::*chosen)()) {
    QAction* item = file->addAction(text);
    item->setObjectName(name);
    connect(item, &QAction::triggered, this, chosen);
    return item;
  };
  addItem(QStringLiteral("&Import Bookmarks..."), QStringLiteral("mnuImport"), &MainWindow::ImportBookmarks);
  addItem(QStringLiteral("E&xport Bookmarks..."), QStringLiteral("mnuExport"), &MainWindow::ExportBookmarks);
  file->addSeparator();
  previewItem_ = addItem(QStringLiteral("&Preview Synchronize..."), QStringLiteral("mnuPreviewSync"),
                         &MainWindow::PreviewSynchronizeWindow);
  addItem(QStringLiteral("&Restore Bookmarks..."), QStringLiteral("mnuRestore"),
          &MainWindow::RestoreBookmarks);
  file->addSeparator();
  addItem(QStringLiteral("&Settings..."), QStringLiteral("mnuSettings"), &MainWindow::ShowSettings);
  addItem(QStringLiteral("&Exit"), QStringLiteral("mnuExit"), &MainWindow::Exit);

  // A top-level item of the menu bar that acts when chosen, with no menu under it.
  QAction* about = menuBar()->addAction(QStringLiteral("&About"));
  about->setObjectName(QStringLiteral("mnuAbout"));
  connect(about, &QAction::triggered, this, &MainWindow::ShowAbout);
}

void MainWindow::AttachTrees() {
  computerModel_ = std::make_unique<TreeItemModel>(state_.session.computer);
  handheldModel_ = std::make_unique<TreeItemModel>(state_.session.handheld);
  computerView_->SetTreeModel(computerModel_.get());
  // Only the handheld tree's labels can be edited in place; its handlers' AfterLabelEdit cuts
  // a folder's new name before the node takes it.
  handheldView_->SetLabelEditing(true);
  handheldView_->SetTreeModel(handheldModel_.get());

  // Mouse, keys, edits and drags of each tree go to its handlers; a drop reaches the handlers of
  // the tree it lands on. An error a handler raises is shown, and the window carries on.
  computerHandlers_ =
      std::make_unique<BrowseHandlers>(state_.session, seams_, TreeSide::Computer, *computerView_);
  handheldHandlers_ =
      std::make_unique<BrowseHandlers>(state_.session, seams_, TreeSide::Handheld, *handheldView_);
  const auto run = [this](const std::function<void()>& handler) { RunHandler(handler); };
  computerView_->AttachHandlers(computerHandlers_.get(), TreeSide::Computer, run);
  handheldView_->AttachHandlers(handheldHandlers_.get(), TreeSide::Handheld, run);
}

void MainWindow::AttachEditMenu() {
  // Cut, copy and paste of links act on the tree with the focus; the menu is the window's child.
  new EditMenu(*this, state_.session, seams_, *computerView_, *handheldView_,
               [this](const std::function<void()>& handler) { RunHandler(handler); });
}

void MainWindow::WireButtons() {
  connect(refreshButton_, &QPushButton::clicked, this,
          [this] { RunHandler([this] { Refresh(state_, registry_, seams_); }); });
  connect(synchronizeButton_, &QPushButton::clicked, this,
          [this] { RunHandler([this] { Synchronize(state_, seams_); }); });
  connect(updateButton_, &QPushButton::clicked, this,
          [this] { RunHandler([this] { WriteHandheldBookmarks(state_, seams_); }); });
  connect(infoButton_, &QPushButton::clicked, this,
          [this] { RunHandler([this] { ShowDatabaseInfo(state_, seams_); }); });
}

void MainWindow::WireUserList() {
  connect(userBox_, &QComboBox::currentIndexChanged, this, [this](int index) { UserChose(index); });
  connect(userBox_, &QComboBox::editTextChanged, this, [this](const QString& text) { UserTyped(text); });
}

void MainWindow::FollowState() {
  syncing_ = true;
  synchronizeButton_->setEnabled(state_.synchronizeEnabled);
  updateButton_->setEnabled(state_.updateEnabled);
  // As the buttons: the preview needs what Synchronize needs; a restore needs no tree, only that
  // no load is under way (a damaged database is what it may have to put right).
  previewItem_->setEnabled(state_.synchronizeEnabled);

  const UserList& users = state_.users;
  QStringList entries;
  entries.reserve(static_cast<qsizetype>(users.entries.size()));
  for (const auto& entry : users.entries) entries << QString::fromStdString(entry);
  QStringList shown;
  for (int i = 0; i < userBox_->count(); ++i) shown << userBox_->itemText(i);
  if (shown != entries) {
    userBox_->clear();
    userBox_->addItems(entries);
  }
  const int selected = users.selected >= 0 && users.selected < userBox_->count() ? users.selected : -1;
  if (userBox_->currentIndex() != selected) userBox_->setCurrentIndex(selected);
  const QString text = QString::fromStdString(users.text);
  if (userBox_->currentText() != text) userBox_->setEditText(text);
  userBox_->setEnabled(users.enabled);
  syncing_ = false;
}

void MainWindow::UserChose(int index) {
  if (syncing_) return;
  state_.users.Choose(index);
}

void MainWindow::UserTyped(const QString& text) {
  if (syncing_) return;
  state_.users.Type(text.toStdString());
}

void MainWindow::RunHandler(const std::function<void()>& handler) {
  try {
    handler();
  } catch (const std::exception& error) {  // linkstow::Error above all
    seams_.messages.Show(error.what(), MessageButtons::Ok, MessageIcon::Exclamation);
  }
}

void MainWindow::ShowCentred() {
  adjustSize();
  ShowCentredOnScreen(*this, screen());
}

void MainWindow::Exit() { close(); }

void MainWindow::ImportBookmarks() {
  RunHandler([this] { RunImport(this, state_, seams_); });
}

void MainWindow::ExportBookmarks() {
  RunHandler([this] { RunExport(this, state_, seams_); });
}

void MainWindow::PreviewSynchronizeWindow() {
  RunHandler([this] { RunPreviewSynchronize(this, state_); });
}

void MainWindow::RestoreBookmarks() {
  RunHandler([this] { RunRestore(this, state_, seams_); });
}

void MainWindow::ShowAbout() {
  if (about_) {
    about_->show();
    about_->raise();
    about_->activateWindow();
    return;
  }
  // A child of this window: it stays in front of it, off the task bar, and goes with it.
  about_ = new AboutWindow(state_, registry_, seams_, this);
  about_->ShowCentred();
}

void MainWindow::ShowSettings() {
  RunHandler([this] {
    SettingsWindow settings(state_, registry_, seams_, DetectionPlacesFromEnvironment(), this);
    settings.exec();
  });
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // Closing the main window ends the program, whichever other windows are open; unsaved
  // changes to the handheld tree are dropped without a question.
  event->accept();
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window != this && window->isVisible()) window->close();
  }
  QCoreApplication::quit();
}

}  // namespace linkstow::gui
