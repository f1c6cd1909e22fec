// A shared library loaded by name for the life of an object.
#pragma once

#include <string>
#include <string_view>

#include "platform/module.h"

namespace platform {

// File name of shared library `name`: the name as it is when it has an
// extension, else the name followed by ".so".
std::string shared_library_file_name(std::string_view name);

class DynamicLibrary {
  public:
    DynamicLibrary() = default;
    // Unloads the library.
    ~DynamicLibrary();
    DynamicLibrary(const DynamicLibrary&) = delete;
    DynamicLibrary& operator=(const DynamicLibrary&) = delete;

    // Loads library `name` (its file name by shared_library_file_name), all
    // symbols resolved at once, in place of one loaded before. Only a bare
    // name is accepted, and it is looked for on the loader's search path
    // alone, never in the working directory. False when it cannot be loaded.
    bool Load(std::string_view name);
    // Address of `symbol`; null when it is absent or nothing is loaded.
    void* GetSymbol(const char* symbol) const;

  private:
    ModuleHandle m_handle = nullptr;
};

}  // namespace platform
