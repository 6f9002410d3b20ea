/*
 * Turns errno values and printer failures into the program's error codes through two constant
 * tables, and reports them to a FaultSink. The two Raise functions take 0 and kNone as success, so
 * callers can hand over any outcome untested. When the sink is an ErrorTrap, the call may throw
 * ReturnToMainMenu; if it returns, the caller goes on past the failed step.
 */
#include "errors/host_errors.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <utility>

#include "console/error_codes.h"

namespace nimbrel {

namespace {

// Several host reasons share one program error: EACCES, EPERM and EROFS all give kWriteProtected.
// ENOMEDIUM and EMEDIUMTYPE are Linux names, so the table needs a platform that defines them.
constexpr auto kFileFailures = std::to_array<std::pair<int, ErrorCode>>({
    {ENOENT, error::kFileNotFound},
    {EACCES, error::kWriteProtected},
    {EPERM, error::kWriteProtected},
    {EROFS, error::kWriteProtected},
    {ENOSPC, error::kDiskFull},
    {EDQUOT, error::kDiskFull},
    {EFBIG, error::kDiskFull},
    {EIO, error::kDeviceIo},
    {ENOTDIR, error::kPathNotFound},
    {ELOOP, error::kPathNotFound},
    {ENAMETOOLONG, error::kBadFileName},
    {EINVAL, error::kBadFileName},
    {EILSEQ, error::kBadFileName},
    {EBADF, error::kBadFileNumber},
    {ENOMEM, error::kOutOfMemory},
    {ENXIO, error::kDiskNotReady},
    {ENODEV, error::kDiskNotReady},
    {ENOMEDIUM, error::kDiskNotReady},
    {EMEDIUMTYPE, error::kDiskMedia},
    {EISDIR, error::kPathFileAccess},
    {EWOULDBLOCK, error::kPathFileAccess},  // another program holds the file's lock
    {ESPIPE, error::kPathFileAccess},       // a FIFO or a device in the file's place
    {ESTALE, error::kPathFileAccess},       // the file replaced again and again
});

constexpr auto kPrinterFailures = std::to_array<std::pair<PrinterFailure, ErrorCode>>({
    {PrinterFailure::kTimedOut, error::kDeviceTimeout},
    {PrinterFailure::kFault, error::kDeviceFault},
    {PrinterFailure::kOutOfPaper, error::kOutOfPaper},
    {PrinterFailure::kUnavailable, error::kDeviceUnavailable},
});

// The code that `table` gives `failure`, or `otherwise` when it has none.
template <typename Table, typename Failure>
ErrorCode CodeFor(const Table& table, Failure failure, ErrorCode otherwise) {
  const auto found = std::find_if(table.begin(), table.end(),
                                  [failure](const auto& entry) { return entry.first == failure; });
  return found == table.end() ? otherwise : found->second;
}

}  // namespace

ErrorCode ErrorForFileFailure(int errno_value) {
  // An errno value without a row, such as EBUSY, becomes kPathFileAccess. So would 0, which is why
  // RaiseFileFailure tests for it first.
  return CodeFor(kFileFailures, errno_value, error::kPathFileAccess);
}

ErrorCode ErrorForPrinterFailure(PrinterFailure failure) {
  // kNone has no row and would come out as kDeviceFault, so it must be ruled out before this call,
  // as RaisePrinterFailure does.
  return CodeFor(kPrinterFailures, failure, error::kDeviceFault);
}

void RaiseFileFailure(FaultSink& faults, int errno_value, Location location) {
  if (errno_value != 0) faults.Raise(ErrorForFileFailure(errno_value), location);
}

void RaisePrinterFailure(FaultSink& faults, PrinterFailure failure, Location location) {
  if (failure != PrinterFailure::kNone) faults.Raise(ErrorForPrinterFailure(failure), location);
}

}  // namespace nimbrel
