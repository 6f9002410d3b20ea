// The program's version, named once: the build sets NIMBREL_VERSION from the
// project's version, and the command line, the title banner and the printed
// copies all show it from here.
#pragma once

#ifndef NIMBREL_VERSION
#error "NIMBREL_VERSION is set by the build, from the project's version"
#endif

// The program's name and version as the banner and the printed copies show it.
#define NIMBREL_TITLE "Nimbrel - version " NIMBREL_VERSION
