/*
 * Builds geoid models on demand and answers height queries from them. The factory looks a key up
 * in the registry; on a miss it constructs a model, which enters itself there and opens its grid,
 * and a second lookup fetches the pointer with the registered status. FactoryLock spans both
 * lookups and the construction, so two callers with one key cannot both build it.
 */
#include "geoid_model.h"

#include <cstdio>
#include <mutex>

#include "height_query.h"
#include "kvdgm/kvdgm_geoid.h"
#include "trafokern/kv_exception.h"

namespace veskar {
namespace {

std::mutex& ConstructionLock() {
    static std::mutex lock;
    return lock;
}

std::mutex& FactoryLock() {
    static std::mutex lock;
    return lock;
}

}  // namespace

GeoidModel::GeoidModel(const GeoidParams& params) : m_params(params) {}

GeoidModel::~GeoidModel() = default;

// The key has to equal the one CreateGeoidModel forms for type 1, or the lookup after construction
// misses.
GeoidModelGCG2016::GeoidModelGCG2016(const char* param) : GeoidModel(GeoidParams(1, 0, 0, param)) {
    GetGeoidRegistry().EnterAndOpen(ConstructionLock(), m_params, this, [this] {
        // A failed open leaves m_geoid null, which GetNH_ET later reports as kQueryNoHandle.
        m_geoid = kvdgm_GetGeoid(3, "");
        if (m_geoid) return 0;
        std::fputs("Error: Geoid(GCG2016) initialization failed\n", stderr);
        return -2;
    });
}

GeoidModelGCG2016::~GeoidModelGCG2016() {
    kvdgm_ReleaseGeoid(m_geoid);
}

double GeoidModelGCG2016::GetNH_ET(const CXKvKoord* point) {
    if (!point) throw new CXKvException("GetNH_ET called with NULL pointer", 2112);
    int status = 0;
    double N = 0;
    if (!m_geoid) {
        status = kQueryNoHandle;
    } else {
        try {
            N = m_geoid->Height(point->x() * kDegreesPerRadian, point->y() * kDegreesPerRadian,
                                &status, nullptr, nullptr);
        } catch (...) {
            // Or-ed in, so that bits Height had set before throwing are kept.
            status |= kQueryThrew;
        }
    }
    ThrowOnQueryStatus(status, "GeoidModelGCG2016::GetNH_ET()");
    return N;
}

GeoidRegistry& GetGeoidRegistry() {
    static GeoidRegistry registry;
    return registry;
}

GeoidModel* CreateGeoidModel(int type, const char* param, int* status) {
    std::lock_guard<std::mutex> lock(FactoryLock());
    const GeoidParams key(type, 0, 0, param);
    GeoidModel* model = nullptr;
    int registered = 0;
    if (!GetGeoidRegistry().Lookup(key, &model, &registered)) {
        if (type != 1) {
            std::fputs("ERROR, BUG: GeoidModel typ not implemented\n", stderr);
            return nullptr;
        }
        new GeoidModelGCG2016(param);  // enters itself, or is kept by the registry
        if (!GetGeoidRegistry().Lookup(key, &model, &registered)) return nullptr;
    }
    if (status) *status = registered;
    return model;
}

}  // namespace veskar
