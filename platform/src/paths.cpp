/*
 * Gives the slash as the one separator between path components.
 */
#include "platform/paths.h"

namespace platform {

std::string_view path_separators() {
    return "/";
}

}  // namespace platform
