// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/gui/settings_window.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>
#include <utility>

#include "app/about/about_actions.h"
#include "app/gui/pictures.h"

namespace linkstow::gui {
namespace {

QString Text(const std::string& text) { return QString::fromStdString(text); }
QString Translated(const char* english) { return Text(i18n::Tr("Settings", english)); }
std::string Text(const QString& text) { return text.trimmed().toStdString(); }

QPushButton* BrowseButton(QWidget* parent, const char* name) {
  auto* button = new QPushButton(SettingsWindow::tr("Browse..."), parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setAutoDefault(false);
  return button;
}

QLineEdit* PathBox(QWidget* parent, const char* name) {
  auto* box = new QLineEdit(parent);
  box->setObjectName(QString::fromLatin1(name));
  box->setMinimumWidth(360);
  box->setClearButtonEnabled(true);
  return box;
}

QWidget* Row(QWidget* parent, QWidget* box, QWidget* button) {
  auto* row = new QWidget(parent);
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(box, 1);
  layout->addWidget(button);
  return row;
}

// A screen reader takes a field's name from the label that stands for it only where both lie
// in one widget; a field sharing a row with its Browse button is named after the label itself,
// and the label's Alt+letter goes into the field rather than the row.
void NameAfterItsLabel(const QFormLayout& form, QWidget& row, QWidget& field) {
  auto* label = qobject_cast<QLabel*>(form.labelForField(&row));
  if (label == nullptr) return;
  if (&row != &field) label->setBuddy(&field);
  field.setAccessibleName(QString(label->text()).remove(QLatin1Char('&')));
}

// The list of backups found shows every entry on one line, as tall as its entries up to this
// many; more scroll.
constexpr int kMostOfferedRowsShown = 6;

void FitOfferedListToItsEntries(QListWidget& list) {
  list.setWordWrap(false);
  list.setUniformItemSizes(true);
  // A long path is cut in its middle, where the folders between home and backup are least
  // telling; the tooltip has it whole.
  list.setTextElideMode(Qt::ElideMiddle);
  list.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  const int rows = std::clamp(list.count(), 1, kMostOfferedRowsShown);
  const int height = rows * list.sizeHintForRow(0) + 2 * list.frameWidth();
  list.setFixedHeight(height);
}

}  // namespace

SettingsWindow::SettingsWindow(MainWindowState& state, Registry& registry, Seams& seams,
                               DetectionPlaces places, QWidget* parent)
    : QDialog(parent), state_(state), registry_(registry), seams_(seams), places_(std::move(places)) {
  setObjectName(QStringLiteral("frmSettings"));
  setWindowTitle(Translated(kSettingsCaption));
  setWindowIcon(WindowIcon());
  setModal(true);
  const SettingsForm stored = ReadSettingsForm(registry_);
  offered_ = OfferedBackups(registry_, places_);
  BuildControls();
  WireControls();
  SetForm(stored);
  OpenAtTheWidthItsRowsAsk();
}

// Qt opens a window whose rows may wrap at two thirds of the screen's width, and then keeps the
// height of rows that do not wrap, cutting the wrapped ones. Open at the width the rows ask for,
// so they wrap only where the screen is narrower, and at the height the wrapped rows need.
void SettingsWindow::OpenAtTheWidthItsRowsAsk() {
  const QScreen* shownOn = screen();
  if (shownOn == nullptr) return;
  const int width = std::min(sizeHint().width(), shownOn->availableGeometry().width());
  const int height =
      layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(width) : sizeHint().height();
  resize(width, std::max(height, minimumSizeHint().height()));
}

void SettingsWindow::BuildControls() {
  auto* layout = new QVBoxLayout(this);
  auto* form = new QFormLayout;
  // On a narrow screen a field goes below its label rather than off the window's edge.
  form->setRowWrapPolicy(QFormLayout::WrapLongRows);
  layout->addLayout(form);

  favoritesBox_ = PathBox(this, "txtFavorites");
  // Left empty, the Favorites folder start-up finds stays in use; it is shown greyed.
  favoritesBox_->setPlaceholderText(Text(state_.session.favoritesPath));
  favoritesButton_ = BrowseButton(this, "cmdFavorites");
  QWidget* favoritesRow = Row(this, favoritesBox_, favoritesButton_);
  form->addRow(tr("&Favorites folder:"), favoritesRow);
  NameAfterItsLabel(*form, *favoritesRow, *favoritesBox_);

  offeredList_ = new QListWidget(this);
  offeredList_->setObjectName(QStringLiteral("lstFound"));
  for (const BackupCandidate& candidate : offered_) {
    auto* item = new QListWidgetItem(Text(CandidateCaption(candidate, places_.home)), offeredList_);
    item->setToolTip(Text(candidate.choice.folder));  // the whole path where the line cuts it
  }
  if (offered_.empty()) {
    offeredList_->addItem(tr("No backup was found on this computer."));
    offeredList_->setEnabled(false);
  }
  FitOfferedListToItsEntries(*offeredList_);
  form->addRow(tr("Backups found:"), offeredList_);
  NameAfterItsLabel(*form, *offeredList_, *offeredList_);  // a list asks no label for its name

  layoutBox_ = new QComboBox(this);
  layoutBox_->setObjectName(QStringLiteral("cboLayout"));
  for (const BackupKind kind : kOfferedLayouts) {
    layoutBox_->addItem(Text(LayoutCaption(kind)), static_cast<int>(kind));
  }
  form->addRow(tr("&Backups made by:"), layoutBox_);

  backupFolderBox_ = PathBox(this, "txtBackupFolder");
  backupFolderButton_ = BrowseButton(this, "cmdBackupFolder");
  QWidget* backupFolderRow = Row(this, backupFolderBox_, backupFolderButton_);
  form->addRow(tr("Backup f&older:"), backupFolderRow);
  NameAfterItsLabel(*form, *backupFolderRow, *backupFolderBox_);

  databaseBox_ = PathBox(this, "txtDatabase");
  databaseBox_->setPlaceholderText(tr("the backup's own bookmark database"));
  databaseButton_ = BrowseButton(this, "cmdDatabase");
  QWidget* databaseRow = Row(this, databaseBox_, databaseButton_);
  form->addRow(tr("Bookmark &database:"), databaseRow);
  NameAfterItsLabel(*form, *databaseRow, *databaseBox_);

  portBox_ = new QLineEdit(this);
  portBox_->setObjectName(QStringLiteral("txtPort"));
  portBox_->setPlaceholderText(QString::fromLatin1(kDefaultPilotPort));
  form->addRow(tr("pilot-xfer &port:"), portBox_);

  historyBox_ = new QSpinBox(this);
  historyBox_->setObjectName(QStringLiteral("spnHistory"));
  historyBox_->setRange(0, kMostHistoryVersions);
  historyBox_->setSpecialValueText(tr("none (no safety net)"));
  form->addRow(tr("&Versions of the database kept:"), historyBox_);

  codePageBox_ = new QComboBox(this);
  codePageBox_->setObjectName(QStringLiteral("cboCodePage"));
  for (const text::CodePage codePage : text::kCodePages)
    codePageBox_->addItem(Text(CodePageCaption(codePage)), static_cast<int>(codePage));
  form->addRow(tr("C&haracter set of the handheld:"), codePageBox_);
  // The database does not say its character set: its titles show which one reads right.
  codePagePreview_ = new QLabel(this);
  codePagePreview_->setObjectName(QStringLiteral("lblCodePage"));
  codePagePreview_->setTextFormat(Qt::PlainText);
  codePagePreview_->setWordWrap(true);
  form->addRow(QString(), codePagePreview_);

  foundLabel_ = new QLabel(this);
  foundLabel_->setObjectName(QStringLiteral("lblFound"));
  foundLabel_->setTextFormat(Qt::PlainText);  // a folder's name is never taken for markup
  foundLabel_->setWordWrap(true);
  layout->addWidget(foundLabel_);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons->setObjectName(QStringLiteral("buttons"));
  buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("cmdOK"));
  buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("cmdCancel"));
  connect(buttons, &QDialogButtonBox::accepted, this, &SettingsWindow::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &SettingsWindow::reject);
  layout->addWidget(buttons);
}

