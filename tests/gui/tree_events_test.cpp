// SPDX-License-Identifier: GPL-3.0-or-later
// The two trees of the main window driven by real mouse, key and drag events: the view turns
// them into the tree handlers' calls, and the results show in the trees, the files and the views.
// The offscreen platform ends a QDrag at once, so the drag loop is played here: while the drag
// runs, the test sends the drag-enter, drag-move and drop events a platform would send.

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDragLeaveEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QScrollBar>
#include <QStyleFactory>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/gui/bookmark_tree_view.h"
#include "app/gui/edit_menu.h"
#include "app/gui/main_window.h"
#include "app/gui/qt_seams.h"
#include "app/gui/tree_drag.h"
#include "app/gui/tree_item_model.h"
#include "editing/browse_handlers.h"
#include "editing/handheld_drop.h"
#include "editing/link_clipboard.h"
#include "favorites/safe_file_name.h"
#include "gui/null_registry.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "support/fake_seams.h"
#include "support/temp_dir.h"
#include "support/tree_fixtures.h"
#include "test_waits.h"

namespace linkstow::gui {
namespace {

using linkstow::test_support::FakeSeams;

constexpr const char* kDeleteQuestion = "Are you sure you want to delete the following?\r\n\r\n";

// Favorites with "Bookmarks", "Links 01" … "Links 10" and the link News in "Links 03", on disk
// in a fresh folder; the handheld tree with two links in folder 1 and nine in folder 2.
class TreeEvents : public ::testing::Test {
 protected:
  void SetUp() override {
    linkstow::test_support::BuildFavorites(state.session, temp);
    news = &linkstow::test_support::AddComputerLink(state.session.computer, Links(3), "News",
                                                    "http://news.example/");
    state.session.computer.At(state.session.favoritesPath).SetExpanded(true);
    state.session.computer.At(JoinPath(state.session.favoritesPath, "Bookmarks")).SetExpanded(true);
    state.session.computer.At(Links(3)).SetExpanded(true);
    linkstow::test_support::BuildHandheldTree(state.session.handheld, {2, 9});
    state.session.handheld.At("Root").SetExpanded(true);
    state.session.handheld.At("Bookmarks1").SetExpanded(true);
    fakes.clock.now = {7, 5};
  }

  void Show() {
    mainWindow = std::make_unique<MainWindow>(state, registry, fakes.seams);
    mainWindow->ShowCentred();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(mainWindow.get(), kWaitMilliseconds));
  }

  BookmarkTreeView* Computer() const { return mainWindow->ComputerView(); }
  // The node under the last press in either tree, as a drag would start from it.
  Node* Pressed() const {
    Node* computer = Computer()->PressedNode();
    return computer != nullptr ? computer : Handheld()->PressedNode();
  }
  BookmarkTreeView* Handheld() const { return mainWindow->HandheldView(); }
  Tree& TreeOf(BookmarkTreeView* view) {
    return view == Computer() ? state.session.computer : state.session.handheld;
  }
  std::string Links(int i) const { return linkstow::test_support::LinksFolder(state.session, i); }

  // Clicks a handheld node and opens its in-place editor with F2; null when none opened.
  QLineEdit* EditHandheld(const Node& node) const {
    QTest::mouseClick(Handheld()->viewport(), Qt::LeftButton, {}, PointOn(Handheld(), node));
    QTest::keyClick(Handheld(), Qt::Key_F2);
    return Handheld()->findChild<QLineEdit*>();
  }

  // The middle of `node`'s row, in the viewport's coordinates, scrolled into view first.
  static QPoint PointOn(BookmarkTreeView* view, const Node& node) {
    const QModelIndex index = view->TreeModel()->IndexOf(&node);
    view->scrollTo(index);
    return view->visualRect(index).center();
  }
  // A point of the viewport `treeY` pixels below the tree's own top edge (inside its frame).
  static QPoint AtTreeY(BookmarkTreeView* view, int treeY) { return {view->viewport()->width() / 2, treeY}; }
  static Node* ViewSelection(BookmarkTreeView* view) {
    const QModelIndexList selected = view->selectionModel()->selectedIndexes();
    return selected.size() == 1 ? view->TreeModel()->NodeAt(selected.front()) : nullptr;
  }
  // What the view shows in the rows under `folder`.
  static QStringList RowTexts(BookmarkTreeView* view, const Node& folder) {
    const TreeItemModel* model = view->TreeModel();
    const QModelIndex parent = model->IndexOf(&folder);
    QStringList texts;
    for (int row = 0; row < model->rowCount(parent); ++row)
      texts << model->index(row, 0, parent).data().toString();
    return texts;
  }
  // Press, release, and the second press that the platform reports as a double-click.
  static void DoubleClick(BookmarkTreeView* view, QPoint at) {
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, at);
  }
  // A point of the viewport below the last row.
  static QPoint EmptySpace(BookmarkTreeView* view) {
    const QPoint at(view->viewport()->width() / 2, view->viewport()->height() - 3);
    EXPECT_EQ(view->HitTest(at), nullptr) << "the rows reach the bottom of the view";
    return at;
  }

  // A left press on `node` and a move of one pixel: the handlers start dragging it, and `during`
  // runs as the platform's drag loop. False when no drag began.
  static bool DragFrom(BookmarkTreeView* view, const Node& node, const std::function<void(QDrag&)>& during) {
    bool dragged = false;
    view->runDrag = [&](QDrag& drag) {
      dragged = true;
      if (during) during(drag);
    };
    const QPoint at = PointOn(view, node);
    QTest::mousePress(view->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseMove(view->viewport(), at + QPoint(1, 0));
    if (!dragged) QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, at + QPoint(1, 0));
    view->runDrag = nullptr;
    return dragged;
  }

  // The events a platform sends to the view under the pointer; each tells whether it was taken.
  static bool SendEnter(BookmarkTreeView* view, const QMimeData* data, QPoint at) {
    QDragEnterEvent event(at, Qt::CopyAction | Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view->viewport(), &event);
    return event.isAccepted();
  }
  static bool SendMove(BookmarkTreeView* view, const QMimeData* data, QPoint at) {
    QDragMoveEvent event(at, Qt::CopyAction | Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view->viewport(), &event);
    return event.isAccepted();
  }
  static bool SendDrop(BookmarkTreeView* view, const QMimeData* data, QPoint at) {
    QDropEvent event(at, Qt::CopyAction | Qt::MoveAction, data, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(view->viewport(), &event);
    return event.isAccepted();
  }
  static void SendLeave(BookmarkTreeView* view) {
    QDragLeaveEvent event;
    QApplication::sendEvent(view->viewport(), &event);
  }
  // Into `view`, over `target`, and released there.
  static bool DropOn(BookmarkTreeView* view, const QMimeData* data, const Node& target) {
    const QPoint at = PointOn(view, target);
    return SendEnter(view, data, at) && SendMove(view, data, at) && SendDrop(view, data, at);
  }

  // The handheld's "Link 1" was copied, by a drop or a paste, into the computer's folder
  // Links(i): a shortcut file with its address, selected in the folder, which then shows `rows`;
  // the handheld keeps its link, and no message was shown.
  void ExpectLinkOneCopiedInto(int i, const QStringList& rows) {
    Tree& computer = state.session.computer;
    const std::string path = JoinPath(Links(i), "Link 1.url");
    ASSERT_TRUE(files::PathExists(path, ""));
    EXPECT_NE(files::ReadFile(path).find("URL=http://example.com/1\r\n"), std::string::npos);
    Node* added = computer.Find(path);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(RowTexts(Computer(), computer.At(Links(i))), rows);
    EXPECT_EQ(ViewSelection(Computer()), added);
    EXPECT_TRUE(state.session.handheld.Contains("key1"));  // a copy: the handheld link stays
    EXPECT_TRUE(fakes.messages.shown.empty());
  }

  test_support::TempDir temp;
  MainWindowState state;
  linkstow::test_support::NullRegistry registry;
  FakeSeams fakes;
  Node* news = nullptr;
  std::unique_ptr<MainWindow> mainWindow;
};

// --- Delete --------------------------------------------------------------------------------

struct DeleteCase {
  const char* name;
  bool computer;  // else the handheld tree
  Qt::KeyboardModifiers modifiers;
  Answer answer;
  bool asks;
  bool removed;
};

class DeleteKey : public TreeEvents, public ::testing::WithParamInterface<DeleteCase> {};

TEST_P(DeleteKey, AsksAndRemovesAsAnswered) {
  const DeleteCase& c = GetParam();
  Show();
  BookmarkTreeView* view = c.computer ? Computer() : Handheld();
  Tree& tree = TreeOf(view);
  Node* node =
      c.computer ? news : &state.session.handheld.At(std::string(c.name) == "folder" ? "Bookmarks2" : "key0");
  const std::string key = node->Key();
  const QString text = QString::fromStdString(node->Text());
  const std::string question = kDeleteQuestion + node->Text() + "\r\n" + node->Address();
  Node* parent = node->Parent();
  const QStringList rowsBefore = RowTexts(view, *parent);
  fakes.messages.answers.push_back(c.answer);

  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, PointOn(view, *node));
  ASSERT_EQ(view->SelectedNode(), node);
  QTest::keyClick(view, Qt::Key_Delete, c.modifiers);

