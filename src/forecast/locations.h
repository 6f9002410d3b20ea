// The forecast's steps that can fail, each with the location number the error
// screen shows for it. Every subsystem keeps its own list; no two numbers are
// the same.
#pragma once

namespace nimbrel::location {

inline constexpr int kCityOpenToRead = 2001;
inline constexpr int kCityRead = 2002;
inline constexpr int kCityPastEnd = 2003;
inline constexpr int kCityOpenToAppend = 2004;
inline constexpr int kCityAppend = 2005;
inline constexpr int kCityTooLong = 2006;
inline constexpr int kMillibars = 2100;
inline constexpr int kReportBeginCopy = 2200;
inline constexpr int kReportTopLines = 2201;
inline constexpr int kReportTitle = 2202;
inline constexpr int kReportPressure = 2203;
inline constexpr int kReportGap = 2204;
inline constexpr int kReportHeader = 2205;
inline constexpr int kReportSeparator = 2206;
inline constexpr int kReportForecastLines = 2207;
inline constexpr int kReportFooter = 2208;
inline constexpr int kReportFinish = 2209;

inline constexpr int kForecastLocations[] = {
    kCityOpenToRead, kCityRead,     kCityPastEnd,     kCityOpenToAppend, kCityAppend,
    kCityTooLong,    kMillibars,    kReportBeginCopy, kReportTopLines,   kReportTitle,
    kReportPressure, kReportGap,    kReportHeader,    kReportSeparator,  kReportForecastLines,
    kReportFooter,   kReportFinish,
};

}  // namespace nimbrel::location
