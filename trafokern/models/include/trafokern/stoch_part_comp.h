// The stochastic part of a transformation parameter set: reads either binary
// form by its version, writes the plain form and adds only reference points
// with no reference point near them.
#pragma once

#include "trafokern/export.h"
#include "trafokern/stoch_part_groups.h"

class TRAFOKERN_API CXTrStochPartComp : public CXTrStochPartGroups {
  public:
    CXTrStochPartComp() = default;

    // Adds the record's entries with no reference point within 20 (y factor
    // 1), numbered anew; the number added.
    int AddRefPoints(const SStochasticPartV2& part) override;
    void SetSStochPart(SStochasticPartV2* part) override;
    SStochasticPartV2* GetSStochPart() override;
    // Versions 1 and 2: the grouped form, 3: the plain form; throws 101 for
    // any other version.
    long ReadStochPartRtcmBin(wxFileName& file, long offset) override;
    // Always the plain form (version 3).
    long WriteStochPartRtcmBin(wxFileName& file, long offset) override;
    void ReadRefPoints(wxFileName& computed, wxFileName& target) override;
    void GiveOverview() override;

    // The plain addition; 503 for itself.
    CXTrStochPartComp& operator+=(const CXTrStochPartComp& other);
};