void SettingsWindow::WireControls() {
  connect(offeredList_, &QListWidget::currentRowChanged, this, &SettingsWindow::ChooseOffered);
  connect(favoritesButton_, &QPushButton::clicked, this, &SettingsWindow::BrowseFavorites);
  connect(backupFolderButton_, &QPushButton::clicked, this, &SettingsWindow::BrowseBackupFolder);
  connect(databaseButton_, &QPushButton::clicked, this, &SettingsWindow::BrowseDatabase);
  connect(layoutBox_, &QComboBox::currentIndexChanged, this, [this] {
    if (!filling_) hotSyncUser_.clear();  // the user was one of the folder chosen before
    FollowFields();
  });
  // A folder typed by hand names no user of its own.
  connect(backupFolderBox_, &QLineEdit::textEdited, this, [this] { hotSyncUser_.clear(); });
  connect(codePageBox_, &QComboBox::currentIndexChanged, this, [this] {
    if (!filling_) ShowTitlesAsRead();
  });
  for (QLineEdit* box : {backupFolderBox_, databaseBox_}) {
    connect(box, &QLineEdit::textChanged, this, [this] { FollowFields(); });
  }
}

SettingsForm SettingsWindow::Form() const {
  SettingsForm form;
  form.favorites = Text(favoritesBox_->text());
  form.layout = static_cast<BackupKind>(layoutBox_->currentData().toInt());
  form.backupFolder = Text(backupFolderBox_->text());
  form.databaseFile = Text(databaseBox_->text());
  form.pilotPort = Text(portBox_->text());
  form.historyVersions = historyBox_->value();
  form.hotSyncUser = hotSyncUser_;
  form.codePage = static_cast<text::CodePage>(codePageBox_->currentData().toInt());
  return form;
}

