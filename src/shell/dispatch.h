// Which command each menu key runs.
#pragma once

#include "console/keys.h"
#include "shell/program_state.h"

namespace nimbrel {

enum class AfterCommand { kMenu, kQuit };

// Runs the command `menu_key` names, or refuses the key.
AfterCommand Dispatch(const KeyCode& menu_key, ProgramState& state);

}  // namespace nimbrel
