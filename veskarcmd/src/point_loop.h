// The point loop of the console program: every point of the input through
// the mode object into the output, comment lines echoed in their place, on
// the file road of the service library.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>

#include "file_road.h"

class CXTrVeskarDE;
class CXTrVeskarGermany;
class wxInputStream;
class wxOutputStream;

namespace veskarcmd {

struct LoopSetup {
    CXTrVeskarDE* mode;
    int outFormat;    // 1 geographic lines, otherwise projected
    bool twoD;        // lines without height accepted too (their height is the terrain's)
    bool stochastic;  // "+S": the input's stochastic flag goes to the output
    bool fromFile;    // the wording of the exception line
    // The road's threads and batch size (0: its own choice); for the tests.
    int threads = 0;
    std::size_t batchLines = 0;
};

// A further worker's transformation: its object and the mode object on it,
// set up as the caller's.
struct WorkerObjects {
    std::unique_ptr<CXTrVeskarGermany> object;
    std::unique_ptr<CXTrVeskarDE> mode;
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
// ends it with status 1. makeWorker builds a further worker's objects (it may
// throw, or give none: that worker stays out).
LoopResult RunPointLoop(wxInputStream& in, wxOutputStream& out, const LoopSetup& setup,
                        const std::function<WorkerObjects()>& makeWorker);

}  // namespace veskarcmd
