// Feeds arbitrary typed lines to the conversions of the line input, and
// arbitrary keys to the line editor.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "console/line_conversion.h"
#include "console/line_editor.h"
#include "console/screen.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view line(reinterpret_cast<const char*>(data), size);
  nimbrel::ConvertWhole(line);
  nimbrel::ConvertReal(line);
  nimbrel::ConvertText(line);

  nimbrel::Screen screen;
  if (size > 0) screen.MoveCursor(1 + data[0] % 25, 1 + data[size - 1] % 80);
  nimbrel::LineEditor editor(screen);
  for (std::size_t i = 0; i < size; ++i) {
    const char c = static_cast<char>(data[i]);
    const nimbrel::KeyCode key =
        c == '\x01' && i + 1 < size ? nimbrel::ScanKey(data[++i]) : nimbrel::CharKey(c);
    if (editor.Apply(key) != nimbrel::LineEditor::Outcome::kEditing) break;
  }
  editor.Finish();
  return 0;
}
