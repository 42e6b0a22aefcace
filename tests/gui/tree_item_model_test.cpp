// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/gui/tree_item_model.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QIcon>
#include <QPalette>
#include <QSignalSpy>
#include <QStringList>
#include <QUrl>
#include <memory>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

#include "app/gui/pictures.h"

namespace linkstow::gui {
namespace {

// Collects what QAbstractItemModelTester reports, so a broken model fails the test that broke it.
class TesterWarnings {
 public:
  // The message list is shared by the whole process, so it is emptied before the handler goes in;
  // otherwise a test would start with what an earlier one recorded.
  TesterWarnings() {
    messages().clear();
    previous_ = qInstallMessageHandler(&Record);
  }
  // Puts back the handler found at construction. The tests declare this object first, so it is
  // destroyed last and the handler outlives both the model and its tester.
  ~TesterWarnings() { qInstallMessageHandler(previous_); }
  // Static because a Qt message handler is a plain function pointer with no object to reach; a
  // function-local list gives Record and the tests the same storage.
  [[nodiscard]] static QStringList& messages() {
    static QStringList recorded;
    return recorded;
  }

 private:
  // Keeps warnings and anything graver and drops debug and info output. Nothing is passed on to
  // the previous handler, so a recorded message shows up only where a test prints the list.
  static void Record(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type != QtDebugMsg && type != QtInfoMsg) messages() << message;
  }
  QtMessageHandler previous_;
};

// Gives Database(Folder 1(A Sub(C)) Folder 2(B)). Children of F1 are added after F2 exists, so a
// model that is already attached must insert rows in the middle of the tree, not just at its end.
// Tests find nodes by the keys, such as "F1" or "a", not by the texts.
void BuildSample(Tree& tree) {
  tree.Add("Root", "Database", NodeKind::Folder);
  tree.AddChild("Root", "F1", "Folder 1", NodeKind::Folder);
  tree.AddChild("Root", "F2", "Folder 2", NodeKind::Folder);
  tree.AddChild("F1", "a", "A", NodeKind::Link);
  tree.AddChild("F2", "b", "B", NodeKind::Link);
  tree.AddChild("F1", "S", "Sub", NodeKind::Folder);
  tree.AddChild("S", "c", "C", NodeKind::Link);
}

// The model's structure, written out depth first as "text(children)"; it must match the tree's.
QString Outline(const QAbstractItemModel& model, const QModelIndex& parent = {}) {
  QStringList parts;
  for (int row = 0; row < model.rowCount(parent); ++row) {
    const QModelIndex index = model.index(row, 0, parent);
    // Checks the way back up for each index visited, which the text alone would not reveal. It is
    // an EXPECT because a gtest ASSERT cannot be used in a function that returns a value.
    EXPECT_EQ(model.parent(index), parent);
    const QString children = Outline(model, index);
    // A row without children gets no parentheses, so an empty folder reads the same as a link.
    parts << index.data().toString() + (children.isEmpty() ? QString() : "(" + children + ")");
  }
  return parts.join(' ');
}

// Writes the same format straight from the nodes, without the model, so comparing the two strings
// compares the model with its source.
QString Outline(const std::vector<Node*>& nodes) {
  QStringList parts;
  for (const Node* node : nodes) {
    const QString children = Outline(node->ChildNodes());
    parts << QString::fromStdString(node->Text()) + (children.isEmpty() ? QString() : "(" + children + ")");
  }
  return parts.join(' ');
}

TEST(TreeItemModel, FollowsAddsRemovesRenamesAndClearsUnderTheTester) {
  TesterWarnings warnings;
  Tree tree;
  TreeItemModel model(tree);
  // Warning mode reports a broken rule as a Qt warning, which the handler above records, where
  // Fatal mode would abort the whole run.
  QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Warning);

  // The model was attached while the tree was empty, so every row here arrives through the tree's
  // change notices.
  BuildSample(tree);
  EXPECT_EQ(Outline(model), "Database(Folder 1(A Sub(C)) Folder 2(B))");
  tree.Add("Second root", "Other", NodeKind::Folder);
  tree.AddChild("Second root", "x", "X", NodeKind::Link);
  EXPECT_EQ(Outline(model), Outline(tree.Roots()));

