// The error numbers that the program's steps report to the error trap,
// named once. They live with the console, the lowest layer that reports any
// of them (a typed line too long, a value too large for a whole number), so
// that every layer above can name them too.
#pragma once

namespace nimbrel {

// An error number, as the error screen shows it. A type of its own, so a
// code and a location (console/location.h) cannot stand in each other's
// place.
struct ErrorCode {
  int number;
  friend constexpr bool operator==(ErrorCode, ErrorCode) = default;
};

// Every error code: its name and its number.
#define NIMBREL_ERROR_CODES(X) \
  X(kOutOfData, 4)             \
  X(kOverflow, 6)              \
  X(kOutOfMemory, 7)           \
  X(kDivisionByZero, 11)       \
  X(kLineTooLong, 23)          \
  X(kDeviceTimeout, 24)        \
  X(kDeviceFault, 25)          \
  X(kOutOfPaper, 27)           \
  X(kBadFileNumber, 52)        \
  X(kFileNotFound, 53)         \
  X(kFileAlreadyOpen, 55)      \
  X(kDeviceIo, 57)             \
  X(kDiskFull, 61)             \
  X(kInputPastEnd, 62)         \
  X(kBadFileName, 64)          \
  X(kDeviceUnavailable, 68)    \
  X(kWriteProtected, 70)       \
  X(kDiskNotReady, 71)         \
  X(kDiskMedia, 72)            \
  X(kPathFileAccess, 75)       \
  X(kPathNotFound, 76)

namespace error {

#define NIMBREL_NAME_ERROR_CODE(name, number) inline constexpr ErrorCode name{number};
NIMBREL_ERROR_CODES(NIMBREL_NAME_ERROR_CODE)
#undef NIMBREL_NAME_ERROR_CODE

// Every code named above, for checking that the error table has each one.
#define NIMBREL_LIST_ERROR_CODE(name, number) name,
inline constexpr ErrorCode kNamedCodes[] = {NIMBREL_ERROR_CODES(NIMBREL_LIST_ERROR_CODE)};
#undef NIMBREL_LIST_ERROR_CODE

}  // namespace error
}  // namespace nimbrel
