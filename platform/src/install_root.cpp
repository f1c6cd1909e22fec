#include "platform/install_root.h"

#include <dlfcn.h>
#include <strings.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace platform {

namespace {

// The full file name of the module; /proc/self/exe gives the program file
// with its links resolved.
std::filesystem::path ModuleFile(const void* anchor) {
    std::error_code error;
    if (anchor == nullptr) return std::filesystem::read_symlink("/proc/self/exe", error);
    Dl_info info{};
    if (dladdr(anchor, &info) == 0 || info.dli_fname == nullptr || info.dli_fname[0] == 0)
        return std::filesystem::read_symlink("/proc/self/exe", error);
    std::filesystem::path file = std::filesystem::canonical(info.dli_fname, error);
    return error ? std::filesystem::path(info.dli_fname) : file;
}

}  // namespace

int FindInstallRoot(std::string& root, bool parent, const void* anchor) {
    std::filesystem::path dir = ModuleFile(anchor).parent_path();
    if (parent && dir.has_relative_path()) dir = dir.parent_path();
    root = dir.string();
    return 0;
}

int SetInstallRootEnvironment(const std::string& root, bool force) {
    const char* existing = std::getenv("TARVO_GLOBAL_DIR");
    const bool overridden =
        existing != nullptr && existing[0] != 0 && strcasecmp(existing, root.c_str()) != 0;
    if (overridden && !force) return 0;
    const bool globalFailed = setenv("TARVO_GLOBAL_DIR", root.c_str(), 1) != 0;
    const bool userFailed = setenv("TARVO_USER_DIR", root.c_str(), 1) != 0;
    unsetenv("GEOID_PATH");
    if (userFailed) return -3;
    if (globalFailed) return -2;
    return overridden ? 1 : 0;
}

int PublishInstallRoot(const void* anchor) {
    std::string root;
    FindInstallRoot(root, true, anchor);
    const int result = SetInstallRootEnvironment(root, true);
    if (result > 0) std::fputs(kInstallRootWarning, stderr);
    return result;
}

}  // namespace platform
