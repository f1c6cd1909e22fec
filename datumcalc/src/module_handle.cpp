/*
 * Resolves run-time modules to handles and entry points, preferring a module already loaded over
 * loading it, and owns the recursive lock, which neither lookup takes itself.
 */
#include "module_lock.h"
#include "modules.h"
#include "platform/module.h"

namespace datumcalc {

int module_handle(const char* name, int load, void** out) {
    *out = platform::find_loaded_module(name ? name : "");
    if (*out) return 0;
    if (!load) return 1;
    *out = platform::load_module(name ? name : "", reinterpret_cast<const void*>(&module_handle));
    return *out ? 0 : -2;
}

std::recursive_mutex& module_lock() {
    // Built on the first call, so code running during static initialisation can already lock it.
    static std::recursive_mutex lock;
    return lock;
}

int bind_symbol(const char* module, const char* symbol, void** out) {
    void* handle = nullptr;
    if (module_handle(module, 1, &handle) != 0) return -3;
    *out = platform::module_symbol(handle, symbol);
    return *out ? 0 : -4;
}

}  // namespace datumcalc
