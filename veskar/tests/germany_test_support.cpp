#include "germany_test_support.h"

#include <cmath>

#include "trafokern/veskar_patch.h"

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
    return scale[k] * (1 + row * 4 + col + k);
}

void WritePatch(const Installation& installation, const std::string& file, const PatchSpec& spec) {
    WritePatch(
        installation, file, spec, {52.0, 9.0, 4, 3, 0.25}, [](int k, double lat, double lon) {
            return PatchValue(k, std::lround((lon - 9) / 0.25), std::lround((lat - 52) / 0.25));
        });
}

void WritePatch(const Installation& installation, const std::string& file, const PatchSpec& spec,
                const PatchGrid& grid, const PatchField& field) {
    WritePatchFile(installation.PatchDir(), file, spec, grid, field);
}

void WritePatchFile(const fs::path& dir, const std::string& file, const PatchSpec& spec,
                    const PatchGrid& grid, const PatchField& field) {
    CXVeskarPatch patch;
    CXRasterDouble* components[] = {patch.GetComponentX_Native(), patch.GetComponentY_Native(),
                                    patch.GetComponentZ_Native()};
    for (int k = 0; k < 3; ++k) {
        components[k]->Create(grid.lat0, grid.lon0, grid.nLat, grid.nLon, grid.step, grid.step);
        for (int row = 0; row < grid.nLon; ++row)
            for (int col = 0; col < grid.nLat; ++col)
                components[k]->SetValue(row * grid.nLat + col, field(k, grid.lat0 + grid.step * col,
                                                                     grid.lon0 + grid.step * row));
    }
    patch.SetUpPatch("DE", "test patch", spec.patchID, spec.name, spec.version, 0, spec.datum,
                     spec.lagestatus, spec.epsgCode, spec.ellipsoid, spec.project,
                     spec.heightsystem);
    fs::create_directories(dir);
    patch.WriteRasterBin(wxFileName((dir / file).string()), 0, 2);
}

std::vector<std::string> Codes(TrVeskarStateList& list) {
    std::vector<std::string> codes;
    for (CTrVeskarState* state : list) codes.emplace_back(state->GetCode().utf8_str());
    return codes;
}

}  // namespace germany_test
