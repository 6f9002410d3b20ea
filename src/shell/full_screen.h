// The full-screen program on the real terminal, from taking it over to the
// farewell, the terminal given back on every way out.
#pragma once

namespace nimbrel {

// The status the program ends with.
int RunFullScreen();

}  // namespace nimbrel
