// Runs one calculator on typed keys, for the calculator screen tests.
#pragma once

#include <string>
#include <string_view>

#include "support/screen_text.h"
#include "support/test_rig.h"

namespace nimbrel::testing {

// Types `keys` ahead (the answers, each ended by "\r", then the key that
// leaves), runs `calculator` and returns the screen it left.
template <typename Calculator>
const Screen& RunCalculator(TestRig& rig, std::string_view keys, Calculator calculator) {
  rig.host.Type(keys);
  calculator(rig.services);
  return rig.screen();
}

// `count` blanks, for rows whose literal texts start with blanks.
inline std::string Blanks(int count) {
  return std::string(count, ' ');
}

}  // namespace nimbrel::testing
