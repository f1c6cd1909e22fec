#include "datumcalc_modules.h"
#include "module_lock.h"
#include "modules.h"

namespace datumcalc {

int run_berlin_module(const double coordinates[3], int from, int to, DB_koord* out) {
    std::lock_guard guard(module_lock());
    // Remembered only once found, so a missing module is looked for again.
    static berlin_trans_fn berlin_trans = nullptr;
    if (!berlin_trans) {
        void* symbol = nullptr;
        if (int rc = bind_symbol("berlinmod", "berlin_trans", &symbol)) return rc;
        berlin_trans = reinterpret_cast<berlin_trans_fn>(symbol);
    }
    return berlin_trans(coordinates, from, to, out);
}

}  // namespace datumcalc
