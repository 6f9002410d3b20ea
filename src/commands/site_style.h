// The one style sheet of the diary's web site: the reader's dark or light
// setting, tables that scroll inside their box on a narrow screen, and a
// plain copy on paper.
#pragma once

#include <string_view>

namespace nimbrel {

std::string_view SiteStyleSheet();

}  // namespace nimbrel
