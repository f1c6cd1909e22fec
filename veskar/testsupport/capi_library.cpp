#include "capi_library.h"

#include <dlfcn.h>

#include <stdexcept>

namespace capi_test {

namespace fs = std::filesystem;

fs::path InstallLibraryCopy(const fs::path& root) {
    const fs::path dir = root / "lib";
    fs::create_directories(dir);
    const fs::path file = dir / fs::path(VESKAR_NI_PATH).filename();
    fs::copy_file(VESKAR_NI_PATH, file, fs::copy_options::overwrite_existing);
    return file;
}

void* CapiLibrary::Open(const fs::path& file) {
    void* handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) throw std::runtime_error(dlerror());
    return handle;
}

CapiLibrary::CapiLibrary(const fs::path& root) : m_handle(Open(InstallLibraryCopy(root))) {}

CapiLibrary::CapiLibrary(const Installed& installed) : m_handle(Open(installed.file)) {}

// The library stays loaded for the process, as for its real callers: its
// process-wide singletons live behind pointers in its own statics, which an
// unload would unmap before the leak check sees them.
CapiLibrary::~CapiLibrary() = default;

void* CapiLibrary::Symbol(const char* name) const {
    void* symbol = dlsym(m_handle, name);
    if (symbol == nullptr) throw std::runtime_error(std::string("missing export ") + name);
    return symbol;
}

}  // namespace capi_test
