// The rows of the boxed record-temperature table, each 79 characters wide:
// the box edges, its title and headings, and one row per state.
#pragma once

#include <string>

#include "reference/state_records.h"

namespace nimbrel {

std::string RecordTopBorder();
std::string RecordBottomBorder();
std::string RecordTitleRow();
std::string RecordBlankBoxRow();
std::string RecordHeaderRow();
std::string RecordUnderlineRow();
// Name from column 4, high from 21, its date from 30, low from 54, its date
// from 63, between the side borders in columns 1 and 79.
std::string RecordRow(const StateRecord& record);

}  // namespace nimbrel
