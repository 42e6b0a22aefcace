// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The message, or the whole failure, of the Error an action raises; a test failure when it raises
// none.

#include <gtest/gtest.h>

#include <string>

#include "platform/error.h"

namespace linkstow::test_support {

template <typename Action>
std::string ErrorOf(Action action) {
  try {
    action();
  } catch (const Error& e) {
    return e.what();
  }
  ADD_FAILURE() << "no error was raised";
  return {};
}

template <typename Action>
Failure FailureOf(Action action) {
  try {
    action();
  } catch (const Error& e) {
    return e.Why();
  }
  ADD_FAILURE() << "no error was raised";
  return {};
}

}  // namespace linkstow::test_support
