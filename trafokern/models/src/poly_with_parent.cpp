#include "trafokern/poly_with_parent.h"

#include <wx/listimpl.cpp>

WX_DEFINE_LIST(XPolyWithParentList);

int CXPolyWithParent::PolynomWithParentCompare(const CXPolyWithParent** a,
                                               const CXPolyWithParent** b) {
    const CXPolyWithParent& p = **a;
    const CXPolyWithParent& q = **b;
    if (p.GetY0() < q.GetY0()) return -1;
    if (p.GetY0() != q.GetY0()) return 1;
    if (p.GetX0() < q.GetX0()) return -1;
    return p.GetX0() == q.GetX0() ? 0 : 1;
}
