#include "terminal/frame_writer.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "console/cp437.h"
#include "console/text_encoders.h"
#include "terminal/cursor_moves.h"

namespace nimbrel {
namespace {

constexpr std::string_view kBeginSynchronized = "\x1b[?2026h";
constexpr std::string_view kEndSynchronized = "\x1b[?2026l";
constexpr std::string_view kHideCursor = "\x1b[?25l";

struct Position {
  int row;
  int column;
  friend bool operator==(const Position&, const Position&) = default;
};

struct Pen {
  std::uint8_t fg;
  std::uint8_t bg;
  friend bool operator==(const Pen&, const Pen&) = default;
};

// Where the model's cursor is shown: a pending wrap waits at column 80.
Position CursorOf(const Screen& screen) {
  return {std::clamp(screen.row(), 1, kRows), std::clamp(screen.column(), 1, kColumns)};
}

// Where the terminal's cursor stands after a frame of `screen`: its last
// move put it there, so it is never past the end of a row.
CursorPlace CursorPlaceOf(const Screen& screen) {
  return {CursorOf(screen).row, CursorOf(screen).column};
}

Pen PenOf(const Screen& screen) {
  return {screen.colors().fg, screen.colors().bg};
}

// The text screen numbers its colours blue, green, cyan, red, magenta, brown
// (1-6); terminals number theirs red, green, yellow, blue, magenta, cyan.
constexpr std::array<int, 8> kTerminalColorOf = {0, 4, 2, 6, 1, 5, 3, 7};

// Colours 8-15 are the bright ones: SGR 90-97.
int ForegroundCode(std::uint8_t fg) {
  return (fg < 8 ? 30 : 90) + kTerminalColorOf[fg & 7];
}
int BackgroundCode(std::uint8_t bg) {
  return 40 + kTerminalColorOf[bg & 7];
}

// A blank shows no foreground: blanks on the same background look alike.
bool LooksAlike(const Cell& a, const Cell& b) {
  return a == b || (a.ch == ' ' && b.ch == ' ' && a.bg == b.bg);
}

// Blanks that changed only their foreground are written when they lie
// between cells being written and are at most this many: the shortest move
// over them costs as much.
constexpr int kLongestBridge = 3;

bool SameText(const Screen& a, const Screen& b) {
  for (int row = 1; row <= kTextRows; ++row) {
    for (int column = 1; column <= kColumns; ++column) {
      if (!LooksAlike(a.at(row, column), b.at(row, column))) return false;
    }
  }
  return true;
}

// Writes cells, cursor moves and colour changes, keeping track of where the
// terminal's cursor is and which colours are in force, so that neither is
// sent when the terminal already has it.
class Painter {
 public:
  Painter(GlyphSet glyphs, std::optional<CursorPlace> cursor, std::optional<Pen> pen)
      : glyphs_(glyphs), cursor_(cursor), pen_(pen) {}

  void PaintCell(int row, int column, const Cell& cell) {
    if (runs_ == 0 || !At({row, column})) ++runs_;
    MoveTo({row, column});
    // A blank keeps whatever foreground is in force.
    UsePen({cell.ch == ' ' && pen_ ? pen_->fg : cell.fg, cell.bg});
    if (glyphs_ == GlyphSet::kUtf8) {
      const char ch = static_cast<char>(cell.ch);
      AppendCp437AsUtf8({&ch, 1}, out_);
    } else {
      out_ += Cp437LookAlike(cell.ch);
    }
    cursor_ = column < kColumns ? CursorPlace{row, column + 1} : CursorPlace{row, column, true};
  }

  void MoveTo(Position to) {
    if (At(to)) return;
    out_ += CursorMove(cursor_, to.row, to.column);
    cursor_ = CursorPlace{to.row, to.column};
  }

  void UsePen(Pen pen) {
    if (pen_ == pen) return;
    std::string codes;
    if (!pen_) {
      codes = "0;" + std::to_string(ForegroundCode(pen.fg)) + ';' +
              std::to_string(BackgroundCode(pen.bg));
    } else if (pen_->fg != pen.fg && pen_->bg != pen.bg) {
      codes = std::to_string(ForegroundCode(pen.fg)) + ';' + std::to_string(BackgroundCode(pen.bg));
    } else if (pen_->fg != pen.fg) {
      codes = std::to_string(ForegroundCode(pen.fg));
    } else {
      codes = std::to_string(BackgroundCode(pen.bg));
    }
    // The Linux console makes a bright colour by turning on bold, and a dark
    // colour code alone leaves it on: normal intensity comes back first.
    if (pen_ && pen_->fg >= 8 && pen.fg < 8) codes.insert(0, "22;");
    out_ += "\x1b[" + codes + 'm';
    pen_ = pen;
  }

  // How many separate runs of adjacent cells were written.
  int runs() const { return runs_; }
  std::string Take() { return std::move(out_); }

  // Whether the terminal's cursor surely stands on `place`.
  bool At(Position place) const {
    return cursor_ && !cursor_->past_end && cursor_->row == place.row &&
           cursor_->column == place.column;
  }

