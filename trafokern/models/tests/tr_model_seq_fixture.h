// An estimator on a partition of square cells with identical points from a
// smooth field, and a probe that watches its moving window: shared by the
// sequential tests and the estimator benchmark.
#pragma once

#include <climits>
#include <functional>
#include <memory>
#include <string>

#include "partition_fixture.h"
#include "plane_test_support.h"
#include "trafokern/kv_tr_model_grid.h"

namespace model_test {

// The field the differences follow (coordinate units): a few centimetres,
// varying over kilometres, a different one per component 0 .. 2.
double SmoothField(int component, double x, double y);

// Records the largest active set, the largest state and every polynomial
// transferred, invoked or observed as zero curvature.
class WindowProbe : public CKvTrModelGrid {
  public:
    using CKvTrModelGrid::TransferParameter;
    int InvokePolynom(CXPolynom* p, ConstXPolynomStringMap& active) override;
    void PolynomObservation(CXPolynom* p, long component, int index, int active,
                            int total) override;
    int RetireObsoletePolys(CXPolynom* p, ConstXPolynomStringMap& active,
                            ConstXPolynomStringMap& retired) override;
    void TransferParameter(CXPolynom* p, bool transfer, bool print, bool unused) override;
    void PolynomNullKrObservation(CXPolynom* p, long component, double qll) override;
    // Fails (704) a resize to exactly failExactly elements or to more than
    // failAbove, as an exhausted heap would.
    void ReallocMem(double** buffer, int n) override;

    int largestActive = 0;
    int largestState = 0;
    int activeAtEnd = -1;
    int invoked = 0;
    int transferred = 0;
    int zeroCurvature = 0;
    int failExactly = -1;
    int failAbove = INT_MAX;
};

// The degrees "mX nX mY nY mZ nZ" of cell (r, c).
using CellDegrees = std::function<std::string(int r, int c)>;

// rows x cols cells "A_r_c" with the given degrees; one area "field" with
// nine points in every cell but the one named empty (none: "").
struct FieldGrid {
    FieldGrid(int rows, int cols, const std::string& degrees = "3 3 3 3 3 3",
              const std::string& empty = "");
    FieldGrid(int rows, int cols, const CellDegrees& degrees, const std::string& empty = "");
    // Stet order, border order and radius; the other values are the
    // batch tests' (normalisation the half cell).
    void SetUp(long stet, long border, double radius);

    TempDir dir;
    PartitionFiles files;
    CXPolynomArtNorm kind;
    XFlaecheList areas;  // declared before the model, which goes first
    std::unique_ptr<WindowProbe> model;
};

}  // namespace model_test
