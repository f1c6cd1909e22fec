/*
 * Turns a mode code into an object for one direction of transformation. CreateModeObject looks the
 * code up in a table and builds the matching class, whose methods forward to the owner's point
 * operation and to the normal height of its source frame. Codes with LD or DC share the class of
 * their plain counterpart and differ in the flags returned beside it.
 */
#include "tr_veskar_de.h"

int CXTrVeskarDE::TransformPoint(const CXKvPoint* in, CXKvPoint* out) {
    out->SetName(in->GetName());
    // Works on a copy, so the input stays readable even when in and out are the same point and out
    // is reset first.
    const DB_koord record = in->get_koord();
    return TransformPoint(&record, out->GetKoord());
}

// HEIGHT has to match the frame the points come from, so ET2LS is paired with GetNormalHeightET.
#define VESKAR_MODE_FORWARDS(NAME, POINT, HEIGHT)                      \
    int NAME::TransformPoint(const DB_koord* in, DB_koord* out) {      \
        return m_owner->POINT(in, out);                                \
    }                                                                  \
    int NAME::GetNormalHeight(const DB_koord* point, double* height) { \
        return m_owner->HEIGHT(point, height);                         \
    }

VESKAR_MODE_FORWARDS(CXTrVeskarDE_ET2LS, TrPointET2LS, GetNormalHeightET)
VESKAR_MODE_FORWARDS(CXTrVeskarDE_ET2DB, TrPointET2DB, GetNormalHeightET)
VESKAR_MODE_FORWARDS(CXTrVeskarDE_LS2ET, TrPointLS2ET, GetNormalHeightLS)
VESKAR_MODE_FORWARDS(CXTrVeskarDE_LS2DB, TrPointLS2DB, GetNormalHeightLS)
VESKAR_MODE_FORWARDS(CXTrVeskarDE_DB2ET, TrPointDB2ET, GetNormalHeightDB)
VESKAR_MODE_FORWARDS(CXTrVeskarDE_DB2LS, TrPointDB2LS, GetNormalHeightDB)

#undef VESKAR_MODE_FORWARDS

namespace veskar {

namespace {

template <class Mode>
std::unique_ptr<CXTrVeskarDE> Make(CXTrVeskarGermany* owner) {
    return std::make_unique<Mode>(owner);
}

// One row of the table: "ETDC" makes the same class as "ETDB" but returns dc 1, and "LDET" the
// class of "LSET" with ld 1.
struct ModeEntry {
    const char* code;
    std::unique_ptr<CXTrVeskarDE> (*make)(CXTrVeskarGermany*);
    int ld;
    int dc;
};

// In the order the codes are compared.
const ModeEntry kModes[] = {
    {"LSET", Make<CXTrVeskarDE_LS2ET>, 0, 0}, {"LDET", Make<CXTrVeskarDE_LS2ET>, 1, 0},
    {"ETLS", Make<CXTrVeskarDE_ET2LS>, 0, 0}, {"ETLD", Make<CXTrVeskarDE_ET2LS>, 1, 0},
    {"ETDB", Make<CXTrVeskarDE_ET2DB>, 0, 0}, {"ETDC", Make<CXTrVeskarDE_ET2DB>, 0, 1},
    {"DBET", Make<CXTrVeskarDE_DB2ET>, 0, 0}, {"DCET", Make<CXTrVeskarDE_DB2ET>, 0, 1},
    {"LSDB", Make<CXTrVeskarDE_LS2DB>, 0, 0}, {"LDDB", Make<CXTrVeskarDE_LS2DB>, 1, 0},
    {"DBLS", Make<CXTrVeskarDE_DB2LS>, 0, 0}, {"DBLD", Make<CXTrVeskarDE_DB2LS>, 1, 0},
};

}  // namespace

ModeChoice CreateModeObject(const wxString& code, CXTrVeskarGermany* owner) {
    for (const ModeEntry& entry : kModes)
        if (code.IsSameAs(entry.code, false)) return {entry.make(owner), entry.ld, entry.dc};
    // Both flags are 0 here, as for a plain code, so only the null mode tells that nothing
    // matched.
    return {};
}

}  // namespace veskar
