#include "platform/dynamic_library.h"

namespace platform {

std::string shared_library_file_name(std::string_view name) {
    // A bare name never starts with '.', so any '.' begins an extension.
    std::string file(name);
    if (name.find('.') == std::string_view::npos) file += ".so";
    return file;
}

DynamicLibrary::~DynamicLibrary() {
    unload_module(m_handle);
}

bool DynamicLibrary::Load(std::string_view name) {
    unload_module(m_handle);
    // A path stays a path with ".so" added, and load_module_file refuses it.
    m_handle = load_module_file(shared_library_file_name(name));
    return m_handle != nullptr;
}

void* DynamicLibrary::GetSymbol(const char* symbol) const {
    return module_symbol(m_handle, symbol);
}

}  // namespace platform
