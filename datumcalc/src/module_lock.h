// Shared by the module bindings: one lock guards every binding and the
// datum-change buffers. It is recursive because a module may call back into
// this library's conversions.
#pragma once

#include <mutex>

namespace datumcalc {

std::recursive_mutex& module_lock();

// Loads `module` and looks up `symbol`: 0, -3 (module) or -4 (symbol).
int bind_symbol(const char* module, const char* symbol, void** out);

}  // namespace datumcalc
