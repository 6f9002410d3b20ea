// Choice 1 of the diary menu: days entered one after the other and added to
// the diary file, until Q is the answer to the month question.
#pragma once

#include "common/services.h"
#include "diary/diary_state.h"

namespace nimbrel {

void AddDayScreen(Services& services, DiaryState& state);

}  // namespace nimbrel