  if (c.asks) {
    ASSERT_EQ(fakes.messages.shown.size(), 1U);
    EXPECT_EQ(fakes.messages.shown[0].text, question);
    EXPECT_EQ(fakes.messages.shown[0].buttons, MessageButtons::YesNo);
  } else {
    EXPECT_TRUE(fakes.messages.shown.empty());
  }
  EXPECT_EQ(tree.Contains(key), !c.removed);
  QStringList rowsAfter = rowsBefore;
  if (c.removed) rowsAfter.removeOne(text);
  EXPECT_EQ(RowTexts(view, *parent), rowsAfter);
  if (c.computer) {
    EXPECT_EQ(files::PathExists(key, ""), !c.removed);
  }
  // A node kept stays selected; a computer link gone leaves nothing selected (a handheld link's
  // neighbour takes its place, below).
  if (!c.removed) {
    EXPECT_EQ(ViewSelection(view), node);
  } else if (c.computer) {
    EXPECT_EQ(ViewSelection(view), nullptr);
  }
}

INSTANTIATE_TEST_SUITE_P(
    BothTrees, DeleteKey,
    ::testing::Values(DeleteCase{"handheldYes", false, Qt::NoModifier, Answer::Yes, true, true},
                      DeleteCase{"handheldNo", false, Qt::NoModifier, Answer::No, true, false},
                      DeleteCase{"handheldShiftYes", false, Qt::ShiftModifier, Answer::Yes, true, true},
                      DeleteCase{"folder", false, Qt::NoModifier, Answer::Yes, false, false},
                      DeleteCase{"computerYes", true, Qt::NoModifier, Answer::Yes, true, true},
                      DeleteCase{"computerCtrlNo", true, Qt::ControlModifier, Answer::No, true, false}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(TreeEvents, OtherKeysStillMoveTheSelection) {
  Show();
  QTest::mouseClick(Handheld()->viewport(), Qt::LeftButton, {},
                    PointOn(Handheld(), state.session.handheld.At("key0")));
  QTest::keyClick(Handheld(), Qt::Key_Down);
  EXPECT_EQ(Handheld()->SelectedNode(), &state.session.handheld.At("key1"));
  EXPECT_TRUE(fakes.messages.shown.empty());
}

TEST_F(TreeEvents, AfterAHandheldLinkIsDeletedTheArrowKeysGoOnFromItsNeighbourOrFolder) {
  Show();
  Tree& handheld = state.session.handheld;
  QTest::mouseClick(Handheld()->viewport(), Qt::LeftButton, {}, PointOn(Handheld(), handheld.At("key0")));
  fakes.messages.answers = {Answer::Yes, Answer::Yes};
  QTest::keyClick(Handheld(), Qt::Key_Delete);
  ASSERT_FALSE(handheld.Contains("key0"));
  EXPECT_EQ(Handheld()->SelectedNode(), &handheld.At("key1"));
  EXPECT_EQ(ViewSelection(Handheld()), &handheld.At("key1"));
  EXPECT_EQ(Handheld()->currentIndex(), Handheld()->TreeModel()->IndexOf(&handheld.At("key1")));

  // The last link of the folder: the folder itself takes the selection.
  QTest::keyClick(Handheld(), Qt::Key_Delete);
  ASSERT_FALSE(handheld.Contains("key1"));
  EXPECT_EQ(Handheld()->SelectedNode(), &handheld.At("Bookmarks1"));
  QTest::keyClick(Handheld(), Qt::Key_Down);
  EXPECT_EQ(Handheld()->SelectedNode(), &handheld.At("Bookmarks2"));
  EXPECT_EQ(ViewSelection(Handheld()), &handheld.At("Bookmarks2"));
}

// --- Mouse buttons -------------------------------------------------------------------------

TEST_F(TreeEvents, TheRightButtonShowsTheSelectedNodeAndKeepsTheSelection) {
  Show();
  Tree& handheld = state.session.handheld;
  QTest::mouseClick(Handheld()->viewport(), Qt::LeftButton, {}, PointOn(Handheld(), handheld.At("key0")));
  ASSERT_EQ(Handheld()->SelectedNode(), &handheld.At("key0"));

  QTest::mouseClick(Handheld()->viewport(), Qt::RightButton, {}, PointOn(Handheld(), handheld.At("key1")));
  ASSERT_EQ(fakes.messages.shown.size(), 1U);
  EXPECT_EQ(fakes.messages.shown[0].text, "Link 0\r\nhttp://example.com/0");
  EXPECT_EQ(fakes.messages.shown[0].buttons, MessageButtons::Ok);
  EXPECT_EQ(Handheld()->SelectedNode(), &handheld.At("key0"));
  EXPECT_EQ(ViewSelection(Handheld()), &handheld.At("key0"));
  EXPECT_EQ(Pressed(), &handheld.At("key1"));  // every press remembers its node

  // A right click on the selected node itself opens no edit box either.
  QTest::mouseClick(Handheld()->viewport(), Qt::RightButton, {}, PointOn(Handheld(), handheld.At("key0")));
  QTest::qWait(QApplication::doubleClickInterval() + 100);
  EXPECT_EQ(Handheld()->findChild<QLineEdit*>(), nullptr);
  EXPECT_EQ(fakes.messages.shown.size(), 2U);
}

TEST_F(TreeEvents, APressOnEmptySpaceForgetsThePressedNodeAndKeepsTheSelection) {
  state.session.handheld.At("Bookmarks1").SetExpanded(false);  // room below the rows
  Show();
  Node& folder = state.session.handheld.At("Bookmarks2");
  QTest::mouseClick(Handheld()->viewport(), Qt::LeftButton, {}, PointOn(Handheld(), folder));
  EXPECT_EQ(Pressed(), &folder);
  QTest::mouseClick(Handheld()->viewport(), Qt::LeftButton, {}, EmptySpace(Handheld()));
  EXPECT_EQ(Pressed(), nullptr);
  EXPECT_EQ(Handheld()->SelectedNode(), &folder);
  EXPECT_EQ(ViewSelection(Handheld()), &folder);
}

TEST_F(TreeEvents, ADoubleClickOpensTheSelectedLinkAndFoldersOpenAsUsual) {
  Show();
  Tree& handheld = state.session.handheld;
  DoubleClick(Handheld(), PointOn(Handheld(), handheld.At("key1")));
  ASSERT_EQ(fakes.shell.opened.size(), 1U);
  EXPECT_EQ(fakes.shell.opened[0].target, "http://example.com/1");

  Node& folder = handheld.At("Bookmarks2");
  ASSERT_FALSE(folder.Expanded());
  DoubleClick(Handheld(), PointOn(Handheld(), folder));
  EXPECT_TRUE(folder.Expanded());
  EXPECT_TRUE(Handheld()->isExpanded(Handheld()->TreeModel()->IndexOf(&folder)));
  EXPECT_EQ(fakes.shell.opened.size(), 1U);  // a folder has no address to open
}

// --- Which tree has the keyboard ----------------------------------------------------------

// Both trees keep a selected node; only the tree with the focus paints it in the active
// selection colour, the other in the inactive one, and the colours swap with the focus. A palette
// whose inactive selection is the active one's colour (Qt's default) gets a paler shade for it.
TEST_F(TreeEvents, OnlyTheFocusedTreeShowsItsSelectionInTheActiveColour) {
  Show();
  mainWindow->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(mainWindow.get(), kWaitMilliseconds));
  Node& link = state.session.handheld.At("key1");
  Handheld()->Select(&link);
  Computer()->Select(news);
  // The colour right of the selected row's text, as the view paints it now.
  const auto selectionColour = [](BookmarkTreeView* view, const Node& node) {
    const QRect row = view->visualRect(view->TreeModel()->IndexOf(&node));
    const QImage picture = view->viewport()->grab().toImage();
    return picture.pixelColor(QPoint(view->viewport()->width() - 4, row.center().y()) *
                              picture.devicePixelRatio());
  };
  const auto near = [](const QColor& a, const QColor& b) {
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) < 24;
  };
  const auto focus = [](BookmarkTreeView* view) {
    view->setFocus();
    return QTest::qWaitFor([&] { return view->hasFocus(); }, kWaitMilliseconds);
  };

  // A style that paints the selection in the palette's colours: Windows' own style takes the
  // theme's, which tell the focused view apart by themselves.
  const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
  ASSERT_NE(fusion, nullptr);
  struct StyledViews {
    std::array<BookmarkTreeView*, 2> views;
    ~StyledViews() {
      for (BookmarkTreeView* view : views) view->setStyle(nullptr);  // before the style goes
    }
  } const styled{{Computer(), Handheld()}};
  for (BookmarkTreeView* view : styled.views) view->setStyle(fusion.get());
  const QColor active(200, 30, 30);
  struct PaletteCase {
    const char* name;
    std::optional<QColor> inactive;  // none: the same as the active one
  };
  for (const PaletteCase& c : {PaletteCase{"distinct", QColor(120, 160, 120)}, PaletteCase{"alike", {}}}) {
    SCOPED_TRACE(c.name);
    for (BookmarkTreeView* view : {Computer(), Handheld()}) {
      QPalette palette = view->palette();
      palette.setColor(QPalette::Active, QPalette::Highlight, active);
      palette.setColor(QPalette::Inactive, QPalette::Highlight, c.inactive.value_or(active));
      view->setPalette(palette);
    }
    ASSERT_TRUE(focus(Handheld()));
    const QColor unfocused = selectionColour(Computer(), *news);
    EXPECT_TRUE(near(selectionColour(Handheld(), link), active))
        << selectionColour(Handheld(), link).name().toStdString();
    if (c.inactive) {
      EXPECT_TRUE(near(unfocused, *c.inactive)) << unfocused.name().toStdString();
    } else {
      EXPECT_FALSE(near(unfocused, active)) << unfocused.name().toStdString();
      EXPECT_FALSE(near(unfocused, Computer()->palette().color(QPalette::Inactive, QPalette::Base)));
    }

    ASSERT_TRUE(focus(Computer()));
    EXPECT_TRUE(near(selectionColour(Computer(), *news), active));
    EXPECT_TRUE(near(selectionColour(Handheld(), link), unfocused));
  }
}

