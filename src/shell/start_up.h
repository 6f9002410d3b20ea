// The program's entry: banner, introduction, built-in tables, then the main
// loop until the user quits. Returns after the farewell.
#pragma once

#include "console/host.h"
#include "platform/files.h"
#include "platform/printer.h"

namespace nimbrel {

void StartUp(Host& host, Printer& printer, FileSystem& files);

}  // namespace nimbrel
