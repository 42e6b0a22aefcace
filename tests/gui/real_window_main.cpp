// SPDX-License-Identifier: GPL-3.0-or-later
// The main of the tests that run the program's windows on an X server: there on the xcb platform
// when there is one (their ctest entries ask for it), else offscreen, where the tests report
// themselves skipped instead of failing to open a display.

#include <gtest/gtest.h>

#include <QApplication>

int main(int argc, char* argv[]) {
  ::testing::InitGoogleTest(&argc, argv);
  if (qEnvironmentVariableIsEmpty("DISPLAY")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  } else if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "xcb");
  }
  QApplication application(argc, argv);
  return RUN_ALL_TESTS();
}
