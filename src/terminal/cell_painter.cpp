#include "terminal/cell_painter.h"

#include <algorithm>
#include <array>

#include "console/cp437.h"

namespace nimbrel {
namespace {

// The text screen numbers its colours blue, green, cyan, red, magenta, brown
// (1-6); terminals number theirs red, green, yellow, blue, magenta, cyan.
constexpr auto kTerminalColorOf = std::to_array<int>({0, 4, 2, 6, 1, 5, 3, 7});
static_assert(kTerminalColorOf.size() == 8);

// Colours 8-15 are the bright ones: SGR 90-97.
int ForegroundCode(std::uint8_t fg) {
  return (fg < 8 ? 30 : 90) + kTerminalColorOf[fg & 7];
}
int BackgroundCode(std::uint8_t bg) {
  return 40 + kTerminalColorOf[bg & 7];
}

// ECH or EL, a count of 1 left out.
void AppendErase(int count, std::string& out) {
  if (count == 0) {
    out += "\x1b[K";
    return;
  }
  out += "\x1b[";
  if (count != 1) AppendParameter(count, out);
  out += 'X';
}

// A code-page-437 byte's UTF-8 glyph, as the terminal is sent it.
struct Utf8Glyph {
  std::array<char, 4> bytes{};
  std::size_t size = 0;
};

// Every byte's glyph, encoded once rather than for each cell written.
const std::array<Utf8Glyph, 256>& Utf8Glyphs() {
  static const std::array<Utf8Glyph, 256> glyphs = [] {
    std::array<Utf8Glyph, 256> table;
    for (std::size_t byte = 0; byte < table.size(); ++byte) {
      std::string utf8;
      AppendUtf8(Cp437ToUnicode(static_cast<std::uint8_t>(byte)), utf8);
      std::copy(utf8.begin(), utf8.end(), table[byte].bytes.begin());
      table[byte].size = utf8.size();
    }
    return table;
  }();
  return glyphs;
}

}  // namespace

CellPainter::CellPainter(GlyphSet glyphs, std::optional<CursorPlace> cursor,
                         std::optional<Colors> pen)
    : glyphs_(glyphs), cursor_(cursor), pen_(pen) {}

CellPainter CellPainter::Fork() const {
  CellPainter fork(glyphs_, cursor_, pen_);
  fork.places_ = places_;
  fork.moved_ = moved_;
  return fork;
}

void CellPainter::Adopt(CellPainter&& fork) {
  if (out_.empty()) {
    out_ = std::move(fork.out_);
  } else {
    out_ += fork.out_;
  }
  cursor_ = fork.cursor_;
  pen_ = fork.pen_;
  places_ = fork.places_;
  moved_ = fork.moved_;
}

bool CellPainter::PaintsOnAs(const Mark& mark) const {
  return cursor_ == mark.cursor && pen_ == mark.pen && moved_ == mark.moved &&
         (places_ == 0) == (mark.places == 0);
}

void CellPainter::Repeat(const CellPainter& painting, const Mark& from, const Mark& to) {
  out_.append(painting.out_, from.size, to.size - from.size);
  cursor_ = to.cursor;
  pen_ = to.pen;
  places_ += to.places - from.places;
  moved_ = to.moved;
}

void CellPainter::BeginPainting(int row, int column) {
  MoveTo(row, column);
  if (places_ == 0 || moved_) ++places_;
  moved_ = false;
}

void CellPainter::Write(int row, int column, const Cell& cell) {
  BeginPainting(row, column);
  UsePen(PenFor(cell));
  if (glyphs_ == GlyphSet::kUtf8) {
    const Utf8Glyph& glyph = Utf8Glyphs()[cell.ch];
    out_.append(glyph.bytes.data(), glyph.size);
  } else {
    out_ += Cp437LookAlike(cell.ch);
  }
  cursor_ = column < kColumns ? CursorPlace{row, column + 1} : CursorPlace{row, column, true};
}

void CellPainter::Erase(int row, int column, int count, std::uint8_t bg) {
  BeginPainting(row, column);
  UsePen({pen_ ? pen_->fg : std::uint8_t{7}, bg});
  AppendErase(count, out_);
}

void CellPainter::ScrollUp(int top, int bottom, int count, std::uint8_t bg) {
  UsePen({pen_ ? pen_->fg : std::uint8_t{7}, bg});
  // Setting the region puts the cursor in the top left corner; a line feed
  // on the region's bottom row scrolls the region alone.
  out_ += "\x1b[";
  AppendParameter(top, out_);
  out_ += ';';
  AppendParameter(bottom, out_);
  out_ += 'r';
  cursor_ = CursorPlace{1, 1};
  MoveTo(bottom, 1);
  out_.append(static_cast<std::size_t>(count), '\n');
  out_ += "\x1b[r";
  cursor_ = CursorPlace{1, 1};
  ++places_;
  moved_ = true;
}

void CellPainter::MoveTo(int row, int column) {
  if (At(row, column)) return;
  AppendCursorMove(cursor_, row, column, out_);
  cursor_ = CursorPlace{row, column};
  moved_ = true;
}

void CellPainter::UsePen(Colors pen) {
  if (pen_ == pen) return;
  const bool new_fg = !pen_ || pen_->fg != pen.fg;
  const bool new_bg = !pen_ || pen_->bg != pen.bg;
  out_ += "\x1b[";
  if (!pen_) out_ += "0;";
  // The Linux console makes a bright colour by turning on bold, and a dark
  // colour code alone leaves it on: normal intensity comes back first.
  if (pen_ && pen_->fg >= 8 && pen.fg < 8) out_ += "22;";
  if (new_fg) AppendParameter(ForegroundCode(pen.fg), out_);
  if (new_fg && new_bg) out_ += ';';
  if (new_bg) AppendParameter(BackgroundCode(pen.bg), out_);
  out_ += 'm';
  pen_ = pen;
}

Colors CellPainter::PenFor(const Cell& cell) const {
  return {cell.ch == ' ' && pen_ ? pen_->fg : cell.fg, cell.bg};
}

bool CellPainter::At(int row, int column) const {
  return cursor_ && !cursor_->past_end && cursor_->row == row && cursor_->column == column;
}

}  // namespace nimbrel
