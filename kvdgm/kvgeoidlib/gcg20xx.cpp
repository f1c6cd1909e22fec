/*
 * Answers quasigeoid heights and slopes from a grid file that has passed its model's check. The
 * constructor fills a State and then keeps it as const, so queries only read it and copies can
 * share it. Height locates the cell, evaluates the spline and scales the result, returning the
 * code of the first step that fails.
 */
#include "gcg20xx.h"

#include <cmath>
#include <iostream>
#include <mutex>
#include <stdexcept>

#include "gradient_rotation.h"
#include "grs80_radii.h"

namespace kvgeoidlib {

void KvGeoidlibGeoid::TestIt() {
    std::cout << "ERROR: KvGeoidlibGeoid::TestIt() functionsless" << std::endl;
}

Gcg20xx::Gcg20xx(const std::string& directory, std::shared_ptr<GcgModelGridFile> file,
                 const char* geoid_class)
    : directory_(directory) {
    auto state = std::make_shared<State>();
    state->file = std::move(file);
    // CheckFile also loads the grid, so it has to run before GetGrid.
    if (state->file->CheckFile() != 0) {
        throw std::runtime_error(std::string(geoid_class) + ": failed to load");
    }
    state->grid = state->file->GetGrid();
    // The interpolator keeps only a reference to the grid; State holds both so that the grid lives
    // as long.
    state->interpolator = std::make_shared<const BCSInt<BkgGcgGrid, double>>(*state->grid);
    // Rows count southwards but the slope is wanted northwards, hence the minus. A latitude step
    // of 1/60 degree gives about -3437.7 rows per radian.
    state->factor_north = -kDegreesPerRadian / state->grid->LatStep();
    state->factor_east = kDegreesPerRadian / state->grid->LonStep();
    state_ = std::move(state);
}

int Gcg20xx::Height(double* height, double lat, double lon, double* gradNorth,
                    double* gradEast) const {
    // Cleared before any step can fail, so a non-zero code leaves zeros in the outputs.
    if (height) *height = 0.0;
    if (gradNorth) *gradNorth = 0.0;
    if (gradEast) *gradEast = 0.0;
    int row = 0, column = 0;
    double fr = 0.0, fc = 0.0;
    const State& s = *state_;
    int code = s.grid->LocateCell(lat, lon, &row, &column, &fr, &fc);
    if (code != 0) return code;
    double value = 0.0, by_fr = 0.0, by_fc = 0.0;
    code =
        gradNorth == nullptr && gradEast == nullptr
            ? s.interpolator->Interpolate(row, column, fr, fc, &value)
            : s.interpolator->InterpolateWithGradient(row, column, fr, fc, &value, &by_fr, &by_fc);
    if (code != 0) return code;
    // Grid units are 0.1 mm, so 456789 becomes 45.6789 m.
    if (height) *height = value * 1e-4;
    const double phi = lat / kDegreesPerRadian;
    // Metres per row times rows per radian, divided by the radius in metres, gives a dimensionless
    // slope. Eastwards the radius is that of the circle of latitude, hence the cosine.
    if (gradNorth) *gradNorth = by_fr * 1e-4 * s.factor_north / Grs80MeridianRadius(phi);
    if (gradEast) {
        *gradEast = by_fc * 1e-4 * s.factor_east / (Grs80NormalRadius(phi) * std::cos(phi));
    }
    return 0;
}

int Gcg20xx::Height(double* height, double lat, double lon) const {
    return Height(height, lat, lon, nullptr, nullptr);
}

int Gcg20xx::Gradient2Rot(double lat, double /*lon*/, double h, double gradNorth, double gradEast,
                          int flags, double R[9]) const {
    return GcgGradient2Rot(lat, h, gradNorth, gradEast, flags, R);
}

std::unique_ptr<Gcg20xx> CreateGcgGeoid(const std::string& name, const std::string& directory) {
    static std::mutex creation;
    // Held through the whole construction, file load and hash check included, and released as well
    // when a constructor throws.
    const std::lock_guard<std::mutex> lock(creation);
    if (name == kGcg2016Model.file_name) return std::make_unique<Gcg2016>(directory);
    if (name == kGcg2011Model.file_name) return std::make_unique<Gcg2011>(directory);
    std::cerr << "ERROR: geoid '" << name << "' unknown" << std::endl;
    return nullptr;
}

}  // namespace kvgeoidlib
