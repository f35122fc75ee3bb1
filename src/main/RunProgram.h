#pragma once
// What every one of the three programs does; each main only names its build.
//
//   PROGRAM                     the window
//   PROGRAM --script FILE       a session script run headless (FILE "-": standard input);
//                               no display is needed; the exit status is the script's
//   PROGRAM --screenshot FILE   the window, saved as a PNG once it is up, then the end
#include "app/BuildVariant.h"

namespace geoskop {

int RunProgram(Build build, int argc, char** argv);

}  // namespace geoskop
