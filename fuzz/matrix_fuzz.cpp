// The matrix file reader, first block; what it reads is saved, loaded again
// and saved again: the two files must agree.
#include <wx/log.h>

#include "fuzz_support.h"
#include "trafokern/kv_exception.h"
#include "trafokern/matrix.h"

namespace {

bool load(CXMatrix& m, const std::string& file) {
    try {
        m.load_matrix(file.c_str(), 1);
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
    // Sizes that cannot be held leave no matrix, and nothing to save.
    if (!load(m, dir.write("in.mat", data, size)) || !m.existiert_matrix()) return 0;
    // A matrix file starts with its name; saving appends a block.
    const uint8_t name[] = "fuzz\n";
    const std::string first = dir.write("first.mat", name, sizeof name - 1);
    const std::string second = dir.write("second.mat", name, sizeof name - 1);
    m.save_matrix(first.c_str());
    CXMatrix back;
    fuzzing::require(load(back, first));
    back.save_matrix(second.c_str());
    fuzzing::require(fuzzing::read_file(first) == fuzzing::read_file(second));
    return 0;
}
