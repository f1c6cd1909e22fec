/*
 * Builds a patch in memory and writes it as a binary file. The three component rasters are sized
 * and filled from the caller's field first, then the patch's describing data is set, and the file
 * is written last.
 */
#include "patch_file_writer.h"

#include <wx/filename.h>

#include "trafokern/veskar_patch.h"

namespace patch_writer {

void WritePatchFile(const std::filesystem::path& file, const PatchSpec& spec, const PatchGrid& grid,
                    const PatchField& field) {
    CXVeskarPatch patch;
    CXRasterDouble* components[] = {patch.GetComponentX_Native(), patch.GetComponentY_Native(),
                                    patch.GetComponentZ_Native()};
    for (int k = 0; k < 3; ++k) {
        components[k]->Create(grid.lat0, grid.lon0, grid.nLat, grid.nLon, grid.step, grid.step);
        // Latitude runs fastest: with nLat 11, row 2 and col 3 give index 25, the node at lat0 + 3
        // steps, lon0 + 2 steps.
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
