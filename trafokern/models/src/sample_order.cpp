// The order in which the samples along a line are taken for the constraints,
// and the sample positions.
#include <cstring>

#include "trafokern/kv_tr_model_grid.h"

namespace {

// The counts with an order of their own; entries 1 .. n.
struct OrderRow {
    int n;
    std::int32_t order[20];
};
constexpr OrderRow kOrders[] = {
    {3, {1, 3, 2}},
    {4, {1, 4, 2, 3}},
    {5, {1, 5, 3, 4, 2}},
    {6, {1, 6, 4, 3, 2, 5}},
    {7, {1, 7, 4, 2, 6, 3, 5}},
    {9, {1, 9, 5, 3, 7, 4, 6, 2, 8}},
    {11, {1, 11, 6, 8, 4, 9, 3, 10, 2, 7, 5}},
    {14, {1, 12, 6, 4, 8, 10, 3, 11, 9, 5, 7, 13, 2, 14}},
    {15, {1, 14, 10, 6, 4, 8, 12, 3, 13, 9, 5, 7, 11, 15, 2}},
    {20, {1, 19, 11, 15, 5, 7, 13, 9, 17, 3, 4, 18, 10, 14, 8, 6, 16, 12, 20, 2}},
};

}  // namespace

void CKvTrModelGrid::InitHelpTables() {
    ClearHelpTables();
    m_SampleOrder = new std::int32_t*[kSampleTables];
    for (int n = 0; n < kSampleTables; ++n) {
        m_SampleOrder[n] = new std::int32_t[n + 1];
        // Counts without an order of their own take their samples in line
        // order, so that every sample lies on the line.
        for (int c = 0; c <= n; ++c) m_SampleOrder[n][c] = c;
    }
    for (const OrderRow& row : kOrders)
        std::memcpy(m_SampleOrder[row.n] + 1, row.order, sizeof(std::int32_t) * row.n);
}

void CKvTrModelGrid::ClearHelpTables() {
    if (!m_SampleOrder) return;
    for (int n = 0; n < kSampleTables; ++n) delete[] m_SampleOrder[n];
    delete[] m_SampleOrder;
    m_SampleOrder = nullptr;
}

int CKvTrModelGrid::GetSampleNumber(int n, int c) const {
    if (n >= kSampleTables || n < 0 || c < 0 || c > n) return c;
    return m_SampleOrder[n][c];
}

void CKvTrModelGrid::GetConstrCoords(double* x1, double* y1, double* x2, double* y2, double* x,
                                     double* y, int n, int i) {
    // One sample has no spacing: it sits at the midpoint instead of 0/0.
    const double t = n > 1 ? static_cast<double>(i - 1) / (n - 1) : 0.5;
    *x = *x1 + t * (*x2 - *x1);
    *y = *y1 + t * (*y2 - *y1);
}
