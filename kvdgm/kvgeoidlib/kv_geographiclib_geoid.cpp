#include "kv_geographiclib_geoid.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <iostream>
#include <stdexcept>

#include "geoid_directories.h"
#include "message_error.h"

namespace kvdgm {
namespace {

constexpr double kDegree = 0.017453292519943295;  // radians
// Half the stencil of the slopes (degrees): far below the 5' node spacing,
// far above the rounding of the heights.
constexpr double kStencil = 1e-5;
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

}  // namespace

KvGeographiclibGeoid::KvGeographiclibGeoid(int model, const std::string& path) {
    const char* name = GeoidName(model);
    // Never empty, so GeographicLib never falls back on its own default path.
    const std::string directory = path.empty() ? kvgeoidlib::DefaultGeoidDirectory() : path;
    geoid_ = std::make_unique<GeographicLib::Geoid>(name, directory, true, false);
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

void KvGeographiclibGeoid::Slopes(double lat, double lon, double* gradNorth,
                                  double* gradEast) const {
    const GeographicLib::Geoid& geoid = *geoid_;
    const double south = std::max(lat - kStencil, -90.0), north = std::min(lat + kStencil, 90.0);
    const double by_lat =
        (Checked(geoid(north, lon)) - Checked(geoid(south, lon))) / ((north - south) * kDegree);
    const double phi = lat * kDegree;
    const double f = geoid.Flattening(), e2 = f * (2.0 - f);
    const double w = std::sqrt(1.0 - e2 * std::sin(phi) * std::sin(phi));
    const double a = geoid.EquatorialRadius();
    *gradNorth = by_lat / (a * (1.0 - e2) / (w * w * w));
    if (std::fabs(lat) == 90.0) {
        *gradEast = 0.0;
        return;
    }
    const double by_lon =
        (Checked(geoid(lat, lon + kStencil)) - Checked(geoid(lat, lon - kStencil))) /
        (2.0 * kStencil * kDegree);
    *gradEast = by_lon / (a / w * std::cos(phi));
}

int KvGeographiclibGeoid::Gradient2Rot(double, double, double, double, double, int, double*) {
    throw message_error("KvGeographiclibGeoid::Gradient2Rot() not available");
}

}  // namespace kvdgm
