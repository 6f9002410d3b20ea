// What the diary keeps for the whole run.
#pragma once

namespace nimbrel {

struct DiaryState {};

}  // namespace nimbrel
