/*
 * Turns texts with '\n' row marks into single items that fill whole screen rows. TextRows cuts the
 * text up, FlowedText joins the rows again with blanks in place of the marks, and PrintTexts sends
 * each result to the console. No '\n' reaches the console this way; the padding alone makes the
 * rows break.
 */
#include "reference/flowed_text.h"

#include "console/screen.h"

namespace nimbrel {

// The rows are views into the caller's characters, so they are valid only as long as that buffer
// is. There is one row more than there are '\n' marks: an empty text gives one empty row, and a
// trailing '\n' gives an empty last row.
std::vector<std::string_view> TextRows(std::string_view text) {
  std::vector<std::string_view> rows;
  for (;;) {
    const std::size_t end = text.find('\n');
    // With no '\n' left, end is npos and substr takes the whole rest, so the last row is stored
    // before the return below.
    rows.push_back(text.substr(0, end));
    if (end == std::string_view::npos) return rows;
    text.remove_prefix(end + 1);
  }
}

std::string FlowedText(std::string_view text) {
  const std::vector<std::string_view> rows = TextRows(text);
  std::string item;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    item += rows[i];
    // The last row stays unpadded because the caller's ending closes it. The size test also keeps
    // the unsigned subtraction below from wrapping on a row wider than the screen. For the first
    // weather fact, a row of 79 characters gets one blank and the last row of 60 none, which makes
    // an item of 140.
    if (i + 1 < rows.size() && rows[i].size() < kColumns) {
      item.append(kColumns - rows[i].size(), ' ');
    }
  }
  return item;
}

void PrintTexts(Console& console, std::span<const std::string_view> texts) {
  for (std::string_view text : texts) console.PrintText(FlowedText(text), Ending::kNewLine);
}

}  // namespace nimbrel
