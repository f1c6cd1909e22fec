#include "gauss_common.h"

int CheckGaussArguments(const TEllipsoidParams& p, int kind, int convergenceFlag, double x1,
                        double x2) {
    if (p.id == 0) return kGaussEmptyRecord;
    if (kind < kGaussKrueger3 || kind > kUtm) return kGaussBadKind;
    if (convergenceFlag > 1) return kGaussBadConvergence;
    if (!std::isfinite(x1) || !std::isfinite(x2)) return kGaussOutOfDomain;
    return kGaussOk;
}

bool ZoneNumber(double value, int* zone) {
    // No strip system has more than a few hundred zones; anything this large
    // comes from a point nowhere near the earth.
    constexpr double kLimit = 1e6;
    if (!std::isfinite(value) || std::fabs(value) >= kLimit) return false;
    *zone = static_cast<int>(value);
    return true;
}
