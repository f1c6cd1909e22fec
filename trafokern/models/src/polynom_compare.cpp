// Equality of polynomials, with a description of what differs.
#include <cstdint>
#include <string>

#include "c_format.h"
#include "plane_console.h"
#include "trafokern/polynom.h"

using trafokern::CFormat;
using trafokern::PrintOut;
using trafokern::Utf8;

namespace {

// Kind value of a basis kind; a polynomial without one has none.
long long KindOf(CXPolynomArt* art) {
    // The value -1 lies outside the kinds 0 and 1 that a basis is made from, so two polynomials
    // without a kind match each other but not one with a power or Chebyshev basis.
    return art ? static_cast<long long>(art->GetPolynomKind()) : -1;
}

// The listing shows 32-bit hexadecimal pointers: the low half of the value.
unsigned Low32(const void* p) {
    return static_cast<unsigned>(reinterpret_cast<std::uintptr_t>(p));
}

}  // namespace

// The basis kind, sizes, position, name and attached pointers are checked before any coefficient.
// A differing kind returns false silently, while every later difference is printed as well.
bool CXPolynom::operator==(const CXPolynom& other) const {
    if (this == &other) return true;
    if (KindOf(m_art) != KindOf(other.m_art)) return false;
    // Doubles are compared exactly, without a tolerance, and the user data by pointer identity,
    // not by what it points to.
    if (m_m != other.m_m || m_n != other.m_n || m_normierung != other.m_normierung ||
        m_x0 != other.m_x0 || m_y0 != other.m_y0 || m_name != other.m_name ||
        m_userData != other.m_userData || m_secondUserData != other.m_secondUserData ||
        m_dependencyData != other.m_dependencyData) {
        PrintOut(
            CFormat("different m n or other\n%ld %ld %lf %lf %lf %s %x %x\n"
                    "%ld %ld %lf %lf %lf %s %x %x %x\n",
                    static_cast<long>(m_m), static_cast<long>(m_n), m_normierung, m_x0, m_y0,
                    Utf8(m_name).c_str(), Low32(m_userData), Low32(m_secondUserData),
                    static_cast<long>(other.m_m), static_cast<long>(other.m_n), other.m_normierung,
                    other.m_x0, other.m_y0, Utf8(other.m_name).c_str(), Low32(other.m_userData),
                    Low32(other.m_secondUserData), Low32(other.m_dependencyData)));
        return false;
    }
    bool equal = true;
    // The loop goes on after a mismatch so that each differing pair is printed. A NaN coefficient
    // differs even from its own copy; only the identity test at the top makes such a polynomial
    // equal to itself.
    for (std::size_t k = 0; k < m_parameter.size(); ++k) {
        if (m_parameter[k] != other.m_parameter[k]) {
            PrintOut(
                CFormat("different parameter %lf %lf\n", m_parameter[k], other.m_parameter[k]));
            equal = false;
        }
    }
    return equal;
}
