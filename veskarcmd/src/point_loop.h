// The point loop of the console program: every point of the input through
// the mode object into the output, comment lines echoed in their place.
#pragma once

class CXTrVeskarDE;
class wxInputStream;
class wxOutputStream;

namespace veskarcmd {

struct LoopSetup {
    CXTrVeskarDE* mode;
    int outFormat;    // 1 geographic lines, otherwise projected
    bool twoD;        // lines without height accepted too (their height is the terrain's)
    bool stochastic;  // "+S": the input's stochastic flag goes to the output
    bool fromFile;    // the wording of the exception line
};

struct LoopResult {
    // 0 when every point succeeded, else the code of the last point that
    // failed (1 for a line that is no point).
    int status = 0;
    bool writeFailed = false;
    bool readFailed = false;
};

// Reads until the input reports its end; per-point failures are logged and
// the loop goes on. A read that fails because the stream cannot be read
// ends it with status 1.
LoopResult RunPointLoop(wxInputStream& in, wxOutputStream& out, const LoopSetup& setup);

}  // namespace veskarcmd
