// Text art with shaded areas. In the drawings as written in the source, three
// stand-ins mark the shade characters so the rows stay readable:
//   ':' light shade (176)   '=' medium shade (177)   '#' dark shade (178)
// Every other character is printed as it is.
#pragma once

#include <string>
#include <string_view>

namespace nimbrel {

// The art row with its stand-ins turned into shade characters.
std::string ShadedRow(std::string_view sketch);

}  // namespace nimbrel
