#include "terminal/cursor_moves.h"

#include <gtest/gtest.h>

#include <string>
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
      {std::nullopt, 1, 5, "\x1b[;5H"},
      {std::nullopt, 5, 7, "\x1b[5;7H"},
      {CursorPlace{5, 7}, 5, 7, ""},
      // Along the row: steps, backspaces, a carriage return, an absolute column.
      {CursorPlace{5, 7}, 5, 8, "\x1b[C"},
      {CursorPlace{5, 7}, 5, 19, "\x1b[19G"},
      {CursorPlace{5, 17}, 5, 21, "\x1b[4C"},
      {CursorPlace{5, 7}, 5, 30, "\x1b[30G"},
      {CursorPlace{5, 7}, 5, 6, "\b"},
      {CursorPlace{5, 7}, 5, 4, "\b\b\b"},
      {CursorPlace{5, 20}, 5, 12, "\x1b[8D"},
      {CursorPlace{5, 7}, 5, 2, "\r\x1b[C"},
      {CursorPlace{5, 40}, 5, 1, "\r"},
      // Down by line feeds, up or down by steps or an absolute row.
      {CursorPlace{5, 40}, 6, 1, "\r\n"},
      {CursorPlace{14, 40}, 15, 4, "\x1b[4G\n"},
      {CursorPlace{5, 40}, 6, 40, "\n"},
      {CursorPlace{5, 40}, 8, 40, "\n\n\n"},
      {CursorPlace{5, 40}, 20, 40, "\x1b[15B"},
      {CursorPlace{5, 40}, 3, 40, "\x1b[2A"},
      {CursorPlace{20, 40}, 2, 40, "\x1b[2d"},
      {CursorPlace{3, 10}, 20, 50, "\x1b[20;50H"},
      {CursorPlace{3, 10}, 1, 30, "\x1b[;30H"},
      // Past column 80 only a carriage return, an absolute column or an
      // absolute place is sure.
      {CursorPlace{5, 80, true}, 5, 1, "\r"},
      {CursorPlace{5, 80, true}, 6, 1, "\r\n"},
      {CursorPlace{15, 80, true}, 15, 79, "\x1b[79G"},
      {CursorPlace{15, 80, true}, 15, 80, "\x1b[80G"},
      {CursorPlace{15, 80, true}, 14, 80, "\x1b[14;80H"},
      {CursorPlace{15, 80, true}, 16, 80, "\x1b[80G\n"},
  };
  for (const MoveCase& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << "to " << c.row << "," << c.column << " from "
                 << (c.from ? std::to_string(c.from->row) + "," + std::to_string(c.from->column) +
                                  (c.from->past_end ? " past its end" : "")
                            : "nowhere known"));
    std::string move;
    AppendCursorMove(c.from, c.row, c.column, move);
    EXPECT_EQ(move, c.expected);
  }
}

}  // namespace
}  // namespace nimbrel
