#include "commands/year_chart.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "commands/shown_name.h"
#include "commands/tenths_text.h"
#include "console/text_encoders.h"

namespace nimbrel {
namespace {

// The picture's frame and the plot inside it, in SVG user units.
constexpr double kWidth = 960;
constexpr double kHeight = 520;
constexpr double kLeft = 70;
constexpr double kRight = 890;
constexpr double kTop = 70;
constexpr double kBottom = 460;

// Each scale is marked every 10 degrees and every half inch (or 10 mm), or
// in steps of 1, 2 or 5 times a power of ten that keep it to about this
// many marks, however far apart the diary's readings lie.
constexpr double kDegreeStep = 10;
constexpr double kInchStep = 0.5;
constexpr double kMillimetreStep = 10;
constexpr double kMostMarks = 16;
// A day alone between gaps is drawn as a dot of this radius.
constexpr double kDotRadius = 2;

constexpr std::string_view kHighColour = "#c0392b";
constexpr std::string_view kLowColour = "#2e6bb5";
constexpr std::string_view kPrecipColour = "#3c9a5f";

// The chart's scales: degrees on the left, precipitation on the right, in
// the units asked for.
struct Scales {
  Units units = Units::kUs;
  int days_in_year = 365;
  double degrees_low = 0, degrees_high = 100, degree_step = kDegreeStep;
  double precip_high = 1, precip_step = kInchStep;