  tree.Remove(tree.At("F1").Index());  // a folder with a subfolder under it
  EXPECT_EQ(Outline(model), "Database(Folder 2(B)) Other(X)");
  tree.At("b").SetText("Renamed");
  // Numbering starts at 1: with Folder 1 gone, 1 is the root "Database", and "Other" is what
  // remains.
  tree.Remove(1);  // a root with everything below it
  EXPECT_EQ(Outline(model), "Other(X)");

  tree.Clear();
  EXPECT_EQ(model.rowCount(), 0);
  BuildSample(tree);
  EXPECT_EQ(Outline(model), Outline(tree.Roots()));
  // Checked last, so it covers the tester's findings from all the steps above.
  EXPECT_TRUE(warnings.messages().isEmpty()) << warnings.messages().join('\n').toStdString();
}

// While its filter is on the model shows only the rows the filter keeps, follows the tree's
// changes in them, and a persistent index (a selection, an open folder) follows its node
// through each new filter or lets go when the node no longer shows.
TEST(TreeItemModel, ShowsTheFilteredRowsAndFollowsTheTreeInThemUnderTheTester) {
  TesterWarnings warnings;
  Tree tree;
  TreeItemModel model(tree);
  QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Warning);
  BuildSample(tree);
  tree.AddChild("S", "c2", "C two", NodeKind::Link);
  // "C two" is the second row of Sub here and becomes row 0 once "C" is filtered out, so this
  // index has to be moved, not merely kept.
  const QPersistentModelIndex c2(model.IndexOf(&tree.At("c2")));
  const QPersistentModelIndex b(model.IndexOf(&tree.At("b")));
  QSignalSpy layouts(&model, &QAbstractItemModel::layoutChanged);

  // The lower-case pattern finds "C two". Sub, Folder 1 and Database stay only as the path to it,
  // while Folder 2 goes because nothing below it matches. Match alone leaves the rows as they are
  // until ShowFilterMatches is called.
  ASSERT_TRUE(model.Filter().Match("c two"));
  model.ShowFilterMatches();
  EXPECT_EQ(layouts.size(), 1);
  EXPECT_EQ(Outline(model), "Database(Folder 1(Sub(C two)))");
  EXPECT_EQ(c2, model.IndexOf(&tree.At("c2")));
  EXPECT_EQ(c2.row(), 0) << "first of the rows shown, second in its folder";
  EXPECT_FALSE(b.isValid());
  EXPECT_FALSE(model.IndexOf(&tree.At("b")).isValid());
  ASSERT_TRUE(model.Filter().Match("c tw"));  // the same links: nothing to lay out again
  model.ShowFilterMatches();
  EXPECT_EQ(layouts.size(), 1);

  // "D" does not contain "c tw": a new node is shown because its folder is, without being tested
  // against the filter.
  tree.AddChild("S", "d", "D", NodeKind::Link);   // shown at the end of its folder
  tree.AddChild("F2", "e", "E", NodeKind::Link);  // below a hidden folder: hidden
  // Renaming does not run the filter again either. "A" stays hidden, and "D" stays visible under a
  // text that does not match.
  tree.At("a").SetText("Renamed while hidden");
  tree.At("d").SetText("Renamed while shown");
  EXPECT_EQ(Outline(model), "Database(Folder 1(Sub(C two Renamed while shown)))");
  // Tree positions and shown rows differ here: Sub holds C, C two and D at 0, 1 and 2, but shows C
  // two and D at 0 and 1. Removing the hidden C must not take away a shown row.
  tree.Remove(tree.At("c").Index());   // hidden, before a shown one
  tree.Remove(tree.At("c2").Index());  // shown
  tree.Remove(tree.At("F2").Index());  // hidden, with its links
  EXPECT_EQ(Outline(model), "Database(Folder 1(Sub(Renamed while shown)))");
  EXPECT_FALSE(c2.isValid());
  // Both texts changed under the earlier filter are found now, so matching works on current texts,
  // and "A" comes back under its new name.
  model.Filter().Match("renamed");
  model.ShowFilterMatches();
  EXPECT_EQ(Outline(model), "Database(Folder 1(Renamed while hidden Sub(Renamed while shown)))");

  model.ShowAllRows();
  EXPECT_EQ(Outline(model), Outline(tree.Roots()));
  model.Filter().Match("while");
  model.ShowFilterMatches();
  tree.Clear();  // a reload shows everything it brings
  // None of the sample's texts contains "while", so the full outline below proves that Clear ended
  // the filtering.
  BuildSample(tree);
  EXPECT_EQ(Outline(model), Outline(tree.Roots()));
  EXPECT_TRUE(warnings.messages().isEmpty()) << warnings.messages().join('\n').toStdString();
}

