/*
 * Holds the fixed walk through the program's screens and makes the two data files it needs. The
 * steps form one chain: each begins on the screen the step before it left, so a key added, removed
 * or changed shifts what the later steps meet. The table and the files also depend on each other,
 * since the words awaited in the diary listing are dates that TourDiaryFile writes. Nothing here
 * reads a clock or a random number, so each run gets the same keys and files.
 */
#include "bench/screen_tour.h"

#include "diary_file/record_line.h"

namespace nimbrel::bench {
namespace {

// Typed steps have an empty word, as they wait for no particular text; "-12.5" makes five changes,
// one for each character. The Enter that ends the input is a step of its own, with the word of the
// screen it brings. The bulb readings 70 and 60 keep within the limits of 33 to 120 with the wet
// bulb not above the air, so no refusal breaks the chain. Page 2 of the listing must show
// 01-20-27, but in the bytes "2-07" is looked for, part of 02-07-27, the date of day 38.
constexpr TourStep kTour[] = {
    {kMainMenuAfterIntroduction, " ", "<Q>uit"},
    {kNotice, "z", "options."},
    {kMenuAfterNotice, "", "<Q>uit", false, "\x1b["},
    {"humidity map", "n", "Humidity"},
    {"main menu after the humidity map", " ", "<Q>uit"},
    {"record temperatures, page 1", "t", "STATE"},
    {"record temperatures, page 2", " ", "Kentucky"},
    {"record temperatures, page 3", " ", "Oklahoma"},
    {"main menu after the record temperatures", " ", "<Q>uit"},
    {"weather facts, page 1", "v", "Clouds"},
    {"weather facts, page 2", " ", "adiabatic"},
    {"weather facts, page 3", " ", "vapo"},
    {"weather facts, page 4", " ", "deserts"},
    {"main menu after the weather facts", " ", "<Q>uit"},
    {"equipment guide, page 1", "e", "Psychrometer?"},
    {"equipment guide, page 2", " ", "Evaporation"},
    {"equipment guide, page 3", " ", "BAROMETER."},
    {"equipment guide, page 4", " ", "RAIN"},
    {"main menu after the equipment guide", " ", "<Q>uit"},
    {"documentation, page 1", "d", "Nimbrel"},
    {"documentation, page 2", " ", "Revision"},
    {"documentation, page 3", " ", "3.20,"},
    {"documentation, page 4", " ", "3.40,"},
    {"documentation, page 5", " ", "Future"},
    {"main menu after the documentation", " ", "<Q>uit"},
    {"wind chill", "w", "temp."},
    {"wind chill, temperature typed", "-12.5", "", true},
    {"wind chill, the speed asked", "\r", "MPH:"},
    {"wind chill, speed typed", "10", "", true},
    {"wind chill, the result", "\r", "menu..."},
    {"main menu after wind chill", " ", "<G>et"},
    {"relative humidity", "r", "temp"},
    {"relative humidity, air temperature typed", "70", "", true},
    {"relative humidity, the wet bulb asked", "\r", "wet"},
    {"relative humidity, wet bulb typed", "60", "", true},
    {"relative humidity, the result", "\r", "percent"},
    {"main menu after relative humidity", " ", "<G>et"},
    {"height to the clouds", "h", "Height"},
    {"height to the clouds, air temperature typed", "70", "", true},
    {"height to the clouds, the wet bulb asked", "\r", "wet-bulb"},
    {"height to the clouds, wet bulb typed", "60", "", true},
    {"height to the clouds, the result", "\r", "feet"},
    {"main menu after the height to the clouds", " ", "<G>et"},
    {"snow level", "s", "approximation"},
    {"snow level, temperature typed", "40", "", true},
    {"snow level, the clouds asked", "\r", "clouds"},
    {"snow level, the elevation asked", "\r", "elevation"},
    {"snow level, elevation typed", "30", "", true},
    {"snow level, the result", "\r", "feet."},
    {"main menu after the snow level", " ", "<G>et"},
    {"forecast, the barometer asked", "g", "barometer"},
    {"forecast, barometer typed", "30.3", "", true},
    {"forecast, the tendency asked", "\r", "ising"},
    {"forecast, tendency typed", "r", "", true},
    {"forecast, the temperature asked", "\r", "emperature"},
    {"forecast, temperature typed", "45", "", true},
    {"forecast, the wind's directions", "\r", "direction"},
    {"forecast, direction typed", "8", "", true},
    {"forecast, the sky's conditions", "\r", "Sky"},
    {"forecast, sky typed", "1", "", true},
    {"forecast, the print question", "\r", "printed"},
    {"forecast, answer typed", "n", "", true},
    {"forecast, the report", "\r", "forecast"},
    {"main menu after a forecast", " ", "<G>et"},
    {"diary menu", "a", "Database"},
    {"diary, the full listing's print question", "4", "Print a copy"},
    {"diary, answer typed", "n", "", true},
    {"diary listing, page 1", "\r", "01-01-27"},
    {"diary listing, page 2", " ", "01-20-27", false, "2-07"},
    {"diary listing, page 3", " ", "menu..."},
    {"diary menu after the listing", " ", "Database"},
    {"main menu after the diary", "5", "<G>et"},
};

// For numbers from 0 to 99: 7 gives "07" and 30 gives "30", while 100 would come out with three
// digits.
std::string TwoDigits(int n) {
  return std::string(n < 10 ? "0" : "") + std::to_string(n);
}

}  // namespace

std::span<const TourStep> ScreenTour() {
  // The span stays valid for the whole run, as the table and the literals its views point to are
  // static.
  return kTour;
}

std::string TourCityFile() {
  return "\"Reno\",\"1\"\r\n";
}

std::string TourDiaryFile() {
  std::string file;
  // The number of days decides where the listing's pages break, so changing it can move the dates
  // that ScreenTour waits for.
  for (int day = 1; day <= 40; ++day) {
    const int month = day <= 31 ? 1 : 2;
    // Day 31 is 01-31, day 32 is 02-01 and day 40 is 02-09. This holds up to day 59, the last of
    // February 2027; a longer diary would need a third month.
    const int date = day <= 31 ? day : day - 31;
    // The remainders vary the fields from day to day within fixed ranges: the second one runs from
    // 30.01 on day 30 to 30.30 on day 29. Day 40 gives 30.11, 34, 32, 45, 18, "0.21" and " Y", as
    // it divides by both 5 and 10.
    const DiaryRecord record{TwoDigits(month),
                             TwoDigits(date),
                             "27",
                             "30." + TwoDigits(day % 30 + 1),
                             std::to_string(30 + day % 9),
                             std::to_string(27 + day % 7),
                             std::to_string(38 + day % 11),
                             std::to_string(18 + day % 8),
                             day % 5 == 0 ? "0.21" : "0.0",
                             day % 10 == 0 ? " Y" : "---"};
    file += RecordLine(record);
  }
  return file;
}

}  // namespace nimbrel::bench
