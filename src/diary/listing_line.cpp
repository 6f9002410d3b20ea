#include "diary/listing_line.h"

#include <algorithm>

namespace nimbrel {

namespace {

struct Slot {
  std::string DiaryRecord::*field;
  std::size_t width;      // the text is cut to it or filled with blanks
  std::string_view then;  // what stands right after the slot
};

constexpr Slot kSlots[] = {
    {&DiaryRecord::month, 2, "-"},   {&DiaryRecord::day, 2, "-"},
    {&DiaryRecord::year, 5, " "},    {&DiaryRecord::high, 5, " "},
    {&DiaryRecord::low, 5, " "},     {&DiaryRecord::barometer, 8, " "},
    {&DiaryRecord::dry_bulb, 6, ""}, {&DiaryRecord::wet_bulb, 6, " "},
    {&DiaryRecord::precip, 8, ""},   {&DiaryRecord::snow, 6, ""},
};

}  // namespace

void FormatListingLine(const DiaryRecord& record, std::string& line) {
  line.clear();
  for (const Slot& slot : kSlots) {
    const std::string& text = record.*slot.field;
    const std::size_t shown = std::min(text.size(), slot.width);
    line.append(text, 0, shown);
    line.append(slot.width - shown, ' ');
    line += slot.then;
  }
}

}  // namespace nimbrel
