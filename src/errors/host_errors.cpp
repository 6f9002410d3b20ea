#include "errors/host_errors.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <utility>

#include "errors/error_codes.h"

namespace nimbrel {

namespace {

constexpr std::array<std::pair<int, int>, 20> kFileFailures = {{
    {ENOENT, error::kFileNotFound},      {EACCES, error::kWriteProtected},
    {EPERM, error::kWriteProtected},     {EROFS, error::kWriteProtected},
    {ENOSPC, error::kDiskFull},          {EDQUOT, error::kDiskFull},
    {EFBIG, error::kDiskFull},           {EIO, error::kDeviceIo},
    {ENOTDIR, error::kPathNotFound},     {ELOOP, error::kPathNotFound},
    {ENAMETOOLONG, error::kBadFileName}, {EINVAL, error::kBadFileName},
    {EILSEQ, error::kBadFileName},       {EBADF, error::kBadFileNumber},
    {ENOMEM, error::kOutOfMemory},       {ENXIO, error::kDiskNotReady},
    {ENODEV, error::kDiskNotReady},      {ENOMEDIUM, error::kDiskNotReady},
    {EMEDIUMTYPE, error::kDiskMedia},    {EISDIR, error::kPathFileAccess},
}};

}  // namespace

int ErrorForFileFailure(int errno_value) {
  const auto found =
      std::find_if(kFileFailures.begin(), kFileFailures.end(),
                   [errno_value](const auto& entry) { return entry.first == errno_value; });
  return found == kFileFailures.end() ? error::kPathFileAccess : found->second;
}

void RaiseFileFailure(FaultSink& faults, int errno_value, int location) {
  if (errno_value != 0) faults.Raise(ErrorForFileFailure(errno_value), location);
}

}  // namespace nimbrel
