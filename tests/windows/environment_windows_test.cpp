// SPDX-License-Identifier: GPL-3.0-or-later
// The environment read wide: a user whose folders are named in Cyrillic or Japanese has them in
// %USERPROFILE% and %LOCALAPPDATA%, which the ANSI code page would turn into "?".

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/environment.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/settings_location.h"
#include "support/scoped_environment.h"
#include "support/temp_dir.h"

namespace linkstow {
namespace {

// Sets a variable wide for the test's life, and puts back what was there.
class WideVariable {
 public:
  WideVariable(const wchar_t* name, const std::wstring& value) : name_(name) {
    if (const wchar_t* old = _wgetenv(name)) old_ = std::wstring(old);
    _wputenv_s(name, value.c_str());
  }
  ~WideVariable() { _wputenv_s(name_, old_ ? old_->c_str() : L""); }
  WideVariable(const WideVariable&) = delete;
  WideVariable& operator=(const WideVariable&) = delete;

 private:
  const wchar_t* name_;
  std::optional<std::wstring> old_;
};

TEST(WindowsEnvironment, AUsersFolderNamedBeyondTheCodePageIsReadWhole) {
  test_support::TempDir dir;
  const std::string local = JoinPath(dir.Path(), "\u0414\u043C\u0438\u0442\u0440\u0438\u0439 \u65E5\u672C");
  test_support::ScopedEnvironment env;
  env.Set("XDG_CACHE_HOME", std::nullopt);
  // The folder's name as Windows hands it to a program, in UTF-16.
  std::wstring wide;
  for (const char16_t unit : std::u16string(u"\u0414\u043C\u0438\u0442\u0440\u0438\u0439 \u65E5\u672C"))
    wide += static_cast<wchar_t>(unit);
  std::wstring base;
  for (const char c : dir.Path()) base += static_cast<wchar_t>(static_cast<unsigned char>(c));
  const WideVariable variable(L"LOCALAPPDATA", base + L"\\" + wide);

  EXPECT_EQ(EnvironmentValue("LOCALAPPDATA"), local);
  EXPECT_EQ(UserCacheFolder().substr(0, local.size()), local);
  files::CreatePrivateFolder(UserCacheFolder());
  EXPECT_TRUE(files::IsFolder(local));
}

}  // namespace
}  // namespace linkstow
