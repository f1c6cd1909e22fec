// Binding of the datum-change module named in a datum record, and the split
// of its dtm_ident "module:name@argument".
#include <cstdio>
#include <cstring>
#include <string_view>

#include "datumcalc_modules.h"
#include "module_lock.h"
#include "modules.h"

namespace datumcalc {

namespace {

constexpr size_t kMaxPart = 80;  // a part must be shorter than this

// Prints and flushes, so the lines keep their order with the module's own output.
void say(const char* format, const char* text = "") {
    std::printf(format, text);
    std::fflush(stdout);
}

const char* load_failure_text(int rc) {
    switch (rc) {
        case -3:
            return "DLL not found";
        case -4:
            return "function not found in DLL";
        default:
            return "unknown error";
    }
}

}  // namespace

void split_dtm_ident(const char* text, size_t size, DatumChangeTarget& target) {
    const std::string_view ident(text, strnlen(text, size));
    const size_t colon = ident.find(':');
    if (colon != std::string_view::npos && colon < kMaxPart)
        target.module = std::string(ident.substr(0, colon));
    const size_t start = colon == std::string_view::npos ? 0 : colon + 1;
    const size_t at = ident.find('@', start);
    const std::string_view name =
        ident.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start);
    if (name.size() < kMaxPart) target.name = std::string(name);
    if (at != std::string_view::npos && at + 1 < ident.size())
        target.argument = std::string(ident.substr(at + 1));
}

int run_change_datum_module(const DB_dtm& dtm, const DB_koord* in, LUSK_SYS_DTM* sys, DB_koord* out,
                            int direction, double* jac) {
    std::lock_guard guard(module_lock());
    static DatumChangeTarget target;
    static ChangeDatum_fn change_datum = nullptr;
    split_dtm_ident(dtm.dtm_ident, sizeof dtm.dtm_ident, target);
    if (!change_datum) {
        say("now calling ChangeDatumInit(...) ...\n");
        void* symbol = nullptr;
        if (int rc = bind_symbol(target.module.c_str(), "ChangeDatumInit", &symbol)) {
            say("DATUMCALC: failed to load ChangeDatumInit() from DLL: %s\n",
                load_failure_text(rc));
            return rc;
        }
        if (reinterpret_cast<ChangeDatumInit_fn>(symbol)() == 99) {
            say("DATUMCALC: failed to initialize ChangeDatum DLL\n");
            return -5;
        }
        if (int rc = bind_symbol(target.module.c_str(), "ChangeDatum", &symbol)) {
            say("DATUMCALC: failed to load ChangeDatum() from DLL\n");
            return rc;
        }
        change_datum = reinterpret_cast<ChangeDatum_fn>(symbol);
    }
    return change_datum(target.name.c_str(), target.argument.c_str(), in, sys, out, direction, jac);
}

}  // namespace datumcalc
