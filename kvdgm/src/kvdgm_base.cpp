/*
 * Passes each height query to the one source chosen at construction and turns its exceptions into
 * status bits.
 */
#include "kvdgm_base.h"

#include "dgm_sources.h"
#include "kvdgm_ex.h"

namespace kvdgm {

KvDgmBase::KvDgmBase(int model, const std::string& path) : source_(MakeDgmSource(model, path)) {}

double KvDgmBase::Height(double lat, double lon, int* status, double* grad1, double* grad2) {
    if (grad1) *grad1 = 0;
    if (grad2) *grad2 = 0;
    if (!source_) {
        if (status) *status |= 0x04;
        return 0;
    }
    // Collected apart from *status, which may be null; bits set before an exception survive it, so
    // 0x08 followed by a kvdgm_ex gives 0x19.
    int own = 0;
    double height = 0;
    {
        std::lock_guard lock(mutex_);
        try {
            height = source_->Height(lat, lon, &own);
        } catch (const kvdgm_ex&) {
            own |= 0x11;
            height = 0;
        } catch (...) {
            own |= 0x01;
            height = 0;
        }
    }
    if (status) *status |= own;
    return height;
}

}  // namespace kvdgm
