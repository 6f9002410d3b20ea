// The station file beside the diary: its name from the diary's, the values
// a field may hold, and the last entry of a key read as its value.
#include "diary_file/station_file.h"

#include <gtest/gtest.h>

#include "support/memory_files.h"

namespace nimbrel {
namespace {

// The extension is what follows the last dot of the final path component, and a leading dot starts
// no extension: "a.b/diary" becomes "a.b/diary.stn" and ".stn" becomes ".stn.stn". Standard input
// ("-") and a name already ending in .stn, in either case, give no name, since the station file
// would then be the diary itself.
TEST(StationFile, IsNamedAfterTheDiary) {
  struct Case {
    const char* diary;
    std::optional<std::string> station;
  };
  for (const Case& c :
       {Case{"weather.dat", "weather.stn"}, Case{"old/WEATHER.DAT", "old/WEATHER.stn"},
        Case{"diary", "diary.stn"}, Case{"a.b/diary", "a.b/diary.stn"},
        Case{".hidden", ".hidden.stn"}, Case{"-", std::nullopt}, Case{"w.stn", std::nullopt},
        Case{"old/W.STN", std::nullopt}, Case{".stn", ".stn.stn"},
        Case{"w.stn.dat", "w.stn.stn"}}) {
    EXPECT_EQ(StationFileName(c.diary), c.station) << c.diary;
  }
}

// An empty value passes, as it stands for a field not set. Numbers must be plain decimals within
// range, so ".5" and "1e3" are refused for their form and "90.5" and "181" for their size.
TEST(StationFile, RefusesValuesItCannotHoldOrPositionsOffTheEarth) {
  struct Case {
    StationField field;
    const char* value;
    bool refused;
  };
  for (const Case& c :
       {Case{StationField::kName, "Reno, NV", false}, Case{StationField::kName, "say \"hi\"", true},
        Case{StationField::kName, "a\x1b[2J", true}, Case{StationField::kLatitude, "-90", false},
        Case{StationField::kLatitude, "90.5", true}, Case{StationField::kLatitude, ".5", true},
        Case{StationField::kLongitude, "-119.7711", false},
        Case{StationField::kLongitude, "181", true},
        Case{StationField::kElevation, "1344.2", false},
        Case{StationField::kElevation, "1e3", true}, Case{StationField::kElevation, "", false}}) {
    EXPECT_EQ(StationValueProblem(c.field, c.value).has_value(), c.refused) << c.value;
  }
}

// The blank line and the unknown key "colour" are passed over, the later empty latitude overrides
// 39.5, and the final key without a value sets cut_short while the entries before it still count.
TEST(StationFile, TheLastEntryOfAKeyGivesItsValue) {
  const testing::OpenedBytes file(
      "\"name\",\"Reno\"\r\n\r\n\"id\",\"USW00023185\"\r\n\"colour\",\"blue\"\r\n"
      "\"name\",\"Reno, NV\"\r\n\"latitude\",\"39.5\"\r\n\"latitude\",\"\"\r\n\"elevation\"");
  const StationFileRead read = ReadStationFile(*file.file);
  EXPECT_EQ(read.station[StationField::kName], "Reno, NV");
  EXPECT_EQ(read.station[StationField::kId], "USW00023185");
  EXPECT_EQ(read.station[StationField::kLatitude], "");
  EXPECT_TRUE(read.cut_short);
  EXPECT_EQ(read.station.Title(), "Reno, NV");
}

}  // namespace
}  // namespace nimbrel
