// JSON written straight into a text: objects and arrays, keys, strings,
// numbers, true, false and null. The writer keeps the commas, the escaping
// of strings and the layout of each object or array in one place, so the
// commands' documents differ only in what they hold.
#pragma once

#include <cstdint>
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

class JsonWriter {
 public:
  // Appends to `out`, which the caller may hand on (and empty) between values.
  explicit JsonWriter(std::string& out) : out_(out) {}

  JsonWriter& BeginObject(JsonLayout layout = JsonLayout::Inline());
  JsonWriter& EndObject();
  JsonWriter& BeginArray(JsonLayout layout = JsonLayout::Inline());
  JsonWriter& EndArray();
  // The next member's name; its value follows.
  JsonWriter& Key(std::string_view name);

  // UTF-8 text, escaped.
  JsonWriter& String(std::string_view utf8);
  // Code-page-437 text as UTF-8 (carriage returns and line feeds as
  // `line_ends` says), escaped.
  JsonWriter& Cp437String(std::string_view cp437, LineEnds line_ends);
  JsonWriter& Whole(std::int64_t value);
  // The shortest text that reads back as `value`.
  JsonWriter& Number(float value);
  JsonWriter& Number(double value);
  // A number already written as JSON writes one, such as an exact decimal's
  // digits.
  JsonWriter& NumberText(std::string_view digits);
  JsonWriter& Bool(bool value);
  JsonWriter& Null();

 private:
  struct Open {
    JsonLayout layout;
    bool empty = true;
  };

  // Before a value: the separator its place in an array calls for; a
  // member's value follows its key with none.
  void BeforeValue();
  void Begin(char bracket, JsonLayout layout);
  void End(char bracket);

  std::string& out_;
  std::vector<Open> open_;
  bool after_key_ = false;
  std::string utf8_;  // reused by Cp437String
};

// `utf8` appended to `out` as a JSON string: in its quotes, with the quote,
// the backslash and every control character escaped.
void AppendJsonString(std::string_view utf8, std::string& out);

}  // namespace nimbrel
