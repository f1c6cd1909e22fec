// Small synthetic patch files written with the writable patch, for the tests
// of the service library and of its programs and for the sample installation.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>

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
void WritePatchFile(const std::filesystem::path& file, const PatchSpec& spec, const PatchGrid& grid,
                    const PatchField& field);

}  // namespace patch_writer
