// The transformation object of the service library: the frames DB_REF and
// ETRS89, every Land state and the patched states from the patch directory,
// in a list sorted by code and a map from code to state, and the set-up of
// one transformation (current state, mode code, coordinate formats, strip,
// default height, mode flags, height models). The handles use it through
// their Niedersachsen variants, which override its virtual operations.
#pragma once

#include <wx/string.h>
#include <wx/txtstrm.h>

#include <memory>

#include "datumcalc.h"
#include "geoid_model.h"
#include "nh_model.h"
#include "states_frames.h"
#include "tr_veskar_state_list.h"
#include "trafokern/kv_point.h"
#include "trafokern/veskar_patch_files.h"
#include "trafokerndata/grids_de_initializer.h"
#include "trafokerndata/polynome_de.h"

class CXTrVeskarDE;
namespace trafokern {
class PointLineWriter;
}  // namespace trafokern
namespace veskar {
class RasterSampler;
struct InputHeight;
}  // namespace veskar

class CXTrVeskarGermany {
  public:
    // heightSystem 1 (0, the old DB_REF height system, throws 1338). Loads
    // the process-wide German grids on first use: their CXKvException passes
    // on, any other failure becomes 1339.
    explicit CXTrVeskarGermany(int heightSystem);
    CXTrVeskarGermany(const CXTrVeskarGermany&) = delete;
    CXTrVeskarGermany& operator=(const CXTrVeskarGermany&) = delete;

