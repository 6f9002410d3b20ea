/*
 * Text gathers in one buffer, which Flush empties even after a failed write, so later text is
 * dropped.
 */
#include "commands/text_output.h"

#include "console/text_encoders.h"

namespace nimbrel {

void TextOutput::Stored(std::string_view text) {
  AppendCp437AsUtf8(text, buffer_, LineEnds::kKept);
  Filled();
}

bool TextOutput::Flush() {
  if (failure_ == 0 && !buffer_.empty()) failure_ = sink_.Write(buffer_);
  buffer_.clear();
  return failure_ == 0;
}

}  // namespace nimbrel
