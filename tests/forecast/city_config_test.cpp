#include "forecast/city_config.h"

#include <gtest/gtest.h>

#include <cerrno>

#include "support/screen_text.h"
#include "support/test_rig.h"

namespace nimbrel {
namespace {

using testing::Row;
using testing::TestRig;

constexpr char kCityFile[] = "nimb.cfg";

// Runs the city step as the forecast does, with the cursor on row 8, column 15.
std::string RunCityConfig(TestRig& rig, ForecastState& state) {
  rig.console.MoveCursor(8, 15);
  CityConfig(rig.services, state);
  return state.city_name;
}

struct KnownTown {
  const char* name;
  std::string bytes;
  const char* town;
};

// Files whose last entry is complete: nothing is asked (no key is scripted,
// so a question would end the test) and the file stays as it was.
const KnownTown kKnownTowns[] = {
    {"one entry", "\"Springfield\",\"1\"\r\n", "Springfield"},
    {"several entries, the last wins", "\"Reno\",\"1\"\r\n\"Elko\",\"1\"\r\n", "Elko"},
    {"after a fresh first line", "\"\",\"\"\r\n\"Ely\",\"1\"\r\n", "Ely"},
    {"a comma inside quotes", "\"Springfield, IL\",\"1\"\r\n", "Springfield, IL"},
    {"unquoted fields", "Dayton,1\r\n", "Dayton"},
    {"unquoted fields lose outer blanks", "  Dayton   ,  1  \r\n", "Dayton"},
    {"line ends separate fields", "\"Reno\"\r\n\"1\"\r\n", "Reno"},
    {"line feeds alone", "\"Reno\",\"1\"\n\"Ely\",\"1\"\n", "Ely"},
    {"no line end at the end", "\"Reno\",\"1\"", "Reno"},
    {"any mark counts as complete", "\"Reno\",\"yes\"\r\n", "Reno"},
    {"an empty town with its mark", "\"\",\"1\"\r\n", ""},
    {"blanks after a closing quote are passed over", "\"Reno\"  ,\"1\"  \r\n", "Reno"},
    // Blank lines, typed in an editor, stand between entries.
    {"blank lines before and between entries",
     "\r\n\r\n\"Reno\",\"1\"\r\n\r\n  \r\n\"Elko\",\"1\"\r\r\n\r\n", "Elko"},
    {"an end mark ends the entries", "\"Reno\",\"1\"\r\n\x1A\r\n", "Reno"},
    {"an end mark that an entry follows is passed over", "\"Reno\",\"1\"\r\n\x1A\"Elko\",\"1\"\r\n",
     "Elko"},
};

TEST(CityConfig, ACompleteLastEntryNamesTheTownAndAsksNothing) {
  for (const KnownTown& c : kKnownTowns) {
    TestRig rig;
    rig.files.Put(kCityFile, c.bytes);
    ForecastState state;
    EXPECT_EQ(RunCityConfig(rig, state), c.town) << c.name;
    EXPECT_EQ(rig.files.Get(kCityFile), c.bytes) << c.name;
    EXPECT_EQ(rig.files.open_count(), 0) << c.name;
    EXPECT_EQ(Row(rig.screen(), 9), "") << c.name;
  }
}

struct UnknownTown {
  const char* name;
  std::string bytes;
  std::string after;  // the file once "Elko" has been typed
};

const UnknownTown kUnknownTowns[] = {
    {"an empty file", "", "\"Elko\",\"1\"\r\n"},
    {"a fresh first line", "\"\",\"\"\r\n", "\"\",\"\"\r\n\"Elko\",\"1\"\r\n"},
    {"a last entry without its mark", "\"Reno\",\"1\"\r\n\"Ely\",\"\"\r\n",
     "\"Reno\",\"1\"\r\n\"Ely\",\"\"\r\n\"Elko\",\"1\"\r\n"},
    // The new entry still starts a line of its own.
    {"a last line without its line end", "\"\",\"\"", "\"\",\"\"\r\n\"Elko\",\"1\"\r\n"},
    {"a last line ended by CR alone", "\"\",\"\"\r", "\"\",\"\"\r\n\"Elko\",\"1\"\r\n"},
    // After a last comma the entry follows on the same line: a line end
    // there would be one more, empty field.
    {"a last comma", "\"Reno\",\"\",", "\"Reno\",\"\",\"Elko\",\"1\"\r\n"},
    {"blank lines at the end", "\"\",\"\"\r\n\r\n \r\n",
     "\"\",\"\"\r\n\r\n \r\n\"Elko\",\"1\"\r\n"},
    // The end mark last in the file is written over, as in the diary.
    {"an end mark at the end", "\"\",\"\"\r\n\x1A", "\"\",\"\"\r\n\"Elko\",\"1\"\r\n"},
};

TEST(CityConfig, WithoutACompleteEntryTheTownIsAskedAndAppended) {
  for (const UnknownTown& c : kUnknownTowns) {
    TestRig rig;
    rig.files.Put(kCityFile, c.bytes);
    rig.host.Type("  Elko \r");
    ForecastState state;
    EXPECT_EQ(RunCityConfig(rig, state), "Elko") << c.name;
    EXPECT_EQ(rig.files.Get(kCityFile), c.after) << c.name;
    EXPECT_EQ(rig.files.open_count(), 0) << c.name;

    // The next forecast reads the new entry and asks nothing.
    TestRig next;
    next.files.Put(kCityFile, c.after);
    ForecastState later;
    EXPECT_EQ(RunCityConfig(next, later), "Elko") << c.name;
  }
}

TEST(CityConfig, TheQuestionStandsOnRowNineFromColumnSeventeen) {
  TestRig rig;
  rig.files.Put(kCityFile, "\"\",\"\"\r\n");
  rig.host.Type("Elko\r");
  ForecastState state;
  RunCityConfig(rig, state);
  const Screen& asking = rig.host.waits().at(0);
  EXPECT_EQ(Row(asking, 9), std::string(16, ' ') + "What city or town do you live in :");
  EXPECT_EQ(asking.row(), 9);
  EXPECT_EQ(asking.column(), 52);
  EXPECT_EQ(rig.screen().row(), 10);
  EXPECT_EQ(rig.screen().column(), 1);
}

TEST(CityConfig, TownsAreStoredAsTyped) {
  const std::pair<const char*, const char*> answers[] = {
      {"\r", "\"\",\"1\"\r\n"},
      {"\"Springfield, IL\"\r", "\"Springfield, IL\",\"1\"\r\n"},
      {"St. Paul\r", "\"St. Paul\",\"1\"\r\n"},
      {"K\x94ln\r", "\"K\x94ln\",\"1\"\r\n"},
  };
  for (const auto& [typed, stored] : answers) {
    TestRig rig;
    rig.files.Put(kCityFile, "");
    rig.host.Type(typed);
    ForecastState state;
    RunCityConfig(rig, state);
    EXPECT_EQ(rig.files.Get(kCityFile), stored) << typed;
  }
}

TEST(CityConfig, ATownWithADoubleQuoteIsRefusedAndAskedAgain) {
  TestRig rig;
  rig.files.Put(kCityFile, "");
  rig.host.Type("O\"Neil\rONeil\r");
  ForecastState state;
  EXPECT_EQ(RunCityConfig(rig, state), "ONeil");
  EXPECT_EQ(rig.files.Get(kCityFile), "\"ONeil\",\"1\"\r\n");
  EXPECT_EQ(rig.host.bells(), 1);
  ASSERT_EQ(rig.host.pauses().size(), 1u);
  const Screen& refused = rig.host.pauses()[0];
  EXPECT_EQ(Row(refused, 10), std::string(16, ' ') + "A town name cannot contain a double quote.");
  EXPECT_EQ(refused.at(10, 17).fg, 4);
  // Asked again on a fresh frame, in the same place.
  const Screen& again = rig.host.waits().back();
  EXPECT_EQ(Row(again, 9), std::string(16, ' ') + "What city or town do you live in : ONeil");
  EXPECT_EQ(Row(again, 10), "");
  EXPECT_EQ(again.at(9, 17).fg, 1);
}

TEST(CityConfig, AMissingFileIsFileNotFoundAndIsNotCreated) {
  TestRig rig;
  rig.host.Type(" ");
  ForecastState state;
  EXPECT_THROW(RunCityConfig(rig, state), ReturnToMainMenu);
  EXPECT_FALSE(rig.files.Has(kCityFile));
  EXPECT_EQ(Row(rig.host.waits().at(0), 2), "  ********  ERROR # 53   ********");
  EXPECT_EQ(Row(rig.host.waits().at(0), 4),
            "  File not found...you're missing one of the support files for this program.");
}

TEST(CityConfig, AFileThatEndsInsideAnEntryIsInputPastEnd) {
  // A mark whose closing quote never comes ends inside the entry too; text
  // after a closing quote is a field of its own, which leaves the last
  // town without its mark.
  for (const char* bytes :
       {"\"Reno\"\r\n", "\"Reno\",\"1\"\r\n\"Elko\"", "\"Reno\",\"", "\"Reno\"x,\"1\"\r\n"}) {
    TestRig rig;
    rig.files.Put(kCityFile, bytes);
    rig.host.Type(" ");
    ForecastState state;
    EXPECT_THROW(RunCityConfig(rig, state), ReturnToMainMenu) << bytes;
    EXPECT_EQ(Row(rig.host.waits().at(0), 2), "  ********  ERROR # 62   ********") << bytes;
    EXPECT_EQ(rig.files.Get(kCityFile), bytes);
  }
}

TEST(CityConfig, AFieldLongerThanALineCanHoldIsALineTooLong) {
  const std::string bytes = "\"" + std::string(5000, 'x') + "\",\"1\"\r\n";
  TestRig rig;
  rig.files.Put(kCityFile, bytes);
  rig.host.Type(" ");
  ForecastState state;
  EXPECT_THROW(RunCityConfig(rig, state), ReturnToMainMenu);
  EXPECT_EQ(Row(rig.host.waits().at(0), 2), "  ********  ERROR # 23   ********");
  EXPECT_EQ(Row(rig.host.waits().at(0), 5), "  Line buffer overflow");
  EXPECT_EQ(rig.files.Get(kCityFile), bytes);
}

// The town goes into the file the name names when it is written: one an
// editor saved in the file's place while the question was open, or a new
// one where the file was removed.
TEST(CityConfig, TheTownGoesIntoTheFileTheNameNamesThen) {
  for (const bool removed : {false, true}) {
    TestRig rig;
    rig.files.Put(kCityFile, "\"\",\"\"\r\n");
    rig.files.Before(kCityFile, testing::FileOp::kLock, [&] {
      if (removed) {
        rig.files.Remove(kCityFile);
      } else {
        rig.files.Replace(kCityFile, "\"Reno\",\"\"\r\n");
      }
    });
    rig.host.Type("Elko\r");
    ForecastState state;
    EXPECT_EQ(RunCityConfig(rig, state), "Elko");
    EXPECT_EQ(rig.files.Get(kCityFile),
              removed ? "\"Elko\",\"1\"\r\n" : "\"Reno\",\"\"\r\n\"Elko\",\"1\"\r\n");
    EXPECT_EQ(rig.files.open_count(), 0);
  }
}

TEST(CityConfig, AFailedAppendLeavesTheFileAsItWas) {
  TestRig rig;
  rig.files.Put(kCityFile, "\"\",\"\"\r\n");
  rig.files.FailOn(kCityFile, testing::FileOp::kWrite, ENOSPC);
  rig.files.SetTornWriteBytes(4);
  rig.host.Type("Elko\r ");
  ForecastState state;
  EXPECT_THROW(RunCityConfig(rig, state), ReturnToMainMenu);
  EXPECT_EQ(rig.files.Get(kCityFile), "\"\",\"\"\r\n");
  EXPECT_EQ(Row(rig.host.waits().back(), 5), "  Disk full...nuke some other files and try again");
  EXPECT_EQ(rig.files.open_count(), 0);
}

TEST(CityConfig, AFileThatCannotBeReadGoesToTheMenu) {
  TestRig rig;
  rig.files.Put(kCityFile, "\"Reno\",\"1\"\r\n");
  rig.files.FailOn(kCityFile, testing::FileOp::kRead, EIO);
  rig.host.Type(" ");
  ForecastState state;
  EXPECT_THROW(RunCityConfig(rig, state), ReturnToMainMenu);
  EXPECT_EQ(Row(rig.host.waits().at(0), 5), "  Device Input/Output error");
}

}  // namespace
}  // namespace nimbrel
