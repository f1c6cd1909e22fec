/*
 * Derives the two default directories from environment variables, read again on each call, with
 * unset and empty treated alike.
 */
#include "geoid_directories.h"

#include <cstdlib>
#include <filesystem>

namespace kvgeoidlib {
namespace {

// The variable's value, or empty when it is unset.
std::string Environment(const char* name) {
    // getenv gives null for an unset variable, and a std::string must not be built from null.
    const char* value = std::getenv(name);
    return value ? value : "";
}

}  // namespace

std::string DefaultGcgDirectory() {
    const std::string global = Environment("TARVO_GLOBAL_DIR");
    if (global.empty()) return "";
    return (std::filesystem::path(global) / "components" / "kvdgm").string();
}

std::string DefaultGeoidDirectory() {
    const std::string geoid_path = Environment("GEOID_PATH");
    if (!geoid_path.empty()) return geoid_path;
    std::string global = Environment("TARVO_GLOBAL_DIR");
    if (global.empty()) return "components/geographiclib/geoids";
    // A root "/opt/t" gains a slash here, while "/opt/t/" stays as it is.
    if (global.back() != '\\' && global.back() != '/') global += '/';
    return global + "components/geographiclib/geoids";
}

}  // namespace kvgeoidlib
