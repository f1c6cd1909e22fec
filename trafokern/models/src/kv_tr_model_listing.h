// The separators and names shared by the grid estimator's listings.
#pragma once

namespace trafokern {

inline const char* const kAsterisks74 =
    "**************************************************************************\n";
inline const char* const kAsterisks79 =
    "*******************************************************************************\n";
// The coordinate components 0, 1, 2 by name.
inline const char kComponentName[] = {'X', 'Y', 'Z'};

}  // namespace trafokern