// --- Starting a drag -----------------------------------------------------------------------

TEST_F(TreeEvents, ALeftPressAndAMoveOnALinkDragsItWithItsPicture) {
  Show();
  Tree& handheld = state.session.handheld;
  QPixmap picture;
  std::optional<TreeSide> named;
  NodeRef carried;
  QList<QUrl> urls;
  QObject* source = nullptr;
  ASSERT_TRUE(DragFrom(Handheld(), handheld.At("key1"), [&](QDrag& drag) {
    picture = drag.pixmap();
    const auto* data = qobject_cast<const NodeDragData*>(drag.mimeData());
    ASSERT_NE(data, nullptr);
    named = data->NamedSide();
    carried = data->Dragged();
    urls = data->urls();
    source = drag.source();
    EXPECT_EQ(Handheld()->SelectedNode(), &handheld.At("key1"));
  }));
  EXPECT_EQ(named, TreeSide::Handheld);
  EXPECT_EQ(carried, handheld.At("key1").Ref());
  // Other programs take the link by its address.
  EXPECT_EQ(urls, QList<QUrl>{QUrl(QStringLiteral("http://example.com/1"))});
  EXPECT_EQ(source, Handheld());
  EXPECT_FALSE(picture.isNull());
  EXPECT_GT(picture.deviceIndependentSize().width(),
            16 + QFontMetrics(Handheld()->font()).horizontalAdvance(QStringLiteral("Link 1")));
  // Released nowhere: the pressed node and the tree stay as they were.
  EXPECT_EQ(Pressed(), &handheld.At("key1"));
  EXPECT_EQ(ViewSelection(Handheld()), &handheld.At("key1"));

  ASSERT_TRUE(DragFrom(Computer(), *news, [&](QDrag& drag) {
    const auto* data = qobject_cast<const NodeDragData*>(drag.mimeData());
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->NamedSide(), TreeSide::Computer);
    EXPECT_EQ(OutsideLinkIn(*data)->title, "News");
  }));
}

// Whatever became of the selection since the press (here another node was selected by code), the
// drag selects the node it starts from.
TEST_F(TreeEvents, ADragSelectsTheNodeItStartsFrom) {
  Show();
  Node& link = state.session.handheld.At("key1");
  const QPoint at = PointOn(Handheld(), link);
  QTest::mousePress(Handheld()->viewport(), Qt::LeftButton, {}, at);
  Handheld()->Select(&state.session.handheld.At("Bookmarks2"));

  const Node* selectedDuringTheDrag = nullptr;
  Handheld()->runDrag = [&](QDrag&) { selectedDuringTheDrag = Handheld()->SelectedNode(); };
  QTest::mouseMove(Handheld()->viewport(), at + QPoint(1, 0));
  Handheld()->runDrag = nullptr;
  EXPECT_EQ(selectedDuringTheDrag, &link);
  EXPECT_EQ(ViewSelection(Handheld()), &link);
}

TEST_F(TreeEvents, FoldersEmptySpaceAndTwoButtonsStartNoDrag) {
  Show();
  Tree& handheld = state.session.handheld;
  EXPECT_FALSE(DragFrom(Handheld(), handheld.At("Bookmarks2"), nullptr));
  EXPECT_EQ(Handheld()->SelectedNode(), &handheld.At("Bookmarks2"));
  EXPECT_FALSE(DragFrom(Computer(), state.session.computer.At(Links(3)), nullptr));
  EXPECT_FALSE(DragFrom(Handheld(), handheld.At("Root"), nullptr));

  bool dragged = false;
  Handheld()->runDrag = [&](QDrag&) { dragged = true; };
  handheld.At("Bookmarks1").SetExpanded(false);
  const QPoint empty = EmptySpace(Handheld());
  Node* selected = Handheld()->SelectedNode();
  QTest::mousePress(Handheld()->viewport(), Qt::LeftButton, {}, empty);
  QTest::mouseMove(Handheld()->viewport(), empty + QPoint(1, 0));
  // Moving on with the button held selects nothing that passes under the pointer.
  const QPoint over = PointOn(Handheld(), handheld.At("Bookmarks5"));
  QTest::mouseMove(Handheld()->viewport(), over);
  QTest::mouseRelease(Handheld()->viewport(), Qt::LeftButton, {}, over);
  EXPECT_FALSE(dragged);
  EXPECT_EQ(Handheld()->SelectedNode(), selected);

  handheld.At("Bookmarks1").SetExpanded(true);
  const QPoint link = PointOn(Handheld(), handheld.At("key0"));
  QTest::mousePress(Handheld()->viewport(), Qt::LeftButton, {}, link);
  QTest::mousePress(Handheld()->viewport(), Qt::RightButton, {}, link);
  QTest::mouseMove(Handheld()->viewport(), link + QPoint(1, 0));
  EXPECT_FALSE(dragged);
  QTest::mouseRelease(Handheld()->viewport(), Qt::RightButton, {}, link);
  QTest::mouseRelease(Handheld()->viewport(), Qt::LeftButton, {}, link);
  Handheld()->runDrag = nullptr;
}

