/*
 * Carries one point from the input to the output frame and format chosen in the settings.
 * Transform checks the settings and then separates two cases: within one frame the point is copied
 * or converted with the datum library, while between frames, and between projected points of one
 * frame other than ETRS89, the service does the work. Projected ETRS89 coordinates are converted
 * locally before or after the service call. The setters only store values; Land, pair code, type,
 * height and strip reach the service when CallService sets up the handle. That set-up stays in the
 * handle, so a later call may reuse it while the request is unchanged.
 */
#include "veskar_daten.h"

#include <wx/log.h>

#include <algorithm>
#include <cstring>
#include <utility>

#include "datumcalc.h"
#include "service_port.h"
#include "veskar_settings.h"

namespace {

// The service's code for values it cannot work with ("Fehlerhafter
// Wertebereich der Eingangswerte").
constexpr int kLocalConversionFailed = 101;
// "Parameterwert fuer coordinfmt oder coordoutfmt nicht erlaubt".
constexpr int kBadFormat = 24;
// "Veskar, interner Fehler, Bug": Transform before SetSettings.
constexpr int kNoSettings = 96;
// The datum library's id of UTM.
constexpr int kUtmProjectionId = 2;

// Northing, easting order of the datum library <-> easting, northing.
void ExchangeAxes(DB_koord& record) {
    // Values, sigmas and the correlations with z must move together. The correlation between x and
    // y is symmetric and stays. The exchange is its own inverse, so it serves both directions.
    std::swap(record.x, record.y);
    std::swap(record.sx, record.sy);
    std::swap(record.rxz, record.ryz);
}

void CopyCode(const wxString& code, char (&buffer)[1024]) {
    const wxScopedCharBuffer utf8 = code.utf8_str();
    // The length counts UTF-8 bytes, of which at most 1023 are copied, leaving room for the
    // terminating zero.
    const size_t length = std::min<size_t>(utf8.length(), sizeof buffer - 1);
    std::memcpy(buffer, utf8.data(), length);
    buffer[length] = 0;
}

// A fresh record on the stack: intermediate points of the request allocate
// nothing.
constexpr DB_koord kFreshRecord{0, 0, 0, 0.001, 0.001, 0.001, 0, 0, 0};

}  // namespace

// Two systems are kept because the directions need different projection parameters: with a single
// one, a UTM to UTM conversion into a given strip would rebuild the set-up twice for each point.
CVeskarDaten::CVeskarDaten() : m_localSystem("WGS84"), m_zoneFromPointSystem("WGS84") {}

CVeskarDaten::~CVeskarDaten() = default;

void CVeskarDaten::SetSetting(int index, int value) {
    // Writes into the caller's settings object; without settings or with an index out of range the
    // call does nothing.
    if (m_settings && index >= 0 && index < SSettings::kFieldCount) (*m_settings)[index] = value;
}

void CVeskarDaten::SetApproxHeight(int given, const double* height) {
    m_heightGiven = given;
    // A null pointer changes the flag alone and keeps the stored height.
    if (height) m_approxHeight = *height;
}

void CVeskarDaten::SetStrip(bool given, const int* strip) {
    m_stripGiven = given ? 1 : 0;
    if (strip) m_strip = *strip;
}

int CVeskarDaten::GetNPossibleStates(void* handle, unsigned* count) {
    return GetServicePort().getNPossibleStates(handle, count);
}

void CVeskarDaten::LoadStateInfos(void* handle) {
    unsigned count = 0;
    if (GetNPossibleStates(handle, &count) != 0) count = 0;
    // The vector must have its full size before the service fills it through the raw pointer.
    // Pointers obtained earlier from GetStateInfos must not be used after this.
    m_states.assign(count, SStateInfo{});
    if (count > 0) GetServicePort().getPossibleStates(handle, m_states.data());
}

