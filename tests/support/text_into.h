// What a diary command writes, kept in a text the test reads afterwards.
#pragma once

#include <string>
#include <string_view>

#include "commands/text_output.h"

namespace nimbrel::testing {

class TextInto final : public TextSink {
 public:
  explicit TextInto(std::string& text) : text_(text) {}
  int Write(std::string_view text) override {
    text_ += text;
    return 0;
  }

 private:
  std::string& text_;
};

}  // namespace nimbrel::testing