 private:
  GlyphSet glyphs_;
  std::optional<CursorPlace> cursor_;
  std::optional<Pen> pen_;
  std::string out_;
  int runs_ = 0;
};

// Writes the cells of `row` that look different from what is shown. Cells
// that did not change are never written again.
void PaintChanges(Painter& painter, const Screen& shown, const Screen& screen, int row) {
  auto looks_different = [&](int column) {
    return !LooksAlike(shown.at(row, column), screen.at(row, column));
  };
  auto changed = [&](int column) { return !(shown.at(row, column) == screen.at(row, column)); };
  // Whether the changed blanks from `column` on lead, within a short bridge,
  // to a cell that looks different.
  auto bridges = [&](int column) {
    for (int at = column; at <= kColumns && at - column <= kLongestBridge; ++at) {
      if (looks_different(at)) return at > column;
      if (!changed(at)) return false;
    }
    return false;
  };
  for (int column = 1; column <= kColumns; ++column) {
    if (looks_different(column) || (painter.At({row, column}) && bridges(column))) {
      painter.PaintCell(row, column, screen.at(row, column));
    }
  }
}

// What a frame is wrapped in. A frame that writes cells in more than one
// place is sent as one synchronized update with the cursor hidden, so the
// terminal never shows it half painted or the cursor wandering over it. A
// single run of cells, such as a typed character, is drawn as the terminal
// draws any text, and the cursor is only hidden or shown when that changes.
std::string Wrapped(std::string body, bool many_runs, std::optional<bool> was_visible,
                    bool cursor_visible) {
  const bool hide_while_painting = many_runs && was_visible != false;
  std::string out;
  if (many_runs) out += kBeginSynchronized;
  if (hide_while_painting || (was_visible != false && !cursor_visible)) out += kHideCursor;
  out += body;
  if (cursor_visible && (hide_while_painting || was_visible != true)) out += kShowCursor;
  if (many_runs) out += kEndSynchronized;
  return out;
}

// The too-small notice's lines, both on one in a window of a single row.
// Each is cut to the window's width when written: a line that fills the row
// leaves the cursor in its last column, so nothing wraps or scrolls.
std::vector<std::string> TooSmallNoticeLines(int columns, int rows) {
  const std::string size =
      "this window is " + std::to_string(columns) + " by " + std::to_string(rows);
  if (rows < 2) return {std::string(kTooSmallNotice) + ", " + size};
  return {std::string(kTooSmallNotice) + ",", size};
}

}  // namespace

std::string RenderFrame(const Screen& screen, bool cursor_visible, const ShownFrame* shown,
                        GlyphSet glyphs) {
  if (shown && shown->cursor_visible == cursor_visible &&
      CursorOf(shown->screen) == CursorOf(screen) && PenOf(shown->screen) == PenOf(screen) &&
      SameText(shown->screen, screen)) {
    return {};
  }
  Painter painter(glyphs, shown ? std::optional(CursorPlaceOf(shown->screen)) : std::nullopt,
                  shown ? std::optional(PenOf(shown->screen)) : std::nullopt);
  for (int row = 1; row <= kTextRows; ++row) {
    if (shown) {
      PaintChanges(painter, shown->screen, screen, row);
    } else {
      for (int column = 1; column <= kColumns; ++column) {
        painter.PaintCell(row, column, screen.at(row, column));
      }
    }
  }
  painter.MoveTo(CursorOf(screen));
  painter.UsePen(PenOf(screen));
  const bool many_runs = !shown || painter.runs() > 1;
  return Wrapped(painter.Take(), many_runs,
                 shown ? std::optional(shown->cursor_visible) : std::nullopt, cursor_visible);
}

std::string RenderTooSmallNotice(int columns, int rows) {
  std::string out = std::string(kHideCursor) + "\x1b[0m";
  for (int row = 1; row <= std::min(rows, kTextRows); ++row) {
    out += "\x1b[" + std::to_string(row) + ";1H\x1b[2K";
  }
  out += "\x1b[1;1H";
  const std::vector<std::string> lines = TooSmallNoticeLines(columns, rows);
  const std::size_t shown = std::min(lines.size(), static_cast<std::size_t>(std::max(rows, 0)));
  for (std::size_t line = 0; line < shown; ++line) {
    if (line > 0) out += "\r\n";
    out += lines[line].substr(0, static_cast<std::size_t>(std::max(columns, 0)));
  }
  return out;
}

std::string RenderOutsideScreen(int columns, int rows) {
  std::string out;
  if (columns > kColumns) {
    for (int row = 1; row <= std::min(rows, kRows); ++row) {
      out += "\x1b[" + std::to_string(row) + ";" + std::to_string(kColumns + 1) + "H\x1b[K";
    }
  }
  if (rows > kRows) out += "\x1b[" + std::to_string(kRows + 1) + ";1H\x1b[J";
  if (out.empty()) return out;
  return std::string(kHideCursor) + "\x1b[0m" + out;
}

}  // namespace nimbrel
