#include "reference/psychrometer_drawing.h"

#include "console/colors.h"
#include "console/glyphs.h"

namespace nimbrel {

namespace {

// The bulbs: the wet one in its muslin sleeve, the dry one bare.
constexpr char kMuslinBulb = glyph::kLightShade;
constexpr char kBareBulb = glyph::kDarkShade;
constexpr std::string_view kScale =
    "             20          30          40          50          60";
constexpr int kFrameWidth = 62;
constexpr int kTubeLength = 56;
// Lengths of the red columns: the wet bulb's reaches column 39, the dry bulb's
// column 42, 2.5 degrees higher on the scale.
constexpr int kWetReading = 32;
constexpr int kDryReading = 35;

std::string Run(int count, char c) {
  return std::string(count, c);
}

std::string FrameSide() {
  return "  " + Run(1, glyph::kSingleVertical);
}

// A thermometer between the frame sides: bulb, red column, empty tube.
void Thermometer(std::vector<Stroke>& strokes, char bulb, int reading) {
  strokes.push_back({color::kBlue, FrameSide(), Ending::kStay});
  strokes.push_back(
      {color::kRed, "  " + Run(2, bulb) + Run(reading, glyph::kSingleHorizontal), Ending::kStay});
  strokes.push_back(
      {color::kBlack, Run(kTubeLength - reading, glyph::kSingleHorizontal), Ending::kStay});
  strokes.push_back({color::kBlue, FrameSide(), Ending::kNewLine});
}

}  // namespace

std::vector<Stroke> PsychrometerStrokes() {
  std::vector<Stroke> strokes;
  strokes.push_back({std::nullopt, std::string(kScale), Ending::kNewLine});
  strokes.push_back({color::kBlue,
                     "   " + Run(kFrameWidth, glyph::kSingleHorizontal) + glyph::kSingleTopRight,
                     Ending::kNewLine});
  Thermometer(strokes, kMuslinBulb, kWetReading);
  strokes.push_back({std::nullopt, FrameSide() + Run(kFrameWidth, ' ') + glyph::kSingleVertical,
                     Ending::kNewLine});
  Thermometer(strokes, kBareBulb, kDryReading);
  strokes.push_back(
      {std::nullopt,
       "  " + Run(1, glyph::kSingleBottomLeft) + Run(kFrameWidth, glyph::kSingleHorizontal) + "\\ ",
       Ending::kNewLine});
  strokes.push_back({color::kBlack, std::string(kScale) + "   \\", Ending::kNewLine});
  strokes.push_back({color::kBlue, Run(67, ' ') + "\\ chain ", Ending::kNewLine});
  strokes.push_back({std::nullopt, Run(68, ' ') + "~~~~~~~", Ending::kNewLine});
  return strokes;
}

}  // namespace nimbrel
