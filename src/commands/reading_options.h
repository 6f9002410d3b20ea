// The readings a command takes as options, held as the screens hold them:
// whole numbers by the console's rules, or reals; given in metric units with
// --units metric, and turned into the screens' units before any check.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "commands/given_words.h"
#include "console/unit_conversions.h"

namespace nimbrel {

struct Reading {
  std::string_view option;
  bool whole;                // a whole number, as the screen reads it
  UnitConversion to_metric;  // from the screen's unit
};

// A reading as the screen takes it, and as it was given.
struct ReadingValue {
  double screen;  // in the screen's unit, held as the screen holds it
  double given;   // in the units asked for: a metric reading as typed
};

// The required reading in `units`, or the usage error. A metric reading is
// read as a real, turned into the screen's unit, then held as the screen
// holds it.
Checked<ReadingValue> ReadReading(const GivenWords& given, const Reading& reading, Units units);

}  // namespace nimbrel
