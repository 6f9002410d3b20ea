// What the program may send to a terminal: glyphs and the frame writer's own
// escape sequences, never a control that a byte of a file or a key could
// smuggle in.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace nimbrel::e2e {

// Checks that everything in `output` is glyphs (well-formed UTF-8, no C1
// controls), the renderer's own escape sequences, bells, and the carriage
// returns, line feeds (each after a carriage return) and backspaces of its
// cursor moves. Names the first byte that is none of these.
::testing::AssertionResult SendsOnlyTheRenderersOwnSequences(std::string_view output);

}  // namespace nimbrel::e2e
