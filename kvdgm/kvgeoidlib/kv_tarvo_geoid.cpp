/*
 * Wraps a quasigeoid grid as a geoid handle and translates its codes and exceptions into status
 * bits. The constructor either leaves a loaded grid or throws, so the queries use the grid without
 * testing it. Each query holds the lock for its whole run.
 */
#include "kv_tarvo_geoid.h"

#include <stdexcept>

namespace kvdgm {
namespace {

const char* GcgName(int model) {
    switch (model) {
        case 3:
            return "GCG2016";
        case 4:
            return "GCG2011";
        default:
            throw std::runtime_error("invalid geoid requested");
    }
}

}  // namespace

KvTarvoGeoid::KvTarvoGeoid(int model, const std::string& path) {
    // An unknown model throws here, before a grid is looked for.
    const char* name = GcgName(model);
    grid_ = kvgeoidlib::CreateGcgGeoid(name, path);
    if (!grid_) {
        throw std::runtime_error(std::string("KvTarvoGeoid() failed with:") + name + "," + path);
    }
}

KvTarvoGeoid::~KvTarvoGeoid() {
    const std::lock_guard<std::mutex> lock(mutex_);
    grid_.reset();
}

double KvTarvoGeoid::Height(double lat, double lon, int* status, double* gradNorth,
                            double* gradEast) {
    const std::lock_guard<std::mutex> lock(mutex_);
    int bits = 0;
    double height = 0.0;
    try {
        // One slope pointer is enough to choose the overload with slopes; the other may then be
        // null.
        const int code = gradNorth || gradEast
                             ? grid_->Height(&height, lat, lon, gradNorth, gradEast)
                             : grid_->Height(&height, lat, lon);
        if (code != 0) {
            height = 0.0;
            bits = kGeoidNoValue;
        }
    } catch (...) {
        height = 0.0;
        bits = kGeoidFailed | kGeoidNoValue;
    }
    // Bits are only added, so a caller who reuses the variable must clear it between queries.
    if (status) *status |= bits;
    return height;
}

int KvTarvoGeoid::Gradient2Rot(double lat, double lon, double h, double gradNorth, double gradEast,
                               int flags, double R[9]) {
    const std::lock_guard<std::mutex> lock(mutex_);
    try {
        return grid_->Gradient2Rot(lat, lon, h, gradNorth, gradEast, flags, R);
    } catch (...) {
        return -2;
    }
}

}  // namespace kvdgm
