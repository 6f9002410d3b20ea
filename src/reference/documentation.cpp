/*
 * Shows the built-in documentation: the text pages are printed in the order of the table, each
 * followed by a page break that carries the prompt.
 */
#include <span>

#include "common/shared_screens.h"
#include "console/colors.h"
#include "reference/documentation_text.h"
#include "reference/flowed_text.h"
#include "reference/page_break.h"
#include "reference/reference.h"

namespace nimbrel {

namespace {

// The pages have different lengths, 20 rows for the first and 4 for the last, so the table holds
// spans over the arrays, which last as long as the program. A new page must be added here to be
// shown.
constexpr std::span<const std::string_view> kPages[] = {
    kAboutPage, kRevisionPage1, kRevisionPage2, kRevisionPage3, kFutureIdeasPage,
};

}  // namespace

void Documentation(Services& services) {
  Console& console = services.console;
  // Set once, before the loop; the loop itself sets no text colour again and only hands black to
  // the page break.
  console.SetColor(color::kBlue);
  for (std::span<const std::string_view> page : kPages) {
    PrintTexts(console, page);
    PageBreak(console, color::kBlack, " Press any key for more...");  // after the last page too
  }
}

}  // namespace nimbrel
