// Degrees, coefficients, copies and the evaluation of a polynomial.
#include "trafokern/polynom.h"

#include <wx/log.h>

#include <algorithm>
#include <cstdio>
#include <new>
#include <stdexcept>

#include "c_format.h"
#include "trafokern/kv_exception.h"
#include "trafokern/kv_point.h"

namespace {

std::size_t Count(int m, int n) {
    return static_cast<std::size_t>(m) * static_cast<std::size_t>(n);
}

}  // namespace

CXPolynom::CXPolynom() = default;

CXPolynom::CXPolynom(const CXPolynom& other) {
    CopyFrom(other);
}

CXPolynom& CXPolynom::operator=(const CXPolynom& other) {
    if (this != &other) CopyFrom(other);
    return *this;
}

void CXPolynom::CopyFrom(const CXPolynom& other) {
    // The array first, so that a failure leaves this polynomial whole.
    std::vector<double> parameter;
    try {
        parameter = other.m_parameter;
    } catch (const std::bad_alloc&) {
        wxLogError("error while initialation operator= CXPolynom");
        throw new CXKvException("not enough memory", 1);
    }
    m_parameter.swap(parameter);
    m_name = other.m_name;
    m_art = other.m_art;
    m_normierung = other.m_normierung;
    m_m = other.m_m;
    m_n = other.m_n;
    m_x0 = other.m_x0;
    m_y0 = other.m_y0;
    m_userData = other.m_userData;
    m_secondUserData = other.m_secondUserData;
    m_dependencyData = other.m_dependencyData;
}

CXPolynom::~CXPolynom() {
    if (m_userData)
        std::fputs("ERROR, Exception: UserData not NULL in CXPolynom::~CXPolynom()", stderr);
}

void CXPolynom::SetPolynomGrade(int m, int n) {
    if (m == m_m && n == m_n) return;
    if (m < 1 || n < 1)
        throw new CXKvException(trafokern::CFormat("invalid polynom degree %d %d", m, n), 1);
    std::vector<double> parameter;
    try {
        parameter.assign(Count(m, n), 0.0);
    } catch (const std::exception&) {
        // bad_alloc, or length_error for a count beyond any array.
        wxLogError("CXPolynom::set_polynomparameter: Kein Speicher");
        throw new CXKvException("not enough memory", 1);
    }
    m_parameter.swap(parameter);
    m_m = m;
    m_n = n;
}

void CXPolynom::SetPolynomParameter(int m, int n, const double* coeff, const double*,
                                    const double*) {
    SetPolynomGrade(m, n);
    std::copy_n(coeff, m_parameter.size(), m_parameter.begin());
}

double CXPolynom::GetPolynomValue(double x, double y) {
    if (!m_art) {
        wxLogError("error kind of polynom not initialized");
        throw new CXKvException("error kind of polynom not initialized", 1);
    }
    // Division by zero would turn every correction into inf or NaN unnoticed.
    if (m_normierung == 0) throw new CXKvException("normalization of polynom is 0", 1);
    // The basis values live in the call, not in the object, so that threads
    // may evaluate one shared polynomial at once. Large degrees use a buffer
    // of the thread's own that only grows.
    const std::size_t count = m_parameter.size();
    double local[kLocalBasis];
    double* basis = local;
    if (count > kLocalBasis) {
        thread_local std::vector<double> large;
        try {
            if (large.size() < count) large.resize(count);
        } catch (const std::bad_alloc&) {
            wxLogError("error while realloc m_a");
            throw new CXKvException("not enough memory", 1);
        }
        basis = large.data();
    }
    std::fill_n(basis, count, 0.0);
    m_art->GetPolynomAttribute(basis, m_x0, m_y0, x, y, m_m, m_n, m_normierung);
    // In index order from 0: the stored coefficients were fitted to this sum.
    double sum = 0;
    for (std::size_t k = 0; k < count; ++k) sum += basis[k] * m_parameter[k];
    return sum;
}

int CXPolynom::TrPunkt(DB_koord* koord) {
    koord->z += GetPolynomValue(koord->x, koord->y);
    return 0;
}

int CXPolynom::TrPunkt(CXKvPoint* point) {
    point->z() = GetPolynomValue(point->x(), point->y()) + point->z();
    return 0;
}
