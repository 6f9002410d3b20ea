// The JSON writer: commas and layouts kept by the writer, strings escaped,
// numbers as they read back.
#include "console/json_writer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace nimbrel {
namespace {

TEST(JsonWriter, StringsAreEscapedInOnePlace) {
  const struct {
    std::string_view text;
    std::string_view json;
  } cases[] = {
      {"", "\"\""},
      {"a\"b\\c\n\r\t\x01 é", "\"a\\\"b\\\\c\\n\\r\\t\\u0001 é\""},
      {"\x1b\x1f", "\"\\u001b\\u001f\""},
  };
  for (const auto& c : cases) {
    std::string out = "x";
    AppendJsonString(c.text, out);
    EXPECT_EQ(out, "x" + std::string(c.json));
  }
}

TEST(JsonWriter, EachContainerKeepsItsOwnLayout) {
  std::string out;
  JsonWriter json(out);
  json.BeginObject(JsonLayout::Lines(2, 0)).Key("n").Whole(-7).Key("list");
  json.BeginArray(JsonLayout::Lines(4, 2));
  json.BeginObject().Key("a").Number(30.3f).Key("b").Null().Key("c").Bool(true).EndObject();
  json.BeginObject(JsonLayout::Hanging(5)).Key("x").BeginArray().EndArray();
  json.Key("y").BeginArray(JsonLayout::Lines(6, 5)).Whole(1).Whole(2).EndArray().EndObject();
  json.EndArray().Key("empty").BeginArray(JsonLayout::Lines(4, 2)).EndArray();
  json.Key("text").Cp437String("\x9c\r\n", LineEnds::kKept).Key("mean").NumberText("29.75");
  json.EndObject();
  EXPECT_EQ(out,
            "{\n"
            "  \"n\": -7,\n"
            "  \"list\": [\n"
            "    {\"a\": 30.3, \"b\": null, \"c\": true},\n"
            "    {\"x\": [],\n"
            "     \"y\": [\n"
            "      1,\n"
            "      2\n"
            "     ]}\n"
            "  ],\n"
            "  \"empty\": [],\n"
            "  \"text\": \"£\\r\\n\",\n"
            "  \"mean\": 29.75\n"
            "}");
}

// An object written whole is the same text as one written piece by piece,
// whatever its values: plain, escaped, converted from code page 437, too
// long for the writer's piece, or objects of their own; and what came
// before it stays before it.
TEST(JsonWriter, AnObjectWrittenWholeIsTheSameText) {
  const JsonName name("na\"me");
  const JsonName long_name(std::string(40, 'k'));
  const std::string long_text(700, 'x');
  const auto write = [&](bool whole) {
    std::string out;
    JsonWriter json(out);
    json.BeginArray(JsonLayout::Lines(2, 0));
    for (int item = 0; item < 3; ++item) {
      if (whole) {
        json.BeginWholeObject();
      } else {
        json.BeginObject();
      }
      json.Key(name).Cp437String("plain", LineEnds::kKept).Key("n").Whole(item);
      json.Key(name).Cp437String("40\xF8 \"q\"\r\n", LineEnds::kKept).Key("s").String("a\tb");
      json.Key("long").Cp437String(long_text, LineEnds::kKept).Key(name).String(long_text);
      json.Key(long_name).Whole(-1);
      json.Key("inner").BeginObject().Key(name).Null().EndObject().EndObject();
    }
    json.EndArray();
    return out;
  };
  const std::string whole = write(true);
  EXPECT_EQ(whole, write(false));
  EXPECT_NE(whole.find("\"na\\\"me\": \"40\u00b0 \\\"q\\\"\\r\\n\""), std::string::npos);
}

TEST(JsonWriter, WholeNumbersAndRealsReadBackExactly) {
  std::string out;
  JsonWriter json(out);
  json.BeginArray().Whole(INT64_MIN).Whole(0).Number(0.1f).Number(-40.0f).Number(1e30f).EndArray();
  EXPECT_EQ(out, "[-9223372036854775808, 0, 0.1, -40, 1e+30]");
}

}  // namespace
}  // namespace nimbrel
