// The screens the error trap shows: the file-not-found screen for error 53,
// the general screen with the location and advice for the others.
#pragma once

#include "console/console.h"

namespace nimbrel {

// Draws the error's screen in the colours in force and waits for a key;
// shows nothing for errors that have no screen.
void ErrorScreen(Console& console, ErrorCode code, Location location);

}  // namespace nimbrel
