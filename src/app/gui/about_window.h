// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The About window: the banner with the version over it, the description, the support address,
// the system information tool and the hand-chosen bookmark database. It opens beside the main
// window without blocking it and is discarded when closed. What its buttons and the link do is
// the core's (app/about/about_actions.h); the window only shows texts and passes clicks on.

#include <QDialog>

#include "app/gui/designed_sizes.h"
#include "app/main_window_state.h"
#include "platform/ui_seams.h"

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace linkstow {
class Registry;
}

namespace linkstow::gui {

class AboutWindow : public QDialog {
  Q_OBJECT

 public:
  // Runs the window's opening: the texts, and DatabasePath as it is now. `state`, `registry`
  // and `seams` must outlive the window; Browse opens where the state's backup is. With the main window as
  // `parent` it stays off the task bar and in front of it.
  AboutWindow(MainWindowState& state, Registry& registry, Seams& seams, QWidget* parent = nullptr);

  // Shows the window centred on its screen, without blocking any other window.
  void ShowCentred();

 public slots:
  // A click on the "System Info..." button, on the support address, on "Browse".
  void SystemInfoClicked();
  void SupportLinkClicked();
  void BrowseClicked();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void BuildControls();
  void LayOutControls();
  void FitFontToTexts();
  void ShowOpeningTexts();
  void WireControls();

  MainWindowState& state_;
  Registry& registry_;
  Seams& seams_;

  // The controls, named by what they are; each one's objectName stays the control name it has
  // always had (Image1, lblVersion, Label2, cmdOK, txtDBPath, ...), by which tests and tools find it.
  DesignedSizes sizes_;
  QLabel* banner_ = nullptr;
  QLabel* versionLabel_ = nullptr;
  QLabel* descriptionLabel_ = nullptr;
  QLabel* supportLabel_ = nullptr;
  QLabel* supportLink_ = nullptr;
  QLabel* databasePathLabel_ = nullptr;
  QPushButton* closeButton_ = nullptr;
  QPushButton* systemInfoButton_ = nullptr;
  QFrame* line_ = nullptr;
  QLineEdit* databasePathBox_ = nullptr;
  QPushButton* browseButton_ = nullptr;
};

}  // namespace linkstow::gui
