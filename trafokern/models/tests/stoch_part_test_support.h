// Fixtures of the stochastic part tests: reference-coordinate files, flat
// records and hand-built binary parts.
#pragma once

#include <wx/filename.h>

#include <array>
#include <string>
#include <vector>

#include "raster_test_support.h"
#include "trafokern/stoch_part.h"

namespace stoch_test {

using raster_test::Bytes;
using raster_test::Catch;
using raster_test::ReadFile;
using raster_test::TempDirTest;
using raster_test::U32;
using raster_test::WriteFile;

struct RefPoint {
    std::string name;
    std::array<double, 3> computed;
    std::array<double, 3> residual;
};

// "name x y z" lines of the computed and the target coordinates (computed
// plus residual), numbers written so that they read back exactly.
std::string ComputedText(const std::vector<RefPoint>& points);
std::string TargetText(const std::vector<RefPoint>& points);

wxFileName FileName(const std::string& path);

// A flat record of the entries.
SStochasticPartV2 Record(const std::vector<SStPartPoint>& points, std::uint32_t version = 3);

// The plain form: header and entries, little-endian, from the layout table.
Bytes PlainPart(std::uint32_t n, const std::vector<SStPartPoint>& points, double value1 = 10.0,
                double value2 = 0.005);
// One point of the grouped form.
struct GroupedPoint {
    std::uint32_t id;
    double x, y, z;
    std::uint32_t mx, my, mz;
    std::uint8_t sx, sy, sz;
};
Bytes& GroupedHeader(Bytes& bytes, std::uint32_t version, std::uint32_t groups);
Bytes& GroupHeader(Bytes& bytes, std::uint32_t n, std::uint32_t code, std::uint32_t bx,
                   std::uint32_t by, std::uint32_t bz);
Bytes& Point(Bytes& bytes, const GroupedPoint& p);

// The residual record of the name, or null.
const SPoint3D* Residual(CXTrStochPart& part, const std::string& name);
const SPoint3D* Coordinate(CXTrStochPart& part, const std::string& name);

}  // namespace stoch_test
