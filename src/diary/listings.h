// Choices 2, 3 and 4 of the diary menu: the diary file read from its first
// record to its last and shown as table lines, with a pause after every 19
// lines and a printed copy when asked for.
#pragma once

#include "common/services.h"
#include "console/console.h"
#include "diary/diary_state.h"

namespace nimbrel {

// Searches by month or by year, asking again after each listing until Q.
void MonthListing(Services& services, DiaryState& state);
void YearListing(Services& services, DiaryState& state);
// Every record, once.
void FullListing(Services& services, DiaryState& state);

// The page pause: a black prompt, a key, and an empty row.
void ListingPause(Console& console);

}  // namespace nimbrel
