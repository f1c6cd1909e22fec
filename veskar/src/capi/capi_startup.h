// The one-time start-up step of the library: publishes the installation root
// derived from the library's own file before the first handle is built.
#pragma once

namespace veskar_capi {

// Runs the step on the first call in the process (the flag is set before it
// runs, so a failed run is not repeated); later calls do nothing.
void RunStartupOnce();

}  // namespace veskar_capi
