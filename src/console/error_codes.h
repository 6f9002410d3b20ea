// The error numbers that the program's steps report to the error trap,
// named once. They live with the console, the lowest layer that reports any
// of them (a typed line too long, a value too large for a whole number), so
// that every layer above can name them too.
#pragma once

namespace nimbrel::error {

inline constexpr int kOutOfData = 4;
inline constexpr int kOverflow = 6;
inline constexpr int kOutOfMemory = 7;
inline constexpr int kDivisionByZero = 11;
inline constexpr int kLineTooLong = 23;
inline constexpr int kDeviceTimeout = 24;
inline constexpr int kDeviceFault = 25;
inline constexpr int kOutOfPaper = 27;
inline constexpr int kBadFileNumber = 52;
inline constexpr int kFileNotFound = 53;
inline constexpr int kFileAlreadyOpen = 55;
inline constexpr int kDeviceIo = 57;
inline constexpr int kDiskFull = 61;
inline constexpr int kInputPastEnd = 62;
inline constexpr int kBadFileName = 64;
inline constexpr int kDeviceUnavailable = 68;
inline constexpr int kWriteProtected = 70;
inline constexpr int kDiskNotReady = 71;
inline constexpr int kDiskMedia = 72;
inline constexpr int kPathFileAccess = 75;
inline constexpr int kPathNotFound = 76;

// Every code named above, for checking that the error table has each one.
inline constexpr int kNamedCodes[] = {
    kOutOfData,         kOverflow,       kOutOfMemory,  kDivisionByZero, kLineTooLong,
    kDeviceTimeout,     kDeviceFault,    kOutOfPaper,   kBadFileNumber,  kFileNotFound,
    kFileAlreadyOpen,   kDeviceIo,       kDiskFull,     kInputPastEnd,   kBadFileName,
    kDeviceUnavailable, kWriteProtected, kDiskNotReady, kDiskMedia,      kPathFileAccess,
    kPathNotFound,
};

}  // namespace nimbrel::error
