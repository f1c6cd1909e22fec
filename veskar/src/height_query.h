// What the height models on the height library's handles share: the status
// word of a query and its failure.
#pragma once

#include <cmath>

namespace veskar {

constexpr double kDegreesPerRadian = 180 / M_PI;
// Status bits added to the handles' own: a handle is missing, a query threw.
constexpr int kQueryNoHandle = 0x4000;
constexpr int kQueryThrew = 0x8000;

// CXKvException 2113 "<what> failed, flags=XXXX" unless status is 0.
void ThrowOnQueryStatus(int status, const char* what);

}  // namespace veskar
