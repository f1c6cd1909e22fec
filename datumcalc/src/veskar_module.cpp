/*
 * Runs one conversion in the external veskar module, binding and initialising it on first use. The
 * lock is held through the module call too, so calls run one at a time.
 */
#include "datumcalc_modules.h"
#include "module_lock.h"
#include "modules.h"

namespace datumcalc {

int run_veskar_module(const char* land, const char* mode, const DB_koord* in, DB_koord* out) {
    std::lock_guard guard(module_lock());
    static VeskarStruct_fn veskar_struct = nullptr;
    static bool initialised = false;
    static void* handle = nullptr;
    if (!veskar_struct) {
        void* symbol = nullptr;
        // Kept apart from veskar_struct so that, if binding VeskarStruct fails after VeskarInit
        // has run, the next call retries the binding without initialising again.
        if (!initialised) {
            if (int rc = bind_symbol("veskar", "VeskarInit", &symbol)) return rc;
            // The status is not examined: a failed initialisation leaves a
            // null handle, which VeskarStruct reports itself.
            int status = 0;
            handle = reinterpret_cast<VeskarInit_fn>(symbol)(&status);
            initialised = true;
        }
        if (int rc = bind_symbol("veskar", "VeskarStruct", &symbol)) return rc;
        veskar_struct = reinterpret_cast<VeskarStruct_fn>(symbol);
    }
    return veskar_struct(handle, land, mode, 1, 0, 0.0, in, out);
}

}  // namespace datumcalc
