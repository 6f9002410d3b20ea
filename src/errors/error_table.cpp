#include "errors/error_table.h"

#include <algorithm>
#include <array>

namespace nimbrel {

namespace {

using enum Decision;
using enum ScreenKind;

constexpr std::array kErrors = {
    ErrorEntry{4, kNone, "", kContinue},
    ErrorEntry{6, kGeneral, "", kMainMenu},
    ErrorEntry{7, kGeneral, "  Out of memory...this program requires a minimum of 384 k",
               kMainMenu},
    ErrorEntry{11, kGeneral, "  Attempt to divide by zero.  Dividing by zero is impossible",
               kMainMenu},
    ErrorEntry{23, kGeneral, "  Line buffer overflow", kMainMenu},
    ErrorEntry{24, kGeneral, "  Device timeout", kMainMenu},
    ErrorEntry{25, kGeneral, "  Device fault...could be your printer", kContinue},
    ErrorEntry{27, kGeneral, "  Out of paper...load paper into your printer", kMainMenu},
    ErrorEntry{52, kGeneral, "", kMainMenu},
    ErrorEntry{53, kFileNotFound, "", kMainMenu},
    ErrorEntry{55, kGeneral,
               "  File already opened, this is probably a fluke, but you may have to start over",
               kCloseFilesThenContinue},
    ErrorEntry{57, kGeneral, "  Device Input/Output error", kMainMenu},
    ErrorEntry{61, kGeneral, "  Disk full...nuke some other files and try again", kMainMenu},
    ErrorEntry{62, kGeneral, "", kMainMenu},
    ErrorEntry{64, kGeneral, "  Bad filename", kMainMenu},
    ErrorEntry{68, kGeneral, "  Device unavailable", kMainMenu},
    ErrorEntry{70, kGeneral, "  Disk is write protected or password protected", kMainMenu},
    ErrorEntry{71, kGeneral, "  Disk not ready", kMainMenu},
    ErrorEntry{72, kGeneral, "  Disk media error", kMainMenu},
    ErrorEntry{75, kGeneral, "  Path/File access error", kMainMenu},
    ErrorEntry{76, kGeneral, "  Path not found", kMainMenu},
};

}  // namespace

const ErrorEntry& LookUpError(int code) {
  static constexpr ErrorEntry kUnknown{0, kGeneral, "", kMainMenu};
  const auto found = std::find_if(kErrors.begin(), kErrors.end(),
                                  [code](const ErrorEntry& entry) { return entry.code == code; });
  return found == kErrors.end() ? kUnknown : *found;
}

}  // namespace nimbrel
