// The handle objects of the service library: the Germany object narrowed to
// the patched seven-parameter states of Niedersachsen and to the modes ETLS
// and LSET, and its variant that takes every height from the agency terrain
// model.
#pragma once

#include "dgm_ostav.h"
#include "tr_veskar_germany.h"

class CXTrVeskarNiedersachsen : public CXTrVeskarGermany {
  public:
    explicit CXTrVeskarNiedersachsen(int heightSystem);

    // Exactly NISA7P_P53 to NISA7P_P57, case-sensitive ("AUTO" too is refused).
    bool IsValidStateCode(wxString code) override;
    // Only "NISA7P_P53".
    bool IsValidShortCode(wxString shortCode) override;
    // "ETLS" and "LSET", in any case.
    bool IsValidTransformation(wxString mode) override;
    // Frames, NISA and NISA7P, their patched states, then only the accepted
    // ones, mapped.
    void Init() override;
    // NISA and NISA7P; 1313 or 1325 when one cannot be built.
    void CreateStates() override;
    // Deletes every listed state whose code IsValidStateCode refuses.
    virtual void RemoveInvalidStates();

    using CXTrVeskarGermany::TrPointDB2ET;
    using CXTrVeskarGermany::TrPointDB2LS;
    using CXTrVeskarGermany::TrPointET2DB;
    using CXTrVeskarGermany::TrPointET2LS;
    using CXTrVeskarGermany::TrPointLS2DB;
    using CXTrVeskarGermany::TrPointLS2ET;
    // 13 for a point without height; out is left untouched.
    int TrPointET2LS(const DB_koord* in, DB_koord* out) override;
    // 24 for cartesian input, 13 for a point without height.
    int TrPointLS2ET(const DB_koord* in, DB_koord* out) override;
    // The DB_REF modes are not offered: 99, out untouched.
    int TrPointET2DB(const DB_koord* in, DB_koord* out) override;
    int TrPointDB2LS(const DB_koord* in, DB_koord* out) override;
    int TrPointDB2ET(const DB_koord* in, DB_koord* out) override;
    int TrPointLS2DB(const DB_koord* in, DB_koord* out) override;
};

class CXTrVeskarNiedersachsenWithDGM : public CXTrVeskarNiedersachsen {
  public:
    explicit CXTrVeskarNiedersachsenWithDGM(int heightSystem);
    // Gives the reference on the shared terrain model back.
    ~CXTrVeskarNiedersachsenWithDGM() override;

    // point->z := the current state's terrain height at the point; false
    // without current state.
    bool GetDgmHeight(DB_koord* point) override;
    // Input format not cartesian, whatever the 2D flag.
    bool Is2DCompatible() override;
    // The Niedersachsen Init, then the terrain model for every state; when
    // loading it throws, the states stay without one.
    void Init() override;
    // Takes and opens the shared terrain model (codes of veskar::LoadOstavDgm).
    virtual void LoadDgm();

    using CXTrVeskarNiedersachsen::TrPointET2LS;
    using CXTrVeskarNiedersachsen::TrPointLS2ET;
    // The input height is ignored: the output lies on the terrain, its height
    // the terrain height there. 14 without a terrain model; the model's
    // errors (15, 98) leave as exceptions.
    int TrPointET2LS(const DB_koord* in, DB_koord* out) override;
    // The input height is the terrain height at the input position; 14
    // without a terrain model, the model's errors as their codes.
    int TrPointLS2ET(const DB_koord* in, DB_koord* out) override;

  private:
    bool HasDgm() const;
    CDgmOstav* m_dgm = nullptr;
};
