#include "version.h"

#include <algorithm>
#include <iterator>
#include <mutex>

namespace kvcrypto {

namespace {
char text[] = "$Revision: #2 $" __DATE__ " " __TIME__
              " Copyright (C) 2009-2025 the geotrafo developers, all rights reserved";
std::once_flag prepared;
}  // namespace

const char* version_text() {
    std::call_once(prepared, [] {
        char* end = std::remove(std::begin(text), std::end(text) - 1, '$');
        std::fill(end, std::end(text), '\0');
    });
    return text;
}

}  // namespace kvcrypto
