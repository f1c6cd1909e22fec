/*
 * Builds an estimator over square cells whose point pairs differ by a smooth synthetic field, and
 * counts what its moving window does. The constructor writes the partition, polynomial and point
 * files to a temporary directory and loads them, so it ends with one area added and nothing
 * computed. The callers then run SetUp and Compute, during which the probe's overrides update
 * their counters and forward to the base class.
 */
#include "tr_model_seq_fixture.h"

#include <cmath>
#include <cstdio>

namespace model_test {

double SmoothField(int component, double x, double y) {
    return 0.1 * (component + 1) + 0.05 * std::sin(x / 4000 + component) +
           0.03 * std::cos(y / 5000 - component);
}

int WindowProbe::InvokePolynom(CXPolynom* p, ConstXPolynomStringMap& active) {
    const int r = CKvTrModelGrid::InvokePolynom(p, active);
    // Counted after the base call, so a call that throws is not counted and m_NParams includes any
    // change the call made.
    ++invoked;
    if (m_NParams > largestState) largestState = m_NParams;
    return r;
}

void WindowProbe::PolynomObservation(CXPolynom* p, long component, int index, int active,
                                     int total) {
    if (active > largestActive) largestActive = active;
    CKvTrModelGrid::PolynomObservation(p, component, index, active, total);
}

int WindowProbe::RetireObsoletePolys(CXPolynom* p, ConstXPolynomStringMap& active,
                                     ConstXPolynomStringMap& retired) {
    const int r = CKvTrModelGrid::RetireObsoletePolys(p, active, retired);
    // Read after the base call, so it holds what stayed active after the latest retirement; -1
    // means there was none.
    activeAtEnd = static_cast<int>(active.size());
    return r;
}

void WindowProbe::TransferParameter(CXPolynom* p, bool transfer, bool print, bool unused) {
    if (transfer) ++transferred;
    CKvTrModelGrid::TransferParameter(p, transfer, print, unused);
}

void WindowProbe::PolynomNullKrObservation(CXPolynom* p, long component, double qll) {
    ++zeroCurvature;
    CKvTrModelGrid::PolynomNullKrObservation(p, component, qll);
}

void WindowProbe::ReallocMem(double** buffer, int n) {
    // Throws before the buffer is touched. The defaults -1 and INT_MAX refuse no valid size.
    if (n == failExactly || n > failAbove)
        throw new CXKvException("CKalman(): realloc failed (test)", 704);
    CKvTrModelGrid::ReallocMem(buffer, n);
}

FieldGrid::FieldGrid(int rows, int cols, const std::string& degrees, const std::string& empty)
    : FieldGrid(
          rows, cols, [&](int, int) { return degrees; }, empty) {}

FieldGrid::FieldGrid(int rows, int cols, const CellDegrees& degrees, const std::string& empty) {
    areas.DeleteContents(true);
    files = WritePartition(dir, "", rows, cols);
    std::string config, source, target;
    // Nine points a cell, enough to determine its nine coefficients.
    const double place[3] = {0.15, 0.5, 0.85};
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            const std::string cell = "A_" + std::to_string(r) + "_" + std::to_string(c);
            config += PolConfigLine(cell, files, degrees(r, c));
            // The configuration line is already written, so the empty cell still has its
            // polynomials and lacks only points.
            if (cell == empty) continue;
            // k % 3 picks the column and k / 3 the row: k = 5 gives 0.85 across and 0.5 up the
            // cell.
            for (int k = 0; k < 9; ++k) {
                const double x = 2 * kHalfCell * (c + place[k % 3]);
                const double y = 2 * kHalfCell * (r + place[k / 3]);
                char line[160];
                std::snprintf(line, sizeof line, "%s_%d %.3f %.3f 40\n", cell.c_str(), k, x, y);
                source += line;
                std::snprintf(line, sizeof line, "%s_%d %.6f %.6f %.6f\n", cell.c_str(), k,
                              x + SmoothField(0, x, y), y + SmoothField(1, x, y),
                              40 + SmoothField(2, x, y));
                target += line;
            }
        }
    }
    model = std::make_unique<WindowProbe>();
    // The estimator lists on the standard output; the callers capture it.
    model->Create(dir.Write("pol.cfg", config), &kind);
    const std::string areaConfig =
        "field " + dir.Write("field_s.txt", source) + ' ' + dir.Write("field_t.txt", target) + '\n';
    ReadAreaConfigFile(dir.Write("areas.cfg", areaConfig), areas, false);
    // The shift held at zero: the polynomials carry the whole field.
    model->Add(areas[0], false);
}

void FieldGrid::SetUp(long stet, long border, double radius) {
    // Only these three arguments vary between tests. The false keeps rounding off, which SetUp
    // refuses together with a positive radius.
    model->SetUp(0.09, 0.01, 1e-10, 1.6e-5, 50, kHalfCell, stet, false, 0.004, border, radius);
}

}  // namespace model_test
