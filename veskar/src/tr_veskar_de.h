// Mode objects: one direction of transformation each, forwarding every
// request to the virtual point operations of their owner, so that the
// owner's variants take effect through them.
#pragma once

#include <wx/string.h>

#include <memory>

#include "tr_veskar_germany.h"

class CXTrVeskarDE {
  public:
    // The owner is not owned and outlives the mode object.
    explicit CXTrVeskarDE(CXTrVeskarGermany* owner) : m_owner(owner) {}
    CXTrVeskarDE(const CXTrVeskarDE&) = delete;
    CXTrVeskarDE& operator=(const CXTrVeskarDE&) = delete;
    virtual ~CXTrVeskarDE() = default;

    // Returns the previous value.
    virtual bool Set7P(bool sevenParameters) { return m_owner->Set7P(sevenParameters); }
    virtual bool Get7P() { return m_owner->Get7P(); }
    // The owner's result code, 100 for success.
    virtual int TransformPoint(const DB_koord* in, DB_koord* out) = 0;
    // Out takes in's name, even when the transformation fails.
    virtual int TransformPoint(const CXKvPoint* in, CXKvPoint* out);
    // The owner's normal height in the source frame.
    virtual int GetNormalHeight(const DB_koord* point, double* height) = 0;

    CXTrVeskarGermany* GetOwner() { return m_owner; }

  protected:
    CXTrVeskarGermany* m_owner;
};

#define VESKAR_MODE_CLASS(NAME)                                              \
    class NAME : public CXTrVeskarDE {                                       \
      public:                                                                \
        using CXTrVeskarDE::CXTrVeskarDE;                                    \
        using CXTrVeskarDE::TransformPoint;                                  \
        int TransformPoint(const DB_koord* in, DB_koord* out) override;      \
        int GetNormalHeight(const DB_koord* point, double* height) override; \
    };

VESKAR_MODE_CLASS(CXTrVeskarDE_ET2LS)
VESKAR_MODE_CLASS(CXTrVeskarDE_ET2DB)
VESKAR_MODE_CLASS(CXTrVeskarDE_LS2ET)
VESKAR_MODE_CLASS(CXTrVeskarDE_LS2DB)
VESKAR_MODE_CLASS(CXTrVeskarDE_DB2ET)
VESKAR_MODE_CLASS(CXTrVeskarDE_DB2LS)

#undef VESKAR_MODE_CLASS

namespace veskar {

// The mode object of one of the twelve mode codes (any case) with the LD and
// DC flags its set-up takes; null for any other code.
struct ModeChoice {
    std::unique_ptr<CXTrVeskarDE> mode;
    int ld = 0;
    int dc = 0;
};
ModeChoice CreateModeObject(const wxString& code, CXTrVeskarGermany* owner);

}  // namespace veskar
