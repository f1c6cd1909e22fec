// Byte strings through the point reader and writers.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "trafokern/kv_point.h"

class wxTextOutputStream;

enum class ReadMode { k3D, kAllow2D, k2D };

// One call of ReadPoint on `bytes` read from memory.
int ReadOnePoint(const std::string& bytes, ReadMode mode, CXKvPoint& point);

// What `write` puts into a text stream (LF line ends), as UTF-8 bytes.
std::string WrittenText(const std::function<void(wxTextOutputStream&)>& write);

// `text` (UTF-8) as UTF-16LE with its byte-order mark.
std::string Utf16LeWithMark(const std::string& text);

// The nine values x, y, z, sx, sy, sz, rxy, rxz, ryz.
using Values = std::array<double, 9>;
Values ValuesOf(const CXKvPoint& point);

// Degrees in radians, computed as the reader does.
double Rad(double degrees);
