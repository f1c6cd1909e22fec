/*
 * Builds the patch files the scenarios scan and reads back state codes in list order. The short
 * WritePatch samples PatchValue on a fixed raster and passes it to the longer overload, which does
 * the writing.
 */
#include "germany_test_support.h"

#include <cmath>

namespace germany_test {

namespace fs = std::filesystem;

fs::path PatchDir(const fs::path& root) {
    return root / "components" / "veskar" / "patch";
}

fs::path Installation::PatchDir() const {
    return germany_test::PatchDir(root.path());
}

double PatchValue(int k, int row, int col) {
    const double scale[] = {1e-5, 2e-5, 0.01};
    // 1 + row * 4 + col numbers the nodes from 1, row by row: component 0 at row 2, column 1 holds
    // 1e-5 * 10 = 1e-4.
    return scale[k] * (1 + row * 4 + col + k);
}

void WritePatch(const Installation& installation, const std::string& file, const PatchSpec& spec) {
    WritePatch(
        installation, file, spec, {52.0, 9.0, 4, 3, 0.25}, [](int k, double lat, double lon) {
            // Longitude gives the row, latitude the column; rounding absorbs floating-point error
            // in the division.
            return PatchValue(k, std::lround((lon - 9) / 0.25), std::lround((lat - 52) / 0.25));
        });
}

void WritePatch(const Installation& installation, const std::string& file, const PatchSpec& spec,
                const PatchGrid& grid, const PatchField& field) {
    patch_writer::WritePatchFile(installation.PatchDir() / file, spec, grid, field);
}

std::vector<std::string> Codes(TrVeskarStateList& list) {
    std::vector<std::string> codes;
    for (CTrVeskarState* state : list) codes.emplace_back(state->GetCode().utf8_str());
    return codes;
}

}  // namespace germany_test
