/*
 * Captures what ncurses sends for a series of screens, split into one string per screen.
 * NcursesBytes forks a child that draws every screen on the terminal end of a pseudo-terminal,
 * while the parent reads the master end until the child is gone. The child writes kMark after each
 * refresh and the parent cuts the output at those marks, so screens and strings pair up by
 * position.
 */
#include "bench/ncurses_drawing.h"

#include <pty.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <cstdio>
#include <stdexcept>
#include <string_view>

#include "console/cp437.h"

// Function-like macros such as move() would clash with the standard library.
#define NCURSES_NOMACROS
#define NCURSES_WIDECHAR 1
#include <curses.h>

namespace nimbrel::bench {
namespace {

// Sent after each refresh, apart from ncurses' bytes, to tell them apart.
constexpr std::string_view kMark = "\x1b_nimbrel-mark\x1b\\";

// The text screen's colour numbers to the terminal's, as the frame writer has them.
constexpr short kTerminalColorOf[8] = {0, 4, 2, 6, 1, 5, 3, 7};

short PairOf(const Cell& cell) {
  // Pair 0 is ncurses' own default, so the numbers start at 1: colour 7 on 1 is 7 * 8 + 1 + 1 =
  // 58, and the highest, 15 on 7, is 128.
  return static_cast<short>(cell.fg * 8 + cell.bg + 1);
}

void DefinePairs() {
  start_color();
  for (int fg = 0; fg < 16; ++fg) {
    for (int bg = 0; bg < 8; ++bg) {
      // Bit 8 of the foreground is kept while its low three bits are mapped: 9 becomes 8 + 4 = 12.
      init_pair(PairOf(Cell{' ', static_cast<std::uint8_t>(fg), static_cast<std::uint8_t>(bg)}),
                static_cast<short>((fg & 8) + kTerminalColorOf[fg & 7]), kTerminalColorOf[bg]);
    }
  }
}

void Draw(const ProgramScreen& shown) {
  for (int row = 1; row <= kTextRows; ++row) {
    for (int column = 1; column <= kColumns; ++column) {
      const Cell& cell = shown.screen.at(row, column);
      const wchar_t glyph[2] = {static_cast<wchar_t>(Cp437ToUnicode(cell.ch)), 0};
      cchar_t drawn;
      setcchar(&drawn, glyph, A_NORMAL, PairOf(cell), nullptr);
      mvwadd_wch(stdscr, row - 1, column - 1, &drawn);
    }
  }
  curs_set(shown.cursor_visible ? 1 : 0);
  leaveok(stdscr, shown.cursor_visible ? FALSE : TRUE);
  if (shown.cursor_visible) {
    // A model column beyond the last is held to it: 81 becomes 79, the last when counting from 0.
    wmove(stdscr, shown.screen.row() - 1, std::min(shown.screen.column(), kColumns) - 1);
  }
  wrefresh(stdscr);
}

// In the child: ncurses on the pseudo-terminal, every screen drawn in turn.
[[noreturn]] void DrawInChild(int terminal, const std::vector<ProgramScreen>& screens) {
  termios mode;
  tcgetattr(terminal, &mode);
  // Raw mode keeps the terminal from rewriting output, such as a line feed into a carriage return
  // and line feed, which would change the byte counts.
  cfmakeraw(&mode);
  tcsetattr(terminal, TCSANOW, &mode);
  std::setlocale(LC_ALL, "C.UTF-8");
  FILE* out = fdopen(terminal, "w");
  FILE* in = fdopen(dup(terminal), "r");
  if (newterm("xterm-256color", out, in) == nullptr) _exit(3);
  raw();
  noecho();
  nonl();
  DefinePairs();
  for (const ProgramScreen& shown : screens) {
    Draw(shown);
    std::fflush(out);
    std::fwrite(kMark.data(), 1, kMark.size(), out);
    std::fflush(out);
  }
  _exit(0);
}

std::string ReadAll(int master) {
  std::string bytes;
  char buffer[65536];
  for (;;) {
    const ssize_t got = read(master, buffer, sizeof buffer);
    if (got > 0) {
      bytes.append(buffer, static_cast<std::size_t>(got));
    } else if (got < 0 && errno == EINTR) {
      continue;
    } else {
      return bytes;  // EIO once the child has closed the terminal
    }
  }
}

}  // namespace

std::vector<std::string> NcursesBytes(const std::vector<ProgramScreen>& screens) {
  int master = -1;
  int terminal = -1;
  winsize size{static_cast<unsigned short>(kRows), static_cast<unsigned short>(kColumns), 0, 0};
  if (openpty(&master, &terminal, nullptr, nullptr, &size) != 0) {
    throw std::runtime_error("cannot open a pseudo-terminal");
  }
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child < 0) throw std::runtime_error("cannot start ncurses' process");
  if (child == 0) {
    close(master);
    DrawInChild(terminal, screens);
  }
  // The parent's copy has to be closed, or the master would not report the end once the child
  // exits and ReadAll would wait forever.
  close(terminal);
  // Reading comes before waitpid: a child blocked on a full pseudo-terminal could not exit.
  const std::string output = ReadAll(master);
  close(master);
  int status = 0;
  waitpid(child, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    throw std::runtime_error("ncurses' process failed");
  }
  std::vector<std::string> bytes;
  std::size_t from = 0;
  // Bytes after the last mark belong to no screen and are dropped.
  for (std::size_t mark = output.find(kMark); mark != std::string::npos;
       mark = output.find(kMark, from)) {
    bytes.push_back(output.substr(from, mark - from));
    from = mark + kMark.size();
  }
  if (bytes.size() != screens.size()) throw std::runtime_error("ncurses drew too few screens");
  return bytes;
}

}  // namespace nimbrel::bench
