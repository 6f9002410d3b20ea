// JSON written straight into a text: objects and arrays, keys, strings,
// numbers, true, false and null. The writer keeps the commas, the escaping
// of strings and the layout of each object or array in one place, so the
// commands' documents differ only in what they hold.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "console/text_encoders.h"

namespace nimbrel {

// Where an object's members or an array's items go: what stands before the
// first, between two, and after the last, before the closing bracket. An
// empty one is its two brackets alone.
struct JsonLayout {
  std::string_view first;
  std::string_view between;
  std::string_view last;

  // All on one line: {"a": 1, "b": 2}.
  static constexpr JsonLayout Inline() { return {"", ", ", ""}; }
  // Each item on a line of its own, `indent` blanks in, and the closing
  // bracket on a line of its own, `close_indent` blanks in.
  static constexpr JsonLayout Lines(int indent, int close_indent) {
    return {kBreaks.substr(1, 1 + Blanks(indent)), kBreaks.substr(0, 2 + Blanks(indent)),
            kBreaks.substr(1, 1 + Blanks(close_indent))};
  }
  // The first item straight after the opening bracket, each other one on a
  // line of its own, `indent` blanks in, and the closing bracket straight
  // after the last.
  static constexpr JsonLayout Hanging(int indent) {
    return {"", kBreaks.substr(0, 2 + Blanks(indent)), ""};
  }

 private:
  static constexpr std::string_view kBreaks = ",\n                                ";
  static constexpr std::size_t Blanks(int indent) {
    return static_cast<std::size_t>(indent) < kBreaks.size() - 2 ? static_cast<std::size_t>(indent)
                                                                 : kBreaks.size() - 2;
  }
};

// A member's name quoted, escaped and followed by its ": " once, for a
// name that every object of a long array has.
class JsonName {
 public:
  // A text of at most kPadded bytes is also kept in a piece of that many,
  // the rest zeros, so that it is copied as one piece of a fixed length.
  static constexpr std::size_t kPadded = 32;

  explicit JsonName(std::string_view name);
  std::string_view text() const { return text_; }
  // The padded piece, or null for a longer text.
  const char* padded() const { return text_.size() <= kPadded ? padded_.data() : nullptr; }

 private:
  std::string text_;
  std::array<char, kPadded> padded_{};
};

class JsonWriter {
 public:
  // Appends to `out`, which the caller may hand on (and empty) between values.
  explicit JsonWriter(std::string& out) : out_(out) {}

  JsonWriter& BeginObject(JsonLayout layout = JsonLayout::Inline());
  // An object gathered in the writer's own piece and appended to the text
  // whole at its EndObject: one append for each of the many small objects
  // of a long array, not one for each of their pieces.
  JsonWriter& BeginWholeObject(JsonLayout layout = JsonLayout::Inline());
  JsonWriter& EndObject();
  JsonWriter& BeginArray(JsonLayout layout = JsonLayout::Inline());
  JsonWriter& EndArray();
  // The next member's name; its value follows.
  JsonWriter& Key(std::string_view name);
  JsonWriter& Key(const JsonName& name) {
    const std::string_view separator = Separator();
    if (whole_depth_ != kNotWhole && name.padded() != nullptr &&
        separator.size() + JsonName::kPadded <= stage_.size() - staged_) {
      // The whole padded piece is copied; what follows the name is written
      // over by what comes next.
      char* const into = CopyShort(separator, stage_.data() + staged_);
      std::memcpy(into, name.padded(), JsonName::kPadded);
      staged_ = static_cast<std::size_t>(into - stage_.data()) + name.text().size();
    } else {
      Put(separator);
      Put(name.text());
    }
    after_key_ = true;
    return *this;
  }
  // UTF-8 text, escaped.
  JsonWriter& String(std::string_view utf8);
  // Code-page-437 text as UTF-8 (carriage returns and line feeds as
  // `line_ends` says), escaped.
  JsonWriter& Cp437String(std::string_view cp437, LineEnds line_ends) {
    if (StagedPlain(cp437)) return *this;
    return Cp437Converted(cp437, line_ends);
  }
  JsonWriter& Whole(std::int64_t value);
  // The shortest text that reads back as `value`.
  JsonWriter& Number(float value);
  JsonWriter& Number(double value);
  // A number already written as JSON writes one, such as an exact decimal's
  // digits.
  JsonWriter& NumberText(std::string_view digits);
  // A value already written as JSON, such as an object of a long array
  // made whole by its own writer.
  JsonWriter& Written(std::string_view json) {
    BeforeValue();
    Put(json);
    return *this;
  }
  JsonWriter& Bool(bool value);
  JsonWriter& Null();