    virtual bool Get2D();
    // False here; the variant with terrain model fills point->z.
    virtual bool GetDgmHeight(DB_koord* point);
    // True without the 2D flag, or when neither format is cartesian (0).
    virtual bool Is2DCompatible();
    virtual void Set2D(bool twoD);
    // "AUTO" in any case, or exactly the code of a listed state.
    virtual bool IsValidStateCode(wxString code);
    // Exactly the short code of a listed state.
    virtual bool IsValidShortCode(wxString shortCode);
    // The mapped state of the upper-cased code; null when there is none.
    virtual CTrVeskarState* FindState(wxString code);
    virtual TrVeskarStateList* GetStateList();
    virtual CTrVeskarState* GetEtrs89State();
    virtual int GetDhhn92Flag();
    // Strip or zone for the next set-up or selection, 0 automatic; returns
    // the force-strip flag (strip != 0).
    virtual bool SetStrip(int strip);
    // The listed states that IsValidStateCode accepts, to the standard output.
    virtual void GiveOverViewStates();
    // Geographic lines with output format 1, else projected or cartesian.
    virtual void WritePoint(CXKvPoint* point, wxTextOutputStream* stream);
    virtual void WritePointLLh(CXKvPoint* point, wxTextOutputStream* stream);
    virtual void WritePointSol(CXKvPoint* point, wxTextOutputStream* stream);
    // The number of mapped states.
    virtual unsigned int GetNStates();
    // One of the twelve mode codes, in any case.
    virtual bool IsValidTransformation(wxString mode);
    // Deletes every listed state; the map and the current state are emptied
    // with them.
    virtual void ClearStates();
    virtual TrVeskarStateMap GetStateMap();
    // Clears the outputs (landCode when landCodeSize > 0; value to the
    // largest double) and throws 994: there is no Land-recognition model.
    virtual int AutoState(bool useAutoStateId, const DB_koord* point, char* landCode,
                          int landCodeSize, int* landNumber, int* subNumber, double* value);
    // The set-up of one transformation. height: default height (metres),
    // below -999999998.9999 for none; strip 0 automatic; ld 1 without
    // Landessystem height corrections; heightFlags bit 0 ETRS89 output and
    // bit 1 ETRS89 input heights in DHHN92; formats 0 cartesian,
    // 1 geographic, 2 projected (1400 otherwise); dc 1 DB_REF with GCG2016.
    // 0 done, 6 no such state, 12 no GCG2016 or the patch cannot be read,
    // 13 not 2D-compatible.
    virtual int InitTransformation(wxString land, double height, int strip, bool twoD, int ld,
                                   int heightFlags, int autoStateId, int inFormat, int outFormat,
                                   bool sevenParameters, int dc);
    // Returns the previous value.
    virtual bool Set7P(bool sevenParameters);
    virtual bool Get7P();
    // Makes the state of the upper-cased code current and gives the strip to
    // its systems and to both frames: 0 done, 6 no such state (none current
    // afterwards), 12 its patch cannot be read (the previous one stays).
    virtual int SelectState(wxString code);
    virtual void SetVerbose(int level);
    virtual int GetVerbose();
    // The point operations, each in a point form (out takes in's name, even
    // when the transformation fails) and a record form. 100 plus one per
    // failed raster sample (101 to start with for cartesian input without
    // height); 6 no current state; 24 cartesian on a DB_REF or Landessystem
    // side; 25 DHHN92 heights with DC; 96 (LS2ET) LD flag neither 0 nor 1,
    // out untouched; 105 outside the state, or beyond the reach of a forced
    // strip or zone or of the one an input easting names (strip_reach.h).
    // Out is reset on every failure.
    virtual int TrPointET2LS(CXKvPoint* in, CXKvPoint* out);
    virtual int TrPointET2LS(const DB_koord* in, DB_koord* out);
    virtual int TrPointET2DB(CXKvPoint* in, CXKvPoint* out);
    virtual int TrPointET2DB(const DB_koord* in, DB_koord* out);
    virtual int TrPointDB2LS(CXKvPoint* in, CXKvPoint* out);
    virtual int TrPointDB2LS(const DB_koord* in, DB_koord* out);
    virtual int TrPointDB2ET(CXKvPoint* in, CXKvPoint* out);
    virtual int TrPointDB2ET(const DB_koord* in, DB_koord* out);
    virtual int TrPointLS2DB(CXKvPoint* in, CXKvPoint* out);
    virtual int TrPointLS2DB(const DB_koord* in, DB_koord* out);
    virtual int TrPointLS2ET(CXKvPoint* in, CXKvPoint* out);
    virtual int TrPointLS2ET(const DB_koord* in, DB_koord* out);
    // The height model's normal height of the point in the input format, with
    // the set-up's default height: 0; 100 height null; 105 (LS) outside the
    // state, or beyond the reach of the strip an input easting names; 6 (LS)
    // no current state.
    virtual int GetNormalHeightET(const DB_koord* point, double* height);
    virtual int GetNormalHeightDB(const DB_koord* point, double* height);
    virtual int GetNormalHeightLS(const DB_koord* point, double* height);
    // 30000000 (metres) for BRA7 with a mode code from the Landessystem,
    // else 0.
    virtual double GetEastingOffset();
    // The frames, the Land states and the patched states, map rebuilt.
    virtual void Init();
    virtual ~CXTrVeskarGermany();
    virtual void CreateStates();
    virtual void CreateDbRefState();
    virtual void CreateEtrs89State();
    virtual void LoadPatches();
    // Sorts the list by code (byte-wise) and rebuilds the map; 1335 on a
    // code listed twice, the entries before it staying mapped.
    virtual void UpdateStateMap();
    // The nine patch-library states, appended without a map rebuild.
    virtual void CreatePatchDllStates();
    // A patched copy of its base state per patch of the patch directory,
    // appended without a map rebuild.
    virtual void ReadPatchStates();

    // The mode code of the coming set-up, for example "ETDB".
    void SetTransformation(wxString code);
    // Replaces the no-height model (not owned) from the next set-up on.
    void SetNHModel(veskar::NHModel* model);
    veskar::NHModel* GetNHModel() const { return m_noHeightModel; }
    CTrVeskarState* GetCurrentState() { return m_currentState; }
    CXTrVeskarDE* GetModeObject() { return m_modeObject; }
    // WritePoint's choice of layout, for the file loop's block writer.
    void WritePoint(const CXKvPoint& point, trafokern::PointLineWriter& writer);
    void SetModeObject(CXTrVeskarDE* modeObject) { m_modeObject = modeObject; }

    // 0, 1 and 2 unchanged; 1400 "Invalid coordinfmt value." otherwise.
    static int CheckCoordFormat(int format);

