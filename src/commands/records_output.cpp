/*
 * Writes the diary's records as an 80-column report, as CSV rows or as a JSON object. The three
 * writers share the same path: they go through RecordForms, pick each record out of its set by the
 * form's kind, and turn its value into the units asked for only as it is written, so the formats
 * show the same figures. A month asked for leaves out the all-time set and the other months.
 * Standings appear in the report and the JSON but not in the CSV.
 */
#include "commands/records_output.h"

#include <string>

#include "commands/report_table.h"
#include "commands/shown_name.h"
#include "commands/station_text.h"
#include "console/json_writer.h"

namespace nimbrel {
namespace {

constexpr std::size_t kReportColumns = 80;
constexpr std::string_view kNoFigure = "--";

// The words of one side of a standing: the warmer or the colder, the wetter
// or the drier. Code page 437: 0xF8 is "°".
struct StandingWords {
  std::string_view highest, lowest;
};
constexpr StandingWords kMeanWords = {"warmest", "coldest"};
constexpr StandingWords kPrecipWords = {"wettest", "driest"};

// "1993-07-07", or "1993-07" for a month's record.
std::string RecordDate(const Record& record, bool of_month) {
  // The first seven characters of the ISO date are the year, the hyphen and the month.
  const std::string date = IsoDate(record.date);
  return of_month ? date.substr(0, 7) : date;
}

// An empty text means no record. The CSV relies on this for its blank cell; the report and the
// JSON test the value first and write "--" or null.
std::string RecordValue(const Record& record, Quantity quantity, Units units) {
  if (!record.value) return {};
  return ShownIn(*record.value, quantity, units).Text();
}

// "°F", "in" and their metric kin, after a value in the report.
std::string UnitAfter(Quantity quantity, Units units) {
  // The letter stands in a literal of its own because C and F are hex digits: written together,
  // "\xF8C" would be read as one escape too large for a byte.
  if (quantity == Quantity::kTemperature)
    return units == Units::kMetric ? "\xF8"
                                     "C"
                                   : "\xF8"
                                     "F";
  return units == Units::kMetric ? "mm" : "in";
}

// The first place gives nothing, so that the text reads "the warmest", not "the 1st warmest". The
// last two digits are tested before the last one: 11 and 111 take "th", while 21 takes "st" and
// 102 "nd". The trailing blank belongs to the result, so the caller adds none.
std::string Ordinal(int place) {
  if (place == 1) return "";
  const int tens = place % 100;
  const int ones = place % 10;
  const char* suffix = (tens >= 11 && tens <= 13) ? "th"
                       : ones == 1                ? "st"
                       : ones == 2                ? "nd"
                       : ones == 3                ? "rd"
                                                  : "th";
  return std::to_string(place) + suffix + " ";
}

// "the warmest of 4, the warmest since the diary began", from the side
// where the month stands nearer the top.
std::string StandingText(const Standing& standing, const StandingWords& words, int month) {
  // A tie goes to the high side: a month that is 2nd from both ends of 3 is called the 2nd
  // warmest. A month placed 9th warmest and 2nd coldest of 10 is called the 2nd coldest.
  const bool high = standing.highest_place <= standing.lowest_place;
  const std::string_view word = high ? words.highest : words.lowest;
  const int place = high ? standing.highest_place : standing.lowest_place;
  // The year must come from the same side as the word. Without one, no earlier year went beyond
  // this month, and the text says "since the diary began".
  const std::optional<int> since = high ? standing.higher_since : standing.lower_since;
  return "the " + Ordinal(place) + std::string(word) + " " + std::string(MonthName(month)) +
         " of " + std::to_string(standing.of) + ", the " + std::string(word) + " since " +
         (since ? std::to_string(*since) : std::string("the diary began"));
}

// Gives finished text with its line end, in one or two lines.
std::string StandingLine(std::string_view what, const Standing& standing, int month,
                         Quantity quantity, const StandingWords& words, Units units) {
  std::string line = "  " + std::string(what) + " ";
  if (!standing.value) return line + "-- (days missing)\n";
  line += ShownIn(*standing.value, quantity, units).Text() + " " + UnitAfter(quantity, units) +
          ": " + StandingText(standing, words, month);
  // "  precipitation 12.34 in: the wettest September of 123, the wettest since the diary began"
  // has 89 characters, so it is broken at its last comma, after "123,". The comma stays on the
  // first line, and the blank after it joins the three added to indent the second by four. The
  // size counts bytes, which match columns because the degree sign is a single byte in this code
  // page.
  if (line.size() > kReportColumns) {
    const std::size_t cut = line.rfind(", ", kReportColumns);
    line = line.substr(0, cut + 1) + "\n   " + line.substr(cut + 1);
  }
  return line + "\n";
}

std::string RecordSetText(std::string_view title, const RecordSet& set, Units units) {
  ReportTable table({true, false, true, true});
  // The order of the forms is the order of the rows, while the kind is the place in the set; the
  // two need not agree.
  for (const RecordForm& form : RecordForms()) {
    const Record& record = set[static_cast<std::size_t>(form.kind)];
    if (!record.value) {
      // A row without a record still fills all four cells of the table.
      table.Add({"  " + std::string(form.label), std::string(kNoFigure), "", ""});
      continue;
    }
    // The count includes the record shown, so 3 sharing it reads "and 2 more" and 1 adds nothing.
    const std::string more =
        record.sharing > 1 ? "and " + std::to_string(record.sharing - 1) + " more" : "";
    table.Add({"  " + std::string(form.label),
               RecordValue(record, form.quantity, units) + " " + UnitAfter(form.quantity, units),
               RecordDate(record, form.of_month), more});
  }
  return std::string(title) + "\n" + table.Text() + "\n";
}

bool Shown(std::optional<int> asked, int month) {
  return !asked || *asked == month;
}

// A missing record is null as a whole, so its key is still there for a reader to find.
void WriteRecordJson(const Record& record, const RecordForm& form, Units units, JsonWriter& json) {
  if (!record.value) {
    json.Null();
    return;
  }
  json.BeginObject()
      .Key("value")
      .NumberText(RecordValue(record, form.quantity, units))
      .Key("date")
      .String(RecordDate(record, form.of_month))
      .Key("sharing")
      .Whole(record.sharing)
      .EndObject();
}

// The members of a set of records, into the object open.
void WriteRecordSetJson(const RecordSet& set, Units units, JsonWriter& json) {
  // The caller opens and closes the object, which lets a month put its own number before these
  // members.
  for (const RecordForm& form : RecordForms()) {
    json.Key(form.key);
    WriteRecordJson(set[static_cast<std::size_t>(form.kind)], form, units, json);
  }
}

void WriteOptional(const std::optional<int>& value, JsonWriter& json) {
  if (value) {
    json.Whole(*value);
  } else {
    json.Null();
  }
}

// The keys of a standing's side: "warmest" and "warmer", say.
struct StandingKeys {
  std::string_view key, highest, lowest, higher, lower;
};

// The member names are built from the keys: for the mean they are mean, mean_years, warmest_place,
// coldest_place, warmer_since and colder_since. They join the object already open, so two
// standings in one object need different words throughout.
void WriteStandingJson(const StandingKeys& keys, const Standing& standing, Quantity quantity,
                       Units units, JsonWriter& json) {
  const std::string key(keys.key);
  json.Key(key);
  if (standing.value) {
    json.NumberText(ShownIn(*standing.value, quantity, units).Text());
  } else {
    json.Null();
  }
  json.Key(key + "_years").Whole(standing.of);
  json.Key(std::string(keys.highest) + "_place");
  // The places are plain numbers that mean nothing without a value, so they are written as null
  // then; the count of years is written either way.
  WriteOptional(standing.value ? std::optional(standing.highest_place) : std::nullopt, json);
  json.Key(std::string(keys.lowest) + "_place");
  WriteOptional(standing.value ? std::optional(standing.lowest_place) : std::nullopt, json);
  json.Key(std::string(keys.higher) + "_since");
  // Null beside a value means that no earlier year was warmer, or wetter; the report says "since
  // the diary began" there.
  WriteOptional(standing.higher_since, json);
  json.Key(std::string(keys.lower) + "_since");
  WriteOptional(standing.lower_since, json);
}

// The records of all time and of each month asked for, the standings and
// the legend.
void WriteRecordPages(const DiaryRecords& records, std::optional<int> month, Units units,
                      TextOutput& out) {
  if (!month) out.Stored(RecordSetText("All time", records.all_time, units));
  for (int m = 1; m <= 12; ++m) {
    if (Shown(month, m)) {
      out.Stored(
          RecordSetText(MonthName(m), records.months[static_cast<std::size_t>(m - 1)], units));
    }
  }
  // The standings are not tested against the month here: each one passed in is written.
  for (const MonthStanding& standing : records.standings) {
    out.Stored(std::string(MonthName(standing.month)) + " " + std::to_string(standing.year) +
               " among the years\n");
    out.Stored(StandingLine("mean", standing.mean, standing.month, Quantity::kTemperature,
                            kMeanWords, units));
    out.Stored(StandingLine("precipitation", standing.precip, standing.month,
                            Quantity::kPrecipitation, kPrecipWords, units));
  }
  // The blank line closes the standings; each set of records above already ends with its own.
  if (!records.standings.empty()) out << "\n";
  out.Stored(
      "A month's record is dated by its month; \"and 2 more\": two more days or\n"
      "months share it, the first named. A month's mean counts when no more than\n"
      "five of its days, and no more than three in a row, miss the high or the low;\n"
      "its precipitation when no day misses it. \"Since\": the latest earlier year\n"
      "that was warmer, colder, wetter or drier.\n");
}

}  // namespace

void WriteRecordsReport(const DiaryRecords& records, std::string_view file,
                        const SummaryCounts& counts, std::optional<int> month, Units units,
                        TextOutput& out) {
  const std::string title = "Records of ";
  // The title takes 11 columns, which leaves 69 for the name.
  out << title << ShortenedName(ReportName(counts.station, file), kReportColumns - title.size())
      << "\n\n";
  // A diary without days gets only the title and the closing part, not pages of "--".
  if (records.days != 0) WriteRecordPages(records, month, units, out);
  WriteReportEnd(records.days != 0, file, counts, out);
}

void WriteRecordsCsv(const DiaryRecords& records, std::optional<int> month, Units units,
                     TextOutput& out) {
  out << "period,record,value,date,sharing\r\n";
  // Each form gets a row even without a record: its value, date and sharing are then empty, and
  // the row keeps its five columns. The period is "all" or the month's number.
  const auto rows = [&](std::string_view period, const RecordSet& set) {
    for (const RecordForm& form : RecordForms()) {
      const Record& record = set[static_cast<std::size_t>(form.kind)];
      out << period << "," << form.key << "," << RecordValue(record, form.quantity, units) << ","
          << (record.value ? RecordDate(record, form.of_month) : "") << ","
          << (record.value ? std::to_string(record.sharing) : "") << "\r\n";
    }
  };
  if (!month) rows("all", records.all_time);
  for (int m = 1; m <= 12; ++m) {
    if (Shown(month, m)) rows(std::to_string(m), records.months[static_cast<std::size_t>(m - 1)]);
  }
}

void WriteRecordsJson(const DiaryRecords& records, std::string_view file,
                      const SummaryCounts& counts, std::optional<int> month, Units units,
                      TextOutput& out) {
  // The writer works on the text gathered in out, so the line end written to out at the close
  // follows the JSON.
  JsonWriter json(out.gathered());
  WriteJsonHeader(file, counts, units, json);
  if (!month) {
    json.Key("all_time").BeginObject();
    WriteRecordSetJson(records.all_time, units, json);
    json.EndObject();
  }
  json.Key("months").BeginArray(JsonLayout::Lines(4, 2));
  for (int m = 1; m <= 12; ++m) {
    // Months not asked for are left out, not written as null, so a reader must go by the "month"
    // member and not by the place in the array.
    if (!Shown(month, m)) continue;
    json.BeginObject().Key("month").Whole(m);
    WriteRecordSetJson(records.months[static_cast<std::size_t>(m - 1)], units, json);
    json.EndObject();
  }
  json.EndArray().Key("year");
  WriteOptional(records.year, json);
  json.Key("standings").BeginArray(JsonLayout::Lines(4, 2));
  for (const MonthStanding& standing : records.standings) {
    json.BeginObject().Key("month").Whole(standing.month);
    WriteStandingJson({"mean", "warmest", "coldest", "warmer", "colder"}, standing.mean,
                      Quantity::kTemperature, units, json);
    WriteStandingJson({"precip_total", "wettest", "driest", "wetter", "drier"}, standing.precip,
                      Quantity::kPrecipitation, units, json);
    json.EndObject();
  }
  // The last EndObject closes the object that WriteJsonHeader opened.
  json.EndArray().EndObject();
  out << "\n";
}

// Gives other callers the report's own wording. The value is not tested, so the standing must have
// one for its places to mean anything.
std::string StandingWordsOf(const Standing& standing, bool precip, int month) {
  return StandingText(standing, precip ? kPrecipWords : kMeanWords, month);
}

}  // namespace nimbrel
