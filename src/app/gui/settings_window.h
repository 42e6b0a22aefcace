// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The Settings window: where the Favorites are, where the handheld's backups are (the layout
// and its folder, or one database file), pilot-xfer's port, the versions of the database kept and the
// handheld's character set (with its first titles as they read in it), with the
// backups found on this machine to pick from. What it stores and how the trees reload is the core's
// (app/settings_choices.h); the window shows the fields and passes the user's choices on.

#include <QDialog>
#include <utility>
#include <vector>

#include "app/main_window_state.h"
#include "app/settings_choices.h"
#include "platform/ui_seams.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QSpinBox;
class QListWidget;
class QPushButton;

namespace linkstow {
class Registry;
}

namespace linkstow::gui {

class SettingsWindow : public QDialog {
  Q_OBJECT

 public:
  // Fills the fields from the settings store and lists what `places` hold. Raises the Error of a
  // settings store that cannot be read. `state`, `registry` and `seams` must outlive the window.
  SettingsWindow(MainWindowState& state, Registry& registry, Seams& seams, DetectionPlaces places,
                 QWidget* parent = nullptr);

  // The fields as they stand, and set all at once.
  [[nodiscard]] SettingsForm Form() const;
  void SetForm(const SettingsForm& form);
  [[nodiscard]] const std::vector<BackupCandidate>& Offered() const { return offered_; }
  // How OK's reload walks the Favorites folder (settings_choices.h); at once unless set.
  void SetFavoritesWalk(WalkFavorites walk) { walk_ = std::move(walk); }

 public slots:
  // OK: stores and reloads (settings_choices.h ApplySettings); the window closes once the
  // choices are stored, and stays open on a form the check refuses.
  void accept() override;
  // A row of the found backups was picked: its layout and folder go into the fields.
  void ChooseOffered(int row);
  void BrowseFavorites();
  void BrowseBackupFolder();
  void BrowseDatabase();

 private:
  void BuildControls();
  void OpenAtTheWidthItsRowsAsk();
  void WireControls();
  void FollowFields();
  void ShowTitlesAsRead();

  MainWindowState& state_;
  WalkFavorites walk_;
  Registry& registry_;
  Seams& seams_;
  DetectionPlaces places_;
  std::vector<BackupCandidate> offered_;
  bool filling_ = false;     // while SetForm sets the fields
  std::string hotSyncUser_;  // the user of a HotSync user's folder chosen with Browse

  QLineEdit* favoritesBox_ = nullptr;
  QPushButton* favoritesButton_ = nullptr;
  QListWidget* offeredList_ = nullptr;
  QComboBox* layoutBox_ = nullptr;
  QLineEdit* backupFolderBox_ = nullptr;
  QPushButton* backupFolderButton_ = nullptr;
  QLineEdit* databaseBox_ = nullptr;
  QPushButton* databaseButton_ = nullptr;
  QLineEdit* portBox_ = nullptr;
  QSpinBox* historyBox_ = nullptr;
  QComboBox* codePageBox_ = nullptr;
  QLabel* codePagePreview_ = nullptr;
  QLabel* foundLabel_ = nullptr;
};

}  // namespace linkstow::gui
