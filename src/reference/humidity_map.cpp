#include <string>

#include "common/shared_screens.h"
#include "console/colors.h"
#include "console/glyphs.h"
#include "reference/humidity_map_art.h"
#include "reference/reference.h"
#include "reference/shade_art.h"

namespace nimbrel {

namespace {

constexpr std::string_view kTitle = "                         National Humidity Map";
// 90 characters: the legend fills row 2 and its last 10 blanks fall on row 3.
std::string Legend() {
  return std::string("   ") + glyph::kLightShade + " = Arid   " + glyph::kMediumShade +
         " = Subhumid, requires special farming practices   " + glyph::kDarkShade + " = Humid" +
         std::string(16, ' ');
}
constexpr int kPromptRow = 23;
constexpr int kPromptColumn = 3;

}  // namespace

// One page: title, legend, the map on rows 5 to 23 and the prompt sharing the
// map's last row, whose first 35 columns are blank.
void HumidityMap(Services& services) {
  Console& console = services.console;
  console.SetColor(color::kBlue);
  console.PrintText(kTitle, Ending::kNewLine);
  console.PrintText(Legend(), Ending::kNewLine);
  console.PrintText(std::string(35, ' '), Ending::kNewLine);
  for (std::string_view row : kHumidityMapArt) console.PrintText(ShadedRow(row), Ending::kNewLine);
  console.SetColor(color::kBlack);
  console.MoveCursor(kPromptRow, kPromptColumn);
  console.PrintText("Press any key for menu...", Ending::kNewLine);
  console.WaitAnyKey();
}

}  // namespace nimbrel
