// Reference points from a computed and a target coordinate file (the input
// cut in two at "\n===\n"); the points are written in the plain binary form,
// read again and written again: the two files must agree.
#include <wx/filename.h>
#include <wx/log.h>

#include "fuzz_support.h"
#include "trafokern/stoch_part_comp.h"

namespace {

long write(CXTrStochPart& part, const std::string& file) {
    wxFileName name(wxString::FromUTF8(file));
    return part.WriteStochPartRtcmBin(name, 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    wxLogNull quiet;
    fuzzing::TempDir dir;
    const std::vector<std::string> parts = fuzzing::split(data, size, 2);
    wxFileName computed(wxString::FromUTF8(dir.write(
        "computed.txt", reinterpret_cast<const uint8_t*>(parts[0].data()), parts[0].size())));
    wxFileName target(wxString::FromUTF8(dir.write(
        "target.txt", reinterpret_cast<const uint8_t*>(parts[1].data()), parts[1].size())));
    CXTrStochPartComp part;
    part.ReadRefPoints(computed, target);
    const std::string first = dir.path("first.bin"), second = dir.path("second.bin");
    fuzzing::require(write(part, first) > 0);
    CXTrStochPartComp back;
    wxFileName firstName(wxString::FromUTF8(first));
    fuzzing::require(back.ReadStochPartRtcmBin(firstName, 0) > 0);
    fuzzing::require(back.GetSStochPart()->Points.size() == part.GetSStochPart()->Points.size());
    fuzzing::require(write(back, second) > 0);
    fuzzing::require(fuzzing::read_file(first) == fuzzing::read_file(second));
    return 0;
}