TEST(TreeItemModel, IndexesPointAtTheirNodesAfterSiblingsAreRemoved) {
  Tree tree;
  BuildSample(tree);
  tree.AddChild("F2", "d", "D", NodeKind::Link);
  tree.AddChild("F2", "e", "E", NodeKind::Link);
  // Built over a filled tree, so the model must take in nodes it was never notified about.
  TreeItemModel model(tree);
  // Moves "D" from row 1 to 0 and "E" from 2 to 1; a row number remembered from before would now
  // lead to the wrong node.
  tree.Remove(tree.At("b").Index());
  const QModelIndex folder2 = model.IndexOf(&tree.At("F2"));
  ASSERT_EQ(model.rowCount(folder2), 2);
  EXPECT_EQ(model.NodeAt(model.index(0, 0, folder2)), &tree.At("d"));
  EXPECT_EQ(model.NodeAt(model.index(1, 0, folder2)), &tree.At("e"));
  EXPECT_EQ(model.index(1, 0, folder2), model.IndexOf(&tree.At("e")));
  EXPECT_FALSE(model.index(2, 0, folder2).isValid());
  EXPECT_FALSE(model.index(0, 1, folder2).isValid());
  // The invalid index stands for the invisible parent of the roots, which has no node.
  EXPECT_EQ(model.NodeAt(QModelIndex()), nullptr);
}

// Icons are compared by their pixels, as QIcon has no equality operator. The ratio of 1.0 keeps
// the picture at 16 by 16 pixels on a scaled screen too.
QImage Picture(const QVariant& decoration) {
  return decoration.value<QIcon>().pixmap(QSize(16, 16), 1.0).toImage();
}

TEST(TreeItemModel, ShowsTextsAndTheNodeImages) {
  Tree tree;
  BuildSample(tree);
  TreeItemModel model(tree);
  const QModelIndex folder = model.IndexOf(&tree.At("F1"));
  const QModelIndex link = model.IndexOf(&tree.At("a"));
  EXPECT_EQ(folder.data(Qt::DisplayRole).toString(), "Folder 1");
  EXPECT_EQ(link.data(Qt::EditRole).toString(), "A");
  EXPECT_EQ(link.data(TreeItemModel::kKeyRole).toString(), "a");

  EXPECT_EQ(Picture(folder.data(Qt::DecorationRole)),
            NodeImage(NodePicture::ClosedFolder).pixmap(16, 16).toImage());
  EXPECT_EQ(Picture(link.data(Qt::DecorationRole)), NodeImage(NodePicture::Link).pixmap(16, 16).toImage());
  // An expanded folder shows the open folder, without changing its Image.
  tree.At("F1").SetExpanded(true);
  EXPECT_EQ(Picture(folder.data(Qt::DecorationRole)),
            NodeImage(NodePicture::OpenFolder).pixmap(16, 16).toImage());
  EXPECT_EQ(tree.At("F1").Kind(), NodeKind::Folder);
}

TEST(TreeItemModel, TextsOutsideAsciiSurviveTheRoundTrip) {
  Tree tree;
  // The tree holds UTF-8 bytes and Qt holds UTF-16. Read as Latin-1, each accented letter would
  // turn into two characters and the comparison would fail.
  tree.Add("Root", "Caf\xC3\xA9 \xE2\x82\xAC", NodeKind::Folder);
  TreeItemModel model(tree);
  model.SetEditable(true);
  const QModelIndex root = model.IndexOf(&tree.At("Root"));
  EXPECT_EQ(root.data().toString(), QString::fromUtf8("Caf\xC3\xA9 \xE2\x82\xAC"));
  ASSERT_TRUE(model.setData(root, QString::fromUtf8("Gr\xC3\xBC\xC3\x9F")));
  EXPECT_EQ(tree.At("Root").Text(), "Gr\xC3\xBC\xC3\x9F");
}

