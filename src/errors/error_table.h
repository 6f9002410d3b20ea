// Every numbered error the program knows: its message line on the error
// screen and what the trap does after showing it.
#pragma once

#include <string_view>

#include "console/error_codes.h"

namespace nimbrel {

enum class Decision {
  kContinue,                // the failed step is skipped; the operation goes on
  kCloseFilesThenContinue,  // as kContinue, after closing every open file
  kMainMenu,                // the operation is abandoned for the main menu
};

enum class ScreenKind {
  kNone,          // no screen at all
  kGeneral,       // the general error screen, with or without a message line
  kFileNotFound,  // the screen that names the missing support file
};

struct ErrorEntry {
  ErrorCode code;
  ScreenKind screen;
  std::string_view message;  // empty: the general screen has no message line
  Decision decision;
};

// The entry for `code`; codes not in the table get the general screen with
// no message line and return to the main menu.
const ErrorEntry& LookUpError(ErrorCode code);

}  // namespace nimbrel