DB_koord* CVeskarDaten::NewKoordRecord() {
    return new DB_koord(kFreshRecord);
}

void CVeskarDaten::MakePairCode(int in, int out, wxString& code) {
    static const wchar_t* const kHalves[] = {L"ET", L"DB", L"LS", L"LD"};
    // The indexes follow the System enumeration, so 0 and 2 give "ETLS".
    if (in < 0 || in > 3 || out < 0 || out > 3) return;
    // In place, so that a request per point reuses the text's room.
    code.assign(kHalves[in]);
    code.append(kHalves[out]);
}

int CVeskarDaten::Transform(void* handle, const DB_koord* in, DB_koord* out, int reuseSetup) {
    if (!m_settings) return kNoSettings;
    const int I = (*m_settings)[SSettings::m_nInFrame];
    const int FI = (*m_settings)[SSettings::m_nInCoordType];
    const int O = (*m_settings)[SSettings::m_nOutFrame];
    const int FO = (*m_settings)[SSettings::m_nOutCoordType];
    if (FI < kCartesian || FI > kProjected || FO < kCartesian || FO > kProjected) return kBadFormat;
    // reuseSetup is not handed on for equal frames: the local conversions do not need it, and the
    // way through ETRS89 makes its own two set-ups.
    if (I == O) return TransformSameFrame(handle, I, FI, FO, in, out);
    return TransformAcrossFrames(handle, I, O, FI, FO, in, out, reuseSetup);
}

int CVeskarDaten::TransformSameFrame(void* handle, int system, int fi, int fo, const DB_koord* in,
                                     DB_koord* out) {
    if (fi == fo && fi == kProjected) {
        // Input and output Land can differ even though the frame is the same, so a local
        // reprojection would not do; the point goes through ETRS89.
        if (system != kEtrs89) return TransformViaEtrs89(handle, system, system, in, out);
        // Within ETRS89 the point goes to geographic and back, which lets it change to the strip
        // asked for. The second step works in place on out.
        const int r = UtmToGeo(in, out);
        return r != 0 ? r : GeoToUtm(out, out);
    }
    if (fi == fo) {
        *out = *in;
        return 0;
    }
    if (fi == kProjected) {
        const int r = UtmToGeo(in, out);
        return r != 0 || fo != kCartesian ? r : GeoToCart(out, out);
    }
    if (fi == kGeographic) return fo == kProjected ? GeoToUtm(in, out) : GeoToCart(in, out);
    // Cartesian input reaches UTM through geographic coordinates; for geographic output the first
    // step is already the result.
    const int r = XYZToGeo(in, out);
    return r != 0 || fo != kProjected ? r : GeoToUtm(out, out);
}

int CVeskarDaten::TransformAcrossFrames(void* handle, int I, int O, int fi, int fo,
                                        const DB_koord* from, DB_koord* to, int reuseSetup) {
    // A single Land goes to the service: the input's when the input lies in a Land system,
    // otherwise the output's. "LSET" therefore uses the input Land and "ETLS" the output Land.
    m_serviceLand = (I == kLandSystem || I == kLandSystemLd) ? m_inputLand : m_outputLand;
    MakePairCode(I, O, m_pairCode);
    if (I != kEtrs89 && O == kEtrs89 && fo == kProjected) {
        // The service delivers geographic ETRS89; the projection is ours.
        m_type = 0;
        const int r = CallService(handle, from, to, reuseSetup);
        return r != 0 ? r : GeoToUtm(to, to);
    }
    if (I == kEtrs89 && fi == kProjected) {
        // The intermediate point has its own record because the caller's input must stay
        // unchanged.
        DB_koord geographic = kFreshRecord;
        const int r = UtmToGeo(from, &geographic);
        if (r != 0) return r;
        m_type = 0;
        return CallService(handle, &geographic, to, reuseSetup);
    }
    UpdateType(fi, fo);
    return CallService(handle, from, to, reuseSetup);
}

