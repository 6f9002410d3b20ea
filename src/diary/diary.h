// The weather diary: days added to "weather.dat" and listed from it.
#pragma once

#include "common/services.h"
#include "diary/diary_state.h"

namespace nimbrel {

// Key A: the diary menu, until its quit choice.
void DiaryMenu(Services& services, DiaryState& state);

}  // namespace nimbrel
