// The block point reader against ReadPoint on the same bytes: the codes,
// values (bit for bit), names and line counts of every call must agree, with
// a small block so that lines and characters straddle blocks.
#include <wx/mstream.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "trafokern/kv_exception.h"
#include "trafokern/kv_point.h"
#include "trafokern/point_line_reader.h"

namespace {

template <class Read>
int Guarded(Read read, std::string& error) {
    try {
        return read();
    } catch (CXKvException* e) {
        error = std::string(e->GetMessage().utf8_str());
        delete e;
        return 3;
    }
}

bool Same(const CXKvPoint& a, const CXKvPoint& b) {
    double va[9], vb[9];
    a.get_vX(va);
    b.get_vX(vb);
    return std::memcmp(va, vb, sizeof va) == 0 && a.GetName() == b.GetName() &&
           a.GetStochFlag() == b.GetStochFlag();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const bool twoD = size > 0 && data[0] % 3 == 1, allow2D = size > 0 && data[0] % 3 == 2;
    wxMemoryInputStream oldIn(data, size), newIn(data, size);
    trafokern::PointLineReader reader(newIn, 7);
    CXKvPoint oldPoint, newPoint;
    int oldLines = 0, newLines = 0;
    for (int call = 0; call < 1000; ++call) {
        std::string oldError, newError;
        const int o = Guarded(
            [&] { return oldPoint.ReadPoint(oldIn, nullptr, twoD, allow2D, &oldLines); }, oldError);
        const int n = Guarded(
            [&] { return reader.Read(newPoint, nullptr, twoD, allow2D, &newLines); }, newError);
        if (o != n || oldError != newError || oldLines != newLines || !Same(oldPoint, newPoint))
            __builtin_trap();
        if (o == 2) break;
    }
    return 0;
}
