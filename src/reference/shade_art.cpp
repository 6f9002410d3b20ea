#include "reference/shade_art.h"

#include "console/glyphs.h"

namespace nimbrel {

namespace {

struct StandIn {
  char sketch;
  char shade;
};

// A character listed here can no longer appear as itself in any art passed through ShadedRow.
constexpr StandIn kStandIns[] = {
    {':', glyph::kLightShade},
    {'=', glyph::kMediumShade},
    {'#', glyph::kDarkShade},
};

// A character without an entry comes back unchanged, so blanks, letters and slashes keep their
// place.
char Shade(char sketch) {
  for (const StandIn& stand_in : kStandIns) {
    if (stand_in.sketch == sketch) return stand_in.shade;
  }
  return sketch;
}

}  // namespace

// One character replaces one, so the row keeps its length and the drawing its alignment; the
// caller's sketch is not touched.
std::string ShadedRow(std::string_view sketch) {
  std::string row(sketch);
  for (char& c : row) c = Shade(c);
  return row;
}

}  // namespace nimbrel
