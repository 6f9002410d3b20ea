// What a command reaches the outside world through: the console, the error
// trap, the printer and the files. The shell owns them and hands them down.
#pragma once

#include "console/console.h"
#include "console/fault_sink.h"
#include "platform/files.h"
#include "platform/printer.h"

namespace nimbrel {

struct Services {
  Console& console;
  FaultSink& faults;
  Printer& printer;
  FileSystem& files;
};

}  // namespace nimbrel
