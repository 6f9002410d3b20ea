#include "figures/diary_days.h"

#include <algorithm>

namespace nimbrel {

bool DiaryDays::Add(const DiaryRecord& record) {
  ++records_;
  const auto date = ReadDate(record);
  if (!date) {
    ++unread_;
    return false;
  }
  days_.insert_or_assign(date->Key(), ReadFigures(record));
  return true;
}

std::vector<DatedDay> DiaryDays::InOrder() const {
  std::vector<DatedDay> days;
  days.reserve(days_.size());
  for (const auto& [key, figures] : days_) days.push_back({CalendarDate::FromKey(key), figures});
  std::sort(days.begin(), days.end(),
            [](const DatedDay& a, const DatedDay& b) { return a.date.Key() < b.date.Key(); });
  return days;
}

}  // namespace nimbrel
