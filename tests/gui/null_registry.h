// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A registry with no keys, where nothing can be stored: enough for a window whose state the
// test prepares itself.

#include "platform/registry_store.h"

namespace linkstow::test_support {

class NullRegistry final : public Registry {
 public:
  long OpenKey(RootKey, std::string_view, std::uint32_t, RegistryKey&) override { return kRegistryNotFound; }
  long QueryValue(RegistryKey, std::string_view, std::uint32_t&, unsigned char*, std::uint32_t&) override {
    return kRegistryInvalidHandle;
  }
  long CreateKey(RootKey, std::string_view, RegistryKey&) override { return kRegistryAccessDenied; }
  long SetValue(RegistryKey, std::string_view, std::uint32_t, const unsigned char*, std::uint32_t) override {
    return kRegistryInvalidHandle;
  }
  long CloseKey(RegistryKey) override { return kRegistryInvalidHandle; }
};

}  // namespace linkstow::test_support
