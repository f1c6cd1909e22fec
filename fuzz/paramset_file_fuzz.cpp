// Parameter files, headers of both versions with a grid and a stochastic
// part behind them; what is read is written, read again and written again:
// the two files must agree. The header alone is read at the file's start and
// at an offset as well.
#include <wx/filename.h>
#include <wx/log.h>

#include "fuzz_support.h"
#include "trafokern/kv_exception.h"
#include "trafokern/polynom_grid_rows.h"
#include "trafokern/stoch_part_comp.h"
#include "trafokern/tr_veskar.h"

namespace {

// A set that can read and write the binary parts.
struct ReadySet : CXTrVeskar {
    ReadySet() {
        SetPolynomGrid(new CXPolynomGridRows);
        SetStochPart(new CXTrStochPartComp);
    }
};

template <class F>
bool succeeds(F&& f) {
    try {
        f();
        return true;
    } catch (CXKvException* e) {
        delete e;
        return false;
    }
}

bool read_set(ReadySet& set, const std::string& file) {
    wxFileName name(wxString::FromUTF8(file));
    return succeeds([&] { set.ReadParamFile(name); });
}

bool write_set(ReadySet& set, const std::string& file) {
    wxFileName name(wxString::FromUTF8(file));
    return succeeds([&] { set.WriteParamFile(name); });
}

void read_headers(const uint8_t* data, size_t size) {
    fuzzing::TempDir dir;
    wxFileName name(wxString::FromUTF8(dir.write("header", data, size)));
    CXTrVeskar set;
    for (long offset : {0L, 3L, static_cast<long>(size)}) {
        long end = 0;
        if (!succeeds([&] { end = set.ReadHeader(name, offset); })) __builtin_trap();
        // Nothing read, or a whole header within the file.
        fuzzing::require(end == 0 || end == offset ||
                         (end > offset && end <= static_cast<long>(size)));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    wxLogNull quiet;
    fuzzing::read_and_rewrite<ReadySet>(data, size, read_set, write_set);
    read_headers(data, size);
    return 0;
}
