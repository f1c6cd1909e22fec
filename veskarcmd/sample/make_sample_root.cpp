// Writes the synthetic data of the console program's sample installation:
// a NISA7P patch of version 53 with zero corrections over Niedersachsen and
// an agency terrain model of constant 42 m tiles around Hannover. Neither
// holds official values. Usage: veskarcmd_sample_root <root>
#include <cstdio>
#include <exception>
#include <filesystem>

#include "agency_model_writer.h"
#include "patch_file_writer.h"

namespace fs = std::filesystem;

namespace {

// Gauss-Krueger zone 3 kilometres (easting, northing) covered by the model.
constexpr int kFirstEastKm = 3520, kLastEastKm = 3579;
constexpr int kFirstNorthKm = 5770, kLastNorthKm = 5829;
constexpr int kHeightMetres = 42;

void WritePatch(const fs::path& veskar) {
    const patch_writer::PatchSpec spec{"NISA7P", 53,   "Niedersachsen (synthetisch)",
                                       "DHDN",   "LS", "EPSG:31467",
                                       "BESSEL", "GK", "DHHN2016"};
    patch_writer::WritePatchFile(veskar / "patch" / "nisa7p_p53.bin", spec,
                                 {51.0, 6.0, 11, 13, 0.5}, [](int, double, double) { return 0.0; });
}

void WriteTerrainModel(const fs::path& veskar) {
    agency_model::Model model;
    for (int e = kFirstEastKm; e <= kLastEastKm; ++e)
        for (int n = kFirstNorthKm; n <= kLastNorthKm; ++n)
            model.tiles.push_back(agency_model::ConstantTile(e * 10000 + n, kHeightMetres));
    fs::create_directories(veskar / "dgm");
    agency_model::Write(model, (veskar / "dgm" / "ostavdgm.idx").string());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: veskarcmd_sample_root <root>\n", stderr);
        return 2;
    }
    try {
        const fs::path veskar = fs::path(argv[1]) / "components" / "veskar";
        WritePatch(veskar);
        WriteTerrainModel(veskar);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "veskarcmd_sample_root: %s\n", e.what());
        return 1;
    }
    return 0;
}