// --- Over a tree during a drag ---------------------------------------------------------------

// Only the node under the pointer is marked, and only in the tree the pointer is over: the mark
// goes when the drag leaves the tree, and a row the pointer crossed keeps none.
TEST_F(TreeEvents, TheDropTargetIsTheNodeUnderThePointerWhileTheDragIsOverTheTree) {
  state.session.handheld.At("Bookmarks1").SetExpanded(false);  // room below the rows
  Show();
  Tree& handheld = state.session.handheld;
  ASSERT_TRUE(DragFrom(Computer(), *news, [&](QDrag& drag) {
    const QMimeData* data = drag.mimeData();
    EXPECT_EQ(Computer()->DropTarget(), nullptr);  // the drag starts there, but is not over it
    ASSERT_TRUE(SendEnter(Handheld(), data, PointOn(Handheld(), handheld.At("Bookmarks2"))));
    ASSERT_TRUE(SendMove(Handheld(), data, PointOn(Handheld(), handheld.At("Bookmarks2"))));
    EXPECT_EQ(Handheld()->DropTarget(), &handheld.At("Bookmarks2"));

    ASSERT_TRUE(SendMove(Handheld(), data, PointOn(Handheld(), handheld.At("Bookmarks3"))));
    EXPECT_EQ(Handheld()->DropTarget(), &handheld.At("Bookmarks3"));

    ASSERT_TRUE(SendMove(Handheld(), data, EmptySpace(Handheld())));
    EXPECT_EQ(Handheld()->DropTarget(), nullptr);

    ASSERT_TRUE(SendMove(Handheld(), data, PointOn(Handheld(), handheld.At("Bookmarks4"))));
    SendLeave(Handheld());
    EXPECT_EQ(Handheld()->DropTarget(), nullptr);
    ASSERT_TRUE(SendEnter(Computer(), data, PointOn(Computer(), state.session.computer.At(Links(2)))));
    ASSERT_TRUE(SendMove(Computer(), data, PointOn(Computer(), state.session.computer.At(Links(2)))));
    EXPECT_EQ(Computer()->DropTarget(), &state.session.computer.At(Links(2)));
    EXPECT_EQ(Handheld()->DropTarget(), nullptr);
  }));
  // Released elsewhere: no mark stays in either tree; the pressed node does.
  EXPECT_EQ(Handheld()->DropTarget(), nullptr);
  EXPECT_EQ(Computer()->DropTarget(), nullptr);
  EXPECT_EQ(Pressed(), news);
  EXPECT_EQ(ViewSelection(Handheld()), nullptr);  // the mark is not the selection
}

// A drag that comes to rest near the top or the bottom edge of either tree goes on scrolling it
// (Qt's auto-scroll, on a timer) until the rows end, marking what comes under the pointer; in
// the middle it scrolls nothing, and leaving the tree stops it.
TEST_F(TreeEvents, ADragRestingAtEitherEdgeOfEitherTreeScrollsIt) {
  for (int i = 0; i < 16; ++i) {
    state.session.handheld.AddChild("Bookmarks3", "more" + std::to_string(i), "More", NodeKind::Link);
    linkstow::test_support::AddComputerLink(state.session.computer, Links(7), "More " + std::to_string(i),
                                            "http://more.example/");
  }
  state.session.handheld.At("Bookmarks3").SetExpanded(true);
  state.session.computer.At(Links(7)).SetExpanded(true);
  Show();
  ASSERT_TRUE(DragFrom(Handheld(), state.session.handheld.At("key1"), [&](QDrag& drag) {
    const QMimeData* data = drag.mimeData();
    for (BookmarkTreeView* view : {Handheld(), Computer()}) {
      SCOPED_TRACE(view->objectName().toStdString());
      QScrollBar* bar = view->verticalScrollBar();
      ASSERT_GT(bar->maximum(), 4);
      bar->setValue(bar->maximum() / 2);
      const int middle = bar->value();
      const int last = view->viewport()->height() - 1;
      ASSERT_TRUE(SendEnter(view, data, AtTreeY(view, last / 2)));
      ASSERT_TRUE(SendMove(view, data, AtTreeY(view, last / 2)));
      QTest::qWait(150);
      EXPECT_EQ(bar->value(), middle);

      ASSERT_TRUE(SendMove(view, data, AtTreeY(view, 0)));  // and rests there
      EXPECT_TRUE(QTest::qWaitFor([&] { return bar->value() == 0; }, kWaitMilliseconds));
      EXPECT_EQ(view->DropTarget(), view->HitTest(AtTreeY(view, 0)));
      ASSERT_TRUE(SendMove(view, data, AtTreeY(view, last)));
      EXPECT_TRUE(QTest::qWaitFor([&] { return bar->value() == bar->maximum(); }, kWaitMilliseconds));
      EXPECT_EQ(view->DropTarget(), view->HitTest(AtTreeY(view, last)));

      ASSERT_TRUE(SendMove(view, data, AtTreeY(view, 0)));
      EXPECT_TRUE(QTest::qWaitFor([&] { return bar->value() < bar->maximum(); }, kWaitMilliseconds));
      SendLeave(view);
      const int left = bar->value();
      QTest::qWait(150);
      EXPECT_EQ(bar->value(), left);
    }
  }));
}

// --- Drops ---------------------------------------------------------------------------------

TEST_F(TreeEvents, AComputerLinkDroppedOnAHandheldFolderIsCopiedThere) {
  Show();
  Tree& handheld = state.session.handheld;
  ASSERT_TRUE(DragFrom(Computer(), *news, [&](QDrag& drag) {
    EXPECT_TRUE(DropOn(Handheld(), drag.mimeData(), handheld.At("Bookmarks2")));
  }));
  Node* added = handheld.Find("Bookmarks2\\News0705");
  ASSERT_NE(added, nullptr);
  EXPECT_EQ(added->Address(), "http://news.example/");
  EXPECT_EQ(RowTexts(Handheld(), handheld.At("Bookmarks2")).back(), "News");
  EXPECT_EQ(RowTexts(Handheld(), handheld.At("Bookmarks2")).size(), 10);
  EXPECT_EQ(ViewSelection(Handheld()), added);
  EXPECT_TRUE(Handheld()->isExpanded(Handheld()->TreeModel()->IndexOf(&handheld.At("Bookmarks2"))));
  EXPECT_EQ(Computer()->SelectedNode(), news);  // the source stays
  EXPECT_EQ(Handheld()->DropTarget(), nullptr);
  EXPECT_EQ(Pressed(), nullptr);

  // The folder now holds ten links: the next one is refused.
  ASSERT_TRUE(DragFrom(Computer(), *news, [&](QDrag& drag) {
    EXPECT_TRUE(DropOn(Handheld(), drag.mimeData(), handheld.At("Bookmarks2")));
  }));
  ASSERT_EQ(fakes.messages.shown.size(), 1U);
  EXPECT_EQ(fakes.messages.shown[0].text, kFolderFullMessage);
  EXPECT_EQ(RowTexts(Handheld(), handheld.At("Bookmarks2")).size(), 10);
}

