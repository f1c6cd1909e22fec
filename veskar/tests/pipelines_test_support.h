// What the tests of the point pipelines share: records from degrees and the
// comparison of a result with its reference, which keeps the worst deviation
// seen so that each table can print it.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "datumcalc.h"

namespace pipelines_test {

constexpr double kDeg = 3.141592653589793 / 180;

// A geographic record (degrees in, radians stored) with isotropic sigmas.
DB_koord Geographic(double latDeg, double lonDeg, double h, double sigma = 0.001);
DB_koord Record(double x, double y, double z, double sigma = 0.001);

// Metres of difference in the three values; geographic values are compared
// as metres on the earth (radians times 6.4e6, the longitude on its
// parallel).
class WorstDeviation {
  public:
    explicit WorstDeviation(std::string table) : m_table(std::move(table)) {}
    ~WorstDeviation();
    void Check(const DB_koord& got, const DB_koord& expected, bool geographic, double tolerance,
               const std::string& what);

  private:
    std::string m_table;
    double m_worst = 0;
};

}  // namespace pipelines_test