void SettingsWindow::SetForm(const SettingsForm& form) {
  filling_ = true;
  favoritesBox_->setText(Text(form.favorites));
  layoutBox_->setCurrentIndex(layoutBox_->findData(static_cast<int>(form.layout)));
  backupFolderBox_->setText(Text(form.backupFolder));
  databaseBox_->setText(Text(form.databaseFile));
  portBox_->setText(Text(form.pilotPort));
  historyBox_->setMaximum(std::max(kMostHistoryVersions, form.historyVersions));
  historyBox_->setValue(form.historyVersions);
  hotSyncUser_ = form.hotSyncUser;
  codePageBox_->setCurrentIndex(codePageBox_->findData(static_cast<int>(form.codePage)));
  filling_ = false;
  FollowFields();
}

void SettingsWindow::FollowFields() {
  if (filling_) return;
  const SettingsForm form = Form();
  // With no layout chosen there is no folder to name; the port is pilot-xfer's alone.
  const bool hasFolder = form.layout != BackupKind::None;
  backupFolderBox_->setEnabled(hasFolder);
  backupFolderButton_->setEnabled(hasFolder);
  portBox_->setEnabled(form.layout == BackupKind::Folder);
  // The folder start-up would take when the box is left empty, shown greyed.
  QString inEffect;
  if (hasFolder) {
    try {
      SettingsForm unnamed = form;
      unnamed.backupFolder.clear();
      inEffect = Text(FormBackup(unnamed, registry_, places_).folder);
    } catch (const std::exception&) {
      // A settings store that cannot be read names nothing to show.
    }
  }
  backupFolderBox_->setPlaceholderText(inEffect);
  foundLabel_->setText(Text(DatabaseFoundText(form, registry_, places_)));
  ShowTitlesAsRead();
}

void SettingsWindow::ShowTitlesAsRead() {
  constexpr std::size_t kTitlesShown = 4;
  const SettingsForm form = Form();
  codePagePreview_->setText(
      Text(CodePagePreviewText(FirstTitlesAsRead(form, registry_, places_, form.codePage, kTitlesShown))));
}

void SettingsWindow::ChooseOffered(int row) {
  if (row < 0 || row >= static_cast<int>(offered_.size())) return;
  // Starts from the fields as they are now and not from the stored settings, so edits not yet
  // saved are passed along to WithCandidate.
  SetForm(WithCandidate(Form(), offered_[static_cast<std::size_t>(row)]));
}

void SettingsWindow::BrowseFavorites() {
  const std::string start = ChooserStartFolder(Text(favoritesBox_->text()), state_.session.favoritesPath);
  try {
    if (auto chosen = seams_.fileDialog.ChooseFolder({start, i18n::Tr("Settings", kChooseFavoritesTitle)})) {
      favoritesBox_->setText(Text(*chosen));
    }
  } catch (const std::exception& error) {
    seams_.messages.Show(error.what(), MessageButtons::Ok, MessageIcon::Exclamation);
  }
}

void SettingsWindow::BrowseBackupFolder() {
  const std::string start =
      ChooserStartFolder(Text(backupFolderBox_->text()), Text(backupFolderBox_->placeholderText()));
  try {
    if (auto chosen =
            seams_.fileDialog.ChooseFolder({start, i18n::Tr("Settings", kChooseBackupFolderTitle)})) {
      SetForm(WithBackupFolder(Form(), *chosen));
    }
  } catch (const std::exception& error) {
    seams_.messages.Show(error.what(), MessageButtons::Ok, MessageIcon::Exclamation);
  }
}

void SettingsWindow::BrowseDatabase() {
  const std::string start = ChooserStartFolder(Text(backupFolderBox_->text()), BrowseStartFolder(state_));
  try {
    const OpenFileRequest request{start, i18n::Tr("About", kBrowseTitle),
                                  i18n::Tr("About", kBrowseFilterName), kBrowseFilterPattern};
    if (auto chosen = seams_.fileDialog.ChooseOpenFile(request)) databaseBox_->setText(Text(*chosen));
  } catch (const std::exception& error) {
    seams_.messages.Show(error.what(), MessageButtons::Ok, MessageIcon::Exclamation);
  }
}

void SettingsWindow::accept() {
  if (ApplySettings(state_, registry_, seams_, Form(), places_, walk_)) QDialog::accept();
}

}  // namespace linkstow::gui
