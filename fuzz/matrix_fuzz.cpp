// The matrix file reader, first block; what it reads is saved, loaded again
// and saved again: the two files must agree.
#include <wx/log.h>

#include <algorithm>
#include <cstdio>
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

// A block's sizes ask for rows x columns elements whatever the file holds
// (the values it lacks are 0), as the format allows: large ones cost memory,
// not coverage. The first block's sizes follow the file's name.
bool small_matrix(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    std::replace(text.begin(), text.end(), '\0', 'x');  // a zero byte ends no word
    long long rows = 0, columns = 0;
    if (std::sscanf(text.c_str(), "%*s %lld %lld", &rows, &columns) != 2) return true;
    return static_cast<double>(rows) * static_cast<double>(columns) <= (1 << 20);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (!small_matrix(data, size)) return 0;
    wxLogNull quiet;
    fuzzing::read_and_rewrite<CXMatrix>(data, size, load, save);
    return 0;
}
