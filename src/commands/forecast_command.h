// `nimbrel forecast`: the forecast of the full-screen program from readings
// given on the command line, for scripts and sensors, on standard output as
// the printed copy's text or as JSON; printed too when asked.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "commands/command_host.h"
#include "commands/given_words.h"
#include "console/unit_conversions.h"
#include "forecast/forecast_readings.h"

namespace nimbrel {

namespace forecast_command {

enum class AnswerFormat { kText, kJson };

// What the words of forecast ask for: the readings as the dialogue takes
// them, and the barometer and the temperature as given.
struct Request {
  ForecastReadings readings;
  Units units = Units::kUs;
  double barometer = 0;             // as given, in the units asked for
  double temperature = 0;           // as given
  std::optional<std::string> city;  // the town, in place of the city file's
  AnswerFormat format = AnswerFormat::kText;
};

// The request of the words after the command's name, its help, a usage
// error or the dialogue's refusal of a reading; no file is touched.
Parsed<Request> Parse(std::span<const std::string_view> arguments);
// The forecast written out, and printed when asked; the exit status.
int Run(const Request& request, CommandHost& host);

}  // namespace forecast_command

// Both, for the words after the command's name.
int RunForecast(std::span<const std::string_view> arguments, CommandHost& host);

}  // namespace nimbrel
