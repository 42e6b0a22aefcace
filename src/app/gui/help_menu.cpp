// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/gui/help_menu.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include "app/user_guide.h"

namespace linkstow::gui {

HelpMenu::HelpMenu(QMainWindow& window, Seams& seams)
    : QObject(&window), seams_(seams), programFolder_(QCoreApplication::applicationDirPath()) {
  setObjectName(QStringLiteral("HelpMenu"));
  menu_ = window.menuBar()->addMenu(tr("&Help"));
  menu_->setObjectName(QStringLiteral("mnuHelp"));
  menu_->menuAction()->setObjectName(QStringLiteral("mnuHelp"));
  guide_ = menu_->addAction(tr("Linkstow &Help"));
  guide_->setObjectName(QStringLiteral("mnuHelpGuide"));
  guide_->setShortcut(QKeySequence(Qt::Key_F1));
  // F1 works wherever the focus is in the window, the trees and the "User:" box included.
  guide_->setShortcutContext(Qt::WindowShortcut);
  window.addAction(guide_);
  connect(guide_, &QAction::triggered, this, [this] { OpenUserGuide(programFolder_.toStdString(), seams_); });
}

}  // namespace linkstow::gui
