// The base of the model estimators: the kernel's buffers (CKalman) and the
// areas of identical points whose difference points are observed.
#pragma once

#include <cstdint>

#include "trafokern/export.h"
#include "trafokern/flaeche.h"
#include "trafokern/kalman.h"
#include "trafokern/kv_point_list.h"

// The estimator's record of an area, its user data from Add to the
// estimator's end.
struct SFlaecheData {
    // 1-based position of the area's shift in the state.
    std::int32_t shiftIndex = 0;
    // 1 once the shift is placed.
    std::int32_t shiftCount = 0;
    bool shiftSet = false;
    // The shift is estimated (a-priori variance m_ShiftApr), else held at 0.
    bool freeShift = false;
};

class TRAFOKERN_API CKvTrModel : public CKalman {
  public:
    CKvTrModel() = default;
    // The areas' user data points to records of this estimator.
    CKvTrModel(const CKvTrModel&) = delete;
    CKvTrModel& operator=(const CKvTrModel&) = delete;
    // Removes its record from every area (the areas stay the caller's).
    ~CKvTrModel() override;

    virtual void TransformPoints() {}
    virtual void ClearForCompute() {}
    // Appends the area (not owned) and sets a new record as its user data.
    // Throws 901 when the record cannot be made; nothing is appended then.
    virtual void Add(CXFlaeche* area, bool freeShift);
    virtual void Add(XFlaecheList& areas, bool freeShift);

    // Appends the target points of every area to out (the areas' points).
    void GetAllTargetPoints(XKvPointList& out);
    XKvPointList* GetTransformedSourcePoints() { return &m_TransformedPoints; }

  protected:
    XFlaecheList m_Areas;
    // Owned: deleted by the estimator that fills it.
    XKvPointList m_TransformedPoints;
};
