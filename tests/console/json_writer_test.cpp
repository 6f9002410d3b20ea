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

TEST(JsonWriter, WholeNumbersAndRealsReadBackExactly) {
  std::string out;
  JsonWriter json(out);
  json.BeginArray().Whole(INT64_MIN).Whole(0).Number(0.1f).Number(-40.0f).Number(1e30f).EndArray();
  EXPECT_EQ(out, "[-9223372036854775808, 0, 0.1, -40, 1e+30]");
}

}  // namespace
}  // namespace nimbrel
