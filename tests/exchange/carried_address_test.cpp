// SPDX-License-Identifier: GPL-3.0-or-later
// The addresses every import leaves out, found as a browser finds their scheme.

#include "exchange/carried_address.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace linkstow::exchange {
namespace {

// Runs a table of addresses through the check for what is not carried over, and compares the whole
// sentence it gives as the reason. Script, data and place addresses are refused with their scheme
// in lower case, however they were written; everything else gives no reason and is kept.
TEST(CarriedAddress, ScriptsPagesOfTheirOwnAndQueriesAreLeftOutWithTheirSchemeNamed) {
  // An address with the exact reason expected for it; no value means that it is kept.
  struct Case {
    const char* address;
    std::optional<std::string> reason;
  };
  // Shared by the javascript and vbscript rows, whose reasons differ in the scheme alone.
  const std::string script = "address, which runs a script rather than opening a page";
  // Tabs and line breaks inside a scheme are ignored but a space is not, so "java\tscript:" is
  // refused and "java script:x" is kept. The scheme has to match as a whole, which keeps
  // "javascripts:x".
  const Case cases[] = {
      {"javascript:alert(1)", "it is a \"javascript:\" " + script},
      {"JAVASCRIPT:alert(1)", "it is a \"javascript:\" " + script},
      {"  \x01javascript:alert(1)", "it is a \"javascript:\" " + script},
      {"java\tscript:alert(1)", "it is a \"javascript:\" " + script},
      {"java\r\nscript:alert(1)", "it is a \"javascript:\" " + script},
      {"vbscript:MsgBox(1)", "it is a \"vbscript:\" " + script},
      {"VBScript:MsgBox(1)", "it is a \"vbscript:\" " + script},
      {" vb\tscript:MsgBox(1)", "it is a \"vbscript:\" " + script},
      {"data:text/html,<script>",
       "it is a \"data:\" address, which holds a page of its own rather than naming one"},
      {"Data:image/png;base64,AAAA",
       "it is a \"data:\" address, which holds a page of its own rather than naming one"},
      {"place:sort=8",
       "it is a \"place:\" address, a query that only Firefox's own bookmark store can answer"},
      {"Place:parent=toolbar_____&sort=12",
       "it is a \"place:\" address, a query that only Firefox's own bookmark store can answer"},
      {"http://example.com/", std::nullopt},
      {"https://example.com/javascript:", std::nullopt},
      {"http://example.com/vbscript:x", std::nullopt},
      {"javascripts:x", std::nullopt},
      {"vbscripts:x", std::nullopt},
      {"java script:x", std::nullopt},
      {"javascriptexample.com/page", std::nullopt},  // no scheme at all
      {"data.example.com:8080/x", std::nullopt},     // a host and port, not the data scheme
      {"mailto:someone@example.com", std::nullopt},
      {"file:///home/someone/notes.html", std::nullopt},
      {"ftp://ftp.example.com/", std::nullopt},
      {"relative/path:with-colon", std::nullopt},
      {"", std::nullopt},
      {":", std::nullopt},
  };
  // Compares optional with optional, so a reason where none is expected fails just as a missing
  // one does. The address is printed to identify the row.
  for (const Case& c : cases) EXPECT_EQ(WhyAddressIsLeftOut(c.address), c.reason) << c.address;
}

}  // namespace
}  // namespace linkstow::exchange