// A browser's drag carries the address and the title (text/x-moz-url, UTF-16 from Firefox); a
// file manager's the address alone; plain text is no link.
TEST(OutsideLinks, TheFirstLinkADragCarriesIsTaken) {
  QMimeData firefox;
  const QString moz =
      QStringLiteral("https://www.mozilla.org/\nMozilla \u00E9\nhttps://second.example/\nSecond");
  firefox.setData(QStringLiteral("text/x-moz-url"),
                  QByteArray(reinterpret_cast<const char*>(moz.utf16()), moz.size() * 2));
  const std::optional<OutsideLink> fromFirefox = OutsideLinkIn(firefox);
  ASSERT_TRUE(fromFirefox);
  EXPECT_EQ(fromFirefox->address, "https://www.mozilla.org/");
  EXPECT_EQ(fromFirefox->title, "Mozilla \u00E9");

  QMimeData utf8;
  utf8.setData(QStringLiteral("text/x-moz-url"), QByteArrayLiteral("https://a.example/\r\n"));
  ASSERT_TRUE(OutsideLinkIn(utf8));
  EXPECT_EQ(OutsideLinkIn(utf8)->title, "https://a.example/");

  QMimeData files;
  files.setUrls({QUrl(QStringLiteral("https://b.example/a b")), QUrl(QStringLiteral("https://c.example/"))});
  ASSERT_TRUE(OutsideLinkIn(files));
  EXPECT_EQ(OutsideLinkIn(files)->address, "https://b.example/a%20b");
  EXPECT_EQ(OutsideLinkIn(files)->title, "https://b.example/a%20b");

  QMimeData text;
  text.setText(QStringLiteral("https://not.a.link/"));
  EXPECT_FALSE(OutsideLinkIn(text));
}

// A link dragged in from another program lands where it is dropped, in either tree, as a link of
// the other tree would.
TEST_F(TreeEvents, ALinkFromAnotherProgramIsDroppedIntoEitherTree) {
  Show();
  Tree& handheld = state.session.handheld;
  QMimeData firefox;
  const QString moz = QStringLiteral("https://www.mozilla.org/\nMozilla");
  firefox.setData(QStringLiteral("text/x-moz-url"),
                  QByteArray(reinterpret_cast<const char*>(moz.utf16()), moz.size() * 2));
  EXPECT_TRUE(DropOn(Handheld(), &firefox, handheld.At("Bookmarks1")));
  Node* added = handheld.Find("Bookmarks1\\Mozilla0705");
  ASSERT_NE(added, nullptr);
  EXPECT_EQ(added->Fields(), (Link{"https://www.mozilla.org/", std::nullopt}));
  EXPECT_EQ(ViewSelection(Handheld()), added);

  QMimeData files;
  files.setUrls({QUrl(QStringLiteral("https://files.example/"))});
  EXPECT_TRUE(DropOn(Computer(), &files, state.session.computer.At(Links(4))));
  const Node* shortcut = state.session.computer.Find(ShortcutPathFor(Links(4), "https://files.example/"));
  ASSERT_NE(shortcut, nullptr);
  EXPECT_EQ(shortcut->Address(), "https://files.example/");
  EXPECT_TRUE(fakes.messages.shown.empty());
}

// The drag carries the dragged link itself: what is selected by the time of the drop does not
// change what is dropped, and a link gone meanwhile is dropped as none.
TEST_F(TreeEvents, TheDropTakesTheLinkTheDragCarries) {
  Show();
  Tree& handheld = state.session.handheld;
  ASSERT_TRUE(DragFrom(Computer(), *news, [&](QDrag& drag) {
    Computer()->Select(&state.session.computer.At(Links(1)));
    EXPECT_TRUE(DropOn(Handheld(), drag.mimeData(), handheld.At("Bookmarks1")));
  }));
  ASSERT_NE(handheld.Find("Bookmarks1\\News0705"), nullptr);

  const int count = handheld.Count();
  ASSERT_TRUE(DragFrom(Handheld(), handheld.At("key0"), [&](QDrag& drag) {
    // Gone, and another link under its key: neither is the link dragged.
    handheld.Remove(handheld.At("key0").Index());
    handheld.AddChild("Bookmarks2", "key0", "Another", NodeKind::Link);
    EXPECT_TRUE(DropOn(Handheld(), drag.mimeData(), handheld.At("Bookmarks3")));
  }));
  EXPECT_EQ(handheld.Count(), count);
  EXPECT_EQ(handheld.At("key0").Parent(), &handheld.At("Bookmarks2"));
  EXPECT_TRUE(fakes.messages.shown.empty());
}

TEST_F(TreeEvents, AHandheldLinkMovedToAnotherFolderLeavesItsOwn) {
  Show();
  Tree& handheld = state.session.handheld;
  const Link tag = handheld.At("key0").Fields();
  ASSERT_TRUE(DragFrom(Handheld(), handheld.At("key0"), [&](QDrag& drag) {
    EXPECT_TRUE(DropOn(Handheld(), drag.mimeData(), handheld.At("Bookmarks3")));
  }));
  EXPECT_FALSE(handheld.Contains("key0"));
  Node* moved = handheld.Find("Bookmarks3\\Link 0");
  ASSERT_NE(moved, nullptr);
  EXPECT_EQ(moved->Fields(), tag);
  EXPECT_EQ(RowTexts(Handheld(), handheld.At("Bookmarks1")), QStringList{"Link 1"});
  EXPECT_EQ(RowTexts(Handheld(), handheld.At("Bookmarks3")), QStringList{"Link 0"});
  EXPECT_EQ(ViewSelection(Handheld()), moved);
}

// With the filter on, a drag, its drop and a deletion work on the rows the filter shows, and
// the model stays whole through them.
TEST_F(TreeEvents, WithTheFilterOnADragAndADeleteWorkOnTheRowsShown) {
  Show();
  Tree& handheld = state.session.handheld;
  QAbstractItemModelTester tester(Handheld()->TreeModel(),
                                  QAbstractItemModelTester::FailureReportingMode::Fatal);
  mainWindow->findChild<QAction*>(QStringLiteral("mnuFind"))->trigger();
  QTest::keyClicks(mainWindow->findChild<QLineEdit*>(QStringLiteral("txtFind")), "link 1");
  EXPECT_EQ(RowTexts(Handheld(), handheld.At("Bookmarks1")), QStringList{"Link 1"});
  EXPECT_EQ(RowTexts(Handheld(), handheld.At("Bookmarks2")), QStringList{"Link 10"});

  ASSERT_TRUE(DragFrom(Handheld(), handheld.At("key10"), [&](QDrag& drag) {
    EXPECT_TRUE(DropOn(Handheld(), drag.mimeData(), handheld.At("Bookmarks1")));
  }));
  Node* moved = handheld.Find("Bookmarks1\\Link 10");
  ASSERT_NE(moved, nullptr);
  EXPECT_EQ(RowTexts(Handheld(), handheld.At("Bookmarks1")), (QStringList{"Link 1", "Link 10"}));
  EXPECT_TRUE(RowTexts(Handheld(), handheld.At("Bookmarks2")).isEmpty());
  EXPECT_EQ(ViewSelection(Handheld()), moved);

  fakes.messages.answers.push_back(Answer::Yes);
  QTest::mouseClick(Handheld()->viewport(), Qt::LeftButton, {}, PointOn(Handheld(), handheld.At("key1")));
  QTest::keyClick(Handheld(), Qt::Key_Delete);
  EXPECT_FALSE(handheld.Contains("key1"));
  EXPECT_EQ(RowTexts(Handheld(), handheld.At("Bookmarks1")), QStringList{"Link 10"});

  QTest::keyClick(mainWindow->findChild<QLineEdit*>(QStringLiteral("txtFind")), Qt::Key_Escape);
  EXPECT_EQ(RowTexts(Handheld(), handheld.At("Bookmarks1")), (QStringList{"Link 0", "Link 10"}));
  EXPECT_EQ(RowTexts(Handheld(), handheld.At("Bookmarks2")).size(), 8);
}

TEST_F(TreeEvents, AHandheldLinkDroppedOnAComputerFolderBecomesAShortcutFile) {
  Show();
  Tree& computer = state.session.computer;
  ASSERT_TRUE(DragFrom(Handheld(), state.session.handheld.At("key1"), [&](QDrag& drag) {
    EXPECT_TRUE(DropOn(Computer(), drag.mimeData(), computer.At(Links(5))));
  }));
  ExpectLinkOneCopiedInto(5, QStringList{"Link 1"});
}

