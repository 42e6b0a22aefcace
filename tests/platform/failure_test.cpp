// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/failure.h"

#include <gtest/gtest.h>

#include <cerrno>

#include "platform/error.h"
#include "platform/files.h"
#include "support/file_steps.h"
#include "support/temp_dir.h"

namespace linkstow {
namespace {

TEST(Format, FillsEachPlaceholderOnceWithItsArgument) {
  struct Case {
    const char* pattern;
    std::vector<std::string> arguments;
    const char* text;
  };
  const Case cases[] = {
      {"Cannot write \"%1\": %2",
       {"a.pdb", "No space left on device"},
       "Cannot write \"a.pdb\": No space left on device"},
      {"%2 before %1", {"one", "two"}, "two before one"},
      {"%1%1", {"x"}, "xx"},
      // An argument's own placeholders and percent signs are its text, not the pattern's.
      {"Open %1?", {"http://a/%20%1"}, "Open http://a/%20%1?"},
      // A placeholder without an argument, and a percent sign before anything else, stay.
      {"%1 of %3", {"one"}, "one of %3"},
      {"100% sure, %", {}, "100% sure, %"},
      {"%0 %a", {"x"}, "%0 %a"},
      {"", {"x"}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pattern);
    EXPECT_EQ(Format(Message{c.pattern, c.arguments}), c.text);
  }
}

// A file that cannot be written fails with the file it concerns and the system's reason, and a
// description that names both.
TEST(Failure, AFileFailureCarriesItsFileAndTheSystemsReason) {
  test_support::TempDir dir;
  const std::string path = dir.Join("a.pdb");
  const auto steps = test_support::FileSteps::FailAt(test_support::Step::kWrite, path, ENOSPC);
  try {
    files::WriteFileAtomically(path, "bytes");
    ADD_FAILURE() << "no error";
  } catch (const Error& e) {
    const Failure& why = e.Why();
    EXPECT_EQ(why.kind, FailureKind::FileSystem);
    EXPECT_EQ(why.file, path);
    EXPECT_EQ(why.reason.number, ENOSPC);
    EXPECT_FALSE(why.reason.words.empty());
    EXPECT_EQ(why.Text(), e.what());
    EXPECT_NE(why.Text().find(path), std::string::npos) << why.Text();
    EXPECT_NE(why.Text().find(why.reason.words), std::string::npos) << why.Text();
  }
}

TEST(Failure, EachKindIsReportedWithItsComponent) {
  EXPECT_EQ(ComponentName(FailureKind::Program), "Linkstow");
  EXPECT_EQ(ComponentName(FailureKind::FileSystem), "FileSystem");
  EXPECT_EQ(ComponentName(FailureKind::Registry), "Registry");
  EXPECT_EQ(ComponentName(FailureKind::Tree), "TreeView");
}

}  // namespace
}  // namespace linkstow
