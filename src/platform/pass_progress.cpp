// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/pass_progress.h"

namespace linkstow {
namespace {

// Supplies a progress that drops reports and never asks to stop; holding no state, one static
// instance serves every caller.
class Unheard final : public PassProgress {
 public:
  void Advanced(std::size_t /*done*/, std::size_t /*total*/) override {}
  [[nodiscard]] bool CancelRequested() const override { return false; }
};

}  // namespace

PassProgress& NoPassProgress() {
  static Unheard unheard;
  return unheard;
}

}  // namespace linkstow
