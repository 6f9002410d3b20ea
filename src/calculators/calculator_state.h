// What the calculators keep for the whole run.
#pragma once

namespace nimbrel {

struct CalculatorState {};

}  // namespace nimbrel
