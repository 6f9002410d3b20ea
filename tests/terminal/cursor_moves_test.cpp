#include "terminal/cursor_moves.h"

#include <gtest/gtest.h>

#include <string_view>

namespace nimbrel {
namespace {

struct MoveCase {
  std::optional<CursorPlace> from;
  int row;
  int column;
  std::string_view expected;
};

TEST(CursorMoves, ShortestWayEveryTerminalReadsAlike) {
  const MoveCase cases[] = {
      // From nowhere known: absolute, its defaults left out.
      {std::nullopt, 1, 1, "\x1b[H"},
      {std::nullopt, 5, 1, "\x1b[5H"},
      {std::nullopt, 5, 7, "\x1b[5;7H"},
      {CursorPlace{5, 7}, 5, 7, ""},
      // Along the row.
      {CursorPlace{5, 7}, 5, 8, "\x1b[C"},
      {CursorPlace{5, 7}, 5, 19, "\x1b[12C"},
      {CursorPlace{5, 7}, 5, 6, "\b"},
      {CursorPlace{5, 20}, 5, 12, "\x1b[8D"},
      {CursorPlace{5, 7}, 5, 2, "\r\x1b[C"},
      {CursorPlace{5, 40}, 5, 1, "\r"},
      // Down to the next row, and up or down in the same column.
      {CursorPlace{5, 40}, 6, 1, "\r\n"},
      {CursorPlace{14, 40}, 15, 4, "\r\n\x1b[3C"},
      {CursorPlace{5, 40}, 3, 40, "\x1b[2A"},
      {CursorPlace{5, 40}, 6, 40, "\x1b[B"},
      {CursorPlace{3, 10}, 20, 50, "\x1b[20;50H"},
      // Past column 80 only a carriage return or an absolute move is sure.
      {CursorPlace{5, 80, true}, 5, 1, "\r"},
      {CursorPlace{5, 80, true}, 6, 1, "\r\n"},
      {CursorPlace{15, 80, true}, 15, 79, "\r\x1b[78C"},
      {CursorPlace{15, 80, true}, 15, 80, "\r\x1b[79C"},
      {CursorPlace{15, 80, true}, 14, 80, "\x1b[14;80H"},
      {CursorPlace{15, 80, true}, 16, 80, "\r\n\x1b[79C"},
  };
  for (const MoveCase& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << "to " << c.row << "," << c.column << " from "
                 << (c.from ? std::to_string(c.from->row) + "," + std::to_string(c.from->column) +
                                  (c.from->past_end ? " past its end" : "")
                            : "nowhere known"));
    EXPECT_EQ(CursorMove(c.from, c.row, c.column), c.expected);
  }
}

}  // namespace
}  // namespace nimbrel
