// Binds the program's service port to the transformation service library
// before the application starts.
#include "service_port.h"

namespace {

const bool g_bound = [] {
    SetServicePort({VeskarInit, VeskarInit2DTo3D, VeskarDestroy, VeskarStructInit, VeskarStructEx2,
                    GetNPossibleStates, GetPossibleStates, VeskarGetErrorMsg,
                    VeskarGetOSTAVDgmVersion});
    return true;
}();

}  // namespace
