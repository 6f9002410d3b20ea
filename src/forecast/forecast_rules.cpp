/*
 * Matches the readings against a constant table of rules and turns the rules that match into text.
 * RunForecastRules works out the pressure band once, then walks the table from the top: IsTried
 * filters on band and trend, Holds on sky, wind and temperature, and AddRuleLines appends the
 * matching rule's lines. A rule's text is kept as small items, which ItemText resolves against the
 * readings and the loaded phrases only when the rule is used. Nothing is kept between calls, but
 * table order matters: it sets the order of the lines, and a printed copy stops at the first
 * match.
 */
#include "forecast/forecast_rules.h"

#include <climits>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <string_view>

#include "console/number_format.h"
#include "forecast/pressure.h"

namespace nimbrel {

namespace {

// Steady-or-rising rules are tried only when the barometer is not falling.
enum class Group { kSteadyOrRising, kEveryTrend };

// One piece of a forecast line. A default item has kind kNone, so the slots a table row leaves out
// become the end marks that AddRuleLines stops at.
struct Item {
  enum class Kind { kNone, kPhrase, kTemperature, kText };
  Kind kind = Kind::kNone;
  int number = 0;  // the phrase entry, or what is added to the temperature
  // A view, not a copy, so it must point at text that outlives the table, as string literals do.
  std::string_view text;
  bool screen_only = false;  // left off the printed copy
};

// The number counts from 1, as PhraseTable::Entry does; one outside 1 to 33 would throw when the
// rule is used, not when the table is built.
constexpr Item Entry(int number) {
  return {Item::Kind::kPhrase, number, {}, false};
}
// The temperature plus `offset`, in the number format.
constexpr Item Temp(int offset) {
  return {Item::Kind::kTemperature, offset, {}, false};
}
constexpr Item Text(std::string_view text) {
  return {Item::Kind::kText, 0, text, false};
}
// Works on its own copy of the item, so a shared constant such as kT can be wrapped without
// changing it elsewhere.
constexpr Item ScreenOnly(Item item) {
  item.screen_only = true;
  return item;
}
constexpr Item kT = Temp(0);

// Sky-condition or wind-direction values: bit n stands for value n.
using ValueSet = std::uint16_t;

// Set({1, 2}) gives 2 | 4 = 6. Values must stay within 0 to 15: the cast to 16 bits would drop a
// higher one without notice.
constexpr ValueSet Set(std::initializer_list<int> values) {
  ValueSet set = 0;
  for (int value : values) set |= static_cast<ValueSet>(1u << value);
  return set;
}
// Bits 1 to 8, not bit 0: a wind left at its default of 0 matches no rule, not even those for any
// wind.
constexpr ValueSet kAnyWind = Set({1, 2, 3, 4, 5, 6, 7, 8});
// Lies above every 16-bit temperature, so the "below" test in Holds is met by all of them.
constexpr int kAnyTemperature = INT_MAX;

// Both limits are reached, by the six lines of rule 28 and the five items in the fourth line of
// rule 5. Those have no end mark, and the array bound ends the loop instead.
constexpr int kMaxLines = 6;
constexpr int kMaxItems = 5;

// A rule holds when the sky and the wind are in its sets and the temperature
// is below its limit. Its lines end at the first empty one, each line's items
// at the first empty item.
struct Rule {
  int band;
  Group group;
  ValueSet sky;
  ValueSet wind;
  // Exclusive: with rule 13's limit of 40, 39 degrees matches and 40 does not.
  int temperature_below;
  Item lines[kMaxLines][kMaxItems];
};

// Short names to keep the rows narrow. Despite its name, kRising also admits a steady barometer.
constexpr Group kRising = Group::kSteadyOrRising;
constexpr Group kEvery = Group::kEveryTrend;
constexpr int kAnyT = kAnyTemperature;

// The rules in the order they are tried; within a band the steady-or-rising
// rules come first. Each row starts with the rule's number as a comment.
// clang-format off
constexpr Rule kRules[] = {
  /* 1*/ {1, kEvery, Set({1, 2}), kAnyWind, kAnyT,
          {{Entry(1)}, {Entry(29), kT, Entry(33)}, {Entry(18)},
           {Text("    If it's been cold, then ")}, {Entry(14)}}},
  /* 2*/ {2, kRising, Set({1, 2}), Set({1, 4, 6, 8}), kAnyT,
          {{Entry(1)}, {Entry(29), kT, Entry(33)}, {Entry(18)}}},
  /* 3*/ {2, kRising, Set({5}), Set({2, 8}), kAnyT,
          {{Entry(15)}, {Entry(29), kT, Entry(33)}, {Entry(22)}, {Entry(10)}}},
  /* 4*/ {2, kRising, Set({4}), Set({2, 8}), kAnyT,
          {{Entry(4)}, {Entry(29), kT, Entry(33)}, {Entry(20), Entry(21)}, {Entry(1)}}},
  /* 5*/ {2, kEvery, Set({1, 2}), Set({2, 7, 8}), kAnyT,
          {{Entry(1)}, {Entry(3)}, {Entry(17)},
           {Entry(29), kT, Text("and will rise to approx "), Temp(5), Entry(33)}, {Entry(5)}}},
  /* 6*/ {2, kEvery, Set({3, 4}), Set({2, 7, 8}), kAnyT,
          {{Entry(12)}, {Entry(18)}}},
  /* 7*/ {2, kEvery, Set({5}), Set({2, 4, 8}), kAnyT,
          {{Entry(8)}, {Entry(29), kT, Entry(33)}, {Entry(19)}}},
  /* 8*/ {2, kEvery, Set({1, 2}), Set({1, 2, 4, 6, 7, 8}), kAnyT,
          {{Entry(18)}, {Entry(20), Entry(27)}, {Entry(1)}}},
  /* 9*/ {2, kEvery, Set({3}), Set({4, 6, 8}), kAnyT,
          {{Entry(4)}, {Entry(28), Entry(24)}}},
  // The paper gets entry 17 as a line of its own, without the rise.
  /*10*/ {2, kEvery, Set({3}), Set({2, 7, 8}), kAnyT,
          {{Entry(6)}, {Entry(29), kT, Entry(33)},
           {Entry(17), ScreenOnly(Text("up to approx ")), ScreenOnly(Temp(5))}}},
  /*11*/ {2, kEvery, Set({4}), Set({3, 5}), kAnyT,
          {{Entry(6)}, {Entry(29), kT, Entry(33)}, {Entry(14)}}},
  /*12*/ {2, kEvery, Set({1, 2}), Set({3, 5}), kAnyT,
          {{Entry(3)}, {Entry(5)}, {Entry(14)}}},
  /*13*/ {3, kRising, Set({1}), Set({1, 4, 6, 8}), 40,
          {{Entry(1)}, {Entry(29), kT, Entry(33)}, {Entry(14)}}},
  /*14*/ {3, kRising, Set({4}), Set({1, 4, 6, 8}), kAnyT,
          {{Entry(2)}, {Entry(16), Text("to approx. "), Temp(-7), Entry(33)}}},
  /*15*/ {3, kRising, Set({5}), Set({1, 4, 6, 8}), kAnyT,
          {{Entry(29), kT, Entry(33)}, {Entry(11)}, {Entry(2)}, {Entry(16)}}},
  /*16*/ {3, kEvery, Set({1}), kAnyWind, kAnyT,
          {{Entry(3)}, {Entry(17)}, {Text("If dry climate summer, then "), Entry(1)}, {Entry(15)}}},
  /*17*/ {3, kEvery, Set({2}), Set({2, 7, 8}), kAnyT,
          {{Entry(3)}, {Entry(17), Text("to approx "), Temp(5), Entry(33)}, {Entry(5)}}},
  /*18*/ {3, kEvery, Set({3}), Set({2, 7, 8}), kAnyT,
          {{Entry(29), kT, Entry(33)}, {Entry(7)}}},
  /*19*/ {3, kEvery, Set({3}), Set({3, 5}), kAnyT,
          {{Entry(7)}, {Entry(12)}, {Entry(14)}}},
  /*20*/ {3, kEvery, Set({4, 5}), Set({3, 5, 7}), kAnyT,
          {{Entry(9)}, {Entry(29), kT, Entry(33), Entry(32)}}},
  /*21*/ {3, kEvery, Set({3, 4}), Set({4, 8}), kAnyT,
          {{Entry(5)}, {Entry(19)}}},
  /*22*/ {3, kEvery, Set({1, 2}), Set({2, 4, 6, 8}), kAnyT,
          {{Entry(5)}, {Entry(19)}, {Entry(29), kT, Entry(33)}, {Entry(18)}}},
  /*23*/ {4, kRising, Set({1}), Set({1, 4, 6, 8}), kAnyT,
          {{Entry(29), kT, Entry(33)}, {Entry(1)}}},
  /*24*/ {4, kRising, Set({1, 2}), Set({2, 4, 6, 8}), kAnyT,
          {{Entry(18)}}},
  /*25*/ {4, kRising, Set({4}), Set({1, 4, 6, 8}), kAnyT,
          {{Entry(2)}, {Entry(12)}, {Entry(16), Text("to approx. "), Temp(-5), Entry(33)}}},
  /*26*/ {4, kRising, Set({5}), Set({1, 4, 6, 8}), kAnyT,
          {{Entry(11)}, {Entry(12)}, {Entry(29), kT, Entry(33)}, {Entry(16)}}},
  /*27*/ {4, kRising, Set({4}), Set({5}), kAnyT,
          {{Entry(4)}, {Entry(12)}, {Entry(13)}, {Entry(14)}}},
  /*28*/ {4, kRising, Set({1}), Set({2, 7, 8}), kAnyT,
          {{Entry(3)}, {Entry(6)}, {Entry(8)}, {Entry(12)}, {Entry(29), kT, Entry(33)},
           {Entry(15)}}},
  /*29*/ {4, kRising, Set({4}), Set({2, 7, 8}), kAnyT,
          {{Entry(7)}, {Entry(8)}, {Entry(12)}, {Entry(13)}}},
  /*30*/ {4, kRising, Set({5}), Set({2, 7, 8}), kAnyT,
          {{Entry(8)}, {Entry(10)}, {Entry(12)}, {Entry(13)},
           {Entry(16), Text("to approx. "), Temp(-5), Entry(33)}}},
  /*31*/ {4, kRising, Set({5}), Set({1, 2, 4, 6, 8}), kAnyT,
          {{Entry(29), kT, Entry(33)}, {Entry(9)}, {Entry(8)}}},
  /*32*/ {4, kEvery, Set({4}), Set({1, 2, 4, 6, 8}), kAnyT,
          {{Entry(26)}, {Entry(8)}}},
  /*33*/ {4, kEvery, Set({1, 2}), Set({2, 4, 8}), kAnyT,
          {{Entry(3)}, {Entry(28), Entry(26)}}},
  /*34*/ {4, kEvery, Set({4}), Set({1}), kAnyT,
          {{Entry(4)}, {Entry(29), kT, Entry(33)}, {Entry(14)}}},
  /*35*/ {4, kEvery, Set({4}), Set({3, 5}), kAnyT,
          {{Entry(7)}, {Entry(12)}, {Entry(29), kT, Entry(33)}, {Entry(14)}}},
  /*36*/ {4, kEvery, Set({5}), Set({3, 5}), kAnyT,
          {{Entry(8)}, {Entry(9)}, {Entry(12)}, {Entry(13)}}},
  /*37*/ {4, kEvery, Set({3}), Set({2, 8}), kAnyT,
          {{Entry(29), kT, Entry(33)}, {Entry(5)}}},
  /*38*/ {4, kEvery, Set({4}), Set({2, 8}), kAnyT,
          {{Entry(6)}, {Entry(19)}}},
};
// clang-format on

bool InSet(ValueSet set, int value) {
  // The range is tested first because shifting by a negative count is undefined. For the set 6,
  // value 2 gives 6 >> 2 = 1, a member; value 3 gives 0.
  return value >= 0 && value < 16 && (set >> value & 1u) != 0;
}

bool IsTried(const Rule& rule, int band, const ForecastReadings& readings) {
  return rule.band == band &&
         !(readings.trend == Trend::kFalling && rule.group == Group::kSteadyOrRising);
}

// Looks at neither band nor trend, so it means something only for a rule that IsTried has let
// through.
bool Holds(const Rule& rule, const ForecastReadings& readings) {
  return InSet(rule.sky, readings.sky_condition) && InSet(rule.wind, readings.wind_direction) &&
         readings.temperature < rule.temperature_below;
}

std::string ItemText(const Item& item, const ForecastReadings& readings,
                     const PhraseTable& phrases) {
  switch (item.kind) {
    case Item::Kind::kPhrase:
      return std::string(phrases.Entry(item.number));
    case Item::Kind::kTemperature:
      // Exact: T+5 of 32767 is 32772, with no 16-bit wrap-around.
      return FormatWhole(int{readings.temperature} + item.number);
    case Item::Kind::kText:
      return std::string(item.text);
    case Item::Kind::kNone:
      break;
  }
  return {};
}

// Appends to `out`, so the lines of several matching rules follow one another in table order.
void AddRuleLines(const Rule& rule, const ForecastReadings& readings, const PhraseTable& phrases,
                  ForecastLines& out, bool to_paper) {
  for (const auto& line : rule.lines) {
    if (line[0].kind == Item::Kind::kNone) break;
    // This reference stays good for the inner loop because out.screen does not grow again until
    // the next line.
    ForecastLine& screen = out.screen.emplace_back();
    std::string paper;
    for (const Item& item : line) {
      if (item.kind == Item::Kind::kNone) break;
      std::string text = ItemText(item, readings, phrases);
      // Must come before the push below, which moves the text away.
      if (!item.screen_only) paper += text;
      screen.push_back(std::move(text));
    }
    if (to_paper) out.paper.push_back(std::move(paper));
  }
}

}  // namespace

// In band 2 with a rising barometer, sky 1 and wind 8, rules 2, 5 and 8 hold: the screen gets 3 +
// 5 + 3 = 11 lines, but with a printed copy only the three of rule 2.
ForecastLines RunForecastRules(const ForecastReadings& readings, int millibars,
                               const ForecastState& state) {
  const int band = PressureBand(millibars);
  const bool printing = readings.print_choice == PrintChoice::kPrintedCopy;
  ForecastLines out;
  bool rule_shown = false;
  for (std::size_t i = 0; i < std::size(kRules); ++i) {
    const Rule& rule = kRules[i];
    if (!IsTried(rule, band, readings) || !Holds(rule, readings)) continue;
    AddRuleLines(rule, readings, state.phrases, out, printing);
    out.rules.push_back(static_cast<int>(i) + 1);  // rules are numbered from 1 in table order
    rule_shown = true;
    // Leaves before the later rules, so screen and paper rest on the same single rule.
    if (printing) return out;
  }
  // Reached in band 2 with sky 5 and wind 1, for example, which no rule there covers. The rule
  // list then stays empty.
  if (!rule_shown) {
    out.screen.push_back({state.fallback_forecast_line});
    if (printing) out.paper.push_back(state.fallback_forecast_line);
  }
  return out;
}

}  // namespace nimbrel
