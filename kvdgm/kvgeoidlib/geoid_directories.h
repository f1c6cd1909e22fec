// Where the geoid files are looked for when a caller names no directory.
#pragma once

#include <string>

namespace kvgeoidlib {

// The GCG grid directory: TARVO_GLOBAL_DIR joined with "components" and
// "kvdgm"; empty (file names relative to the working directory) when the
// variable is unset or empty.
std::string DefaultGcgDirectory();

// The GeographicLib geoid directory: GEOID_PATH when set and not empty; else
// TARVO_GLOBAL_DIR followed by "/" (unless it ends in "\" or "/") and
// "components/geographiclib/geoids"; else that relative path.
std::string DefaultGeoidDirectory();

}  // namespace kvgeoidlib
