// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/gui/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>
#include <cstddef>
#include <exception>
#include <iterator>
#include <memory>
#include <optional>
#include <utility>

#include "app/commands.h"
#include "app/gui/about_window.h"
#include "app/gui/bookmark_tree_view.h"
#include "app/gui/designed_sizes.h"
#include "app/gui/duplicates_window.h"
#include "app/gui/edit_menu.h"
#include "app/gui/export_dialog.h"
#include "app/gui/find_bar.h"
#include "app/gui/help_menu.h"
#include "app/gui/import_dialog.h"
#include "app/gui/pictures.h"
#include "app/gui/preview_window.h"
#include "app/gui/restore_window.h"
#include "app/gui/screen_fit.h"
#include "app/gui/settings_window.h"
#include "app/gui/tree_item_model.h"
#include "app/gui/window_placement.h"
#include "app/unwritten_changes.h"
#include "app/window_size_setting.h"
#include "editing/browse_handlers.h"
#include "favorites/duplicate_shortcuts.h"

namespace linkstow::gui {
namespace {

// The window as it was designed, in device-independent pixels: the margins and gaps between the
// controls, and each control's size. A control grows where its text needs more room
// (designed_sizes.h); the layouts then move the others along.
constexpr int kMargin = 8;
constexpr int kBottomMargin = 10;
constexpr int kFrameTop = 16;  // the frame's top row starts below its (empty) caption line
constexpr int kGap = 7;
// Designed so: the banner's last row of pixels lies under the frame, the "User:" label's last
// column under the box beside it, and each tree's caption's last row under the tree.
constexpr int kOverlap = -1;
constexpr QSize kBannerSize(449, 105);
constexpr QPoint kInfoBelowClientArea(48, 3);  // from the client area's bottom-left corner

template <typename Widget>
Widget* Named(Widget* widget, const char* name) {
  widget->setObjectName(QString::fromLatin1(name));
  return widget;
}

QPushButton* Button(QWidget* parent, const char* name, const QString& caption) {
  auto* button = Named(new QPushButton(caption, parent), name);
  button->setAutoDefault(false);
  return button;
}

QLabel* Label(QWidget* parent, const char* name, const QString& caption) {
  auto* label = Named(new QLabel(caption, parent), name);
  label->setTextFormat(Qt::PlainText);
  return label;
}

// A tree takes at least its designed size and whatever room the window has beyond that.
void SizeTree(QWidget& tree, QSize designed) {
  tree.setMinimumSize(designed);
  // Its own size hint (a scroll area's 256 × 192) would widen the window past its design.
  tree.setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
}

}  // namespace

MainWindow::MainWindow(MainWindowState& state, Registry& registry, Seams& seams, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                              Qt::WindowCloseButtonHint),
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
  AttachFindBar();
  new HelpMenu(*this, seams_);  // after "&About"; a child of the window
  // This window, and every dialog and message box over it, stays on its screen.
  FitEveryWindowOnScreen(*this);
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
  client_ = Named(new QWidget(this), "client");
  setCentralWidget(client_);

  banner_ = Named(new QLabel(client_), "Picture1");
  banner_->setFixedSize(kBannerSize);
  banner_->setPixmap(BannerPicture(banner_->size(), devicePixelRatioF()));

