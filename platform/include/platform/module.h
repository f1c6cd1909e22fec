// Loading shared modules by bare name and looking up their symbols.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// Opaque handle of a loaded module; null means "none".
using ModuleHandle = void*;

// True for a name that can only name a module, never a path: letters, digits,
// '_', '-' and '.', not starting with '.', not empty.
bool is_bare_module_name(std::string_view name);

// File name of module `name`: "lib<name>.so"; the transformation module
// "veskar" is the service library "libveskar_ni.so".
std::string module_file_name(std::string_view name);

// Directory (without trailing '/') of the shared object or program that
// contains `address`; empty when unknown.
std::string directory_of(const void* address);

// Finds the module `name` among the modules already in the process; null when
// it is not loaded or the name is not bare.
ModuleHandle find_loaded_module(std::string_view name);

// Loads module `name`, searching first the directory of the object holding
// `anchor` (normally a function of the calling library), then the loader's
// standard path; never the working directory. Null when the name is not bare
// or the module cannot be loaded.
ModuleHandle load_module(std::string_view name, const void* anchor);

// Loads the shared object of the bare file name `file` from the loader's own
// search path, never from the working directory, all symbols resolved at
// once. Null when the name is not bare or the object cannot be loaded.
ModuleHandle load_module_file(std::string_view file);

// Unloads a module loaded by load_module_file; null is ignored.
void unload_module(ModuleHandle module);

// Address of `symbol` in `module`; null when absent.
void* module_symbol(ModuleHandle module, const char* symbol);

}  // namespace platform
