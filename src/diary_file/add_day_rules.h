// The few tests and defaults the add screen applies to a day's answers.
#pragma once

#include <string_view>

#include "diary_file/diary_record.h"

namespace nimbrel {

// The month answer that ends the add screen: Q in either case.
bool IsLeaveAnswer(std::string_view month);
// The month answers that are refused: 13 to 16, exactly as typed.
bool IsRefusedMonth(std::string_view month);

// A temperature answer as a number: the number it starts with after any
// blanks (so "45F" is 45), or 0 when it starts with none (empty included).
// A number beyond the largest real reads as an infinity of its sign.
float ReadingValue(std::string_view answer);
bool IsBelowFreezing(std::string_view dry_bulb);
// Below freezing, stores both bulb readings as "moot": true, and the wet
// bulb is not asked.
bool ApplyFreezingRule(DiaryRecord& record);
bool IsWetAboveDry(std::string_view wet_bulb, std::string_view dry_bulb);
// Whether the screen refuses these bulb answers: a wet bulb above a dry
// bulb that is not below freezing.
bool RefusesBulbs(std::string_view dry_bulb, std::string_view wet_bulb);

// Stores the precipitation answer as the diary keeps it; false when that
// settles the snow field too, so the snow question is not asked.
bool ApplyPrecipRule(DiaryRecord& record);
void ApplySnowRule(DiaryRecord& record);
// Fills the empty barometer, and the empty high (with an empty low), with dashes.
void ApplyDefaults(DiaryRecord& record);

// A whole day's answers, given at once rather than asked one by one, made
// into the record the add screen stores for them, by the same rules in the
// same order. False, with the record as far as it got, when the screen
// would refuse an answer: the only one is a wet bulb above the dry bulb.
bool StoreAnswers(DiaryRecord& answers);

}  // namespace nimbrel