  frame_ = Named(new QGroupBox(client_), "Frame1");
  userLabel_ = sizes_.Add(Label(frame_, "Label1", tr("User:")), {33, 17}, TextGrowth::kWidthAndHeight);
  userBox_ = sizes_.Add(Named(new QComboBox(frame_), "Combo1"), {153, 21}, TextGrowth::kHeightOnly);
  userBox_->setEditable(true);
  userBox_->setInsertPolicy(QComboBox::NoInsert);  // typing a name adds no entry
  userBox_->setCompleter(nullptr);
  userBox_->raise();  // over the label's last column
  refreshButton_ =
      sizes_.Add(Button(frame_, "Command11", tr("Refresh")), {49, 25}, TextGrowth::kWidthAndHeight);
  synchronizeButton_ =
      sizes_.Add(Button(frame_, "Command10", tr("Synchronize")), {73, 25}, TextGrowth::kWidthAndHeight);
  updateButton_ =
      sizes_.Add(Button(frame_, "Command9", tr("Update Bookmarks")), {105, 25}, TextGrowth::kWidthAndHeight);
  computerLabel_ =
      sizes_.Add(Label(frame_, "Label2", tr("Computer:")), {49, 17}, TextGrowth::kWidthAndHeight);
  handheldLabel_ =
      sizes_.Add(Label(frame_, "Label3", tr("Handheld Device:")), {89, 17}, TextGrowth::kWidthAndHeight);
  computerView_ = Named(new BookmarkTreeView(frame_), "TreeView1");
  SizeTree(*computerView_, {217, 233});
  handheldView_ = Named(new BookmarkTreeView(frame_), "TreeView2");
  SizeTree(*handheldView_, {209, 233});

  // Below the bottom edge of the client area, outside its layout: never seen, so never reached
  // by Tab either (focus would vanish there and Space would open the report unseen).
  infoButton_ = sizes_.Add(Button(client_, "Command6", tr("Info")), {41, 25}, TextGrowth::kWidthAndHeight);
  infoButton_->setFocusPolicy(Qt::NoFocus);
  client_->installEventFilter(this);

  LayOutControls();
}

void MainWindow::LayOutControls() {
  auto* window = new QVBoxLayout(client_);
  window->setContentsMargins(kMargin, kMargin, kMargin, kBottomMargin);
  window->setSpacing(0);
  window->addWidget(banner_, 0, Qt::AlignLeft);
  window->addSpacing(kOverlap);
  window->addWidget(frame_);

  auto* frame = new QVBoxLayout(frame_);
  FitFrameMargins();
  frame_->installEventFilter(this);
  frame->setSpacing(0);

  // The user and the buttons along the top; the buttons keep to the right edge.
  auto* top = new QHBoxLayout;
  top->setSpacing(0);
  top->addWidget(userLabel_, 0, Qt::AlignTop);
  top->addSpacing(kOverlap);
  top->addWidget(userBox_, 0, Qt::AlignTop);
  top->addStretch();
  top->addSpacing(kGap);
  top->addWidget(refreshButton_, 0, Qt::AlignTop);
  top->addSpacing(kGap);
  top->addWidget(synchronizeButton_, 0, Qt::AlignTop);
  top->addSpacing(kGap);
  top->addWidget(updateButton_, 0, Qt::AlignTop);
  frame->addLayout(top);
  frame->addSpacing(kGap);

  // The two trees side by side, each under its caption; they share whatever room there is.
  auto* trees = new QHBoxLayout;
  trees->setSpacing(kGap);
  for (const auto& [caption, tree] : {std::pair<QLabel*, QWidget*>{computerLabel_, computerView_},
                                      std::pair<QLabel*, QWidget*>{handheldLabel_, handheldView_}}) {
    auto* column = new QVBoxLayout;
    column->setSpacing(0);
    column->addWidget(caption, 0, Qt::AlignLeft);
    column->addSpacing(kOverlap);
    column->addWidget(tree, 1);
    trees->addLayout(column, tree->minimumWidth());
  }
  frame->addLayout(trees, 1);

  // The window opens at the size its layout asks for (the designed size, or more where a text
  // needs it) and can grow from there: the trees take whatever it gains, the buttons keep theirs.
  layout()->setSizeConstraint(QLayout::SetMinimumSize);
}

void MainWindow::OrderTabStops() {
  // As the window reads: the user and the buttons along the top, then the trees from left to
  // right.
  QWidget* const order[] = {userBox_,      refreshButton_, synchronizeButton_,
                            updateButton_, computerView_,  handheldView_};
  for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
}

