// The matrix file reader; what it reads is saved, loaded again and saved
// again: the two files must agree.
#include <wx/log.h>

#include "fuzz_support.h"
#include "trafokern/kv_exception.h"
#include "trafokern/matrix.h"

namespace {

bool load(CXMatrix& m, const std::string& file) {
    try {
        m.load_matrix(file.c_str());
        return true;
    } catch (CXKvException* e) {
        delete e;
        return false;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    wxLogNull quiet;
    fuzzing::TempDir dir;
    CXMatrix m;
    if (!load(m, dir.write("in.mat", data, size))) return 0;
    const std::string first = dir.path("first.mat"), second = dir.path("second.mat");
    m.save_matrix(first.c_str());
    CXMatrix back;
    fuzzing::require(load(back, first));
    back.save_matrix(second.c_str());
    fuzzing::require(fuzzing::read_file(first) == fuzzing::read_file(second));
    return 0;
}
