// Whole-screen expectations: the 25 rows as text, and where colours matter a
// colour map, each compared in one go and reported row by row when they
// differ.
//
//   EXPECT_TRUE(ScreenIs(screen, R"(
//   ╔══ ... ══╗
//   ...)", R"(
//   bbb ... bbb
//   ...)"));
//
// The text gives the rows from row 1 as Row() shows them (trailing blanks do
// not count); rows after the last one given must be blank. A leading newline
// is skipped, so the rows of a raw string can start on the line after R"(.
// The colour map gives, row by row, one letter for the foreground of every
// cell up to the last character that is not a blank: k b g c r m y w for
// colours 0 to 7, K B G C R M Y W for 8 to 15 (grey, light blue, ... bright
// white).
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "console/screen.h"

namespace nimbrel::testing {

// Rows 1 to 6 as the title frame draws them, and their colours, without a
// newline at the end: `kTitleFrameRows + R"(` then row 7 on the next line.
extern const std::string kTitleFrameRows;
extern const std::string kTitleFrameColours;

// The colour map of the whole screen, in the form ScreenIs() takes.
std::string ColourMap(const Screen& screen);

// Whether `screen` shows `rows` and, when one is given, `colours`.
::testing::AssertionResult ScreenIs(const Screen& screen, std::string_view rows,
                                    std::string_view colours = {});

}  // namespace nimbrel::testing
