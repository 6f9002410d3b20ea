// The sling psychrometer of the equipment guide: a frame holding the wet-bulb
// thermometer (muslin bulb) above the dry-bulb one, the scale above and below,
// and the chain it is swung by.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "console/console.h"

namespace nimbrel {

// One printed item of the drawing: its colour (none keeps the current one),
// its text and how it ends.
struct Stroke {
  std::optional<int> color;
  std::string text;
  Ending ending;
};

// The strokes in order, for screen rows 5 to 13.
std::vector<Stroke> PsychrometerStrokes();

}  // namespace nimbrel
