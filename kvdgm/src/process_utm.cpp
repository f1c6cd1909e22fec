#include "process_utm.h"

#include <mutex>

namespace kvdgm {

std::shared_ptr<const UtmProj> ProcessUtm() {
    // Not a function-local static: a failed build must not end the process or
    // stay cached.
    static std::mutex mutex;
    static std::shared_ptr<const UtmProj> utm;
    std::lock_guard lock(mutex);
    if (!utm) utm = std::make_shared<const UtmProj>(0, 0);
    return utm;
}

}  // namespace kvdgm