void MainWindow::NameForScreenReaders() {
  // The labels above the trees are not tied to them, and "Computer:" alone would not say what
  // the tree holds. The buttons' names are their captions, as a screen reader would read them.
  computerView_->setAccessibleName(tr("Computer bookmarks"));
  handheldView_->setAccessibleName(tr("Handheld bookmarks"));
  for (QPushButton* button : {refreshButton_, synchronizeButton_, updateButton_, infoButton_}) {
    button->setAccessibleName(button->text().remove(QLatin1Char('&')));
  }
  // The box's label is not tied to it (the box is wider than the label's buddy would make it).
  userBox_->setAccessibleName(userLabel_->text());
  banner_->setAccessibleName(QString::fromUtf8(kProgramTitle));
  // What each one does, for the screen reader's longer description.
  const std::pair<QWidget*, QString> descriptions[] = {
      {computerView_, tr("The folders and links of the Favorites folder on this computer")},
      {handheldView_, tr("The ten folders of the handheld's bookmark database and their links")},
      {userBox_, tr("Whose backup the handheld tree shows")},
      {refreshButton_, tr("Loads the handheld's bookmark database again")},
      {synchronizeButton_, tr("Copies the handheld's links that the Favorites folder lacks into it")},
      {updateButton_, tr("Writes the handheld tree as the handheld's new bookmark database")},
      {infoButton_, tr("Shows the bookmark database's header")},
      {banner_, tr("The program's banner")},
  };
  for (const auto& [widget, description] : descriptions) widget->setAccessibleDescription(description);
}

void MainWindow::FitFontToCaptions() { sizes_.FitFont(*this); }

void MainWindow::changeEvent(QEvent* event) {
  // A new font, or the texts of another language, may need more room than the controls have.
  if (event->type() == QEvent::FontChange || event->type() == QEvent::LanguageChange) sizes_.FitAll();
  QMainWindow::changeEvent(event);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == client_ && event->type() == QEvent::Resize) {
    infoButton_->move(kInfoBelowClientArea + QPoint(0, client_->height()));
  }
  if (watched == frame_ && event->type() == QEvent::ContentsRectChange) FitFrameMargins();
  return QMainWindow::eventFilter(watched, event);
}

void MainWindow::FitFrameMargins() {
  // The frame's own border (and its caption line, though it has no caption) lies inside the
  // designed margins; how wide it is depends on the style and the font.
  const QMargins border = frame_->contentsMargins();
  const QMargins designed(kMargin, kFrameTop, kMargin, kBottomMargin);
  const QMargins inside = designed - border;
  frame_->layout()->setContentsMargins(std::max(inside.left(), 0), std::max(inside.top(), 0),
                                       std::max(inside.right(), 0), std::max(inside.bottom(), 0));
}

void MainWindow::BuildMenus() {
  QMenu* file = menuBar()->addMenu(tr("&File"));
  fileMenu_ = file;
  file->setObjectName(QStringLiteral("mnuFile"));
  file->menuAction()->setObjectName(QStringLiteral("mnuFile"));
  // Each item carries the control name it has always had, by which tests and tools find it.
  const auto addItem = [this, file](const QString& text, const QString& name, void (MainWindow::*chosen)()) {
    QAction* item = file->addAction(text);
    item->setObjectName(name);
    connect(item, &QAction::triggered, this, chosen);
    return item;
  };
  addItem(tr("&Import Bookmarks..."), QStringLiteral("mnuImport"), &MainWindow::ImportBookmarks);
  addItem(tr("E&xport Bookmarks..."), QStringLiteral("mnuExport"), &MainWindow::ExportBookmarks);
  file->addSeparator();
  previewItem_ = addItem(tr("&Preview Synchronize..."), QStringLiteral("mnuPreviewSync"),
                         &MainWindow::PreviewSynchronizeWindow);
  addItem(tr("&Restore Bookmarks..."), QStringLiteral("mnuRestore"), &MainWindow::RestoreBookmarks);
  file->addSeparator();
  addItem(tr("&Settings..."), QStringLiteral("mnuSettings"), &MainWindow::ShowSettings);
  addItem(tr("&Exit"), QStringLiteral("mnuExit"), &MainWindow::Exit);

  // A top-level item of the menu bar that acts when chosen, with no menu under it.
  QAction* about = menuBar()->addAction(tr("&About"));
  about->setObjectName(QStringLiteral("mnuAbout"));
  connect(about, &QAction::triggered, this, &MainWindow::ShowAbout);
}

