// The 256-byte text that opens the binary raster files: the formatted text
// cut to 255 characters, the rest zero.
#pragma once

#include <string>

namespace trafokern {

inline constexpr std::size_t kFileHeadSize = 256;

inline std::string FileHead(std::string text) {
    text.resize(kFileHeadSize - 1);
    text.resize(kFileHeadSize, '\0');
    return text;
}

}  // namespace trafokern
