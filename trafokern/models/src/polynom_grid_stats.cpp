// Coefficient statistics by polynomial order.
#include <wx/log.h>

#include <cmath>
#include <limits>
#include <new>
#include <vector>

#include "c_format.h"
#include "plane_console.h"
#include "trafokern/kv_exception.h"
#include "trafokern/polynom_grid.h"

using trafokern::CFormat;
using trafokern::PrintOut;

namespace {

// The sums of each order over a list. The coefficient i * m + j belongs to
// order i + j (i < n, j < m), the coefficient order of the polynomials.
struct OrderSums {
    // The six vectors run in parallel, indexed by order; n counts the coefficients of an order.
    std::vector<std::uint32_t> n;
    std::vector<double> sum;
    std::vector<double> min;
    std::vector<double> max;
    // Squared deviations from the mean, which can only be summed once the mean is final.
    std::vector<double> sumVV;
    std::vector<double> sumSquares;

    explicit OrderSums(std::size_t orders) { Resize(orders); }

    std::size_t Orders() const { return n.size(); }
    void Resize(std::size_t orders) {
        n.resize(orders, 0);
        sum.resize(orders, 0);
        // The extremes start reversed, so the first coefficient replaces both. Growing fills only
        // the new entries and keeps the sums gathered so far.
        min.resize(orders, std::numeric_limits<double>::max());
        max.resize(orders, -std::numeric_limits<double>::max());
        sumVV.resize(orders, 0);
        sumSquares.resize(orders, 0);
    }
    double Mean(std::size_t order) const { return sum[order] / n[order]; }
};

// Calls f(order, coefficient) for every coefficient of the list.
template <class F>
void ForEachCoefficient(const XPolyWithParentList& list, F&& f) {
    for (const CXPolyWithParent* polynom : list) {
        const int m = polynom->GetM();
        const double* c = polynom->GetParameter();
        for (int i = 0; i < polynom->GetN(); ++i)
            for (int j = 0; j < m; ++j) f(static_cast<std::size_t>(i + j), c[i * m + j]);
    }
}

// The orders 0 to m + n - 2 of the first polynomial; grow: larger orders of
// later polynomials add orders, otherwise they are left out.
OrderSums Accumulate(const XPolyWithParentList& list, bool grow) {
    // The list must not be empty; both callers check this first.
    const CXPolyWithParent* first = list.GetFirst()->GetData();
    // A polynomial with m = 3 and n = 2 has the orders 0 to 3, hence four entries.
    OrderSums sums(CXPolynom::GetMaxOrder(first->GetM(), first->GetN()) + 1);
    ForEachCoefficient(list, [&](std::size_t order, double c) {
        if (order >= sums.Orders()) {
            if (!grow) return;
            sums.Resize(order + 1);
        }
        sums.sum[order] += c;
        ++sums.n[order];
        sums.min[order] = std::min(sums.min[order], c);
        sums.max[order] = std::max(sums.max[order], c);
    });
    // A second pass over the same list, because the deviations need the mean of all coefficients.
    // Orders left out of the first pass are left out here too.
    ForEachCoefficient(list, [&](std::size_t order, double c) {
        if (order >= sums.Orders()) return;
        const double d = sums.Mean(order) - c;
        sums.sumVV[order] += d * d;
        sums.sumSquares[order] += c * c;
    });
    return sums;
}

double StdDev(const OrderSums& sums, std::size_t order) {
    return std::sqrt(sums.sumVV[order] / (sums.n[order] - 1.0));
}

// Measured from zero, not from the mean: 1, 2 and 3 give sqrt(14 / 3), about 2.16.
double Rms(const OrderSums& sums, std::size_t order) {
    return std::sqrt(sums.sumSquares[order] / sums.n[order]);
}

void PrintTable(const XPolyWithParentList& list) {
    if (list.IsEmpty()) return;
    // The table does not grow, so it shows only the orders of the first polynomial, whereas the
    // stored statistics also take in larger orders of later ones.
    const OrderSums sums = Accumulate(list, false);
    PrintOut(CFormat("%6s %4s %4s %10s %10s %10s %10s %10s\n", "Order", "n", "f", "Sum", "SumVV",
                     "Mean", "StdDev", "RMS"));
    for (std::size_t o = 0; o < sums.Orders(); ++o)
        PrintOut(CFormat("%6d %4ld %4ld %10.6lf %10.6lf %10.6lf %10.6lf %10.6lf\n",
                         static_cast<int>(o), static_cast<long>(sums.n[o]),
                         static_cast<long>(sums.n[o]) - 1, sums.sum[o], sums.sumVV[o], sums.Mean(o),
                         StdDev(sums, o), Rms(sums, o)));
}

}  // namespace

void CXPolynomGrid::ComputeStdDevPolys() {
    ComputeStdDevPolys(m_polynomsX, &m_statX, m_nStatX);
    ComputeStdDevPolys(m_polynomsY, &m_statY, m_nStatY);
    ComputeStdDevPolys(m_polynomsZ, &m_statZ, m_nStatZ);
}

void CXPolynomGrid::ComputeStdDevPolys(XPolyWithParentList& list, SStatVal** out,
                                       unsigned int& count) {
    // The array belongs to the grid and is replaced on each call, so *out must be null or come
    // from an earlier new[].
    delete[] * out;
    *out = nullptr;
    const unsigned int previous = count;
    // Never more than the array holds, also when it cannot be made.
    count = 0;
    try {
        // An empty list still gets a non-null array, with count 0, so GetPolyStatValues does not
        // report the statistics as uninitialized.
        if (list.IsEmpty()) {
            wxLogMessage("Filling pseudo stats NOrder %d", static_cast<int>(previous));
            // A placeholder entry: no order has statistics.
            *out = new SStatVal[1]{};
            return;
        }
        const OrderSums sums = Accumulate(list, true);
        auto* values = new SStatVal[sums.Orders()];
        for (std::size_t o = 0; o < sums.Orders(); ++o)
            values[o] =
                SStatVal{sums.n[o],    sums.min[o],     sums.max[o],   sums.sum[o], sums.sumVV[o],
                         sums.Mean(o), StdDev(sums, o), sums.n[o] - 1, Rms(sums, o)};
        *out = values;
        // Set only once the array is in place, so a failed allocation leaves a null pointer with
        // count 0.
        count = static_cast<unsigned int>(sums.Orders());
    } catch (const std::bad_alloc&) {
        throw new CXKvException("not enough memory while alloc MomStatPol", 304);
    }
}

// Hands out the grid's own arrays, not copies. The pointers become invalid at the next
// ComputeStdDevPolys, and the caller must not delete them.
void CXPolynomGrid::GetPolyStatValues(SPolyStatVal3D* values) {
    if (!m_statX || !m_statY || !m_statZ)
        throw new CXKvException("polynom stats not initialized", 305);
    *values = SPolyStatVal3D{m_nStatX, m_nStatY, m_nStatZ, m_statX, m_statY, m_statZ};
}

// Calculates the tables afresh from the lists, so it neither needs ComputeStdDevPolys beforehand
// nor changes the stored statistics.
void CXPolynomGrid::GiveOverViewStdDevPolys() {
    PrintOut("PolynomeX:\n");
    PrintTable(m_polynomsX);
    PrintOut("PolynomeY:\n");
    PrintTable(m_polynomsY);
    PrintOut("PolynomeZ:\n");
    PrintTable(m_polynomsZ);
}