  double X(int day_of_year) const {
    return kLeft + (day_of_year + 0.5) * (kRight - kLeft) / days_in_year;
  }
  double DegreesY(double degrees) const {
    return kBottom - (degrees - degrees_low) / (degrees_high - degrees_low) * (kBottom - kTop);
  }
  double ReadingY(Billionths reading) const {
    return DegreesY(Drawn(reading, Quantity::kTemperature, units));
  }
  double PrecipY(double amount) const { return kBottom - amount / precip_high * (kBottom - kTop); }
};

// The step of a scale that spans `span`: the least step, or the first of
// 1, 2, 5 times a power of ten that keeps it to kMostMarks marks.
double StepFor(double span, double least) {
  const double rough = span / kMostMarks;
  if (!(rough > least)) return least;
  const double power = std::pow(10.0, std::floor(std::log10(rough)));
  for (const double nice : {1.0, 2.0, 5.0}) {
    if (nice * power >= rough) return nice * power;
  }
  return 10 * power;
}

// How many whole steps from `low` to `high`.
int StepsBetween(double low, double high, double step) {
  return static_cast<int>(std::floor((high - low) / step + 1e-6));
}

// The days of one year by their place in it; a day with no record is empty.
using YearDays = std::vector<std::optional<DayFigures>>;

int DayOfYear(const CalendarDate& date) {
  int days = date.day - 1;
  for (int month = 1; month < date.month; ++month) days += DaysInMonth(date.year, month);
  return days;
}

// To a tenth, as printf's "%.1f" writes it.
std::string Number(double value) {
  std::string text;
  AppendTenths(value, text);
  return text;
}

// The temperature scale takes in every high and low; the precipitation
// scale ends at the first step that reaches the wettest day.
Scales ScalesFor(const YearDays& days, int year, Units units) {
  Scales scales;
  scales.units = units;
  scales.days_in_year = DaysInYear(year);
  std::optional<double> coldest, warmest;
  double wettest = 0;
  for (const auto& day : days) {
    if (!day) continue;
    for (const auto& reading : {day->high, day->low}) {
      if (!reading) continue;
      const double degrees = Drawn(*reading, Quantity::kTemperature, units);
      coldest = std::min(coldest.value_or(degrees), degrees);
      warmest = std::max(warmest.value_or(degrees), degrees);
    }
    if (day->precip)
      wettest = std::max(wettest, Drawn(*day->precip, Quantity::kPrecipitation, units));
  }
  if (coldest) {
    const double step = StepFor(*warmest - *coldest, kDegreeStep);
    scales.degree_step = step;
    scales.degrees_low = std::floor(*coldest / step) * step;
    scales.degrees_high = std::ceil(*warmest / step) * step;
    if (scales.degrees_high <= scales.degrees_low) scales.degrees_high += step;
  }
  const double step = StepFor(wettest, units == Units::kMetric ? kMillimetreStep : kInchStep);
  scales.precip_step = step;
  scales.precip_high = std::max(step, std::ceil(wettest / step) * step);
  return scales;
}

// One reading of every day as a line; a day without it starts a new piece,
// and a day alone between two gaps is a dot.
std::string LinePath(const YearDays& days, const Scales& scales,
                     std::optional<Billionths> DayFigures::*reading, std::string& dots) {
  const auto at = [&](std::size_t i) -> std::optional<Billionths> {
    return i < days.size() && days[i] ? (*days[i]).*reading : std::nullopt;
  };
  // A year's line is some thousands of bytes, put together piece by piece.
  std::string path;
  for (std::size_t i = 0; i < days.size(); ++i) {
    const auto value = at(i);
    if (!value) continue;
    const double x = scales.X(static_cast<int>(i));
    const double y = scales.ReadingY(*value);
    const bool after_gap = i == 0 || !at(i - 1);
    if (after_gap && !at(i + 1)) {
      dots.append("<circle cx=\"");
      AppendTenths(x, dots);
      dots.append("\" cy=\"");
      AppendTenths(y, dots);
      dots.append("\" r=\"");
      AppendTenths(kDotRadius, dots);
      dots.append("\"/>\n");
    }
    if (!path.empty()) path += ' ';
    path += after_gap ? 'M' : 'L';
    AppendTenths(x, path);
    path += ',';
    AppendTenths(y, path);
  }
  return path;
}

void WriteBars(const YearDays& days, const Scales& scales, TextOutput& out) {
  const double width = (kRight - kLeft) / scales.days_in_year * 0.8;
  out << "<g fill=\"" << kPrecipColour << "\" fill-opacity=\"0.7\">\n";
  for (std::size_t i = 0; i < days.size(); ++i) {
    if (!days[i] || !days[i]->precip || *days[i]->precip <= 0) continue;
    const double top =
        scales.PrecipY(Drawn(*days[i]->precip, Quantity::kPrecipitation, scales.units));
    // A bar a wet day: its numbers go straight into the text gathered.
    std::string& text = out.gathered();
    text.append("<rect x=\"");
    AppendTenths(scales.X(static_cast<int>(i)) - width / 2, text);
    text.append("\" y=\"");
    AppendTenths(top, text);
    text.append("\" width=\"");
    AppendTenths(width, text);
    text.append("\" height=\"");
    AppendTenths(kBottom - top, text);
    text.append("\"/>\n");
    out.Gathered();
  }
  out << "</g>\n";
}

void WriteDegreeScale(const Scales& scales, TextOutput& out) {
  out << "<g font-size=\"12\" text-anchor=\"end\">\n";
  const int marks = StepsBetween(scales.degrees_low, scales.degrees_high, scales.degree_step);
  for (int mark = 0; mark <= marks; ++mark) {
    const double degrees = scales.degrees_low + mark * scales.degree_step;
    char label[32];
    std::snprintf(label, sizeof label, "%.6g", degrees + 0.0);
    const std::string y = Number(scales.DegreesY(degrees));
    out << "<line x1=\"" << Number(kLeft) << "\" y1=\"" << y << "\" x2=\"" << Number(kRight)
        << "\" y2=\"" << y << "\" stroke=\"#dddddd\"/>\n";
    out << "<text x=\"" << Number(kLeft - 6) << "\" y=\"" << y << "\" dy=\"4\">" << label
        << "</text>\n";
  }
  out << "</g>\n<text x=\"20\" y=\"" << Number((kTop + kBottom) / 2)
      << "\" font-size=\"13\" text-anchor=\"middle\" transform=\"rotate(-90 20 "
      << Number((kTop + kBottom) / 2) << ")\">Temperature, \u00b0"
      << FormOf(Quantity::kTemperature, scales.units).name << "</text>\n";
}

void WritePrecipScale(const Scales& scales, TextOutput& out) {
  out << "<g font-size=\"12\" text-anchor=\"start\" fill=\"" << kPrecipColour << "\">\n";
  const int marks = StepsBetween(0, scales.precip_high, scales.precip_step);
  for (int mark = 0; mark <= marks; ++mark) {
    const double amount = mark * scales.precip_step;
    char label[32];
    std::snprintf(label, sizeof label, amount < 1e6 ? "%.1f" : "%.6g", amount);
    const std::string y = Number(scales.PrecipY(amount));
    out << "<line x1=\"" << Number(kRight) << "\" y1=\"" << y << "\" x2=\"" << Number(kRight + 4)
        << "\" y2=\"" << y << "\" stroke=\"" << kPrecipColour << "\"/>\n";
    out << "<text x=\"" << Number(kRight + 7) << "\" y=\"" << y << "\" dy=\"4\">" << label
        << "</text>\n";
  }
  const std::string middle = Number((kTop + kBottom) / 2);
  out << "</g>\n<text x=\"" << Number(kWidth - 18) << "\" y=\"" << middle
      << "\" font-size=\"13\" text-anchor=\"middle\" fill=\"" << kPrecipColour
      << "\" transform=\"rotate(90 " << Number(kWidth - 18) << " " << middle
      << ")\">Precipitation, " << FormOf(Quantity::kPrecipitation, scales.units).name
      << "</text>\n";
}

void WriteMonths(const Scales& scales, int year, TextOutput& out) {
  out << "<g font-size=\"12\" text-anchor=\"middle\">\n";
  int first_day = 0;
  for (int month = 1; month <= 12; ++month) {
    const int days = DaysInMonth(year, month);
    const std::string x = Number(scales.X(first_day) - (kRight - kLeft) / scales.days_in_year / 2);
    out << "<line x1=\"" << x << "\" y1=\"" << Number(kTop) << "\" x2=\"" << x << "\" y2=\""
        << Number(kBottom + 5) << "\" stroke=\"#dddddd\"/>\n";
    out << "<text x=\"" << Number(scales.X(first_day + days / 2)) << "\" y=\""
        << Number(kBottom + 20) << "\">" << MonthName(month, 3) << "</text>\n";
    first_day += days;
  }
  out << "</g>\n";
}

void WriteLegend(TextOutput& out) {
  const double y = kTop - 14;
  out << "<g font-size=\"12\">\n"
      << "<line x1=\"" << Number(kLeft) << "\" y1=\"" << Number(y) << "\" x2=\""
      << Number(kLeft + 24) << "\" y2=\"" << Number(y) << "\" stroke=\"" << kHighColour
      << "\" stroke-width=\"2\"/>\n<text x=\"" << Number(kLeft + 30) << "\" y=\"" << Number(y + 4)
      << "\">High</text>\n"
      << "<line x1=\"" << Number(kLeft + 80) << "\" y1=\"" << Number(y) << "\" x2=\""
      << Number(kLeft + 104) << "\" y2=\"" << Number(y) << "\" stroke=\"" << kLowColour
      << "\" stroke-width=\"2\"/>\n<text x=\"" << Number(kLeft + 110) << "\" y=\"" << Number(y + 4)
      << "\">Low</text>\n"
      << "<rect x=\"" << Number(kLeft + 160) << "\" y=\"" << Number(y - 6) << "\" width=\"10\""
      << " height=\"12\" fill=\"" << kPrecipColour << "\" fill-opacity=\"0.7\"/>\n<text x=\""
      << Number(kLeft + 176) << "\" y=\"" << Number(y + 4) << "\">Precipitation</text>\n</g>\n";
}

// One reading's line, and the dots of its lone days, in its colour.
void WriteLine(const YearDays& days, const Scales& scales,
               std::optional<Billionths> DayFigures::*reading, std::string_view colour,
               TextOutput& out) {
  std::string dots;
  const std::string path = LinePath(days, scales, reading, dots);
  out << "<path d=\"" << path << "\" fill=\"none\" stroke=\"" << colour
      << "\" stroke-width=\"1.5\" stroke-linejoin=\"round\" stroke-linecap=\"round\"/>\n";
  if (!dots.empty()) out << "<g fill=\"" << colour << "\">\n" << dots << "</g>\n";
}

// The station's name where one is known, or else the diary's name without
// its folders; standard input by that name.
std::string ChartName(std::string_view file, const Station& station) {
  if (!station.Title().empty()) return XmlEscaped(ShownName(station.Title()));
  return file == "-" ? "standard input" : XmlEscaped(ShownName(BaseName(file)));
}

}  // namespace

void WriteYearChart(const DiaryDays& days, int year, std::string_view file, const Station& station,
                    Units units, TextOutput& out) {
  YearDays year_days(DaysInYear(year));
  days.InYear(year, [&](const DatedDay& day) {
    year_days[static_cast<std::size_t>(DayOfYear(day.date))] = day.figures;
  });
  const Scales scales = ScalesFor(year_days, year, units);
  out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << Number(kWidth) << "\" height=\""
      << Number(kHeight) << "\" viewBox=\"0 0 " << Number(kWidth) << " " << Number(kHeight)
      << "\" font-family=\"sans-serif\">\n"
      << "<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n"
      << "<text x=\"" << Number(kWidth / 2) << "\" y=\"28\" font-size=\"18\" "
      << "text-anchor=\"middle\">Weather diary, " << std::to_string(year) << ": "
      << ChartName(file, station) << "</text>\n";
  WriteLegend(out);
  WriteDegreeScale(scales, out);
  WriteMonths(scales, year, out);
  WriteBars(year_days, scales, out);
  WritePrecipScale(scales, out);
  WriteLine(year_days, scales, &DayFigures::high, kHighColour, out);
  WriteLine(year_days, scales, &DayFigures::low, kLowColour, out);
  out << "<rect x=\"" << Number(kLeft) << "\" y=\"" << Number(kTop) << "\" width=\""
      << Number(kRight - kLeft) << "\" height=\"" << Number(kBottom - kTop)
      << "\" fill=\"none\" stroke=\"#555555\"/>\n</svg>\n";
}

}  // namespace nimbrel
