// What the diary keeps for the whole run.
#pragma once

#include <string>

#include "diary_file/diary_record.h"

namespace nimbrel {

struct DiaryState {
  // The day being entered, or the last one a listing read.
  DiaryRecord record;
  // The month or year the searches look for, as typed.
  std::string search_text;
  // The answer to the listings' print question; "y" or "Y" asks for a copy.
  std::string listing_print_choice;
};

}  // namespace nimbrel
