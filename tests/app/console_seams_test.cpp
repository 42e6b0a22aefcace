#include "app/cli/console_seams.h"

#include <gtest/gtest.h>

#include <sstream>

namespace linkstow::cli {
namespace {

// A step's messages are held until its result is known: on the output stream after a success,
// on the error stream after a failure (the writer's four-line failure has no icon to tell it by).
TEST(ConsoleMessages, AFailedStepsMessagesGoToTheErrorStream) {
  const std::string fourLines = "Writer\r\n5\r\nCannot write \"x.pdb\": Permission denied\r\n40";
  for (const bool failed : {false, true}) {
    SCOPED_TRACE(failed);
    std::ostringstream out;
    std::ostringstream err;
    ConsoleMessages messages(out, err, Answer::Yes);
    messages.Show("before", MessageButtons::Ok, MessageIcon::Information, "");
    messages.Hold();
    messages.Show(fourLines, MessageButtons::Ok, MessageIcon::None, "");
    EXPECT_EQ(messages.Show("Go on?", MessageButtons::YesNo, MessageIcon::Exclamation, ""), Answer::Yes);
    EXPECT_EQ(out.str() + err.str(), "before\n") << "nothing printed before the result is known";
    messages.Release(failed);
    messages.Show("after", MessageButtons::Ok, MessageIcon::Exclamation, "");
    const std::string held = fourLines + "\nGo on?\n";
    EXPECT_EQ(out.str(), failed ? "before\nafter\n" : "before\n" + held + "after\n");
    EXPECT_EQ(err.str(), failed ? held : "");
  }
}

}  // namespace
}  // namespace linkstow::cli
