/*
 * Converts points through the veskar module, whose mode and land code are taken from the
 * projection's name. The forward goes from geographic over cartesian to ECF coordinates before the
 * module call, and the inverse runs the same chain backwards after it. Module records have their
 * axes exchanged on the projected side only, and module results are mapped to the library's own
 * codes.
 */
#include <cstdio>
#include <cstring>
#include <utility>

#include "module_projections.h"
#include "modules.h"

namespace datumcalc {

namespace {

constexpr int kFormatError = 65248;
constexpr size_t kModeLength = 4;

// Mode and Land code of a name "ETxx@land".
struct Target {
    char mode[kModeLength + 1];
    // Points into the text of the ProjectionName that was parsed, which must therefore outlive the
    // Target.
    const char* land;
};

// False, with the messages, unless the first at sign follows the four
// characters of the mode and something follows it.
bool parse_name(const ProjectionName& name, Target& target) {
    const char* at = std::strchr(name.text, '@');
    // "ETLS@" has five characters and is refused for its empty land code. A name without an at
    // sign fails the second test, since at is then null.
    if (std::strlen(name.text) <= kModeLength + 1 || at != name.text + kModeLength) {
        std::printf("datumcalc: unknown projection: %s\n", name.text);
        std::printf("datumcalc: %s\n", datumcalc_strerror(kFormatError));
        return false;
    }
    std::memcpy(target.mode, name.text, kModeLength);
    target.mode[kModeLength] = '\0';
    target.land = at + 1;
    return true;
}

// Module records are easting first.
void exchange_axes(DB_koord& p) {
    std::swap(p.x, p.y);
    std::swap(p.sx, p.sy);
    // The correlation between the two exchanged axes is symmetric and stays as it is.
    std::swap(p.rxz, p.ryz);
}

}  // namespace

// Both 0 and 100 count as success and print nothing. Other values are printed with their message:
// 101 gives 65024, while an unlisted one such as 5 gives 65262.
int veskar_result_code(int module_result) {
    if (module_result == 0 || module_result == 100) return 0;
    int code;
    if (module_result == -3)
        code = 65036;
    else if (module_result == -4)
        code = 65037;
    else if (module_result == 4)
        code = 65028;
    else if (module_result == 6)
        code = 65030;
    else if (module_result == 7)
        code = 65031;
    else if (module_result > 100)
        code = 65024;
    else
        code = 65262;
    std::printf("datumcalc: %s (err=%d)\n", datumcalc_strerror(code), module_result);
    return code;
}

int veskar_BLh2HRh(const DB_koord& in, LUSK_SYS_DTM& sys, DB_koord& out) {
    const ProjectionName name = projection_name(sys.pjc);
    Target target;
    if (!parse_name(name, target)) return kFormatError;
    DB_koord ecf{};
    tr_BLh2XYZ(&in, &sys, &ecf, nullptr);
    if (int rc = tr_XYZ2ECF(&ecf, &sys, &ecf, nullptr)) return rc;
    const int result = run_veskar_module(target.land, target.mode, &ecf, &out);
    exchange_axes(out);
    return veskar_result_code(result);
}

int veskar_HRh2BLh(const DB_koord& in, LUSK_SYS_DTM& sys, DB_koord& out) {
    const ProjectionName name = projection_name(sys.pjc);
    Target target;
    if (!parse_name(name, target)) return kFormatError;
    // The inverse mode: "ETLS" becomes "LSET".
    std::swap(target.mode[0], target.mode[2]);
    std::swap(target.mode[1], target.mode[3]);
    // The input is const, so the axes are exchanged in a copy.
    DB_koord projected = in;
    exchange_axes(projected);
    // On failure the datum steps are skipped, so out is not geographic then.
    if (int rc = veskar_result_code(run_veskar_module(target.land, target.mode, &projected, &out)))
        return rc;
    if (int rc = tr_ECF2XYZ(&out, &sys, &out, nullptr)) return rc;
    return tr_XYZ2BLh(&out, &sys, &out, nullptr);
}

}  // namespace datumcalc