void MainWindow::AttachTrees() {
  computerModel_ = std::make_unique<TreeItemModel>(state_.session.computer);
  handheldModel_ = std::make_unique<TreeItemModel>(state_.session.handheld);
  // Each tree takes the other's drags as well as its own, and no other window's.
  computerModel_->SetPartner(handheldModel_.get());
  handheldModel_->SetPartner(computerModel_.get());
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
  editMenu_ = new EditMenu(*this, state_.session, seams_, *computerView_, *handheldView_,
                           [this](const std::function<void()>& handler) { RunHandler(handler); });
}

void MainWindow::AttachFindBar() {
  // Between the buttons and the trees, shown only while the user filters.
  findBar_ =
      Named(new FindBar(*computerView_, *computerModel_, *handheldView_, *handheldModel_, frame_), "fraFind");
  auto* frame = static_cast<QVBoxLayout*>(frame_->layout());
  frame->insertWidget(frame->count() - 1, findBar_);
  // Its gap to the trees is its own, so that hidden it takes no room at all.
  findBar_->layout()->setContentsMargins(0, 0, 0, kGap);
  QMenu* edit = editMenu_->Menu();
  edit->addSeparator();
  QAction* find = edit->addAction(tr("&Find..."));
  find->setObjectName(QStringLiteral("mnuFind"));
  find->setShortcut(QKeySequence::Find);
  connect(find, &QAction::triggered, this, &MainWindow::ShowFindBar);
  QAction* duplicates = edit->addAction(tr("Find &Duplicates"));
  duplicates->setObjectName(QStringLiteral("mnuFindDuplicates"));
  connect(duplicates, &QAction::triggered, this, &MainWindow::FindDuplicates);
}

void MainWindow::ShowFindBar() { findBar_->Open(); }

void MainWindow::FindDuplicates() {
  RunHandler([this] {
    Tree& computer = state_.session.computer;
    if (computer.Roots().empty()) return;
    const DuplicateReport report = FindDuplicateShortcuts(ShortcutsBelow(*computer.Roots().front()));
    // Deleted as the Delete key deletes the link chosen in the computer tree: the same question,
    // the same refusals, the file and its link gone together.
    const auto deleteShortcut = [this, &computer](const std::string& path) {
      Node* node = computer.Find(path);
      if (node == nullptr) return true;  // gone from the tree already
      computerView_->Select(node);
      RunHandler([this, node] { computerView_->Select(computerHandlers_->Delete(*node)); });
      return computer.Find(path) == nullptr;
    };
    DuplicatesWindow window(report, seams_.shell, deleteShortcut, this);
    window.exec();
  });
}

