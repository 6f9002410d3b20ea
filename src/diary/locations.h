// The diary's steps that can fail, each with the location number the error
// screen shows for it. Every subsystem keeps its own table; no two numbers
// are the same.
#pragma once

#include "console/location.h"

#define NIMBREL_DIARY_LOCATIONS(X) \
  X(kAppendOpen, 4001)             \
  X(kAppendSize, 4002)             \
  X(kAppendReadEnd, 4003)          \
  X(kAppendNotOpen, 4004)          \
  X(kAppendWrite, 4005)            \
  X(kAppendTrim, 4006)             \
  X(kAppendSync, 4007)             \
  X(kAppendLock, 4008)             \
  X(kAppendCheckName, 4009)        \
  X(kAppendOpenAgain, 4010)        \
  X(kReadOpen, 4011)               \
  X(kReadRead, 4012)               \
  X(kReadCutShort, 4013)           \
  X(kReadNotOpen, 4014)            \
  X(kReadTooLong, 4015)            \
  X(kListingPrintBegin, 4021)      \
  X(kListingPrintHeader, 4022)     \
  X(kListingPrintLine, 4023)       \
  X(kListingPrintFooter, 4024)     \
  X(kListingPrintFinish, 4025)

namespace nimbrel::location {

NIMBREL_DIARY_LOCATIONS(NIMBREL_NAME_LOCATION)

inline constexpr Location kDiaryLocations[] = {NIMBREL_DIARY_LOCATIONS(NIMBREL_LIST_LOCATION)};

}  // namespace nimbrel::location
