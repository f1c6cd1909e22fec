// The moving window of the sequential computation: polynomials enter the
// state when they or a neighbour are processed and leave it, with their
// coefficients transferred, once they and all their neighbours are.
#include <algorithm>
#include <cstdint>

#include "c_format.h"
#include "plane_console.h"
#include "trafokern/kv_exception.h"
#include "trafokern/kv_tr_model_grid.h"

using trafokern::CFormat;
using trafokern::PrintErr;
using trafokern::PrintOut;
using trafokern::Utf8;

// Processes one coordinate component with just the needed polynomials in the state. Each turn
// brings in the polynomial and its missing neighbours, adds its observations and removes whatever
// is finished. When the work list is empty the polynomials have left the state with their
// coefficients transferred. The dependency records must be fresh, because a run uses them up.
void CKvTrModelGrid::SequentialCompute(XPolyWithParentList& list, long component) {
    // Checked before the records are made, which a null entry would break.
    if (list.IsEmpty()) throw new CXKvException("SequentialCompute(), empty poly list", 951);
    for (CXPolyWithParent* p : list)
        if (!p) throw new CXKvException("SequentialCompute(), invalid poly, A", 951);
    CheckNormierung(m_PolynomGrid);
    InitPolynome(list);
    m_NConstr = 0;
    KInitDefault();
    // The shifts enter before the polynomials and so stay in front of them. RetirePolynom corrects
    // the starts of polynomials but not the shift indices, which would go wrong if a shift lay
    // behind a removed block.
    KInitShiftsAmAnfang();
    XPolynomList work;
    // The copy is consumed in the loop, while the original list is still needed whole by
    // UninitPolynome at the end.
    for (CXPolyWithParent* p : list) work.Append(p);
    const int total = static_cast<int>(work.GetCount());
    ConstXPolynomStringMap active(trafokern::kPolynomMapBuckets),
        retired(trafokern::kPolynomMapBuckets);
    for (int i = 0; !work.IsEmpty(); ++i) {
        CXPolynom* p = work.GetFirst()->GetData();
        work.DeleteNode(work.GetFirst());
        // An earlier polynomial may already have brought this one in as its neighbour; a second
        // entry would duplicate its parameters.
        if (active.find(p->GetName()) == active.end()) {
            InvokePolynom(p, active);
            active[p->GetName()] = p;
        }
        InvokeRequiredPolys(p, work, active);
        const int inSet = static_cast<int>(active.size());
        if (m_Verbose)
            PrintOut(
                CFormat("2> processing %s (in a set of %i)\n", Utf8(p->GetName()).c_str(), inSet));
        PolynomObservation(p, component, i, inSet, total);
        if (PolynomBlock(p).points.IsEmpty()) PolynomNullKrObservation(p, component, m_Qll);
        RetireObsoletePolys(p, active, retired);
    }
    UninitPolynome(list);
}

// Gives each area one shift parameter, also those whose shift is not free; these differ in the a
// priori value 0. ObservePoint can thus form its row in the same way for both kinds. Room for u +
// 1 parameters is tested before the insertion: with u = 3 the matrix needs 4 * 5 / 2 = 10 values.
void CKvTrModelGrid::KInitShiftsAmAnfang() {
    for (CXFlaeche* area : m_Areas) {
        SFlaecheData* block = ResetShift(area, 958);
        const std::int64_t u = m_NParams;
        if (m_Reserved.qxx < (u + 1) * (u + 2) / 2 && KInitReserveMemory(m_NParams + 1) != 0)
            throw new CXKvException("error while alloc mem", 959);
        ++m_NParams;
        m_NDim = m_NParams;
        m_Apr[0] = block->freeShift ? m_ShiftApr : 0;
        const int index = KfInsertParams(&m_NKernel, 1, 0, m_Qxx, m_X, m_Apr, nullptr);
        if (index <= 0) throw new CXKvException("KInitShiftsAmAnfang(), inipar() failed", 959);
        SetShift(block, index);
    }
}

// Appends the coefficients of p to the state and then its constraints. Memory has to be reserved
// before KfInsertParams, and start and count set before Stetigkeiten, which builds rows from them.
// The starts of other blocks are not changed, so the new block has to lie behind them. The caller
// adds p to active afterwards.
int CKvTrModelGrid::InvokePolynom(CXPolynom* p, ConstXPolynomStringMap& active) {
    if (m_Verbose) PrintOut(CFormat("--> invoked %s\n", Utf8(p->GetName()).c_str()));
    SPolynomData* block = AttachBlock(p, "error while alloc mem", 962);
    block->x0 = p->GetX0();
    block->y0 = p->GetY0();
    block->m = p->GetM();
    block->n = p->GetN();
    const int d = block->m * block->n;
    if (KInitCheckMemoryQ(m_NParams + d) != 0)
        throw new CXKvException("error while alloc mem", 963);
    m_NParams += d;
    m_NDim = m_NParams;
    std::fill(m_Apr, m_Apr + d, m_SApr);
    if (m_Verbose)
        PrintOut(CFormat("%s: x0:%lf y0:%lf m:%d n:%d\n", Utf8(p->GetName()).c_str(), block->x0,
                         block->y0, block->m, block->n));
    const int start = KfInsertParams(&m_NKernel, d, 0, m_Qxx, m_X, m_Apr, nullptr);
    if (start == 0) throw new CXKvException("error while inipar", 964);
    if (m_NKernel != m_NParams) throw new CXKvException("error while inipar (2)", 964);
    block->start = start;
    block->count = d;
    Stetigkeiten(p, active);
    return 1;
}

