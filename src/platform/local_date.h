// Today's date in the local time zone, from the system clock.
#pragma once

#include <chrono>

namespace nimbrel {

std::chrono::year_month_day LocalDate();

}  // namespace nimbrel
