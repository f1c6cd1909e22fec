// Approximate-height (NH) models: a height to work with for points that came
// without one. Points are geographic (latitude and longitude in radians,
// height in metres) in their frame; height is the default height of the
// caller's set-up, below -999999998.9999 when it has none. given, when not
// null, receives 1 when the caller's own height is returned, 0 when the
// model supplied one. Errors are thrown as CXKvException.
#pragma once

#include <functional>

#include "model_params.h"
#include "model_registry.h"
#include "tr_veskar_state.h"
#include "trafokern/kv_koord.h"
#include "trafokern/lusk_sys_dtm.h"

namespace veskar {

// Heights strictly below this count as missing (the point reader stores -1e9).
constexpr double kNoHeight = -999999998.9999;

class NHModel {
  public:
    explicit NHModel(const NHModelParams& params);
    NHModel(const NHModel&) = delete;
    NHModel& operator=(const NHModel&) = delete;
    virtual ~NHModel();

    // A point of the Landessystem; pointEtrs89 may be null.
    virtual double GetNH_LS(double height, const CXKvKoord* point, const CXKvKoord* pointEtrs89,
                            CTrVeskarState* state, char* given) = 0;
    // An ETRS89 point; state may be null.
    virtual double GetNH_ET(double height, const CXKvKoord* point, CTrVeskarState* state,
                            char* given) = 0;
    // A DB_REF point; state may be null, dbRefState not.
    virtual double GetNH_DB(double height, const CXKvKoord* point, const CXKvKoord* pointEtrs89,
                            CTrVeskarState* state, CTrVeskarState* dbRefState, char* given) = 0;

    const NHModelParams& GetParams() const { return m_params; }

  protected:
    // The family's register-and-open sequence (ModelRegistry::EnterAndOpen);
    // open returns the model's status.
    void RegisterAndOpen(const std::function<int()>& open);

    NHModelParams m_params;
    // WGS84 geographic; UTM zone 32 and Gauss-Krueger strip 3 (forced) on
    // Bessel and on Krassowski, these two with the DHDN and the S42/83
    // parameters of ETRS89 -> system.
    CXLuskSysDtm m_wgs84;
    CXLuskSysDtm m_utm;
    CXLuskSysDtm m_bessel;
    CXLuskSysDtm m_krassowski;
};

// The model the system uses: the polynomial height of the state, 100 m in
// Brandenburg, 0 in the frames.
class NHModelOld : public NHModel {
  public:
    // Keyed (1, 0, 0, "-1") whatever it was requested with.
    NHModelOld();
    double GetNH_LS(double height, const CXKvKoord* point, const CXKvKoord* pointEtrs89,
                    CTrVeskarState* state, char* given) override;
    double GetNH_ET(double height, const CXKvKoord* point, CTrVeskarState* state,
                    char* given) override;
    double GetNH_DB(double height, const CXKvKoord* point, const CXKvKoord* pointEtrs89,
                    CTrVeskarState* state, CTrVeskarState* dbRefState, char* given) override;

  private:
    // The polynomial height at the point projected onto the Gauss-Krueger
    // system of the state's family.
    double PolynomHeight(const CXKvKoord& point, CTrVeskarState& state, CXLuskSysDtm& system);
};

using NHRegistry = ModelRegistry<NHModel, NHModelParams>;

// The NH factory: the registered model of the key (type, id, value, param;
// "-1" for a null param), or a new one of the type (1 NHModelOld, 4
// NHModelKvdgm, 6 NHModelDDorf). Null, with a line on the standard error
// stream, for any other type.
NHModel* CreateNHModel(int type, const char* param, int id, double value);
// The NHModelOld built when the library is loaded, keyed (1, 0, 0, "-1").
NHModel* DefaultNHModel();
// The process-wide registry of NH models, built on first use.
NHRegistry& GetNHRegistry();

}  // namespace veskar
