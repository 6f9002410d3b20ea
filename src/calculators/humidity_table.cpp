// The built-in humidity coefficients, kept as the program's data items hold
// them: three runs of 25 values (quadratic, then linear, then correction),
// each listing the rows for 0, 5, 10, ... 120 degrees F.
#include <array>

#include "calculators/calculators.h"

namespace nimbrel {

namespace {

using HumidityColumn = std::array<float, kHumidityRows>;

constexpr HumidityColumn kQuadraticColumn = {
    1.0f,    .5f,    .1667f,  .125f,   .133f,    // 0 to 20 F
    .0952f,  .1429f, .05833f, .04545f, .04396f,  // 25 to 45 F
    .05238f, .0433f, .0427f,  .04094f, .04444f,  // 50 to 70 F
    .0358f,  .0341f, .0358f,  .033f,   .0327f,   // 75 to 95 F
    .0256f,  .0277f, .0261f,  .0253f,  .0237f,   // 100 to 120 F
};

constexpr HumidityColumn kLinearColumn = {
    37.0f,  28.5f,   22.5f,  18.5f,  15.53f,  // 0 to 20 F
    13.14f, 11.714f, 9.6f,   8.318f, 7.352f,  // 25 to 45 F
    6.757f, 6.058f,  5.581f, 5.228f, 4.933f,  // 50 to 70 F
    4.557f, 4.261f,  4.144f, 3.885f, 3.737f,  // 75 to 95 F
    3.41f,  3.443f,  3.274f, 3.19f,  3.021f,  // 100 to 120 F
};

constexpr HumidityColumn kCorrectionColumn = {
    3.0f,  1.0f, .333f, .375f, .4f,    // 0 to 20 F
    .05f,  .57f, .54f,  .27f,  .31f,   // 25 to 45 F
    -.3f,  .01f, -.46f, .19f,  -.11f,  // 50 to 70 F
    .52f,  .23f, .11f,  -.15f, -.3f,   // 75 to 95 F
    -.62f, .42f, .25f,  .16f,  0.0f,   // 100 to 120 F
};

}  // namespace

void LoadHumidityTable(CalculatorState& state) {
  HumidityTable& table = state.humidity_table;
  for (int row = 0; row < kHumidityRows; ++row) table[row].quadratic = kQuadraticColumn[row];
  for (int row = 0; row < kHumidityRows; ++row) table[row].linear = kLinearColumn[row];
  for (int row = 0; row < kHumidityRows; ++row) table[row].correction = kCorrectionColumn[row];
}

}  // namespace nimbrel
