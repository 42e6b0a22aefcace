// SPDX-License-Identifier: GPL-3.0-or-later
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
    const std::string held = "Writer\n5\nCannot write \"x.pdb\": Permission denied\n40\nGo on?\n";
    EXPECT_EQ(out.str(), failed ? "before\nafter\n" : "before\n" + held + "after\n");
    EXPECT_EQ(err.str(), failed ? held : "");
  }
}

// The console says a failure in one line: the description, then what failed, the system's number
// and the step.
TEST(ConsoleMessages, AFailureIsOneReadableLine) {
  const Failure disk{FailureKind::FileSystem,
                     "/b/x.pdb",
                     {28, "No space left on device"},
                     {"Cannot write \"%1\": %2", {"/b/x.pdb", "No space left on device"}}};
  const Failure own{FailureKind::Program, "", {}, {"Out of memory", {}}};
  EXPECT_EQ(ConsoleFailureLine({disk, 40}),
            "Cannot write \"/b/x.pdb\": No space left on device (FileSystem error 28, step 40)");
  EXPECT_EQ(ConsoleFailureLine({own, 30}), "Out of memory (Linkstow, step 30)");

  std::ostringstream out;
  std::ostringstream err;
  ConsoleMessages messages(out, err);
  messages.Hold();
  messages.ShowFailure({disk, 40});
  messages.Release(/*failed=*/true);
  EXPECT_EQ(out.str(), "");
  EXPECT_EQ(err.str(), ConsoleFailureLine({disk, 40}) + "\n");
}

// A message's CR LF becomes the one "\n" that the stream ends as the platform does: a script on
// Linux that runs a printed command gets no stray CR, and Windows' text-mode stream adds its CR
// once (the Windows build's smoke test looks at that side).
TEST(ConsoleLines, EachCarriageReturnAndLineFeedBecomesOneNewline) {
  struct Case {
    const char* text;
    const char* printed;
  };
  const Case cases[] = {
      {"one\r\ntwo\r\n", "one\ntwo\n"},
      {"pilot-xfer -p usb: -i \"a.pdb\"\r\nDo not", "pilot-xfer -p usb: -i \"a.pdb\"\nDo not"},
      {"\r\n\r\n", "\n\n"},
      {"lone\rcarriage return", "lone\rcarriage return"},
      {"twice\r\r\n", "twice\r\n"},
      {"line feed\nalone", "line feed\nalone"},
      {"ends in\r", "ends in\r"},
      {"", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ConsoleLines(c.text), c.printed) << c.text;
    std::ostringstream out;
    std::ostringstream err;
    ConsoleMessages(out, err).Show(c.text, MessageButtons::Ok, MessageIcon::Information, "");
    EXPECT_EQ(out.str(), std::string(c.printed) + "\n");
  }
}

}  // namespace
}  // namespace linkstow::cli