int CVeskarDaten::TransformViaEtrs89(void* handle, int in, int out, const DB_koord* from,
                                     DB_koord* to) {
    DB_koord etrs89 = kFreshRecord;
    m_serviceLand = m_inputLand;
    MakePairCode(in, kEtrs89, m_pairCode);
    m_type = 0;
    // Both calls pass 0 for reuseSetup because the pair code changes in between, for example from
    // "LSET" to "ETLS". Afterwards the handle holds the set-up of the second call.
    int r = CallService(handle, from, &etrs89, 0);
    if (r != 0) return r;
    m_serviceLand = m_outputLand;
    MakePairCode(kEtrs89, out, m_pairCode);
    r = CallService(handle, &etrs89, to, 0);
    return r;
}

void CVeskarDaten::UpdateType(int fi, int fo) {
    // One Cartesian side is enough for type 1; geographic to projected gives 0.
    m_type = (fi == kCartesian || fo == kCartesian) ? 1 : 0;
}

int CVeskarDaten::CallService(void* handle, const DB_koord* in, DB_koord* out, int reuseSetup) {
    const ServicePort& port = GetServicePort();
    // With reuse, the Land, pair code, type, height and strip now in the request are not sent; the
    // handle keeps those of its last set-up.
    if (reuseSetup == 0) {
        CopyCode(m_serviceLand, m_landBuffer);
        CopyCode(m_pairCode, m_pairBuffer);
        const int r = port.structInit(handle, m_landBuffer, m_pairBuffer, m_type, m_heightGiven,
                                      m_approxHeight, m_stripGiven, m_strip);
        // A failed set-up ends the call before the point is transformed, and its code goes back
        // unchanged.
        if (r != 0) return r;
    }
    return port.structEx2(handle, in, out);
}

int CVeskarDaten::LocalResult(int code) {
    if (code == 0) return 0;
    wxLogMessage("%s", wxString::FromUTF8(datumcalc_strerror(code)));
    return kLocalConversionFailed;
}

LUSK_SYS_DTM* CVeskarDaten::LocalUtm(CXLuskSysDtm& system, int strip, int forced) {
    // The conversions only read the record: a point of the same request
    // needs no new set-up.
    const DB_pjc& pjc = system.GetSys()->pjc;
    // Projection, strip and force flag are compared with the values in the record, so a run of
    // points with the same choices fills the system once.
    if (pjc.pjc_id != kUtmProjectionId || pjc.pjc_strip != strip || pjc.force_strip != forced) {
        system.SetProjParams(kUtmProjectionId, strip, forced);
        system.FillLuskSys();
    }
    return system.GetSys();
}

int CVeskarDaten::GeoToUtm(const DB_koord* in, DB_koord* out) {
    const int r = tr_BLh2HRh(in, LocalUtm(m_localSystem, m_strip, m_stripGiven), out, nullptr);
    if (r != 0) return LocalResult(r);
    // The library delivers northing first. The exchange happens only after success, and in may be
    // the same record as out.
    ExchangeAxes(*out);
    return 0;
}

int CVeskarDaten::UtmToGeo(const DB_koord* in, DB_koord* out) {
    // The library wants northing first, but in is const, so the axes are exchanged in a copy.
    DB_koord northingFirst = *in;
    ExchangeAxes(northingFirst);
    return LocalResult(
        tr_HRh2BLh(&northingFirst, LocalUtm(m_zoneFromPointSystem, 0, 0), out, nullptr));
}

int CVeskarDaten::GeoToCart(const DB_koord* in, DB_koord* out) {
    return LocalResult(tr_BLh2XYZ(in, m_localSystem.GetSys(), out, nullptr));
}

int CVeskarDaten::XYZToGeo(const DB_koord* in, DB_koord* out) {
    return LocalResult(tr_XYZ2BLh(in, m_localSystem.GetSys(), out, nullptr));
}
