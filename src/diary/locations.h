// The diary's steps that can fail, each with the location number the error
// screen shows for it. Every subsystem keeps its own list; no two numbers are
// the same.
#pragma once

namespace nimbrel::location {

inline constexpr int kAppendOpen = 4001;
inline constexpr int kAppendSize = 4002;
inline constexpr int kAppendReadEnd = 4003;
inline constexpr int kAppendNotOpen = 4004;
inline constexpr int kAppendWrite = 4005;
inline constexpr int kAppendTrim = 4006;
inline constexpr int kAppendSync = 4007;
inline constexpr int kAppendLock = 4008;
inline constexpr int kAppendCheckName = 4009;
inline constexpr int kAppendOpenAgain = 4010;
inline constexpr int kReadOpen = 4011;
inline constexpr int kReadRead = 4012;
inline constexpr int kReadCutShort = 4013;
inline constexpr int kReadNotOpen = 4014;
inline constexpr int kReadTooLong = 4015;
inline constexpr int kListingPrintBegin = 4021;
inline constexpr int kListingPrintHeader = 4022;
inline constexpr int kListingPrintLine = 4023;
inline constexpr int kListingPrintFooter = 4024;
inline constexpr int kListingPrintFinish = 4025;

inline constexpr int kDiaryLocations[] = {
    kAppendOpen,         kAppendSize,       kAppendReadEnd,      kAppendNotOpen,
    kAppendWrite,        kAppendTrim,       kAppendSync,         kAppendLock,
    kAppendCheckName,    kAppendOpenAgain,  kReadOpen,           kReadRead,
    kReadCutShort,       kReadNotOpen,      kReadTooLong,        kListingPrintBegin,
    kListingPrintHeader, kListingPrintLine, kListingPrintFooter, kListingPrintFinish,
};

}  // namespace nimbrel::location
