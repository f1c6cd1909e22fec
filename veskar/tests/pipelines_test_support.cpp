/*
 * Builds point records for the tests, with Geographic turning degrees into radians before handing
 * over to Record, and keeps in each WorstDeviation object the largest deviation its Check calls
 * met, printed when that object is destroyed.
 */
#include "pipelines_test_support.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace pipelines_test {

DB_koord Geographic(double latDeg, double lonDeg, double h, double sigma) {
    return Record(latDeg * kDeg, lonDeg * kDeg, h, sigma);
}

DB_koord Record(double x, double y, double z, double sigma) {
    return {x, y, z, sigma, sigma, sigma, 0, 0, 0};
}

WorstDeviation::~WorstDeviation() {
    std::printf("%s: worst deviation %.3g m\n", m_table.c_str(), m_worst);
}

void WorstDeviation::Check(const DB_koord& got, const DB_koord& expected, bool geographic,
                           double tolerance, const std::string& what) {
    const double north = geographic ? 6.4e6 : 1;
    // A radian of longitude shrinks with the cosine of the latitude, so at 60 degrees it counts
    // 3.2e6 m; expected.x must be in radians here.
    const double east = geographic ? 6.4e6 * std::cos(expected.x) : 1;
    const double d[3] = {(got.x - expected.x) * north, (got.y - expected.y) * east,
                         got.z - expected.z};
    for (int i = 0; i < 3; ++i) {
        m_worst = std::max(m_worst, std::fabs(d[i]));
        EXPECT_LE(std::fabs(d[i]), tolerance) << what << " value " << i;
    }
}

}  // namespace pipelines_test
