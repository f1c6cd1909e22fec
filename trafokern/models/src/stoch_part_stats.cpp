// Statistics of the residuals and the listings of the stochastic part.
#include <cfloat>
#include <cmath>

#include "c_format.h"
#include "plane_console.h"
#include "trafokern/stoch_part.h"

using trafokern::CFormat;
using trafokern::PrintOut;
using trafokern::Utf8;

namespace {

// The widths of the value row repeat those of the heading row; change them together or the columns
// drift apart.
void PrintComponent(const char* heading, const SStochStatVal& s) {
    PrintOut(CFormat("%s:\n%10s %4s %10s %10s %10s\n", heading, "Sum", "n", "SumVV", "StdDev",
                     "RMSParam"));
    PrintOut(CFormat("%10.6lf %4d %10.6lf %10.6lf %10.6lf\n", s.sum, static_cast<int>(s.n), s.SumVV,
                     s.StdDev, s.RMSParam));
}

}  // namespace

// Works in two passes per component, since the squares need the finished mean. Residuals 1, 2, 3
// give mean 2, SumVV 2, StdDev 1 and RMSParam sqrt(2 / 3), about 0.816. Without residuals it
// leaves the freshly reset block, which also avoids a division by zero.
void CXTrStochPart::ComputeStdDevs() {
    m_stats = SStatVal3D{};
    if (m_residualsById.empty()) return;
    SStochStatVal* const blocks[3] = {&m_stats.x, &m_stats.y, &m_stats.z};
    // Pointers to members let one loop body serve the three components; both arrays must keep the
    // same order.
    const double SPoint3D::*const fields[3] = {&SPoint3D::x, &SPoint3D::y, &SPoint3D::z};
    for (int c = 0; c < 3; ++c) {
        SStochStatVal& s = *blocks[c];
        s.n = static_cast<std::uint32_t>(m_residualsById.size());
        s.nMinus1 = s.n - 1;
        // Starting from the opposite extremes lets the first residual set both limits.
        s.min = DBL_MAX;
        s.max = -DBL_MAX;
        for (const auto& entry : m_residualsById) {
            const double v = (*entry.second).*fields[c];
            s.min = std::min(s.min, v);
            s.max = std::max(s.max, v);
            s.sum += v;
        }
        s.mean = s.sum / s.n;
        for (const auto& entry : m_residualsById) {
            const double d = s.mean - (*entry.second).*fields[c];
            s.SumVV += d * d;
        }
        // One residual gives 0 / 0.
        s.StdDev = std::sqrt(s.SumVV / s.nMinus1);
        s.RMSParam = std::sqrt(s.SumVV / s.n);
    }
}

// Copies what ComputeStdDevs last stored and calculates nothing; a null pointer is ignored.
void CXTrStochPart::GetStocStatValues(SStatVal3D* out) {
    if (out) *out = m_stats;
}

void CXTrStochPart::GiveOverViewStdDev() {
    PrintOut("Statistics Stochastic Part Residuals:\n");
    PrintComponent("X", m_stats.x);
    PrintComponent("Y", m_stats.y);
    PrintComponent("Z", m_stats.z);
}

void CXTrStochPart::GiveOverview() {
    PrintOut(CFormat("%4s %8s %14s %14s %10s %8s %8s %8s\n", "ID", "NAME", "E", "N", "U", "dE",
                     "dN", "dU"));
    // The order is that of m_rounded, while the values come from the two name maps. An entry
    // missing in either map is left out without a message.
    for (const auto& entry : m_rounded) {
        auto coord = m_coordsByName.find(entry->name);
        auto residual = m_residualsByName.find(entry->name);
        if (coord == m_coordsByName.end() || residual == m_residualsByName.end()) continue;
        const SPoint3D& c = *coord->second;
        const SPoint3D& r = *residual->second;
        PrintOut(CFormat("%4ld %8s %14.5lf %14.5lf %10.5lf %8.5lf %8.5lf %8.5lf\n",
                         static_cast<long>(entry->id), Utf8(entry->name).c_str(), c.x, c.y, c.z,
                         r.x, r.y, r.z));
    }
}
