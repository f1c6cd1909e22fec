#include "kv_geographiclib_geoid.h"

#include <GeographicLib/Math.hpp>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <iostream>
#include <stdexcept>

#include "geoid_directories.h"
#include "message_error.h"
#include "pgm_grid_size.h"

namespace kvdgm {
namespace {

constexpr double kDegree = 0.017453292519943295;  // radians
// The step of the slopes' differences (degrees): far below the 5' node
// spacing, far above the rounding of the heights.
constexpr double kStencil = 1e-5;
// The largest step in cell widths, for grids so fine that kStencil would
// leave the cell.
constexpr double kLargestStep = 0.1;
// Files below this size are read into memory whole.
constexpr std::uintmax_t kWholeFileLimit = 50000000;

const char* GeoidName(int model) {
    switch (model) {
        case 1:
            return "egm96-5";
        case 2:
            return "egm2008-5";
        default:
            throw std::runtime_error("invalid geoid requested");
    }
}

// The whole grid in memory, which is what a mapping of a small file gives; a
// failure leaves the Geoid reading its file as a stream.
void CacheSmallFile(const GeographicLib::Geoid& geoid) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(geoid.GeoidFile(), error);
    if (error || size >= kWholeFileLimit) return;
    try {
        geoid.CacheAll();
    } catch (const std::exception& e) {
        std::cerr << "WARNING: memory-mapped file-access failed"
                  << (*e.what() ? std::string(": ") + e.what() : std::string()) << '\n';
    }
}

// A finite height or a GeographicLib error.
double Checked(double height) {
    if (std::isnan(height)) throw GeographicLib::GeographicErr("geoid height undefined (NaN)");
    return height;
}

// The derivative of h (a function of one angle, degrees) by the degree at
// a, where a lies at place (0 .. 1) in a cell of 1 / cells degrees: a
// central difference where its samples stay a step off both borders, else
// a one-sided one of the same order whose samples run into the cell.
template <class H>
double CellDerivative(const H& h, double a, double place, double cells) {
    const double step = std::min(kStencil, kLargestStep / cells);
    const double inCells = step * cells;
    if (place >= 2 * inCells && place <= 1 - 2 * inCells)
        return (h(a + step) - h(a - step)) / (2 * step);
    const double d = place < 2 * inCells ? step : -step;
    return (-3 * h(a) + 4 * h(a + d) - h(a + 2 * d)) / (2 * d);
}

}  // namespace

KvGeographiclibGeoid::KvGeographiclibGeoid(int model, const std::string& path) {
    const char* name = GeoidName(model);
    // Never empty, so GeographicLib never falls back on its own default path.
    const std::string directory = path.empty() ? kvgeoidlib::DefaultGeoidDirectory() : path;
    geoid_ = std::make_unique<GeographicLib::Geoid>(name, directory, true, false);
    const kvgeoidlib::PgmGridSize size = kvgeoidlib::ReadPgmGridSize(geoid_->GeoidFile());
    lat_cells_ = (size.height - 1) / 180.0;
    lon_cells_ = size.width / 360.0;
    last_row_ = (size.height - 1) / 2 - 1;
    CacheSmallFile(*geoid_);
}

KvGeographiclibGeoid::~KvGeographiclibGeoid() {
    const std::lock_guard<std::mutex> lock(mutex_);
    geoid_.reset();
}

double KvGeographiclibGeoid::Height(double lat, double lon, int* status, double* gradNorth,
                                    double* gradEast) {
    const std::lock_guard<std::mutex> lock(mutex_);
    try {
        const double height = Checked((*geoid_)(lat, lon));
        if (gradNorth || gradEast) {
            double north = 0.0, east = 0.0;
            Slopes(lat, lon, &north, &east);
            if (gradNorth) *gradNorth = north;
            if (gradEast) *gradEast = east;
        }
        return height;
    } catch (const std::exception& e) {
        std::cerr << (*e.what() ? e.what() : "Unknown exception") << '\n';
    } catch (...) {
        std::cerr << "Unknown exception\n";
    }
    if (gradNorth) *gradNorth = 0.0;
    if (gradEast) *gradEast = 0.0;
    if (status) *status |= kGeoidFailed;
    return 0.0;
}

void KvGeographiclibGeoid::PlaceInCell(double lat, double lon, double* byLat, double* byLon) const {
    // The Geoid's own arithmetic, so that both agree on the cell of a point
    // on a border; its rows run southwards from the equator.
    const double fy = -GeographicLib::Math::LatFix(lat) * lat_cells_;
    *byLat = 1 - (fy - std::min(static_cast<double>(last_row_), std::floor(fy)));
    const double fx = GeographicLib::Math::AngNormalize(lon) * lon_cells_;
    *byLon = fx - std::floor(fx);
}

void KvGeographiclibGeoid::Slopes(double lat, double lon, double* gradNorth,
                                  double* gradEast) const {
    const GeographicLib::Geoid& geoid = *geoid_;
    double byLat = 0, byLon = 0;
    PlaceInCell(lat, lon, &byLat, &byLon);
    const double dLat =
        CellDerivative([&](double at) { return Checked(geoid(at, lon)); }, lat, byLat, lat_cells_);
    const double phi = lat * kDegree;
    const double f = geoid.Flattening(), e2 = f * (2.0 - f);
    const double w = std::sqrt(1.0 - e2 * std::sin(phi) * std::sin(phi));
    const double a = geoid.EquatorialRadius();
    *gradNorth = dLat / kDegree / (a * (1.0 - e2) / (w * w * w));
    if (std::fabs(lat) == 90.0) {
        *gradEast = 0.0;
        return;
    }
    const double dLon =
        CellDerivative([&](double at) { return Checked(geoid(lat, at)); }, lon, byLon, lon_cells_);
    *gradEast = dLon / kDegree / (a / w * std::cos(phi));
}

int KvGeographiclibGeoid::Gradient2Rot(double, double, double, double, double, int, double*) {
    throw message_error("KvGeographiclibGeoid::Gradient2Rot() not available");
}

}  // namespace kvdgm
