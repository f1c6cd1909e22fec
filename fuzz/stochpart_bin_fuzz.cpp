// The binary stochastic parts, read by version; what is read is written,
// read again and written again: the two files must agree. Grouped parts
// make the same round trip through the grouped form.
#include <wx/filename.h>
#include <wx/log.h>

#include "fuzz_support.h"
#include "trafokern/kv_exception.h"
#include "trafokern/stoch_part_comp.h"

namespace {

long read(CXTrStochPart& part, const std::string& file) {
    wxFileName name(wxString::FromUTF8(file));
    try {
        return part.ReadStochPartRtcmBin(name, 0);
    } catch (CXKvException* e) {
        delete e;
        return 0;
    }
}

long write(CXTrStochPart& part, const std::string& file) {
    wxFileName name(wxString::FromUTF8(file));
    return part.WriteStochPartRtcmBin(name, 0);
}

template <class Part>
void round_trip(const fuzzing::TempDir& dir, const std::string& in) {
    Part part;
    if (read(part, in) <= 0) return;
    const std::string first = dir.path("first.bin"), second = dir.path("second.bin");
    // A grouped part without groups has no precision the grouped form can code.
    if (write(part, first) <= 0) return;
    Part back;
    fuzzing::require(read(back, first) > 0);
    fuzzing::require(write(back, second) > 0);
    fuzzing::require(fuzzing::read_file(first) == fuzzing::read_file(second));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    wxLogNull quiet;
    fuzzing::TempDir dir;
    const std::string in = dir.write("in.bin", data, size);
    round_trip<CXTrStochPartComp>(dir, in);
    if (size >= 4 && (data[0] == 1 || data[0] == 2) && !data[1] && !data[2] && !data[3])
        round_trip<CXTrStochPartGroups>(dir, in);
    return 0;
}
