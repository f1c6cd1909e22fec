// The desktop program's transformation request: one point from a coordinate
// record to the transformation service, or converted locally when input and
// output lie in the same frame. Holds the Land list's state records too.
#pragma once

#include <wx/string.h>

#include <memory>
#include <vector>

#include "trafokern/lusk_sys_dtm.h"
#include "veskar/veskar_capi.h"

struct SSettings;

class CVeskarDaten {
  public:
    // Reference frames (the halves of the pair code) and formats.
    enum System { kEtrs89 = 0, kDbRef = 1, kLandSystem = 2, kLandSystemLd = 3 };
    enum Format { kCartesian = 0, kGeographic = 1, kProjected = 2 };

    CVeskarDaten();
    virtual ~CVeskarDaten();

    // Must be set before Transform; not owned.
    void SetSettings(SSettings* settings) { m_settings = settings; }
    void SetSetting(int index, int value);
    void SetInputLand(const wxString& code) { m_inputLand = code; }
    void SetOutputLand(const wxString& code) { m_outputLand = code; }
    void SetApproxHeight(int given, const double* height);
    void SetStrip(bool given, const int* strip);

    int GetNPossibleStates(void* handle, unsigned* count);
    // Replaces the state records by the handle's; the results of the service
    // calls are not examined (a failed count gives none).
    void LoadStateInfos(void* handle);
    // Null before the first LoadStateInfos.
    SStateInfo* GetStateInfos() { return m_states.empty() ? nullptr : m_states.data(); }
    size_t GetStateInfoCount() const { return m_states.size(); }

    // One point; 0 on success, else the service's code (101 when a local
    // conversion fails). reuseSetup != 0 skips the service set-up and uses the
    // one the previous call left in the handle. in is never written.
    int Transform(void* handle, const DB_koord* in, DB_koord* out, int reuseSetup);

    // A record with zero coordinates, sigmas 0.001 and no correlations; the
    // caller deletes it.
    static DB_koord* NewKoordRecord();

    // The codes the last service set-up used (for the tests and the protocol).
    const wxString& GetServiceLand() const { return m_serviceLand; }
    const wxString& GetPairCode() const { return m_pairCode; }
    int GetType() const { return m_type; }

    // "ETET" ... "LDLD" for I and O in 0..3; other values leave code as it is.
    static void MakePairCode(int in, int out, wxString& code);

  private:
    int TransformSameFrame(void* handle, int system, int fi, int fo, const DB_koord* in,
                           DB_koord* out);
    int TransformAcrossFrames(void* handle, int in, int out, int fi, int fo, const DB_koord* from,
                              DB_koord* to, int reuseSetup);
    int TransformViaEtrs89(void* handle, int in, int out, const DB_koord* from, DB_koord* to);
    int CallService(void* handle, const DB_koord* in, DB_koord* out, int reuseSetup);
    void UpdateType(int fi, int fo);
    // The local system with UTM in that strip (0: from the point) and force flag.
    static LUSK_SYS_DTM* LocalUtm(CXLuskSysDtm& system, int strip, int forced);
    int GeoToUtm(const DB_koord* in, DB_koord* out);
    int UtmToGeo(const DB_koord* in, DB_koord* out);
    int GeoToCart(const DB_koord* in, DB_koord* out);
    int XYZToGeo(const DB_koord* in, DB_koord* out);
    // Turns a datum-library failure into the service's range code, logged
    // with the library's own text.
    static int LocalResult(int code);

    std::vector<SStateInfo> m_states;
    SSettings* m_settings = nullptr;
    wxString m_inputLand;
    wxString m_outputLand;
    wxString m_serviceLand;
    wxString m_pairCode;
    int m_heightGiven = 0;
    double m_approxHeight = 0;
    int m_stripGiven = 0;
    int m_strip = 0;
    int m_type = 0;
    char m_landBuffer[1024] = {};
    char m_pairBuffer[1024] = {};
    // WGS84: UTM in the request's strip, and UTM with the zone from the point.
    CXLuskSysDtm m_localSystem;
    CXLuskSysDtm m_zoneFromPointSystem;
};
