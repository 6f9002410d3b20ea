/*
 * Builds JSON text piece by piece. Each value first writes the separator its place calls for, then
 * its own text, while a stack of open brackets remembers the layouts and whether anything has been
 * written inside. Pieces go straight to the output, except within a whole object, where they
 * gather in a fixed buffer that is flushed when the object ends or a piece doesn't fit. Anything
 * appended to the output directly must flush that buffer first, or the text would come out of
 * order.
 */
#include "console/json_writer.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace nimbrel {
namespace {

// The escape of each control character without a short one: \u00XX.
void AppendControlEscape(unsigned char c, std::string& out) {
  constexpr std::string_view kHex = "0123456789abcdef";
  out += "\\u00";
  out += kHex[c >> 4];
  out += kHex[c & 0xF];
}

// The bytes of UTF-8 text a JSON string holds as they are: all but the
// quote, the backslash and the control characters.
constexpr std::array<bool, 256> kPlainInJson = [] {
  std::array<bool, 256> plain{};
  // Bytes from 0x80 up count as plain, so multi-byte UTF-8 characters pass unescaped.
  for (std::size_t c = 0x20; c < plain.size(); ++c) plain[c] = c != '"' && c != '\\';
  return plain;
}();

// UTF-8 text that a JSON string holds as it is.
bool PlainUtf8(std::string_view utf8) {
  return std::all_of(utf8.begin(), utf8.end(),
                     [](char c) { return kPlainInJson[static_cast<unsigned char>(c)]; });
}

// Code-page-437 text that is itself the UTF-8 of a JSON string: printable
// ASCII but the quote and the backslash.
bool PlainCp437(std::string_view cp437) {
  return std::all_of(cp437.begin(), cp437.end(), [](char c) {
    // Bytes from 0x80 up are plain in UTF-8 but not here, as they must be converted first.
    return kPlainInJson[static_cast<unsigned char>(c)] && static_cast<unsigned char>(c) < 0x7F;
  });
}

}  // namespace

void AppendJsonString(std::string_view utf8, std::string& out) {
  out += '"';
  for (const char c : utf8) {
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        // Without the cast, a signed char from 0x80 up would be negative and be escaped as a
        // control character.
        if (static_cast<unsigned char>(c) < 0x20) {
          AppendControlEscape(static_cast<unsigned char>(c), out);
        } else {
          out += c;
        }
    }
  }
  out += '"';
}

JsonName::JsonName(std::string_view name) {
  AppendJsonString(name, text_);
  text_ += ": ";
  // Quotes, colon and blank add four bytes, so an unescaped name of up to 28 fits. For a longer
  // text padded() gives null.
  if (text_.size() <= kPadded) std::copy(text_.begin(), text_.end(), padded_.begin());
}

void JsonWriter::PutPast(std::string_view text) {
  // Emptying the piece first keeps the order, and ends the recursion: the Put below then has the
  // full 512 bytes. With 500 staged, a text of 20 flushes them and is staged alone; one of 600
  // goes straight to the output.
  Unstage();
  if (whole_depth_ != kNotWhole && text.size() <= stage_.size()) {
    Put(text);
  } else {
    out_ += text;
  }
}

std::string& JsonWriter::Unstaged() {
  Unstage();
  return out_;
}

void JsonWriter::Unstage() {
  out_.append(stage_.data(), staged_);
  staged_ = 0;
}

void JsonWriter::Begin(char bracket, JsonLayout layout) {
  BeforeValue();
  Put(bracket);
  open_.push_back({layout});
}

void JsonWriter::End(char bracket) {
  // Needs a bracket still open, as back() on an empty stack is undefined.
  const Open open = open_.back();
  open_.pop_back();
  if (!open.empty) Put(open.layout.last);
  Put(bracket);
  // Compared after the pop, so only the end of the outermost whole object matches.
  if (open_.size() == whole_depth_) {
    Unstage();
    whole_depth_ = kNotWhole;
  }
}

JsonWriter& JsonWriter::BeginObject(JsonLayout layout) {
  Begin('{', layout);
  return *this;
}

JsonWriter& JsonWriter::BeginWholeObject(JsonLayout layout) {
  // Taken before Begin pushes the object. A whole object nested in another leaves the depth alone
  // and is flushed with the outer one.
  if (whole_depth_ == kNotWhole) whole_depth_ = open_.size();
  return BeginObject(layout);
}

JsonWriter& JsonWriter::EndObject() {
  End('}');
  return *this;
}

JsonWriter& JsonWriter::BeginArray(JsonLayout layout) {
  Begin('[', layout);
  return *this;
}

JsonWriter& JsonWriter::EndArray() {
  End(']');
  return *this;
}

JsonWriter& JsonWriter::Key(std::string_view name) {
  BeforeValue();
  Escaped(name);
  Put(": ");
  // Set only after BeforeValue, which would otherwise take the name itself for a member's value
  // and leave out its separator.
  after_key_ = true;
  return *this;
}

JsonWriter& JsonWriter::String(std::string_view utf8) {
  BeforeValue();
  Escaped(utf8);
  return *this;
}

void JsonWriter::Escaped(std::string_view utf8) {
  if (PlainUtf8(utf8)) {
    Quoted(utf8);
  } else {
    // Unstaged flushes the separator already staged, so the escaped text lands after it.
    AppendJsonString(utf8, Unstaged());
  }
}

JsonWriter& JsonWriter::Cp437Converted(std::string_view cp437, LineEnds line_ends) {
  if (PlainCp437(cp437)) {
    BeforeValue();
    Quoted(cp437);
    return *this;
  }
  utf8_.clear();
  AppendCp437AsUtf8(cp437, utf8_, line_ends);
  // String writes the separator itself; calling BeforeValue here as well would write a second one.
  return String(utf8_);
}

JsonWriter& JsonWriter::Whole(std::int64_t value) {
  BeforeValue();
  // The longest value, -9223372036854775808, takes 20 characters. to_chars adds no terminating
  // zero, so the length comes from its end pointer.
  char text[24];
  const auto end = std::to_chars(text, text + sizeof text, value).ptr;
  Put(std::string_view(text, static_cast<std::size_t>(end - text)));
  return *this;
}

JsonWriter& JsonWriter::Number(float value) {
  BeforeValue();
  char text[32];
  const auto end = std::to_chars(text, text + sizeof text, value).ptr;
  Put(std::string_view(text, static_cast<std::size_t>(end - text)));
  return *this;
}

JsonWriter& JsonWriter::Number(double value) {
  BeforeValue();
  char text[32];
  const auto end = std::to_chars(text, text + sizeof text, value).ptr;
  Put(std::string_view(text, static_cast<std::size_t>(end - text)));
  return *this;
}

JsonWriter& JsonWriter::NumberText(std::string_view digits) {
  BeforeValue();
  Put(digits);
  return *this;
}

JsonWriter& JsonWriter::Bool(bool value) {
  BeforeValue();
  Put(value ? "true" : "false");
  return *this;
}

JsonWriter& JsonWriter::Null() {
  BeforeValue();
  Put("null");
  return *this;
}

}  // namespace nimbrel
