// The matrix file reader, first block; what it reads is saved, loaded again
// and saved again: the two files must agree.
#include <wx/log.h>

#include <string>

#include "fuzz_support.h"
#include "library_call.h"
#include "trafokern/matrix.h"

namespace {

// Sizes that cannot be held leave no matrix, and nothing to save; a large
// one costs time to save, and gives no more coverage.
bool load(CXMatrix& m, const std::string& file) {
    long long elements = 0;
    return fuzzing::succeeds([&] {
               m.load_matrix(file.c_str(), 1);
               // Throws for a matrix without rows or columns: nothing to save.
               elements = static_cast<long long>(m.get_zeilen()) * m.get_spalten();
           }) &&
           m.existiert_matrix() && elements <= (1 << 12);
}

bool save(const CXMatrix& m, const std::string& file) {
    fuzzing::write_file(file, "fuzz\n");  // a matrix file starts with its name
    m.save_matrix(file.c_str());
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    wxLogNull quiet;
    fuzzing::read_and_rewrite<CXMatrix>(data, size, load, save);
    return 0;
}
