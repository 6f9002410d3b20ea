#include "console/json_writer.h"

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
        if (static_cast<unsigned char>(c) < 0x20) {
          AppendControlEscape(static_cast<unsigned char>(c), out);
        } else {
          out += c;
        }
    }
  }
  out += '"';
}

void JsonWriter::BeforeValue() {
  if (after_key_) {
    after_key_ = false;
    return;
  }
  if (open_.empty()) return;
  Open& open = open_.back();
  out_ += open.empty ? open.layout.first : open.layout.between;
  open.empty = false;
}

void JsonWriter::Begin(char bracket, JsonLayout layout) {
  BeforeValue();
  out_ += bracket;
  open_.push_back({layout});
}

void JsonWriter::End(char bracket) {
  const Open open = open_.back();
  open_.pop_back();
  if (!open.empty) out_ += open.layout.last;
  out_ += bracket;
}

JsonWriter& JsonWriter::BeginObject(JsonLayout layout) {
  Begin('{', layout);
  return *this;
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
  AppendJsonString(name, out_);
  out_ += ": ";
  after_key_ = true;
  return *this;
}

JsonWriter& JsonWriter::String(std::string_view utf8) {
  BeforeValue();
  AppendJsonString(utf8, out_);
  return *this;
}

JsonWriter& JsonWriter::Cp437String(std::string_view cp437, LineEnds line_ends) {
  utf8_.clear();
  AppendCp437AsUtf8(cp437, utf8_, line_ends);
  return String(utf8_);
}

JsonWriter& JsonWriter::Whole(std::int64_t value) {
  BeforeValue();
  char text[24];
  const auto end = std::to_chars(text, text + sizeof text, value).ptr;
  out_.append(text, end);
  return *this;
}

JsonWriter& JsonWriter::Number(float value) {
  BeforeValue();
  char text[32];
  const auto end = std::to_chars(text, text + sizeof text, value).ptr;
  out_.append(text, end);
  return *this;
}

JsonWriter& JsonWriter::Number(double value) {
  BeforeValue();
  char text[32];
  const auto end = std::to_chars(text, text + sizeof text, value).ptr;
  out_.append(text, end);
  return *this;
}

JsonWriter& JsonWriter::NumberText(std::string_view digits) {
  BeforeValue();
  out_.append(digits);
  return *this;
}

JsonWriter& JsonWriter::Bool(bool value) {
  BeforeValue();
  out_ += value ? "true" : "false";
  return *this;
}

JsonWriter& JsonWriter::Null() {
  BeforeValue();
  out_ += "null";
  return *this;
}

}  // namespace nimbrel