TEST(TreeItemModel, EditsOnlyWhenEditable) {
  Tree tree;
  BuildSample(tree);
  TreeItemModel model(tree);
  const QModelIndex link = model.IndexOf(&tree.At("a"));
  EXPECT_FALSE(model.flags(link).testFlag(Qt::ItemIsEditable));
  EXPECT_FALSE(model.setData(link, QStringLiteral("New")));
  EXPECT_EQ(tree.At("a").Text(), "A");

  model.SetEditable(true);
  EXPECT_TRUE(model.flags(link).testFlag(Qt::ItemIsEditable));
  QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
  EXPECT_TRUE(model.setData(link, QStringLiteral("New")));
  EXPECT_EQ(tree.At("a").Text(), "New");
  EXPECT_EQ(changed.size(), 1);
  // A role the model does not know is refused even while editing is on.
  EXPECT_FALSE(model.setData(link, QStringLiteral("Other"), Qt::DisplayRole + 100));
}

// A link's drag names it and its tree, and offers its address to other programs; a drop hands
// what it brings to the handler, on the node it lands on.
TEST(TreeItemModel, DragsLinksByTheirReferenceAndHandsDropsToTheHandler) {
  TesterWarnings warnings;
  Tree handheld;
  BuildSample(handheld);
  handheld.At("a").SetFields(Link{"http://a.example/", std::nullopt});
  // All the trees use the same keys, so a key alone cannot tell whose link is being dragged.
  Tree computer;
  BuildSample(computer);
  TreeItemModel handheldModel(handheld);
  handheldModel.SetSide(TreeSide::Handheld);
  TreeItemModel computerModel(computer);
  // The partnership is set in one direction only; the handheld model is left without a partner for
  // the refusals at the end.
  computerModel.SetPartner(&handheldModel);
  QAbstractItemModelTester tester(&handheldModel, QAbstractItemModelTester::FailureReportingMode::Warning);
  Tree elsewhere;
  BuildSample(elsewhere);
  TreeItemModel otherWindow(elsewhere);

  const QModelIndex link = handheldModel.IndexOf(&handheld.At("a"));
  const QModelIndex folder = handheldModel.IndexOf(&handheld.At("F1"));
  EXPECT_TRUE(handheldModel.flags(link).testFlag(Qt::ItemIsDragEnabled));
  EXPECT_FALSE(handheldModel.flags(folder).testFlag(Qt::ItemIsDragEnabled));
  EXPECT_TRUE(handheldModel.flags(folder).testFlag(Qt::ItemIsDropEnabled));
  EXPECT_EQ(handheldModel.mimeData({folder}), nullptr);
  EXPECT_EQ(handheldModel.supportedDragActions(), Qt::CopyAction | Qt::MoveAction);
  EXPECT_EQ(computerModel.supportedDragActions(), Qt::CopyAction);

  // The caller owns what mimeData returns. The folder in the selection is passed over and the link
  // is carried.
  const std::unique_ptr<QMimeData> dragged(handheldModel.mimeData({folder, link}));
  const auto* carried = qobject_cast<const NodeDragData*>(dragged.get());
  ASSERT_NE(carried, nullptr);
  EXPECT_EQ(carried->NamedSide(), TreeSide::Handheld);
  EXPECT_EQ(carried->Dragged(), handheld.At("a").Ref());
  for (const QString& type : handheldModel.mimeTypes())
    EXPECT_TRUE(carried->hasFormat(type)) << type.toStdString();
  const std::optional<OutsideLink> forOthers = OutsideLinkIn(*carried);
  ASSERT_TRUE(forOthers);
  EXPECT_EQ(forOthers->address, "http://a.example/");
  EXPECT_EQ(forOthers->title, "A");

  std::vector<std::pair<Node*, DroppedLink>> drops;
  const auto record = [&](Node* target, const DroppedLink& dropped) { drops.emplace_back(target, dropped); };
  const QModelIndex computerFolder = computerModel.IndexOf(&computer.At("F2"));
  // No handler yet: nothing is taken.
  EXPECT_FALSE(computerModel.canDropMimeData(dragged.get(), Qt::CopyAction, -1, -1, computerFolder));
  computerModel.SetDropHandler(record);
  handheldModel.SetDropHandler(record);

  // The partner's drag, on a folder, and between the rows of a folder (which takes it).
  ASSERT_TRUE(computerModel.dropMimeData(dragged.get(), Qt::CopyAction, -1, -1, computerFolder));
  ASSERT_TRUE(computerModel.dropMimeData(dragged.get(), Qt::CopyAction, 0, 0, computerFolder));
  // The tree's own drag, and a link of another program's over empty space.
  ASSERT_TRUE(handheldModel.dropMimeData(dragged.get(), Qt::MoveAction, -1, -1, folder));
  QMimeData browser;
  browser.setUrls({QUrl(QStringLiteral("https://b.example/"))});
  ASSERT_TRUE(handheldModel.dropMimeData(&browser, Qt::CopyAction, -1, -1, {}));
  ASSERT_EQ(drops.size(), 4U);
  for (int i = 0; i < 3; ++i) {
    const auto* node = std::get_if<DraggedNode>(&drops[i].second);
    ASSERT_NE(node, nullptr) << i;
    EXPECT_EQ(node->from, TreeSide::Handheld);
    EXPECT_EQ(node->node, handheld.At("a").Ref());
  }
  EXPECT_EQ(drops[0].first, &computer.At("F2"));
  EXPECT_EQ(drops[1].first, &computer.At("F2"));
  EXPECT_EQ(drops[2].first, &handheld.At("F1"));
  EXPECT_EQ(drops[3].first, nullptr);
  EXPECT_EQ(std::get<OutsideLink>(drops[3].second).address, "https://b.example/");

  // Refused: the handheld model has no partner; a tree of another window; a payload whose
  // side was changed on the way; plain text.
  drops.clear();
  const std::unique_ptr<QMimeData> fromComputer(
      computerModel.mimeData({computerModel.IndexOf(&computer.At("a"))}));
  const std::unique_ptr<QMimeData> fromElsewhere(
      otherWindow.mimeData({otherWindow.IndexOf(&elsewhere.At("a"))}));
  // The object is built for the handheld side, but its data is then overwritten with text naming
  // the computer, so the two disagree.
  NodeDragData changed(&handheldModel, TreeSide::Handheld, handheld.At("a").Ref());
  changed.setData(QString::fromLatin1(kNodeMimeType), "computer\n1\na");
  QMimeData text;
  // Looks like an address but is set as text, not as a URL, and that is not enough to count as a
  // link.
  text.setText(QStringLiteral("https://not.a.link/"));
  for (const QMimeData* data :
       std::initializer_list<const QMimeData*>{fromComputer.get(), fromElsewhere.get(), &changed, &text}) {
    // Both calls are tested because dropMimeData can be reached without canDropMimeData and has to
    // refuse by itself.
    EXPECT_FALSE(handheldModel.canDropMimeData(data, Qt::CopyAction, -1, -1, folder));
    EXPECT_FALSE(handheldModel.dropMimeData(data, Qt::CopyAction, -1, -1, folder));
  }
  EXPECT_TRUE(drops.empty());
  EXPECT_TRUE(warnings.messages().isEmpty()) << warnings.messages().join('\n').toStdString();
}

TEST(TreeItemModel, StopsObservingWhenDestroyed) {
  Tree tree;
  { TreeItemModel model(tree); }
  BuildSample(tree);  // would reach a destroyed observer otherwise
  tree.Remove(2);
  tree.Clear();
  // There is no value to compare; the test passes by getting through an add, a remove and a clear
  // after the model is gone.
  SUCCEED();
}

}  // namespace
}  // namespace linkstow::gui