TEST_F(TreeEvents, ADropOnTheBookmarksContainerOrALinkChangesNothing) {
  Show();
  Tree& computer = state.session.computer;
  const int count = computer.Count();
  for (Node* target : {&computer.At(JoinPath(state.session.favoritesPath, "Bookmarks")), news}) {
    ASSERT_TRUE(DragFrom(Handheld(), state.session.handheld.At("key1"),
                         [&](QDrag& drag) { EXPECT_TRUE(DropOn(Computer(), drag.mimeData(), *target)); }));
    EXPECT_EQ(computer.Count(), count);
    EXPECT_EQ(Computer()->DropTarget(), nullptr);
    EXPECT_EQ(Pressed(), nullptr);
  }
  EXPECT_FALSE(
      files::PathExists(JoinPath(JoinPath(state.session.favoritesPath, "Bookmarks"), "Link 1.url"), ""));
}

// --- Drags from elsewhere ------------------------------------------------------------------

// Only the trees' own drags carry a node; another program's drag counts only for the link it
// carries (ALinkFromAnotherProgramIsDroppedIntoEitherTree).
TEST_F(TreeEvents, ANodeDragFromAnywhereButTheseTwoTreesIsRefused) {
  Show();
  Tree& handheld = state.session.handheld;
  // Another program offering our type, plain text, and a tree of another window.
  auto spoofed = std::make_unique<QMimeData>();
  spoofed->setData(QString::fromLatin1(kNodeMimeType), "computer");
  auto text = std::make_unique<QMimeData>();
  text->setText(QString::fromStdString(temp.Path()));
  Session otherSession;
  linkstow::test_support::BuildHandheldTree(otherSession.computer, {1});
  BookmarkTreeView otherView;
  TreeItemModel otherModel(otherSession.computer);
  otherView.SetTreeModel(&otherModel);
  BrowseHandlers otherHandlers(otherSession, fakes.seams, TreeSide::Computer, otherView);
  otherView.AttachHandlers(&otherHandlers, TreeSide::Computer, nullptr);
  auto otherWindow = std::make_unique<NodeDragData>(&otherModel, TreeSide::Computer);
  // A tree of this window whose payload was changed on the way.
  auto changed = std::make_unique<NodeDragData>(Computer()->TreeModel(), TreeSide::Computer);
  changed->setData(QString::fromLatin1(kNodeMimeType), "handheld");

  QTest::mouseClick(Computer()->viewport(), Qt::LeftButton, {}, PointOn(Computer(), *news));
  const int count = handheld.Count();
  for (const QMimeData* data :
       std::initializer_list<const QMimeData*>{spoofed.get(), text.get(), otherWindow.get(), changed.get()}) {
    const QPoint at = PointOn(Handheld(), handheld.At("Bookmarks2"));
    EXPECT_FALSE(SendEnter(Handheld(), data, at));
    EXPECT_FALSE(SendMove(Handheld(), data, at));
    EXPECT_FALSE(SendDrop(Handheld(), data, at));
    EXPECT_FALSE(SendDrop(Computer(), data, PointOn(Computer(), state.session.computer.At(Links(2)))));
  }
  EXPECT_EQ(handheld.Count(), count);
  EXPECT_EQ(Handheld()->DropTarget(), nullptr);  // nothing marked for what it would not take
  EXPECT_EQ(Pressed(), news);
  EXPECT_TRUE(fakes.messages.shown.empty());

  // The same drag from this window's own tree is taken.
  NodeDragData own(Computer()->TreeModel(), TreeSide::Computer, news->Ref());
  EXPECT_TRUE(DropOn(Handheld(), &own, handheld.At("Bookmarks2")));
  EXPECT_EQ(handheld.Count(), count + 1);
}

// --- Renaming in place ---------------------------------------------------------------------

struct RenameCase {
  const char* name;
  const char* key;
  const char* typed;
  const char* kept;
  bool refused = false;  // with a message, the node keeping its text
};

class Rename : public TreeEvents, public ::testing::WithParamInterface<RenameCase> {};

TEST_P(Rename, TheHandheldTreeCutsFolderNamesAndRefusesWhatTheDatabaseCannotHold) {
  const RenameCase& c = GetParam();
  Show();
  Node& node = state.session.handheld.At(c.key);
  auto* editor = EditHandheld(node);
  ASSERT_NE(editor, nullptr);
  editor->setText(QString::fromUtf8(c.typed));
  QTest::keyClick(editor, Qt::Key_Return);
  QCoreApplication::processEvents();
  EXPECT_EQ(node.Text(), c.kept);
  EXPECT_EQ(Handheld()->TreeModel()->IndexOf(&node).data().toString(), QString::fromUtf8(c.kept));
  EXPECT_EQ(Handheld()->SelectedNode(), &node);
  EXPECT_EQ(fakes.messages.shown.size(), c.refused ? 1U : 0U);
  if (c.refused && !fakes.messages.shown.empty()) {
    EXPECT_NE(fakes.messages.shown[0].text.find("which the handheld's bookmark database cannot hold"),
              std::string::npos)
        << fakes.messages.shown[0].text;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Names, Rename,
    ::testing::Values(RenameCase{"folderOf20", "Bookmarks2", "Twenty characters!!!", "Twenty character"},
                      RenameCase{"folderOf16", "Bookmarks2", "Sixteen chars ok", "Sixteen chars ok"},
                      // 17 characters, 23 bytes in UTF-8: the limit counts characters.
                      RenameCase{"folderUmlauts", "Bookmarks2", "Grüße äöü Bücher!", "Grüße äöü Bücher"},
                      RenameCase{"linkOf40", "key0", "A link title of forty characters, kept..",
                                 "A link title of forty characters, kept.."},
                      RenameCase{"folderPolish", "Bookmarks2", "Zakładki", "Folder 2", true},
                      RenameCase{"linkCyrillic", "key0", "Новости", "Link 0", true}),
    [](const auto& row) { return std::string(row.param.name); });

// The window's own message box: it takes the focus from the edit box while the rename is being
// committed, and the edit box losing it must not commit (and refuse) the same text again.
TEST_F(TreeEvents, ARefusedRenameShowsItsMessageBoxOnce) {
  QtMessageBoxes boxes;
  Seams seams{boxes, fakes.shell, fakes.clock, fakes.fileDialog};
  mainWindow = std::make_unique<MainWindow>(state, registry, seams);
  boxes.SetParentWindow(mainWindow.get());
  mainWindow->ShowCentred();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(mainWindow.get(), kWaitMilliseconds));
  mainWindow->activateWindow();  // without a window manager nobody else does
  ASSERT_TRUE(QTest::qWaitForWindowActive(mainWindow.get(), kWaitMilliseconds));
  QStringList seen;
  QTimer closer;
  QObject::connect(&closer, &QTimer::timeout, [&] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      seen << box->text();
      box->accept();
    }
  });
  closer.start(10);

  Node& folder = state.session.handheld.At("Bookmarks2");
  auto* editor = EditHandheld(folder);
  ASSERT_NE(editor, nullptr);
  editor->setText(QStringLiteral("Zakładki"));
  QTest::keyClick(editor, Qt::Key_Return);
  // A second box would open while the first one has the focus, or at the latest as the edit
  // box goes: both are over once no box is open and no edit box is left.
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        return !seen.isEmpty() && QApplication::activeModalWidget() == nullptr &&
               Handheld()->findChild<QLineEdit*>() == nullptr;
      },
      kWaitMilliseconds));
  QCoreApplication::processEvents();
  closer.stop();
  ASSERT_EQ(seen.size(), 1) << seen.join(QStringLiteral(" | ")).toStdString();
  EXPECT_TRUE(
      seen[0].startsWith(QStringLiteral("The name of the folder \"Zakładki\" holds the character \"ł\"")))
      << seen[0].toStdString();
  EXPECT_EQ(folder.Text(), "Folder 2");
  EXPECT_EQ(Handheld()->findChild<QLineEdit*>(), nullptr);
}