 private:
  struct Open {
    JsonLayout layout;
    bool empty = true;
  };

  // Before a value: the separator its place in an array calls for; a
  // member's value follows its key with none.
  void BeforeValue() { Put(Separator()); }
  // The separator BeforeValue writes, noting the value as written.
  std::string_view Separator() {
    if (after_key_) {
      after_key_ = false;
      return {};
    }
    if (open_.empty()) return {};
    Open& open = open_.back();
    const std::string_view separator = open.empty ? open.layout.first : open.layout.between;
    open.empty = false;
    return separator;
  }
  // Writes `text` to the text, or to the piece of a whole object: kept
  // here, as every piece of every value comes this way.
  void Put(std::string_view text) {
    if (whole_depth_ == kNotWhole || text.size() > stage_.size() - staged_) {
      PutPast(text);
      return;
    }
    // Counted apart from the bytes, which the compiler would otherwise
    // have to assume might be the count itself.
    CopyShort(text, stage_.data() + staged_);
    staged_ += text.size();
  }
  // Copies `text` to `into` byte by byte: a call to the library's copy
  // would cost more than these short pieces. Where the copy ends.
  static char* CopyShort(std::string_view text, char* into) {
    for (const char c : text) *into++ = c;
    return into;
  }
  // A value of code-page-437 text put in the piece of a whole object, when
  // it is plain printable ASCII that needs no escape and fits: the bytes
  // are looked at as they are copied. False, with nothing written, else.
  bool StagedPlain(std::string_view cp437) {
    const std::string_view separator = after_key_ ? std::string_view() : PeekSeparator();
    if (whole_depth_ == kNotWhole ||
        separator.size() + cp437.size() + 2 > stage_.size() - staged_) {
      return false;
    }
    char* into = CopyShort(separator, stage_.data() + staged_);
    *into++ = '"';
    for (const char c : cp437) {
      const auto byte = static_cast<unsigned char>(c);
      if (byte < 0x20 || byte >= 0x7F || c == '"' || c == '\\') return false;
      *into++ = c;
    }
    *into++ = '"';
    Separator();
    staged_ = static_cast<std::size_t>(into - stage_.data());
    return true;
  }
  // Cp437String of text that is not plain, or out of a whole object.
  JsonWriter& Cp437Converted(std::string_view cp437, LineEnds line_ends);
  // The separator Separator would give, not yet noted as written.
  std::string_view PeekSeparator() const {
    if (after_key_ || open_.empty()) return {};
    return open_.back().empty ? open_.back().layout.first : open_.back().layout.between;
  }
  // Put without the room in the piece: the text takes it.
  void PutPast(std::string_view text);
  void Put(char c) { Put(std::string_view(&c, 1)); }
  // `text` as a JSON string; Quoted when it needs no escape.
  void Escaped(std::string_view utf8);
  void Quoted(std::string_view text) {
    Put('"');
    Put(text);
    Put('"');
  }
  // The text, with what the piece held appended to it.
  std::string& Unstaged();
  void Unstage();
  void Begin(char bracket, JsonLayout layout);
  void End(char bracket);

  std::string& out_;
  std::vector<Open> open_;
  bool after_key_ = false;
  std::string utf8_;  // reused by Cp437String
  static constexpr std::size_t kNotWhole = static_cast<std::size_t>(-1);
  std::size_t whole_depth_ = kNotWhole;  // open_'s size when the whole object ends
  std::array<char, 512> stage_;          // the whole object's piece
  std::size_t staged_ = 0;
};

// `utf8` appended to `out` as a JSON string: in its quotes, with the quote,
// the backslash and every control character escaped.
void AppendJsonString(std::string_view utf8, std::string& out);

}  // namespace nimbrel
