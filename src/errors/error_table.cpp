/*
 * Finds the screen, message and decision for an error code by searching a constant table from the
 * top. A code without a row gets one shared fallback entry, so callers need no test for a failed
 * lookup. The table and the fallback both have static storage, and the returned reference stays
 * valid after the call.
 */
#include "errors/error_table.h"

#include <algorithm>
#include <array>

#include "console/error_codes.h"

namespace nimbrel {

namespace {

using enum Decision;
using enum ScreenKind;

// Three rows let the operation go on: kOutOfData without a screen, and kDeviceFault and
// kFileAlreadyOpen after theirs. The others lead to the main menu. The kFileNotFound row has an
// empty message because its screen prints fixed rows of its own. The first row with a matching
// code wins, so a second row for the same code would have no effect.
constexpr std::array kErrors = {
    ErrorEntry{error::kOutOfData, kNone, "", kContinue},
    ErrorEntry{error::kOverflow, kGeneral, "", kMainMenu},
    ErrorEntry{error::kOutOfMemory, kGeneral,
               "  Out of memory...this program requires a minimum of 384 k", kMainMenu},
    ErrorEntry{error::kDivisionByZero, kGeneral,
               "  Attempt to divide by zero.  Dividing by zero is impossible", kMainMenu},
    ErrorEntry{error::kLineTooLong, kGeneral, "  Line buffer overflow", kMainMenu},
    ErrorEntry{error::kDeviceTimeout, kGeneral, "  Device timeout", kMainMenu},
    ErrorEntry{error::kDeviceFault, kGeneral, "  Device fault...could be your printer", kContinue},
    ErrorEntry{error::kOutOfPaper, kGeneral, "  Out of paper...load paper into your printer",
               kMainMenu},
    ErrorEntry{error::kBadFileNumber, kGeneral, "", kMainMenu},
    ErrorEntry{error::kFileNotFound, kFileNotFound, "", kMainMenu},
    ErrorEntry{error::kFileAlreadyOpen, kGeneral,
               "  File already opened, this is probably a fluke, but you may have to start over",
               kCloseFilesThenContinue},
    ErrorEntry{error::kDeviceIo, kGeneral, "  Device Input/Output error", kMainMenu},
    ErrorEntry{error::kDiskFull, kGeneral, "  Disk full...nuke some other files and try again",
               kMainMenu},
    ErrorEntry{error::kInputPastEnd, kGeneral, "", kMainMenu},
    ErrorEntry{error::kBadFileName, kGeneral, "  Bad filename", kMainMenu},
    ErrorEntry{error::kDeviceUnavailable, kGeneral, "  Device unavailable", kMainMenu},
    ErrorEntry{error::kWriteProtected, kGeneral, "  Disk is write protected or password protected",
               kMainMenu},
    ErrorEntry{error::kDiskNotReady, kGeneral, "  Disk not ready", kMainMenu},
    ErrorEntry{error::kDiskMedia, kGeneral, "  Disk media error", kMainMenu},
    ErrorEntry{error::kPathFileAccess, kGeneral, "  Path/File access error", kMainMenu},
    ErrorEntry{error::kPathNotFound, kGeneral, "  Path not found", kMainMenu},
};

}  // namespace

const ErrorEntry& LookUpError(ErrorCode code) {
  // It is static because a reference to it is returned. Its code is 0 whatever was looked up, so a
  // caller that needs the number must keep the code it asked for.
  static constexpr ErrorEntry kUnknown{ErrorCode{0}, kGeneral, "", kMainMenu};
  const auto found = std::find_if(kErrors.begin(), kErrors.end(),
                                  [code](const ErrorEntry& entry) { return entry.code == code; });
  return found == kErrors.end() ? kUnknown : *found;
}

}  // namespace nimbrel