TEST_F(TreeEvents, AnEditEndedByClickingAnotherNodeIsCutAndTheClickSelects) {
  Show();
  Tree& handheld = state.session.handheld;
  Node& folder = handheld.At("Bookmarks2");
  auto* editor = EditHandheld(folder);
  ASSERT_NE(editor, nullptr);
  editor->setText(QStringLiteral("A name far longer than sixteen"));
  QTest::mouseClick(Handheld()->viewport(), Qt::LeftButton, {}, PointOn(Handheld(), handheld.At("key1")));
  QCoreApplication::processEvents();
  EXPECT_EQ(folder.Text(), "A name far longe");
  EXPECT_EQ(Handheld()->SelectedNode(), &handheld.At("key1"));
  EXPECT_EQ(ViewSelection(Handheld()), &handheld.At("key1"));
}

TEST_F(TreeEvents, TheComputerTreeHasNoInPlaceEditing) {
  Show();
  QTest::mouseClick(Computer()->viewport(), Qt::LeftButton, {}, PointOn(Computer(), *news));
  QTest::keyClick(Computer(), Qt::Key_F2);
  EXPECT_EQ(Computer()->findChild<QLineEdit*>(), nullptr);
  EXPECT_EQ(news->Text(), "News");
}

// --- Cut, copy and paste --------------------------------------------------------------------

// The keys reach the window's menu only while it is the active window, as they do on a desktop.
class LinkKeys : public TreeEvents {
 protected:
  void ShowActive() {
    Show();
    mainWindow->activateWindow();  // without a window manager nobody else does
    ASSERT_TRUE(QTest::qWaitForWindowActive(mainWindow.get(), kWaitMilliseconds));
  }
  // A click on `node`, which selects it and gives its tree the focus, then Ctrl with `key`.
  static void ClickThenCtrl(BookmarkTreeView* view, const Node& node, Qt::Key key) {
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, PointOn(view, node));
    EXPECT_EQ(QApplication::focusWidget(), view);
    QTest::keyClick(view, key, Qt::ControlModifier);
  }
  QAction* Item(const char* name) const { return mainWindow->findChild<QAction*>(QString::fromLatin1(name)); }
  QMenu* EditMenu() const { return mainWindow->findChild<QMenu*>(QStringLiteral("mnuEdit")); }
  // Which of `items` (by default Cut, Copy and Paste) the open menu offers.
  std::vector<bool> Offered(std::initializer_list<const char*> items = {"mnuCut", "mnuCopy", "mnuPaste"}) {
    QMenu* menu = EditMenu();
    menu->popup(mainWindow->mapToGlobal(QPoint(0, 0)));
    std::vector<bool> offered;
    for (const char* name : items) offered.push_back(Item(name)->isEnabled());
    menu->hide();
    return offered;
  }
};

TEST_F(LinkKeys, CtrlCOnAComputerLinkAndCtrlVOnAHandheldFolderCopyItThere) {
  ShowActive();
  Tree& handheld = state.session.handheld;
  const int count = handheld.Count();
  ClickThenCtrl(Handheld(), handheld.At("Bookmarks2"), Qt::Key_V);  // nothing copied yet
  EXPECT_EQ(handheld.Count(), count);

  ClickThenCtrl(Computer(), *news, Qt::Key_C);
  EXPECT_EQ(handheld.Count(), count);  // a copy alone changes nothing
  ClickThenCtrl(Handheld(), handheld.At("Bookmarks2"), Qt::Key_V);
  Node* added = handheld.Find("Bookmarks2\\News0705");
  ASSERT_NE(added, nullptr);
  EXPECT_EQ(added->Address(), "http://news.example/");
  EXPECT_EQ(RowTexts(Handheld(), handheld.At("Bookmarks2")).back(), "News");
  EXPECT_EQ(ViewSelection(Handheld()), added);
  EXPECT_EQ(Computer()->SelectedNode(), news);  // the source stays
  EXPECT_TRUE(fakes.messages.shown.empty());

  // Pasted again on the new link, meaning its folder, which holds ten links now: the drop's
  // refusal, in the drop's words.
  QTest::keyClick(Handheld(), Qt::Key_V, Qt::ControlModifier);
  ASSERT_EQ(fakes.messages.Texts(), std::vector<std::string>{kFolderFullMessage});
  EXPECT_EQ(RowTexts(Handheld(), handheld.At("Bookmarks2")).size(), 10);
}

TEST_F(LinkKeys, CtrlCOnAHandheldLinkAndCtrlVOnAComputerLinkCopyItIntoThatLinksFolder) {
  ShowActive();
  ClickThenCtrl(Handheld(), state.session.handheld.At("key1"), Qt::Key_C);
  ClickThenCtrl(Computer(), *news, Qt::Key_V);
  ExpectLinkOneCopiedInto(3, QStringList{"News", "Link 1"});
}

TEST_F(LinkKeys, CtrlXThenCtrlVMovesAHandheldLinkOnce) {
  ShowActive();
  Tree& handheld = state.session.handheld;
  const Link tag = handheld.At("key0").Fields();
  ClickThenCtrl(Handheld(), handheld.At("key0"), Qt::Key_X);
  EXPECT_EQ(RowTexts(Handheld(), handheld.At("Bookmarks1")), (QStringList{"Link 0", "Link 1"}));  // not yet
  ClickThenCtrl(Handheld(), handheld.At("Bookmarks3"), Qt::Key_V);
  EXPECT_FALSE(handheld.Contains("key0"));
  Node* moved = handheld.Find("Bookmarks3\\Link 0");
  ASSERT_NE(moved, nullptr);
  EXPECT_EQ(moved->Fields(), tag);
  EXPECT_EQ(RowTexts(Handheld(), handheld.At("Bookmarks1")), QStringList{"Link 1"});
  EXPECT_EQ(RowTexts(Handheld(), handheld.At("Bookmarks3")), QStringList{"Link 0"});
  EXPECT_EQ(ViewSelection(Handheld()), moved);

  // The move used the cut up.
  const int count = handheld.Count();
  ClickThenCtrl(Handheld(), handheld.At("Bookmarks4"), Qt::Key_V);
  EXPECT_EQ(handheld.Count(), count);
  EXPECT_TRUE(fakes.messages.shown.empty());
}

// Closed, the menu takes every key; open, it offers what the tree with the focus can do now.
TEST_F(LinkKeys, TheEditMenuActsOnTheFocusedTreeAndOffersWhatApplies) {
  ShowActive();
  Tree& handheld = state.session.handheld;
  QTest::mouseClick(Computer()->viewport(), Qt::LeftButton, {}, PointOn(Computer(), *news));
  EXPECT_EQ(Offered(), (std::vector<bool>{false, true, false}));
  for (const char* name : {"mnuCut", "mnuCopy", "mnuPaste"}) EXPECT_TRUE(Item(name)->isEnabled()) << name;
  Item("mnuCopy")->trigger();

  QTest::mouseClick(Handheld()->viewport(), Qt::LeftButton, {},
                    PointOn(Handheld(), handheld.At("Bookmarks4")));
  EXPECT_EQ(Offered(), (std::vector<bool>{false, false, true}));
  Item("mnuPaste")->trigger();
  ASSERT_TRUE(handheld.Contains("Bookmarks4\\News0705"));

  QTest::mouseClick(Handheld()->viewport(), Qt::LeftButton, {}, PointOn(Handheld(), handheld.At("key0")));
  EXPECT_EQ(Offered(), (std::vector<bool>{true, true, true}));
  // Away from the trees there is nothing to cut, copy or paste, and the items do nothing.
  mainWindow->findChild<QPushButton*>(QStringLiteral("Command11"))->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(Offered(), (std::vector<bool>{false, false, false}));
  const int count = handheld.Count();
  Item("mnuPaste")->trigger();
  Item("mnuCut")->trigger();
  EXPECT_EQ(handheld.Count(), count);
  EXPECT_TRUE(fakes.messages.shown.empty());
}

// The platform's other keys for Cut and Copy are not taken: Shift+Delete still deletes.
TEST_F(LinkKeys, ShiftDeleteStillDeletesRatherThanCuts) {
  ShowActive();
  Tree& handheld = state.session.handheld;
  fakes.messages.answers.push_back(Answer::Yes);
  QTest::mouseClick(Handheld()->viewport(), Qt::LeftButton, {}, PointOn(Handheld(), handheld.At("key0")));
  QTest::keyClick(Handheld(), Qt::Key_Delete, Qt::ShiftModifier);
  ASSERT_EQ(fakes.messages.shown.size(), 1U);
  EXPECT_EQ(fakes.messages.shown[0].buttons, MessageButtons::YesNo);
  EXPECT_FALSE(handheld.Contains("key0"));
  EXPECT_EQ(mainWindow->findChild<gui::EditMenu*>()->Clipboard().Held(), nullptr);
}

