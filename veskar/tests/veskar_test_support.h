// Helpers shared by the service library's tests.
#pragma once

#include <wx/string.h>

#include <functional>
#include <string>

#include "shared_grids.h"

namespace veskar_test {

// The code of the CXKvException* that call throws (deleting it), -1 when it
// throws nothing.
int ThrownCode(const std::function<void()>& call);

// The process-wide grid holder with its rasters loaded.
CXGridsDEDhhn92Initializer* Grids();
CXPolynomeDE* Polynomials();

inline std::string Utf8(const wxString& text) {
    return std::string(text.utf8_str());
}

}  // namespace veskar_test
