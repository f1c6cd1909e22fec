// Stand-in for the transformation module's VeskarInit/VeskarStruct: maps
// earth-fixed XYZ to easting, northing, height by a fixed affine map for
// modes starting with ET, and back for modes ending with ET. It records how
// it was called so tests can check the binding.
#include <cstdlib>
#include <cstring>

#include "affine_map.h"
#include "datumcalc.h"

namespace {
constexpr standin::AffineMap kMap{{{0.3, 0.05, 0.0}, {-0.04, 0.2, 0.01}, {0.0, 0.0, 1.0}},
                                  {500000.0, 5000000.0, 10.0}};
int handle_object;
}  // namespace

extern "C" {

int standin_veskar_init_calls = 0;
int standin_veskar_last_type = -1;
int standin_veskar_last_ignored = -1;
double standin_veskar_last_height = -1.0;

void* VeskarInit(int* status) {
    ++standin_veskar_init_calls;
    if (std::getenv("STANDIN_VESKAR_FAIL_INIT") != nullptr) {
        if (status) *status = -99;
        return nullptr;
    }
    if (status) *status = 0;
    return &handle_object;
}

int VeskarStruct(void* handle, const char* land, const char* mode, int type, int ignored,
                 double height, const DB_koord* in, DB_koord* out) {
    standin_veskar_last_type = type;
    standin_veskar_last_ignored = ignored;
    standin_veskar_last_height = height;
    if (out) *out = DB_koord{};
    if (handle == nullptr || in == nullptr || out == nullptr) return 4;
    if (mode == nullptr) return 7;
    if (land == nullptr) return 6;
    int result;
    if (std::strcmp(land, "NISA") == 0)
        result = 0;
    else if (std::strcmp(land, "HUND") == 0)
        result = 100;
    else if (std::strcmp(land, "OUTS") == 0)
        return 101;
    else
        return 6;
    const double p[3] = {in->x, in->y, in->z};
    double r[3];
    size_t n = std::strlen(mode);
    if (n >= 2 && std::strncmp(mode, "ET", 2) == 0)
        kMap.forward(p, r);
    else if (n >= 2 && std::strncmp(mode + n - 2, "ET", 2) == 0)
        kMap.inverse(p, r);
    else
        return 7;
    out->x = r[0];
    out->y = r[1];
    out->z = r[2];
    return result;
}
}
