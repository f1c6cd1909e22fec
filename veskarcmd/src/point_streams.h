// The input and output of the console program: files or the standard
// streams.
#pragma once

#include <wx/stream.h>

#include <memory>

#include "options.h"

namespace veskarcmd {

struct PointStreams {
    std::unique_ptr<wxInputStream> file;  // the input file under `input`
    std::unique_ptr<wxInputStream> input;
    std::unique_ptr<wxOutputStream> output;
    bool fromFile = false;
};

// Opens the input file (or takes the standard input) and the output file for
// appending, created with mode 0666 (or takes the standard output). False
// after the log line of a file that cannot be opened, and for an output that
// is the input file itself, which would read its own results forever.
bool OpenStreams(const Settings& settings, PointStreams& streams);

// Whether reading the input failed (not just ended): the buffered stream of
// a file reports such a failure as its end.
bool InputFailed(const PointStreams& streams);

// Closes the output; false when its last bytes could not be written.
bool CloseOutput(PointStreams& streams);

}  // namespace veskarcmd
