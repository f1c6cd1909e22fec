#include "platform/module.h"

#include <dlfcn.h>

namespace platform {

bool is_bare_module_name(std::string_view name) {
    if (name.empty() || name.front() == '.') return false;
    for (char c : name) {
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                  c == '_' || c == '-' || c == '.';
        if (!ok) return false;
    }
    return true;
}

std::string module_file_name(std::string_view name) {
    // The transformation module is the service library, under its own name.
    if (name == "veskar") return "libveskar_ni.so";
    return "lib" + std::string(name) + ".so";
}

std::string directory_of(const void* address) {
    Dl_info info{};
    if (dladdr(address, &info) == 0 || info.dli_fname == nullptr) return {};
    std::string path = info.dli_fname;
    auto slash = path.rfind('/');
    if (slash == std::string::npos) return {};
    return path.substr(0, slash);
}

ModuleHandle find_loaded_module(std::string_view name) {
    if (!is_bare_module_name(name)) return nullptr;
    // Without a slash the loader compares against the objects already mapped
    // (by file name and soname) and, with RTLD_NOLOAD, maps nothing new.
    return dlopen(module_file_name(name).c_str(), RTLD_NOW | RTLD_NOLOAD);
}

ModuleHandle load_module(std::string_view name, const void* anchor) {
    if (!is_bare_module_name(name)) return nullptr;
    const std::string file = module_file_name(name);
    // A relative directory would make the working directory part of the search.
    std::string dir = anchor ? directory_of(anchor) : std::string();
    if (!dir.empty() && dir.front() == '/') {
        if (void* h = dlopen((dir + "/" + file).c_str(), RTLD_NOW | RTLD_LOCAL)) return h;
    }
    return load_module_file(file);
}

ModuleHandle load_module_file(std::string_view file) {
    // Without a slash the loader searches its own path only.
    if (!is_bare_module_name(file)) return nullptr;
    return dlopen(std::string(file).c_str(), RTLD_NOW | RTLD_LOCAL);
}

void unload_module(ModuleHandle module) {
    if (module != nullptr) dlclose(module);
}

void* module_symbol(ModuleHandle module, const char* symbol) {
    if (module == nullptr || symbol == nullptr) return nullptr;
    return dlsym(module, symbol);
}

}  // namespace platform
