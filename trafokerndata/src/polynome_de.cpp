#include "trafokerndata/polynome_de.h"

#include <new>
#include <utility>

#include "height_polynomials.h"
#include "trafokern/kv_exception.h"

using namespace trafokerndata;

namespace {

template <class T>
std::unique_ptr<T> Create(int memoryCode) {
    try {
        return std::make_unique<T>();
    } catch (const std::bad_alloc&) {
        throw new CXKvException("not enough memory", memoryCode);
    }
}

}  // namespace

CXPolynomeDE::CXPolynomeDE() : m_basis(Create<CXPolynomArtNorm>(1304)) {
    InitHeightPolynome();
}

CXPolynomeDE::~CXPolynomeDE() = default;

void CXPolynomeDE::InitHeightPolynome() {
    ClearHeightPolynome();
    std::unique_ptr<CXPolynom>* const targets[] = {&m_dhdn, &m_stn, &m_bran};
    const HeightPolynomial* const tables[] = {&kHeightDhdn, &kHeightStn, &kHeightBran};
    for (int k = 0; k < 3; ++k) {
        std::unique_ptr<CXPolynom> polynom = Create<CXPolynom>(tables[k]->memoryCode);
        polynom->SetPolynomArt(m_basis.get());
        polynom->SetPolynomParameter(kHeightDegrees, kHeightDegrees, tables[k]->coeff, nullptr,
                                     nullptr);
        polynom->SetX0Y0(tables[k]->x0, tables[k]->y0);
        polynom->SetNormierung(kHeightNormalisation);
        *targets[k] = std::move(polynom);
    }
}

void CXPolynomeDE::ClearHeightPolynome() {
    m_dhdn.reset();
    m_stn.reset();
    m_bran.reset();
}
