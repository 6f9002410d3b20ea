#include "forecast/phrase_table.h"

namespace nimbrel {

// Line phrases start with four blanks; continuations (21, 27, 30 to 33) have
// none, since they follow something else on the same line. Entries 23, 25, 30
// and 31 are loaded with the rest although no rule prints them. The list is
// counted by the compiler, so a phrase left out or added does not compile.
const std::array<std::string_view, kPhraseCount> kBuiltInPhrases = std::to_array<std::string_view>({
    "    Clear or scattered clouds",
    "    Clearing",
    "    Increasing clouds",
    "    Continued overcast",
    "    Precipitation possible within 24 hours",
    "    Precipitation possible within 12 hours",
    "    Precipitation possible within 8 hours",
    "    Possible period of heavy precip",
    "    Precip. continuing",
    "    Precip. ending within 12 hours",
    "    Precip. ending within 6 hours",
    "    Windy",
    "    Possible wind shift to W, NW, or N",
    "    Continued cool or cold",
    "    Continued mild or warm",
    "    Turning colder",
    "    Slowly rising temperatures",
    "    Little temperature change",
    "    Possible thunder storms",
    "    However, ",
    "if barometer rises for the next 6 hours then",
    "    If barometer rises for the next 6 hours then",
    "    20 % chance of precip",
    "    40 % chance of precip",
    "    60 % chance of precip",
    "    80 % chance of precip",
    "if barometer falls for the next 6 hours, then ",
    "    If barometer falls for the next 6 hours, then ",
    "    The temperature is",
    "and will probably rise.",
    "and will probably drop.",
    "and should remain steady.",
    "degrees F.",
});

}  // namespace nimbrel
