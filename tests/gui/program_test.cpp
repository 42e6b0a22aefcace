#include "app/gui/program.h"

#include <gtest/gtest.h>

#include <QApplication>

#include "app/gui/bookmark_tree_view.h"
#include "support/fake_seams.h"
#include "support/temp_dir.h"

namespace linkstow::gui {
namespace {

TEST(StartProgram, AFailureShowsOneBoxAndBuildsNoWindow) {
  test_support::TempDir folder;
  const std::string settings = folder.WriteFile("broken.reg", "this is no registry file\r\n");
  test_support::FakeSeams fakes;
  Program program;
  EXPECT_FALSE(StartProgram(settings, program, fakes.seams));
  EXPECT_EQ(program.window, nullptr);
  ASSERT_EQ(fakes.messages.shown.size(), 1u);
  const test_support::ShownMessage& shown = fakes.messages.shown.front();
  EXPECT_NE(shown.text.find("broken.reg"), std::string::npos) << shown.text;  // names what failed
  EXPECT_EQ(shown.buttons, MessageButtons::Ok);
  EXPECT_EQ(shown.icon, MessageIcon::None);
  EXPECT_EQ(shown.title, "Linkstow");
  for (const QWidget* window : QApplication::topLevelWidgets()) EXPECT_FALSE(window->isVisible());
}

TEST(StartProgram, BuildsTheWindowOverTheTreesStartUpFilled) {
  test_support::TempDir folder;
  const std::string favorites = folder.MakeFolder("Favorites");
  std::string escaped;
  for (const char c : favorites) escaped += c == '\\' ? std::string("\\\\") : std::string(1, c);
  const std::string settings = folder.WriteFile(
      "settings.reg",
      "Windows Registry Editor Version 5.00\n\n"
      "[HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders]\n"
      "\"Favorites\"=\"" +
          escaped +
          "\"\n\n"
          "[HKEY_CURRENT_USER\\Software\\U.S. Robotics\\Pilot Desktop\\Core]\n"
          "\"Path\"=\"" +
          escaped + "\"\n");
  folder.WriteFile("Favorites/users.dat", std::string(64, '\0'));
  test_support::FakeSeams fakes;
  Program program;
  ASSERT_TRUE(StartProgram(settings, program, fakes.seams))
      << (fakes.messages.Texts().empty() ? "" : fakes.messages.Texts().front());
  ASSERT_NE(program.window, nullptr);
  EXPECT_FALSE(program.window->isVisible());  // the caller shows it
  EXPECT_EQ(program.state.session.favoritesPath, favorites);
  const QAbstractItemModel* computer = program.window->ComputerView()->model();
  ASSERT_EQ(computer->rowCount(), 1);
  EXPECT_EQ(computer->index(0, 0).data().toString(), "Favorites");
  EXPECT_GE(computer->rowCount(computer->index(0, 0)), 1);  // "Bookmarks" at least
}

}  // namespace
}  // namespace linkstow::gui
