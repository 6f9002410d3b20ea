// A terminal emulator (libvterm) of 80x25 fed a program's bytes, to check
// that they leave it showing a screen of the model cell for cell.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "console/screen.h"

struct VTerm;
struct VTermScreen;

namespace nimbrel::bench {

class ReplayedScreen {
 public:
  ReplayedScreen();
  ~ReplayedScreen();
  ReplayedScreen(const ReplayedScreen&) = delete;
  ReplayedScreen& operator=(const ReplayedScreen&) = delete;

  void Write(std::string_view bytes);
  // Empty when rows 1-24 show `model`'s glyphs and colours (a blank's
  // foreground aside); else where and how they differ.
  std::string Mismatch(const Screen& model) const;

 private:
  VTerm* vterm_;
  VTermScreen* screen_;
};

}  // namespace nimbrel::bench
