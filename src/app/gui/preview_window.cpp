// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/gui/preview_window.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "app/commands.h"
#include "sync/duplicate_titles.h"

namespace linkstow::gui {
namespace {

constexpr int kWidth = 720;
constexpr int kHeight = 480;

QString FromUtf8(const std::string& text) {
  // Passing the length keeps text after an embedded NUL; bytes that aren't valid UTF-8 turn into
  // replacement characters.
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QTreeWidget* Table(const PreviewTable& table, QWidget* parent) {
  auto* list = new QTreeWidget(parent);
  list->setRootIsDecorated(false);
  // The view measures one row and uses its height for all, which keeps long lists quick but relies
  // on rows of equal height.
  list->setUniformRowHeights(true);
  list->setSelectionMode(QAbstractItemView::SingleSelection);
  QStringList headers;
  for (const std::string& column : table.columns) headers << FromUtf8(column);
  // This also sets the column count that the loop at the end runs over.
  list->setHeaderLabels(headers);
  QList<QTreeWidgetItem*> items;
  items.reserve(static_cast<qsizetype>(table.rows.size()));
  for (const std::vector<std::string>& row : table.rows) {
    QStringList cells;
    for (const std::string& cell : row) cells << FromUtf8(cell);
    // The items are made without a parent and belong to the list once they are added, all in one
    // call.
    items << new QTreeWidgetItem(cells);
  }
  list->addTopLevelItems(items);
  list->header()->setSectionResizeMode(QHeaderView::Interactive);
  // The widths are fitted after the rows are in, or they would follow the headers alone.
  // Interactive mode lets the user drag them afterwards.
  for (int column = 0; column < list->columnCount(); ++column) list->resizeColumnToContents(column);
  return list;
}

}  // namespace

PreviewWindow::PreviewWindow(const PreviewLists& lists, Buttons buttons, const QString& goOnCaption,
                             QWidget* parent)
    : QDialog(parent) {
  setObjectName(QStringLiteral("frmPreview"));
  setWindowTitle(FromUtf8(lists.title));

  auto* layout = new QVBoxLayout(this);
  auto* summary = new QLabel(FromUtf8(lists.summary), this);
  summary->setObjectName(QStringLiteral("lblSummary"));
  // Plain text keeps a title containing something like <b> from being rendered as markup.
  summary->setTextFormat(Qt::PlainText);
  summary->setWordWrap(true);
  layout->addWidget(summary);
  for (std::size_t i = 0; i < lists.tables.size(); ++i) {
    const PreviewTable& table = lists.tables[i];
    auto* caption = new QLabel(FromUtf8(table.caption), this);
    caption->setTextFormat(Qt::PlainText);
    QTreeWidget* list = Table(table, this);
    list->setObjectName(QStringLiteral("lstPreview%1").arg(i));
    list->setAccessibleName(caption->text());
    caption->setBuddy(list);
    layout->addWidget(caption);
    // Only the tables have a stretch factor, so they share the spare height equally.
    layout->addWidget(list, 1);
  }

  auto* box = new QDialogButtonBox(this);
  box->setObjectName(QStringLiteral("buttons"));
  if (buttons == Buttons::Close) {
    box->addButton(QDialogButtonBox::Close);
    // Close carries the reject role, so this window can only end as rejected, and `goOnCaption`
    // goes unused.
    connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
  } else {
    // The new caption leaves the accept role alone, so exec() returns Accepted for this button and
    // Rejected for Cancel or Escape.
    box->addButton(QDialogButtonBox::Ok)->setText(goOnCaption);
    box->addButton(QDialogButtonBox::Cancel);
    connect(box, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
  }
  layout->addWidget(box);
  resize(kWidth, kHeight);
}

void RunPreviewSynchronize(QWidget* window, const MainWindowState& state) {
  if (!state.synchronizeEnabled) return;
  const SyncPlan plan = PreviewSynchronize(state);
  const std::string duplicates = DuplicateTitleReport(state.session.handheld, kDuplicateReportLimit);
  // The constructor copies all its text into widgets, so the temporary lists may end with this
  // statement, before exec() runs.
  PreviewWindow preview(SynchronizePreview(plan, duplicates), PreviewWindow::Buttons::Close, {}, window);
  preview.exec();
}

}  // namespace linkstow::gui
