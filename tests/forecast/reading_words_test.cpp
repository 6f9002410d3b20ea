// The words the command line takes for the wind and the sky name the rows of
// the dialogue's menus: each menu's own name, with a hyphen for its blank,
// is the word for that row's number.
#include "forecast/reading_words.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "forecast/forecast_dialogue.h"
#include "support/screen_text.h"
#include "support/test_rig.h"

namespace nimbrel {
namespace {

using testing::Row;
using testing::TestRig;

// The dialogue's screen as it waits for the first key after `typed`.
Screen DialogueScreenAfter(std::string_view typed) {
  TestRig rig;
  rig.files.Put("nimb.cfg", "\"Reno\",\"1\"\r\n");
  rig.host.Type(std::string(typed) + "1\r1\rn\r");
  ForecastState state;
  ForecastDialogue(rig.services, state);
  return rig.host.waits().at(typed.size());  // every key typed is one wait
}

// "<5> North East" on a menu row: 5 and "north-east".
std::pair<int, std::string> MenuRow(const std::string& row) {
  const std::size_t open = row.find('<');
  std::string name = row.substr(open + 4);
  std::replace(name.begin(), name.end(), ' ', '-');
  return {row[open + 1] - '0', name};
}

TEST(ReadingWords, TheWindAndSkyWordsNameTheDialoguesMenuRows) {
  const Screen wind = DialogueScreenAfter("30\rr\r45\r");
  ASSERT_NE(Row(wind, 9).find("What direction is the wind coming from ?"), std::string::npos);
  for (int row = 11; row <= 18; ++row) {
    const auto [number, name] = MenuRow(Row(wind, row));
    EXPECT_EQ(WindFromWord(name), number) << name;
    EXPECT_EQ(WindFromWord(std::to_string(number)), number);
  }
  const Screen sky = DialogueScreenAfter("30\rr\r45\r1\r");
  ASSERT_NE(Row(sky, 7).find("Enter Sky Conditions:"), std::string::npos);
  for (int row = 9; row <= 12; ++row) {  // the fifth reads "Overcast with Precip."
    const auto [number, name] = MenuRow(Row(sky, row));
    EXPECT_EQ(SkyFromWord(name), number) << name;
  }
  EXPECT_EQ(SkyFromWord("overcast-precip"), 5);
}

TEST(ReadingWords, TheTrendsLettersAreTheDialoguesAndItsWordsAreWhole) {
  EXPECT_EQ(TrendFromLetter("R"), Trend::kRising);
  EXPECT_EQ(TrendFromLetter("f"), Trend::kFalling);
  EXPECT_EQ(TrendFromLetter("s"), Trend::kSteady);
  for (const char* refused : {"Rising", "x", "", "rs"}) EXPECT_FALSE(TrendFromLetter(refused));
  EXPECT_EQ(TrendFromWord("FALLING"), Trend::kFalling);
  EXPECT_EQ(TrendFromWord("Steady"), Trend::kSteady);
  for (const char* refused : {"rise", "risingly", "", "1"}) EXPECT_FALSE(TrendFromWord(refused));
  for (const char* refused : {"0", "9", "-1", "north east", "NNE", "+1", "1.0"}) {
    EXPECT_FALSE(WindFromWord(refused)) << refused;
  }
  for (const char* refused : {"0", "6", "cloudy", "overcast-with-precip."}) {
    EXPECT_FALSE(SkyFromWord(refused)) << refused;
  }
}

}  // namespace
}  // namespace nimbrel
