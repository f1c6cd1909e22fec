// Small synthetic patch files written with the writable patch, for the tests
// of the service library and of its programs and for the sample installation.
// Header-only, so that every program that compiles the tests' support files
// has it without a library of its own.
#pragma once

#include <wx/filename.h>

#include <cstdint>
#include <filesystem>
#include <functional>

#include "trafokern/veskar_patch.h"

namespace patch_writer {

struct PatchSpec {
    const char* patchID;
    std::uint32_t version;
    const char* name;
    const char* datum;
    const char* lagestatus;
    const char* epsgCode;
    const char* ellipsoid;
    const char* project;
    const char* heightsystem;
};

// A patch raster of nLat x nLon nodes from (lat0, lon0) in steps of `step`
// degrees, whose node values come from field(component, lat, lon).
struct PatchGrid {
    double lat0, lon0;
    int nLat, nLon;
    double step;
};
using PatchField = std::function<double(int component, double lat, double lon)>;

// Writes the binary patch `file`, creating its directory.
inline void WritePatchFile(const std::filesystem::path& file, const PatchSpec& spec,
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
    std::filesystem::create_directories(file.parent_path());
    patch.WriteRasterBin(wxFileName(file.string()), 0, 2);
}

}  // namespace patch_writer
