// Everything the program keeps for its whole run, created once at start and
// handed to the commands that need it.
#pragma once

#include "calculators/calculator_state.h"
#include "common/services.h"
#include "diary/diary_state.h"
#include "forecast/forecast_state.h"

namespace nimbrel {

struct ProgramState {
  Services services;
  ForecastState forecast;
  CalculatorState calculators;
  DiaryState diary;
};

}  // namespace nimbrel