// An in-place rename's edit box keeps the keys for its own text.
TEST_F(LinkKeys, TheRenameBoxKeepsTheKeysForItsText) {
  ShowActive();
  Tree& handheld = state.session.handheld;
  ClickThenCtrl(Computer(), *news, Qt::Key_C);
  Node& folder = handheld.At("Bookmarks3");
  auto* editor = EditHandheld(folder);
  ASSERT_NE(editor, nullptr);
  QApplication::clipboard()->setText(QStringLiteral(" and more"));
  editor->end(false);
  QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(editor->text(), "Folder 3 and more");
  EXPECT_EQ(folder.ChildCount(), 0);
  // Delete and F2 too: the menu's Delete would ask to remove the node being renamed.
  editor->home(false);
  QTest::keyClick(editor, Qt::Key_Delete);
  QTest::keyClick(editor, Qt::Key_F2);
  EXPECT_EQ(editor->text(), "older 3 and more");
  EXPECT_EQ(Handheld()->findChild<QLineEdit*>(), editor);
  EXPECT_TRUE(fakes.messages.shown.empty());
  QTest::keyClick(editor, Qt::Key_Escape);
}

// --- Rename and Delete in the menu ----------------------------------------------------------

struct OfferCase {
  const char* name;
  bool computer;    // the tree with the focus, else the handheld tree
  const char* key;  // the node selected there; null for none, "news" for the computer's link
  bool rename;
  bool remove;
};

class RenameDeleteOffer : public LinkKeys, public ::testing::WithParamInterface<OfferCase> {};

// The open menu offers Rename where F2 opens an edit box, and Delete where the Delete key asks.
TEST_P(RenameDeleteOffer, FollowsWhatTheTreesKeysWouldDo) {
  const OfferCase& c = GetParam();
  ShowActive();
  BookmarkTreeView* view = c.computer ? Computer() : Handheld();
  Tree& tree = TreeOf(view);
  if (c.key == nullptr) {
    view->selectionModel()->clear();
    view->setFocus(Qt::TabFocusReason);
  } else {
    const std::string key = c.computer ? JoinPath(state.session.favoritesPath, c.key) : c.key;
    const Node& node = std::string(c.key) == "news" ? *news : tree.At(key);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, PointOn(view, node));
  }
  ASSERT_EQ(QApplication::focusWidget(), view);
  EXPECT_EQ(Offered({"mnuRename", "mnuDelete"}), (std::vector<bool>{c.rename, c.remove}));

  // What the keys themselves do there, straight to the tree: an edit box opens, a question comes.
  fakes.messages.answers.push_back(Answer::No);
  QKeyEvent f2(QEvent::KeyPress, Qt::Key_F2, Qt::NoModifier);
  QApplication::sendEvent(view, &f2);
  EXPECT_EQ(view->findChild<QLineEdit*>() != nullptr, c.rename);
  if (auto* editor = view->findChild<QLineEdit*>()) QTest::keyClick(editor, Qt::Key_Escape);
  QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
  QApplication::sendEvent(view, &del);
  EXPECT_EQ(fakes.messages.shown.size(), c.remove ? 1U : 0U);
}

INSTANTIATE_TEST_SUITE_P(Nodes, RenameDeleteOffer,
                         ::testing::Values(OfferCase{"computerNothing", true, nullptr, false, false},
                                           OfferCase{"computerFolder", true, "Bookmarks", false, false},
                                           OfferCase{"computerLink", true, "news", false, true},
                                           OfferCase{"handheldNothing", false, nullptr, false, false},
                                           OfferCase{"handheldFolder", false, "Bookmarks2", true, false},
                                           OfferCase{"handheldLink", false, "key0", true, true}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(LinkKeys, RenameAndDeleteOfferNothingAwayFromTheTrees) {
  ShowActive();
  QTest::mouseClick(Handheld()->viewport(), Qt::LeftButton, {},
                    PointOn(Handheld(), state.session.handheld.At("key0")));
  mainWindow->findChild<QPushButton*>(QStringLiteral("Command11"))->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(Offered({"mnuRename", "mnuDelete"}), (std::vector<bool>{false, false}));
  // Closed, the menu takes the keys again, and they do nothing here.
  EXPECT_TRUE(Item("mnuDelete")->isEnabled());
  const int count = state.session.handheld.Count();
  Item("mnuDelete")->trigger();
  Item("mnuRename")->trigger();
  EXPECT_EQ(state.session.handheld.Count(), count);
  EXPECT_EQ(Handheld()->findChild<QLineEdit*>(), nullptr);
  EXPECT_TRUE(fakes.messages.shown.empty());
}

// The item and the key, as the window gets it, ask the same question and remove the same way.
TEST_F(LinkKeys, DeleteInTheMenuOrByTheKeyRemovesTheFocusedTreesLinkAfterAsking) {
  ShowActive();
  Tree& handheld = state.session.handheld;
  fakes.messages.answers = {Answer::Yes, Answer::Yes, Answer::No};
  QTest::mouseClick(Computer()->viewport(), Qt::LeftButton, {}, PointOn(Computer(), *news));
  const std::string path = news->Key();
  Item("mnuDelete")->trigger();
  EXPECT_FALSE(files::PathExists(path, "")) << "the shortcut file goes with its link";
  EXPECT_EQ(state.session.computer.Find(path), nullptr);

  QTest::mouseClick(Handheld()->viewport(), Qt::LeftButton, {}, PointOn(Handheld(), handheld.At("key0")));
  QTest::keyClick(Handheld(), Qt::Key_Delete);
  EXPECT_FALSE(handheld.Contains("key0"));
  EXPECT_EQ(ViewSelection(Handheld()), &handheld.At("key1")) << "the selection goes on from its neighbour";
  Item("mnuDelete")->trigger();  // answered No
  EXPECT_TRUE(handheld.Contains("key1"));
  EXPECT_EQ(fakes.messages.Texts(),
            (std::vector<std::string>{kDeleteQuestion + std::string("News\r\nhttp://news.example/"),
                                      kDeleteQuestion + std::string("Link 0\r\nhttp://example.com/0"),
                                      kDeleteQuestion + std::string("Link 1\r\nhttp://example.com/1")}));
}

// The item opens the edit box F2 opens, and what is typed there is cut as ever.
TEST_F(LinkKeys, RenameInTheMenuEditsTheFocusedHandheldNodeInPlace) {
  ShowActive();
  Node& folder = state.session.handheld.At("Bookmarks2");
  QTest::mouseClick(Handheld()->viewport(), Qt::LeftButton, {}, PointOn(Handheld(), folder));
  Item("mnuRename")->trigger();
  auto* editor = Handheld()->findChild<QLineEdit*>();
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->text(), "Folder 2");
  EXPECT_EQ(QApplication::focusWidget(), editor);
  editor->setText(QStringLiteral("Twenty characters!!!"));
  QTest::keyClick(editor, Qt::Key_Return);
  ASSERT_TRUE(
      QTest::qWaitFor([&] { return Handheld()->findChild<QLineEdit*>() == nullptr; }, kWaitMilliseconds));
  EXPECT_EQ(folder.Text(), "Twenty character");

  // F2 as the window gets it goes through the same item, on a link.
  Node& link = state.session.handheld.At("key1");
  QTest::mouseClick(Handheld()->viewport(), Qt::LeftButton, {}, PointOn(Handheld(), link));
  QTest::keyClick(Handheld(), Qt::Key_F2);
  editor = Handheld()->findChild<QLineEdit*>();
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->text(), "Link 1");
  QTest::keyClick(editor, Qt::Key_Escape);
  EXPECT_EQ(link.Text(), "Link 1");
}

}  // namespace
}  // namespace linkstow::gui
