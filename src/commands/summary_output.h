// The climate summary written out: as a report for reading and printing,
// as CSV rows, or as one JSON document.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "commands/text_output.h"
#include "console/json_writer.h"
#include "diary_file/station_file.h"
#include "figures/diary_days.h"
#include "figures/figure_units.h"
#include "figures/normals.h"
#include "figures/period_figures.h"

namespace nimbrel {

// What the reading of the diary came to.
struct SummaryCounts {
  std::size_t records = 0;
  std::size_t unread = 0;
  std::string problem;  // why the reading stopped before the end, or empty
  Station station;      // the station the diary is of, as the file beside it says
};

// How the summary is asked for.
struct SummaryForm {
  bool by_year = false;      // entries a year each, instead of a month each
  std::optional<int> month;  // only this month of each year
  Units units = Units::kUs;
  bool strict = false;               // leave out the figures too many missing days spoil
  const Normals* normals = nullptr;  // the normals to set the figures against, if any
};

// The years normals are of, "1991-2020", or empty where none gave one.
std::string NormalsYears(const Normals& normals);
// The normals as a report's title names them: "diary 2012-2015".
std::string NormalsName(const Normals& normals);
// The last two columns of a CSV row set against normals, each after a
// comma: the normals' source and years; and their names for the header.
std::string NormalsCsvFields(const Normals& normals);
inline constexpr std::string_view kNormalsCsvHeader = ",normals_source,normals_years";

// A figure as JSON and CSV show it: rounded to its unit's decimals, or a
// date; empty when the entry has none. Or that text appended to `text`.
std::string ShownValue(const FigureValue& value, Quantity quantity, Units units);
void AppendShownValue(const FigureValue& value, Quantity quantity, Units units, std::string& text);
// The figure as a JSON value: a number, a quoted date, true or false, or
// null.
void WriteJsonValue(const FigureValue& value, Quantity quantity, Units units, JsonWriter& json);
// Opens a JSON document of the diary's figures, an object of a member a
// line: its name, the units and what the reading came to; the caller adds
// the rest and closes it. Degree days counted the weather service's way
// are said ("degree_days": "nws"); the default, from the exact mean, is not.
void WriteJsonHeader(std::string_view file, const SummaryCounts& counts, Units units,
                     JsonWriter& json, const Normals* normals = nullptr,
                     DegreeDayRule degree_days = DegreeDayRule::kExactMean);
// The figures of one entry as a JSON object on one line; under `strict`,
// null where the missing days leave a figure out.
// With normals, each figure's normal and departure follow; `months` are a
// year's months, which its normals are of.
void WriteJsonEntry(const PeriodFigures& entry, Units units, JsonWriter& json, bool strict = false,
                    const Normals* normals = nullptr, std::span<const PeriodFigures> months = {});

// `file` is the diary's name as the command line gave it. For each year a
// page of two tables, temperature and precipitation, a line per month and
// one for the year; by year, the two tables with a line per year. Every
// line fits 80 columns.
void WriteSummaryReport(const DiaryDays& days, std::string_view file, const SummaryCounts& counts,
                        const SummaryForm& form, TextOutput& out);
// The end of every report: a line when no day falls in the period (`any`
// false), the records read, and why the reading stopped short, if it did.
void WriteReportEnd(bool any, std::string_view file, const SummaryCounts& counts, TextOutput& out);
// A header of the figure keys, then one row per entry.
void WriteSummaryCsv(const DiaryDays& days, const SummaryForm& form, TextOutput& out);
void WriteSummaryJson(const DiaryDays& days, std::string_view file, const SummaryCounts& counts,
                      const SummaryForm& form, TextOutput& out);

}  // namespace nimbrel
