#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "modules.h"

namespace datumcalc {

namespace {

struct Override {
    bool active = false;
    std::string ident;
    int type = 0;
};

// Read once per process: later changes of the environment have no effect.
Override read_override() {
    Override o;
    const char* ident = std::getenv("KV_DATUMCALC_DATUM_IDENT");
    const char* type = std::getenv("KV_DATUMCALC_DATUM_TYPE");
    if (ident && *ident && type && *type) {
        o.active = true;
        o.ident = std::string(ident, strnlen(ident, 127));
        o.type = std::atoi(type);
    }
    return o;
}

}  // namespace

int datum_type(const DB_dtm& dtm) {
    if (dtm.dtmtype != 0) return dtm.dtmtype;
    static const Override override = read_override();
    if (!override.active) return 0;
    const std::string_view ident(dtm.dtm_ident, strnlen(dtm.dtm_ident, sizeof dtm.dtm_ident));
    return ident.find(override.ident) != std::string_view::npos ? override.type : 0;
}

}  // namespace datumcalc
