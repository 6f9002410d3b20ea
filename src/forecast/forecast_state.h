// What the forecast keeps for the whole run.
#pragma once

namespace nimbrel {

struct ForecastState {};

}  // namespace nimbrel
