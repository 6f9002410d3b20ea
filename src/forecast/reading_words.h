// The words a reading of the forecast may be given in on the command line,
// beside the letters and menu numbers of the forecast dialogue: the trend as
// a letter or a word, the wind and the sky as their menu number or a name.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "forecast/forecast_readings.h"

namespace nimbrel {

// The trend the dialogue's answer stands for: "R", "F" or "S" in either case.
std::optional<Trend> TrendFromLetter(std::string_view answer);
// Also "rising", "falling" or "steady", in any case.
std::optional<Trend> TrendFromWord(std::string_view word);
// The trend's word, as TrendFromWord takes it.
std::string_view TrendWord(Trend trend);

// The wind menu's number for "1" to "8", a direction's letters ("N", "SW")
// or its name ("north-east"), in any case.
std::optional<std::int16_t> WindFromWord(std::string_view word);
// The sky menu's number for "1" to "5" or a name ("high-clouds"), in any case.
std::optional<std::int16_t> SkyFromWord(std::string_view word);

// The words of a menu number (1 to 8, 1 to 5) as the options take them: the
// wind's letters ("NW") and the sky's name ("overcast").
std::string_view WindWord(std::int16_t wind);
std::string_view SkyWord(std::int16_t sky);

}  // namespace nimbrel
