// The records that give the difference points to the polynomials of a
// computation.
#include <new>

#include "trafokern/kv_exception.h"
#include "trafokern/kv_tr_model_grid.h"

// Returns the record the polynomial already has and makes one, with the caller's message and code
// for a failure, when there is none. Keeping the existing record matters to InvokePolynom, which
// runs after InitPolynome and must not lose the list of points.
SPolynomData* CKvTrModelGrid::AttachBlock(CXPolynom* p, const char* message, int code) {
    auto* block = static_cast<SPolynomData*>(p->GetUserData());
    if (!block) {
        block = new (std::nothrow) SPolynomData;
        if (!block) throw new CXKvException(message, code);
        p->SetUserData(block);
    }
    return block;
}

// Resets the records of the whole list before points are given out, since the second loop uses
// each polynomial's record without a test. The source point decides which polynomial a target
// point of the same name belongs to.
void CKvTrModelGrid::InitPolynome(XPolyWithParentList& list) {
    for (CXPolyWithParent* p : list) {
        SPolynomData* block = AttachBlock(p, "error while inipar", 901);
        block->x0 = block->y0 = 0;
        block->m = block->n = block->start = block->count = 0;
        block->points.Clear();
    }
    for (CXFlaeche* area : m_Areas) {
        XKvPointMap& sources = *area->GetPointsSource();
        for (const auto& [name, d] : *area->GetPoints()) {
            const auto found = sources.find(name);
            if (found == sources.end()) throw new CXKvException("coord point not found", 916);
            CXKvPoint* s = found->second;
            for (CXPolyWithParent* p : list) {
                if (!m_PolynomGrid->IsPointOnPolynom(s, p)) continue;
                // The loop goes on after a hit, so a point lying on a second polynomial ends here.
                // A record left from an earlier computation does the same.
                if (d->GetUserData())
                    throw new CXKvException("point on more than one polynom", 904);
                auto* block = new (std::nothrow) SPointData{area, nullptr, p, s};
                if (!block) throw new CXKvException("not enough mem", 919);
                d->SetUserData(block);
                static_cast<SPolynomData*>(p->GetUserData())->points.Append(d);
            }
        }
    }
}

void CKvTrModelGrid::UninitPolynome(XPolyWithParentList& list) {
    for (CXPolyWithParent* p : list) {
        auto* block = static_cast<SPolynomData*>(p->GetUserData());
        if (!block) throw new CXKvException("block not exists", 921);
        for (CXKvPoint* d : block->points) {
            auto* pointBlock = static_cast<SPointData*>(d->GetUserData());
            if (!pointBlock) throw new CXKvException("point block not exists", 922);
            delete pointBlock;
            // Without this reset the next InitPolynome over the same points would throw 904. The
            // points themselves stay; just their records are deleted.
            d->SetUserData(nullptr);
        }
        block->points.Clear();
        delete block;
        p->SetUserData(nullptr);
    }
}
