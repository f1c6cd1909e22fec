/*
 * Holds the version text, strips its markers on first use and turns a revision number into an
 * integer.
 */
#include "version.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <limits>
#include <mutex>
#include <string>

namespace kvcrypto {

namespace {
// A writable array, because version_text edits it in place.
char text[] = "$Revision: #2 $" __DATE__ " " __TIME__
              " Copyright (C) 2009-2025 the geotrafo developers, all rights reserved";
std::once_flag prepared;
}  // namespace

const char* version_text() {
    std::call_once(prepared, [] {
        // The range stops before the terminating zero. Two "$" go, so the fill clears the last
        // three bytes.
        char* end = std::remove(std::begin(text), std::end(text) - 1, '$');
        std::fill(end, std::end(text), '\0');
    });
    return text;
}

int version_number(std::string_view text) {
    constexpr std::string_view marker = "Revision: ";
    std::size_t at = text.find(marker);
    if (at == std::string_view::npos) return -1000;
    at = text.find_first_not_of(' ', at + marker.size());
    if (at == std::string_view::npos) return 0;
    // A copy, for the zero byte the conversion needs.
    const std::string number(text.substr(at));
    // strtod stops at the first character that does not fit: "2.5 x" gives 2500.
    const double scaled = std::trunc(std::strtod(number.c_str(), nullptr) * 1000);
    // strtod also reads "nan", which clamp would let through to an undefined conversion.
    if (std::isnan(scaled)) return 0;
    // Any number is accepted, so clamp before the conversion to int.
    return static_cast<int>(std::clamp(scaled, double(std::numeric_limits<int>::min()),
                                       double(std::numeric_limits<int>::max())));
}

}  // namespace kvcrypto
