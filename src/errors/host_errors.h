// The one place where failures of the host system become the program's
// numbered errors.
#pragma once

#include "console/fault_sink.h"
#include "platform/printer.h"

namespace nimbrel {

// The error number for a failed file operation that set `errno_value`.
ErrorCode ErrorForFileFailure(int errno_value);

// The error number for a printer step that failed with `failure` (not kNone).
ErrorCode ErrorForPrinterFailure(PrinterFailure failure);

// Reports a failed file operation to the trap (does nothing for 0).
void RaiseFileFailure(FaultSink& faults, int errno_value, Location location);

// Reports a printer step that failed with `failure` to the trap (does
// nothing for kNone).
void RaisePrinterFailure(FaultSink& faults, PrinterFailure failure, Location location);

}  // namespace nimbrel
