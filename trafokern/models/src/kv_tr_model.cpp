// The areas of an estimator and their records.
#include "trafokern/kv_tr_model.h"

#include <new>

#include "trafokern/kv_exception.h"

// Attaches a record to each added area as its user data and deletes these records with the
// estimator, resetting the pointers so that no area refers to a deleted record.
CKvTrModel::~CKvTrModel() {
    for (CXFlaeche* area : m_Areas) {
        delete static_cast<SFlaecheData*>(area->GetUserData());
        area->SetUserData(nullptr);
    }
    m_Areas.Clear();
    m_TransformedPoints.Clear();
}

void CKvTrModel::Add(CXFlaeche* area, bool freeShift) {
    SFlaecheData* block = new (std::nothrow) SFlaecheData;
    // Thrown before the area is appended, so the list gets no area without a record.
    if (!block) throw new CXKvException("error while inipar", 901);
    block->freeShift = freeShift;
    m_Areas.Append(area);
    area->SetUserData(block);
}

void CKvTrModel::Add(XFlaecheList& areas, bool freeShift) {
    for (CXFlaeche* area : areas) Add(area, freeShift);
}

void CKvTrModel::GetAllTargetPoints(XKvPointList& out) {
    for (CXFlaeche* area : m_Areas)
        for (CXKvPoint* p : *area->GetPointsTargetList()) out.Append(p);
}
