#include "console/frame_writer.h"

#include <algorithm>
#include <array>
#include <optional>

#include "console/cp437.h"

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

bool SameText(const Screen& a, const Screen& b) {
  for (int row = 1; row <= kTextRows; ++row) {
    for (int column = 1; column <= kColumns; ++column) {
      if (!(a.at(row, column) == b.at(row, column))) return false;
    }
  }
  return true;
}

// Writes cells, cursor moves and colour changes, keeping track of where the
// terminal's cursor is and which colours are in force, so that neither is
// sent when the terminal already has it.
class Painter {
 public:
  Painter(GlyphSet glyphs, std::optional<Position> cursor, std::optional<Pen> pen)
      : glyphs_(glyphs), cursor_(cursor), pen_(pen) {}

  void Cell(int row, int column, const nimbrel::Cell& cell) {
    MoveTo({row, column});
    UsePen({cell.fg, cell.bg});
    if (glyphs_ == GlyphSet::kUtf8) {
      AppendUtf8(Cp437ToUnicode(cell.ch), out_);
    } else {
      out_ += Cp437LookAlike(cell.ch);
    }
    // After column 80 the terminal waits to wrap; the next cell is placed afresh.
    cursor_ = column < kColumns ? std::optional<Position>({row, column + 1}) : std::nullopt;
  }

  void MoveTo(Position to) {
    if (cursor_ == to) return;
    out_ += "\x1b[" + std::to_string(to.row) + ';' + std::to_string(to.column) + 'H';
    cursor_ = to;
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

  void Append(std::string_view bytes) { out_ += bytes; }
  std::string Take() { return std::move(out_); }

 private:
  GlyphSet glyphs_;
  std::optional<Position> cursor_;
  std::optional<Pen> pen_;
  std::string out_;
};

}  // namespace

std::string RenderFrame(const Screen& screen, bool cursor_visible, const ShownFrame* shown,
                        GlyphSet glyphs) {
  if (shown && shown->cursor_visible == cursor_visible &&
      CursorOf(shown->screen) == CursorOf(screen) && PenOf(shown->screen) == PenOf(screen) &&
      SameText(shown->screen, screen)) {
    return {};
  }
  Painter painter(glyphs, shown ? std::optional(CursorOf(shown->screen)) : std::nullopt,
                  shown ? std::optional(PenOf(shown->screen)) : std::nullopt);
  painter.Append(kBeginSynchronized);
  painter.Append(kHideCursor);
  for (int row = 1; row <= kTextRows; ++row) {
    for (int column = 1; column <= kColumns; ++column) {
      const Cell& cell = screen.at(row, column);
      if (!shown || !(shown->screen.at(row, column) == cell)) painter.Cell(row, column, cell);
    }
  }
  painter.MoveTo(CursorOf(screen));
  painter.UsePen(PenOf(screen));
  if (cursor_visible) painter.Append(kShowCursor);
  painter.Append(kEndSynchronized);
  return painter.Take();
}

std::string RenderTooSmallNotice(int rows) {
  std::string out = std::string(kHideCursor) + "\x1b[0m";
  for (int row = 1; row <= std::min(rows, kTextRows); ++row) {
    out += "\x1b[" + std::to_string(row) + ";1H\x1b[2K";
  }
  out += "\x1b[1;1H";
  out += kTooSmallNotice;
  return out;
}

}  // namespace nimbrel