void MainWindow::WireButtons() {
  connect(refreshButton_, &QPushButton::clicked, this, [this] {
    RunHandler([this] {
      if (AskBeforeDiscardingHandheldEdits(state_, seams_) == BeforeDiscarding::Go)
        Refresh(state_, registry_, seams_);
    });
  });
  connect(synchronizeButton_, &QPushButton::clicked, this, [this] { RunHandler([this] { Synchronize(); }); });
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

void MainWindow::Synchronize() {
  Session& session = state_.session;
  if (!ConfirmSynchronize(session.handheld, seams_)) return;
  // A large "Links" folder takes a while to look through, and each link copied is a file
  // written: on the worker, which changes neither tree; the new links' nodes come after.
  auto writes = std::make_shared<SyncWrites>();
  RunPass(
      PassTexts{tr("Synchronize"), tr("Copying the handheld's links to the computer...")},
      [writes, &session](PassProgress& progress) {
        *writes = WriteSynchronizedLinks(session.handheld, session.computer, session.favoritesPath, progress);
      },
      [this, writes] { ShowSynchronizedLinks(state_.session.computer, std::move(*writes), seams_); });
}

void MainWindow::RunPass(PassTexts texts, PassWork work, std::function<void()> finished) {
  if (pass_ != nullptr) return;  // its commands are disabled; nothing starts a second one
  HoldCommands(true);
  pass_ = new BackgroundPass(this, texts, std::move(work),
                             [this, finished = std::move(finished)](std::exception_ptr failure) {
                               pass_->deleteLater();
                               pass_ = nullptr;
                               HoldCommands(false);
                               RunHandler([&] {
                                 if (failure) std::rethrow_exception(failure);
                                 if (finished) finished();
                               });
                               if (std::exchange(closeAfterPass_, false)) close();
                             });
}

StartPass MainWindow::PassStarter() {
  return [this](PassTexts texts, PassWork work, std::function<void()> finished) {
    RunPass(std::move(texts), std::move(work), std::move(finished));
  };
}

void MainWindow::HoldCommands(bool held) {
  // The frame holds the buttons, the "User:" box and both trees; a disabled tree still paints.
  frame_->setEnabled(!held);
  if (held) {
    QList<QAction*> items = fileMenu_->actions();
    items << editMenu_->Menu()->menuAction() << editMenu_->Menu()->actions();
    for (QAction* item : items) {
      if (item->isSeparator() || !item->isEnabled() || item->objectName() == QLatin1String("mnuExit"))
        continue;
      item->setEnabled(false);
      heldItems_.emplace_back(item);
    }
    return;
  }
  for (const QPointer<QAction>& item : heldItems_) {
    if (item) item->setEnabled(true);
  }
  heldItems_.clear();
  FollowState();  // which buttons and items the state allows now
}

void MainWindow::ShowCentred() {
  adjustSize();
  // As large as the user left it, within the screen and never below what the layout needs.
  if (const std::optional<WindowSize> kept = ReadMainWindowSize(registry_)) {
    QSize size(kept->width, kept->height);
    if (const QScreen* shown = screen()) size = size.boundedTo(shown->availableGeometry().size());
    resize(size.expandedTo(minimumSizeHint()));
  }
  ShowCentredOnScreen(*this, screen());
}

void MainWindow::Exit() { close(); }

void MainWindow::ImportBookmarks() {
  RunHandler([this] { RunImport(this, state_, seams_, PassStarter()); });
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
    // Tens of thousands of shortcuts take seconds to read: on a worker, the window painting
    // meanwhile. The walk cannot stop halfway: the trees were emptied for it, and half a
    // Favorites folder is no tree to show.
    settings.SetFavoritesWalk([this](std::function<void(PassProgress&)> read, std::function<void()> show) {
      RunPass(PassTexts{tr("Settings"), tr("Links read from the Favorites folder: %1"),
                        /*cancellable=*/false},
              std::move(read), std::move(show));
    });
    settings.exec();
  });
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // Closing the main window ends the program, whichever other windows are open, once the
  // handheld tree's unwritten edits are written or the user lets them go. A pass under way is
  // stopped first, at its next step; the window closes once it has ended and its outcome is shown.
  if (pass_ != nullptr) {
    pass_->Cancel();
    closeAfterPass_ = true;
    event->ignore();
    return;
  }
  BeforeDiscarding before = BeforeDiscarding::Stay;
  RunHandler([this, &before] { before = AskBeforeDiscardingHandheldEdits(state_, seams_); });
  if (before == BeforeDiscarding::Stay) {
    event->ignore();
    return;
  }
  event->accept();
  const QSize kept = isMaximized() || isFullScreen() ? normalGeometry().size() : size();
  WriteMainWindowSize(registry_, {kept.width(), kept.height()});
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window != this && window->isVisible()) window->close();
  }
  QCoreApplication::quit();
}

}  // namespace linkstow::gui
