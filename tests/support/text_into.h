// What a diary command writes, kept in a text the test reads afterwards.
#pragma once

#include <string>
#include <string_view>

#include "commands/command_host.h"

namespace nimbrel::testing {

// Also a file that is in place as soon as it is written.
class TextInto final : public NewFile {
 public:
  explicit TextInto(std::string& text) : text_(text) {}
  int Write(std::string_view text) override {
    text_ += text;
    return 0;
  }
  int PutInPlace() override { return 0; }

 private:
  std::string& text_;
};

}  // namespace nimbrel::testing