// Brings in the neighbours of p that are not yet active; they stay in the work list until their
// own turn. A neighbour that is neither active nor waiting would have left the state too early,
// hence the exception.
int CKvTrModelGrid::InvokeRequiredPolys(CXPolynom* p, XPolynomList& work,
                                        ConstXPolynomStringMap& active) {
    SPolyDependency* record = DependencyOf(p);
    if (!record) throw new CXKvException("SequentialCompute() missing dep", 953);
    int invoked = 0;
    for (const auto& entry : record->neighbours) {
        CXPolynom* n = entry.second;
        if (active.find(n->GetName()) != active.end()) continue;
        if (!work.Find(n)) throw new CXKvException("InvokeRequiredPolys(), missing polynom", 954);
        InvokePolynom(n, active);
        active[n->GetName()] = n;
        ++invoked;
    }
    return invoked;
}

// Marks p as processed and removes polynomials that nothing waits for any longer. In a chain A, B,
// C where just adjacent ones are neighbours, processing A removes none, B releases A, and C
// releases B and then C itself.
int CKvTrModelGrid::RetireObsoletePolys(CXPolynom* p, ConstXPolynomStringMap& active,
                                        ConstXPolynomStringMap& retired) {
    SPolyDependency* record = DependencyOf(p);
    if (!record) throw new CXKvException("RetireObsoletePolys() missing dep", 955);
    record->processed = true;
    for (const auto& entry : record->neighbours) {
        CXPolynom* n = entry.second;
        SPolyDependency* other = DependencyOf(n);
        if (!other) throw new CXKvException("RetireObsoletePolys() missing dep", 955);
        other->pending.erase(p->GetName());
        if (other->processed && other->pending.empty()) FinishPolynom(n, active, retired);
    }
    // FinishPolynom takes an empty neighbours map as the sign that a polynomial has been
    // processed, so this must come before the call for p.
    record->neighbours.clear();
    if (record->pending.empty()) FinishPolynom(p, active, retired);
    return 0;
}

void CKvTrModelGrid::FinishPolynom(CXPolynom* p, ConstXPolynomStringMap& active,
                                   ConstXPolynomStringMap& retired) {
    if (!DependencyOf(p)->neighbours.empty())
        throw new CXKvException("RetireObsoletePolys(), BUG", 957);
    // The coefficients have to be transferred first, since RetirePolynom removes them from m_X.
    TransferParameter(p, true, m_Verbose, false);
    RetirePolynom(p, active);
    active.erase(p->GetName());
    retired[p->GetName()] = p;
}

int CKvTrModelGrid::RetirePolynom(CXPolynom* p, ConstXPolynomStringMap& active) {
    const auto* block = p ? static_cast<SPolynomData*>(p->GetUserData()) : nullptr;
    // The whole block must lie in the state, or the removal would reach
    // beyond it.
    if (!block || block->start <= 0 || block->count < 0 ||
        block->start + block->count - 1 > std::min(m_NKernel, m_NParams))
        throw new CXKvException("error in RetirePolynom()", 966);
    const std::int32_t start = block->start, count = block->count;
    KfRemoveParams(&m_NKernel, count, start, m_Qxx, m_X);
    m_NParams -= count;
    m_NDim = m_NParams;
    if (m_NParams != m_NKernel) PrintErr(CFormat("ERROR: ######%d  %d\n", m_NParams, m_NKernel));
    int moved = 0;
    // Blocks behind the gap move forward by its length: after removing 16 parameters at 5, a block
    // at 21 starts at 5. Without this their rows would address the wrong coefficients. The retired
    // polynomial is still in active here but is skipped, as its start is not greater than itself.
    for (const auto& entry : active) {
        auto* other = static_cast<SPolynomData*>(entry.second->GetUserData());
        if (!other || other->start <= start) continue;
        other->start -= count;
        ++moved;
    }
    if (m_Verbose)
        PrintOut(CFormat("<-- retired %s, updated %i\n", Utf8(p->GetName()).c_str(), moved));
    return 1;
}
