#include "commands/site_chart.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <optional>

#include "console/text_encoders.h"

namespace nimbrel {
namespace {

// The drawing's frame: the temperatures above, the precipitation below.
constexpr double kLeft = 44, kRight = 632, kTop = 12, kTempBottom = 172;
constexpr double kPrecipTop = 192, kPrecipBottom = 250, kHeight = 272, kWidth = 640;
constexpr double kMark = 3;  // the height of a high or a low without the other

// `value` to `places` decimals (at most two) after what `svg` holds, a
// half away from zero: a month's drawing has a few hundred of them, so the
// digits go straight in.
void AppendNumber(std::string& svg, double value, int places = 1) {
  constexpr unsigned long long kScales[] = {1, 10, 100};
  const int shown_places = std::clamp(places, 0, 2);
  const unsigned long long scale = kScales[shown_places];
  const long long scaled = std::llround(value * static_cast<double>(scale));
  if (scaled < 0) svg += '-';
  const unsigned long long magnitude = scaled < 0 ? 0ULL - static_cast<unsigned long long>(scaled)
                                                  : static_cast<unsigned long long>(scaled);
  char digits[24];
  char* end = std::to_chars(digits, std::end(digits), magnitude / scale).ptr;
  if (scale != 1) {
    *end++ = '.';
    // The fraction with its leading zero: 100 + 5 is "105", of which "05".
    char fraction[8];
    char* fraction_end = std::to_chars(fraction, std::end(fraction), magnitude % scale + scale).ptr;
    end = std::copy(fraction + 1, fraction_end, end);
  }
  svg.append(digits, end);
}

std::string Number(double value, int places = 1) {
  std::string text;
  AppendNumber(text, value, places);
  return text;
}

struct Scale {
  double least, most, top, bottom;
  double At(double value) const {
    return bottom - (value - least) / (most - least) * (bottom - top);
  }
};

// From the coldest low to the warmest high of the month, to tens.
Scale TemperatureScale(const MonthByDay& month, Units units) {
  double least = 0, most = 0;
  bool any = false;
  for (const CalendarDay& day : month.days) {
    if (!day.figures) continue;
    for (const auto& reading : {day.figures->high, day.figures->low}) {
      if (!reading) continue;
      const double value = Drawn(*reading, Quantity::kTemperature, units);
      least = any ? std::min(least, value) : value;
      most = any ? std::max(most, value) : value;
      any = true;
    }
  }
  least = std::floor(least / 10) * 10;
  most = std::max(std::ceil(most / 10) * 10, least + 10);
  return {least, most, kTop, kTempBottom};
}

// From none to the wettest day, at least a tenth of an inch or 2.5 mm.
Scale PrecipScale(const MonthByDay& month, Units units) {
  double most = units == Units::kMetric ? 2.5 : 0.1;
  for (const CalendarDay& day : month.days) {
    if (day.figures && day.figures->precip)
      most = std::max(most, Drawn(*day.figures->precip, Quantity::kPrecipitation, units));
  }
  return {0, most, kPrecipTop, kPrecipBottom};
}

// A bar of a day; a month of them is drawn for every page, so each goes
// straight into the drawing.
void AppendRect(std::string& svg, std::string_view kind, double x, double y, double width,
                double height) {
  svg.append("<rect class=\"").append(kind).append("\" x=\"");
  AppendNumber(svg, x);
  svg.append("\" y=\"");
  AppendNumber(svg, y);
  svg.append("\" width=\"");
  AppendNumber(svg, width);
  svg.append("\" height=\"");
  AppendNumber(svg, std::max(height, 0.5));
  svg.append("\"/>");
}

void AppendLabel(std::string& svg, double x, double y, std::string_view text,
                 std::string_view anchor = "end") {
  svg.append("<text x=\"");
  AppendNumber(svg, x);
  svg.append("\" y=\"");
  AppendNumber(svg, y);
  svg.append("\" text-anchor=\"").append(anchor).append("\">").append(text).append("</text>");
}

// A line across the drawing at the height `y`.
void AppendAxis(std::string& svg, double y) {
  svg.append("<line class=\"axis\" x1=\"");
  AppendNumber(svg, kLeft);
  svg.append("\" x2=\"");
  AppendNumber(svg, kRight);
  svg.append("\" y1=\"");
  AppendNumber(svg, y);
  svg.append("\" y2=\"");
  AppendNumber(svg, y);
  svg.append("\"/>");
}

// A day's bar from its low to its high; a mark at the one it has alone.
void TemperatureBar(const DayFigures& day, double x, double width, const Scale& scale, Units units,
                    std::string& svg) {
  const auto at = [&](const std::optional<Billionths>& reading) -> std::optional<double> {
    if (!reading) return std::nullopt;
    return scale.At(Drawn(*reading, Quantity::kTemperature, units));
  };
  const auto high = at(day.high), low = at(day.low);
  if (high && low) {
    AppendRect(svg, "high", x, *high, width, *low - *high);
  } else if (high) {
    AppendRect(svg, "high", x, *high, width, kMark);
  } else if (low) {
    AppendRect(svg, "low", x, *low - kMark, width, kMark);
  }
}

void AppendAxes(std::string& svg, const Scale& temperature, const Scale& precip,
                std::string_view temperature_unit, std::string_view precip_unit) {
  for (const double value : {temperature.least, temperature.most}) {
    AppendAxis(svg, temperature.At(value));
    AppendLabel(svg, kLeft - 4, temperature.At(value) + 4, Number(value));
  }
  AppendAxis(svg, kPrecipBottom);
  AppendLabel(svg, kLeft - 4, kPrecipTop + 4, Number(precip.most, 2));
  AppendLabel(svg, kLeft - 4, kPrecipBottom + 4, "0");
  AppendLabel(svg, kLeft, kHeight - 4,
              std::string(temperature_unit) + ", " + std::string(precip_unit), "start");
}

}  // namespace

void AppendMonthChart(const MonthByDay& month, Units units, std::string& svg) {
  std::string temperature_unit, precip_unit;
  AppendCp437AsUtf8(FormOf(Quantity::kTemperature, units).name, temperature_unit);
  temperature_unit = "\xC2\xB0" + temperature_unit;
  AppendCp437AsUtf8(FormOf(Quantity::kPrecipitation, units).name, precip_unit);
  const std::string title = "Each day of " + std::string(MonthName(month.month.month)) + " " +
                            std::to_string(month.month.year) + ": its range from the low to the " +
                            "high in " + temperature_unit + ", and its precipitation in " +
                            precip_unit + " below; the figures are in the table of the days.";
  const Scale temperature = TemperatureScale(month, units);
  const Scale precip = PrecipScale(month, units);
  const double step = (kRight - kLeft) / static_cast<double>(month.days.size());
  svg.append("<figure><svg class=\"chart\" width=\"")
      .append(Number(kWidth, 0))
      .append("\" height=\"")
      .append(Number(kHeight, 0))
      .append("\" viewBox=\"0 0 ")
      .append(Number(kWidth))
      .append(" ")
      .append(Number(kHeight))
      .append("\" role=\"img\"><title>")
      .append(XmlEscaped(title))
      .append("</title>\n");
  AppendAxes(svg, temperature, precip, temperature_unit, precip_unit);
  svg += '\n';
  for (std::size_t i = 0; i < month.days.size(); ++i) {
    const CalendarDay& day = month.days[i];
    if (!day.figures) continue;
    const double x = kLeft + static_cast<double>(i) * step + step * 0.15;
    TemperatureBar(*day.figures, x, step * 0.7, temperature, units, svg);
    if (day.figures->precip && *day.figures->precip > 0) {
      const double y = precip.At(Drawn(*day.figures->precip, Quantity::kPrecipitation, units));
      AppendRect(svg, "precip", x, y, step * 0.7, kPrecipBottom - y);
    }
  }
  svg.append(
      "\n</svg><figcaption class=\"key\"><span class=\"high\">from the low to the "
      "high</span> <span class=\"precip\">precipitation</span></figcaption></figure>\n");
}

}  // namespace nimbrel
