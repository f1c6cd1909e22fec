// The NH-model factory and the default model.
#include <cstdio>
#include <mutex>

#include "nh_model.h"
#include "nh_model_ddorf.h"
#include "nh_model_kvdgm.h"

namespace veskar {
namespace {

// Re-entrant: building a type-6 model asks the factory for its sub-models.
std::recursive_mutex& FactoryLock() {
    static std::recursive_mutex lock;
    return lock;
}

// Built at load, after the registry it enters (a function-local static).
NHModel* const g_defaultModel = CreateNHModel(1, nullptr, 0, 0);

}  // namespace

NHRegistry& GetNHRegistry() {
    static NHRegistry registry;
    return registry;
}

NHModel* CreateNHModel(int type, const char* param, int id, double value) {
    std::lock_guard<std::recursive_mutex> lock(FactoryLock());
    NHModel* model = nullptr;
    int status = 0;
    if (GetNHRegistry().Lookup(NHModelParams(type, id, value, param), &model, &status) && model)
        return model;
    switch (type) {
        case 1:
            return new NHModelOld();
        case 4:
            return new NHModelKvdgm(id, param);
        case 6:
            return new NHModelDDorf(id, param);
        default:
            std::fputs("ERROR, BUG: NHModel typ not implemented\n", stderr);
            return nullptr;
    }
}

NHModel* DefaultNHModel() {
    return g_defaultModel;
}

}  // namespace veskar
