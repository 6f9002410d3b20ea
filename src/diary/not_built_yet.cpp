/*
 * Answers DiaryMenu with the invalid-choice notice alone, ignoring the diary state.
 */
#include "console/shared_screens.h"
#include "diary/diary.h"

namespace nimbrel {

void DiaryMenu(Services& services, DiaryState&) {
  InvalidChoiceNotice(services.console);
}

}  // namespace nimbrel
