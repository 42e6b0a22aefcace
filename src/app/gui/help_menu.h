// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The main window's "&Help" menu, after "&About": "Linkstow &Help" (F1) opens the user guide
// that ships with the program in the browser (user_guide.h).

#include <QObject>
#include <QString>

#include "platform/ui_seams.h"

class QAction;
class QMainWindow;
class QMenu;

namespace linkstow::gui {

class HelpMenu : public QObject {
  Q_OBJECT

 public:
  // Adds the menu at the end of `window`'s menu bar; the guide is looked for from the program's
  // own folder.
  HelpMenu(QMainWindow& window, Seams& seams);

  [[nodiscard]] QMenu* Menu() const { return menu_; }
  [[nodiscard]] QAction* GuideItem() const { return guide_; }
  // Where the guide is looked for from: the program's folder, or a test's.
  void SetProgramFolder(const QString& folder) { programFolder_ = folder; }

 private:
  Seams& seams_;
  QString programFolder_;
  QMenu* menu_ = nullptr;
  QAction* guide_ = nullptr;
};

}  // namespace linkstow::gui
