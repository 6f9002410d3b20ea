// Where a command writes its text: gathered into large pieces and
// handed on, so a long export costs few writes. The program's texts are
// code-page-437 bytes; what goes out is UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace nimbrel {

class TextSink {
 public:
  virtual ~TextSink() = default;
  // Writes all of `text`: 0, or the errno value of the failure, after
  // which nothing more is written.
  virtual int Write(std::string_view text) = 0;
};

class TextOutput {
 public:
  explicit TextOutput(TextSink& sink) : sink_(sink) {}
  ~TextOutput() { Flush(); }
  TextOutput(const TextOutput&) = delete;
  TextOutput& operator=(const TextOutput&) = delete;

  // Text of the program's own, or as the command line gave it.
  TextOutput& operator<<(std::string_view text) {
    buffer_.append(text);
    if (buffer_.size() >= kPiece) Flush();
    return *this;
  }
  // A text from the diary file, in code page 437.
  void Stored(std::string_view text);
  // The UTF-8 text gathered and not yet handed on, for a writer of many
  // short pieces to append to in place; Gathered() then hands on a full
  // piece.
  std::string& gathered() { return buffer_; }
  void Gathered() { Filled(); }
  // False once a write has failed.
  bool Flush();
  // The errno value of the write that failed, or 0.
  int failure() const { return failure_; }

 private:
  void Filled() {
    if (buffer_.size() >= kPiece) Flush();
  }

  static constexpr std::size_t kPiece = 64 * 1024;
  TextSink& sink_;
  std::string buffer_;
  int failure_ = 0;
};

}  // namespace nimbrel