    // Format 1 unchanged, 2 projected (easting first), 0 cartesian, into
    // geographic on the system; 1400 for another format. 0, or 105 when the
    // point lies beyond the reach of the strip or zone its easting names.
    [[nodiscard]] int TrPointIn2BLH(CXKvKoord* point, CXLuskSysDtm* system, int format);
    // Geographic into the format; force is the force-strip flag used for 2.
    // 0, or 105 (the point untouched) when the point lies beyond the reach of
    // the forced strip or zone.
    [[nodiscard]] int TrPointBLH2Out(CXKvKoord* point, CXLuskSysDtm* system, int format, int force);

  protected:
    // Gives the set-up's strip to both records of a state.
    void SetStateStrip(CTrVeskarState* state);
    // Gives it to the frames; DB_REF's target with the one-argument form.
    void SetFrameStrips();
    // Seven-digit eastings of BRA7: the easting of projected input gains
    // 30000000 when shorter, that of projected output loses it.
    void WidenBra7Easting(DB_koord* point);
    void NarrowBra7Easting(DB_koord* point);
    // The height of an ETRS89 input point P (geographic on Et): the model's
    // for a point without height (modelState passed to it), or with DHHN92
    // input heights the height H + N - zp - h0, h0 being the ellipsoidal
    // height of P at height 0 in `frame`; cartesian input without height
    // sets result to 101.
    veskar::InputHeight Etrs89InputHeight(CXKvKoord& P, const DB_koord* in,
                                          CTrVeskarState* modelState, CXLuskSysDtm* frame,
                                          const CXRasterRef& N, const CXRasterRef& zp,
                                          veskar::RasterSampler& sample, int& result);
    // A Landessystem input point into geographic on S's target system
    // (BRA7 eastings widened): 0, or 105 when the strip of its easting
    // cannot carry it or S refuses its position.
    [[nodiscard]] int ReadLandPoint(CXKvKoord& P, CTrVeskarState* S);
    // The end of a pipeline into the Landessystem of S: the no-height rule,
    // 24 for cartesian output, 105 outside S, else P written to out through
    // S's source system and `result` returned.
    int WriteLandPoint(CXKvKoord& P, const DB_koord* in, bool noHeight, CTrVeskarState* S,
                       DB_koord* out, int result);
    // TrPointET2LS in its two steps, for a variant that runs the road twice
    // from one input position. The read: out reset, 6 without current state,
    // else the input point into P, geographic on the ETRS89 frame, with
    // TrPointIn2BLH's code.
    [[nodiscard]] int ReadEtrs89Input(const DB_koord* in, CXKvKoord& P, DB_koord* out);
    // The road from such a P, out reset first; in gives the input height
    // rules their height.
    int Etrs89ToLand(CXKvKoord& P, const DB_koord* in, DB_koord* out);
    // The no-height rule at the end of a pipeline.
    void RestoreNoHeight(CXKvKoord* point, const DB_koord* in);

    CXTrVeskarDE* m_modeObject = nullptr;
    wxString m_transformation;
    int m_verbose = 0;
    bool m_2D = false;
    int m_strip = 0;
    int m_forceStrip = 0;
    double m_defaultHeight = 0;
    std::unique_ptr<CTrVeskar_DB_REF> m_dbRefState;
    std::unique_ptr<CTrVeskar_ETRF89> m_etrs89State;
    CTrVeskarState* m_currentState = nullptr;
    TrVeskarStateMap m_stateMap;
    TrVeskarStateList m_stateList;
    CXGridsDEInitializer* m_grids = nullptr;
    CXPolynomeDE* m_polynome = nullptr;
    std::unique_ptr<CVeskarPatchFiles> m_patchFiles;
    int m_dc = 0;
    int m_ld = 0;
    int m_dhhn92 = 0;
    int m_dhhn92Input = 0;
    int m_autoStateId = 0;
    int m_inFormat = 0;
    int m_outFormat = 0;
    bool m_7P = false;
    veskar::NHModel* m_heightModel = nullptr;
    veskar::NHModel* m_noHeightModel = nullptr;
    veskar::NHModel* m_defaultModel = nullptr;
    veskar::GeoidModel* m_geoidModel = nullptr;
};
