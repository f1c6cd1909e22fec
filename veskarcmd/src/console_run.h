// The console program after its command line is read: the transformation
// object, the mode object and the point loop.
#pragma once

#include "options.h"

class CXKvException;

namespace veskarcmd {

// Everything from the Land check to the normal end; the exit code, not yet
// cut to what the platform passes on (see ProcessExitCode).
int Run(const Settings& settings);

// The failure of a set-up, as the program ends with it: the exception line,
// the help line and the abnormal end; a usage error writes the usage text.
// The failure's code.
int EndAbnormally(CXKvException* error);

// Exit codes keep their low 8 bits only: 1 to 255 stay, and any other code
// whose low byte is 0 becomes 255, so that no failure exits as success.
inline int ProcessExitCode(int code) {
    const int low = code & 0xff;
    return code != 0 && low == 0 ? 255 : low;
}

}  // namespace veskarcmd
