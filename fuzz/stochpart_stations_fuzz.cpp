// The station-id file of a part with the residuals of ids 0 to 15; what is
// read is written, read again and written again: the two files must agree.
#include <wx/filename.h>
#include <wx/log.h>

#include "fuzz_support.h"
#include "trafokern/kv_exception.h"
#include "trafokern/stoch_part.h"

namespace {

void read(CXTrStochPart& part, const std::string& file) {
    wxFileName name(wxString::FromUTF8(file));
    try {
        part.ReadRefStatIds(name);
    } catch (CXKvException* e) {  // ids without residual
        delete e;
    }
}

void write(CXTrStochPart& part, const std::string& file) {
    wxFileName name(wxString::FromUTF8(file));
    part.WriteRefStatIds(name);
}

void with_residuals(CXTrStochPart& part) {
    SStochasticPartV2 record;
    for (std::uint32_t id = 0; id < 16; ++id)
        record.Points.push_back({id, 0, 0, 0, 0.01, 0.02, 0.03});
    record.count = 16;
    part.SetSStochPart(&record);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    wxLogNull quiet;
    fuzzing::TempDir dir;
    CXTrStochPart part;
    with_residuals(part);
    read(part, dir.write("in.txt", data, size));
    const std::string first = dir.path("first.txt"), second = dir.path("second.txt");
    write(part, first);
    CXTrStochPart back;
    with_residuals(back);
    read(back, first);
    write(back, second);
    fuzzing::require(fuzzing::read_file(first) == fuzzing::read_file(second));
    return 0;
}
