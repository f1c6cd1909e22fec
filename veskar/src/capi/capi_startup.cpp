#include "capi_startup.h"

#include <mutex>

#include "platform/install_root.h"
#include "veskar/veskar_capi.h"

namespace veskar_capi {

void RunStartupOnce() {
    static std::mutex lock;
    static bool started = false;
    std::lock_guard<std::mutex> guard(lock);
    if (started) return;
    started = true;
    // The anchor is one of this library's own functions, so the root is
    // that of the library file, not of the program that loaded it.
    platform::PublishInstallRoot(reinterpret_cast<const void*>(&VeskarInit));
}

}  // namespace veskar_capi
