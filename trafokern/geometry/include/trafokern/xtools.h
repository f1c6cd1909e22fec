// Small shared utilities.
#pragma once

#include "trafokern/export.h"

class TRAFOKERN_API CXTools {
  public:
    CXTools() = default;
    virtual ~CXTools();

    // Compares two 8-bit texts of the local code page without regard to
    // case: negative, 0 or positive. A null text counts as empty.
    static int CmpCStrings(const char* a, const char* b);
};
