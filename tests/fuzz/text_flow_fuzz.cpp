// Drives the screen model with arbitrary text, colours, cursor moves, tabs
// and line ends, checking that the cursor always stays on the screen.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "console/screen.h"

// Reads the input as a small program run on one screen: a byte modulo 6 picks the operation and
// the bytes after it are its arguments. The cursor is checked after each operation, so an abort
// points at the one that broke the bounds.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  nimbrel::Screen screen;
  std::size_t i = 0;
  // Gives 0 once the input is used up, so an operation cut short still gets arguments in range.
  auto next = [&]() -> std::uint8_t { return i < size ? data[i++] : 0; };
  while (i < size) {
    switch (next() % 6) {
      case 0: {
        const std::size_t length = next();
        // The length byte may promise more than is left: 200 with 10 bytes to go takes 10, keeping
        // the view inside the input.
        const std::size_t take = std::min(length, size - i);
        screen.PrintItem(std::string_view(reinterpret_cast<const char*>(data + i), take));
        i += take;
        break;
      }
      case 1:
        screen.NewLine();
        break;
      case 2:
        screen.MoveCursor(1 + next() % 24, 1 + next() % 80);
        break;
      case 3:
        screen.TabTo(1 + next() % 80);
        break;
      case 4:
        screen.SetColors(
            {static_cast<std::uint8_t>(next() % 16), static_cast<std::uint8_t>(next() % 8)});
        break;
      default:
        screen.Clear();
        break;
    }
    if (screen.row() < 1 || screen.row() > 24 || screen.column() < 1 || screen.column() > 80) {
      std::abort();
    }
  }
  return 0;
}
